/*
 * Defines the shared program-wide variables, which start empty or zero until start-up fills them.
 */
#include "Declaration.h"

#include <QCoreApplication>
#include <QDir>

namespace vorn {

std::string sDBPath;
DataMapperPtr oDataMapper;
std::shared_ptr<CVornCalculator> oCalculator;
QPointer<frmPipeSystem> frmInletPipeSystem;
QPointer<frmPipeSystem> frmOutletPipeSystem;
std::uint8_t iMeasurementSystem = 0;
QPointer<QWidget> frmMain;

// Looks in the executable's folder, not the working directory.
std::string databasePathInProgramFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("vorn.db").toStdString();
}

} // namespace vorn
