#pragma once
// The selection report of one configured pump: its four texts (pump model, input
// parameters, constraints, results), the report reference, notes and the sales office
// whose address goes into the footer. The configurator builds the texts and shows the
// window modally; printing, the document export and the charts build on these controls.
#include "CResultSet.h"
#include "ReportPrint.h"
#include "frmGraphReport.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class frmPumpConfigurator;

class frmPumpReport : public QDialog {
    Q_OBJECT
public:
    // Per-user setting of the last chosen office (its list position).
    static constexpr const char* kOfficeApplication = "TREL";
    static constexpr const char* kOfficeSection = "KAVO";
    static constexpr const char* kOfficeKey = "OFFICE";

    explicit frmPumpReport(QWidget* parent = nullptr);
    ~frmPumpReport() override;

    // Runs once, before the first text arrives.
    void Form_Load();
    void Form_Unload();
    void cbTessaroOffice_Click();
    // The charts window with the three curves of the configured pump.
    void btnShowGraph_Click();
    // The two-page printed report.
    void btnPrint_Click();
    // The report as a word-processor document.
    void BtnExportWord_Click();

    // The configurator that opened the report.
    QPointer<frmPumpConfigurator> frmPumpConf;
    // The charts window the charts button, the print and the export work with.
    QPointer<frmGraphReport> oGraphReport;
    // 1: the document is saved where the user says; 2: written to the temporary folder and
    // opened (the program runs from drive M).
    int iReportMode() const { return iReportMode_; }
    // The report mode of a program that runs from `programFolder`.
    static int reportModeOfFolder(const QString& programFolder);
    // The export button's caption and the print button's presence follow the mode.
    void applyReportMode(int mode);
    ResultSetPtr oOfficeRecords() const { return oOfficeRecords_; }
    // The id of the office the list shows; none while no office is chosen.
    std::optional<int> selectedOfficeId() const;

    // How the charts of one use (charts button, print, export) are titled from the
    // configured pump's working point.
    using ChartTitleRule =
        std::function<vorn::ReportChartTitles(std::uint8_t, const vorn::ReportWorkingPoint&)>;
    // A new charts window, not shown, in oGraphReport: with a configurator behind the
    // report, its three curves computed anew and the titles `titles` gives for the run's
    // measurement system; without one, the charts as loaded. The window's parent is the
    // report; the caller decides how long it lives.
    std::unique_ptr<frmGraphReport> newGraphReport(const ChartTitleRule& titles);

    // What the printed pages show, read from the controls as they are now (without charts).
    vorn::PrintedReport printedReport() const;
    // The pages on `printer`, with charts drawn for this print; the document is ended.
    vorn::PrintOutcome printReport(vorn::PrinterDevice& printer);
    // Told once after a print in which a step failed, followed by the first failure.
    static constexpr const char* kPrintFailedMessage =
        "Some parts of the report could not be printed. ";
    // Told instead when the document could not be finished, followed by the reason.
    static constexpr const char* kPrintNotDoneMessage = "The report could not be printed. ";

    // The controls, by the names the other windows and routines use.
    QLineEdit* txtDate = nullptr;
    QLineEdit* txtReportReference = nullptr;
    QComboBox* cbTessaroOffice = nullptr;
    QPlainTextEdit* txtNote = nullptr;
    QLabel* lblPumpModel = nullptr;
    QPlainTextEdit* txtInputParameter = nullptr;
    QPlainTextEdit* txtInputConstraint = nullptr;
    QPlainTextEdit* txtPumpResult = nullptr;
    QPushButton* BtnExportWord = nullptr;
    QPushButton* btnShowGraph = nullptr;
    QPushButton* btnPrint = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();

    int iReportMode_ = 1;
    ResultSetPtr oOfficeRecords_;
    bool loaded_ = false;
};
