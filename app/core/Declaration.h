#pragma once
// The program-wide shared state. Every window and shared routine reaches the database
// gateway, the calculator, the two pipe-system windows and the measurement system of the
// run through these variables; nothing but start-up, the splash window and shut-down
// writes them.
//
// Rules the readers rely on:
// - oDataMapper is replaced once, by the splash window; read it at each use and keep no
//   copy beyond the handler that took it.
// - iMeasurementSystem is 1 for Metric and 2 for US; it never changes during a run.
// - Result tables handed out by oDataMapper belong to the caller.
#include "CDataMapper.h"
#include "CVornCalculator.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

namespace vorn {

// The pipe-system window type; its windows are built elsewhere. The core only keeps the
// two program-wide instances.
class frmPipeSystem;

extern std::string sDBPath;
extern DataMapperPtr oDataMapper;
extern std::shared_ptr<CVornCalculator> oCalculator;
extern QPointer<frmPipeSystem> frmInletPipeSystem;
extern QPointer<frmPipeSystem> frmOutletPipeSystem;
extern std::uint8_t iMeasurementSystem;

// The main window, registered by the main window itself when it is created. Shared
// routines that read one of its controls (the pump family list) find it by name here.
extern QPointer<QWidget> frmMain;

// The database file in the program's folder.
std::string databasePathInProgramFolder();

} // namespace vorn
