#include "frmPumpReport.h"

#include "Adapter.h"
#include "Controls.h"
#include "Declaration.h"
#include "Logo.h"
#include "NameComboBox.h"
#include "NumberText.h"
#include "ReportTexts.h"
#include "Rounding.h"
#include "Settings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

using namespace vorn;

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// A report text box, 12 pt, large enough for the longest text the report puts there: its
// lines, the empty one after the last line end, and its widest line.
QPlainTextEdit* reportBox(const char* name, int lines, const QString& widest) {
    auto* box = named(new QPlainTextEdit, name);
    QFont font = box->font();
    font.setPointSize(12);
    box->setFont(font);
    const QFontMetrics metrics(font);
    const int margins =
        2 * (box->frameWidth() + static_cast<int>(std::ceil(box->document()->documentMargin())));
    box->setMinimumHeight((lines + 1) * metrics.lineSpacing() + margins + 2);
    box->setMinimumWidth(metrics.horizontalAdvance(widest) + margins +
                         box->verticalScrollBar()->sizeHint().width());
    return box;
}

// The logo at its own physical size on the screen (about 61 x 10 mm).
QLabel* logoLabel(const char* name, int screenDpi) {
    auto* label = named(new QLabel, name);
    const QImage logo = logoPicture();
    if (logo.isNull() || logo.dotsPerMeterX() <= 0) {
        return label;
    }
    const double scale = screenDpi / 0.0254 / logo.dotsPerMeterX();
    label->setPixmap(QPixmap::fromImage(logo.scaledToWidth(
        static_cast<int>(std::lround(logo.width() * scale)), Qt::SmoothTransformation)));
    return label;
}

} // namespace

frmPumpReport::frmPumpReport(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPumpReport");
    setWindowTitle(" ");
    buildControls();
    // Enter in the reference box must not start the export.
    clearDefaultButtons(this);
    // The window is loaded by its first use, which is always the opener's first write.
    Form_Load();
}

frmPumpReport::~frmPumpReport() {
    Form_Unload();
}

void frmPumpReport::buildControls() {
    txtDate = named(new QLineEdit, "txtDate");
    txtDate->setEnabled(false);
    txtReportReference = named(new QLineEdit, "txtReportReference");
    txtReportReference->setMaxLength(50);
    cbTessaroOffice = named(new NameComboBox(16), "cbTessaroOffice");
    connect(cbTessaroOffice, &QComboBox::activated, this, &frmPumpReport::cbTessaroOffice_Click);
    auto* head = new QGridLayout;
    head->addWidget(named(new QLabel("Date:"), "lblDate"), 0, 0);
    head->addWidget(txtDate, 0, 1);
    head->addWidget(named(new QLabel("Report Reference:"), "lblReportReference"), 1, 0);
    head->addWidget(txtReportReference, 1, 1);
    head->addWidget(named(new QLabel("TS Office:"), "lblTessaroOffice"), 2, 0);
    head->addWidget(cbTessaroOffice, 2, 1);
    // The logo the printed pages carry; the window goes on without it when the file is gone.
    head->addWidget(logoLabel("Picture1", logicalDpiX()), 3, 0, 1, 2, Qt::AlignLeft);
    head->setRowStretch(4, 1);
    auto* frameNote = named(new QGroupBox("Notes:"), "frameNote");
    txtNote = named(new QPlainTextEdit, "txtNote");
    (new QVBoxLayout(frameNote))->addWidget(txtNote);
    auto* top = new QHBoxLayout;
    top->addLayout(head, 1);
    top->addWidget(frameNote, 1);

    lblPumpModel = named(new QLabel, "lblPumpModel");
    // The pump's name as stored, never read as rich text.
    lblPumpModel->setTextFormat(Qt::PlainText);
    QFont big = lblPumpModel->font();
    big.setPointSize(24);
    lblPumpModel->setFont(big);
    auto* frameInitial =
        named(new QGroupBox("Input Parameters and Constraints:"), "frameInitialParameter");
    // Five duty lines; at most five limits.
    txtInputParameter = reportBox("txtInputParameter", 5, "Differential Pressure: 10.12345 mWk");
    txtInputConstraint =
        reportBox("txtInputConstraint", 5, "Max. Periph. Velocity Speed: 10.5 ft/s");
    auto* initial = new QHBoxLayout(frameInitial);
    initial->addWidget(txtInputParameter);
    initial->addWidget(txtInputConstraint);
    auto* framePumpResult = named(new QGroupBox("Pump's results:"), "framePumpResult");
    txtPumpResult = reportBox("txtPumpResult", 6, "Shaft Power: 1234.56 kW");
    (new QHBoxLayout(framePumpResult))->addWidget(txtPumpResult);

    BtnExportWord = named(new QPushButton, "BtnExportWord");
    btnShowGraph = named(new QPushButton("&Show Graphics"), "btnShowGraph");
    btnPrint = named(new QPushButton("&Print Report"), "btnPrint");
    connect(BtnExportWord, &QPushButton::clicked, this, &frmPumpReport::BtnExportWord_Click);
    connect(btnShowGraph, &QPushButton::clicked, this, &frmPumpReport::btnShowGraph_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmPumpReport::btnPrint_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnExportWord);
    buttons->addStretch(1);
    buttons->addWidget(btnShowGraph);
    buttons->addStretch(1);
    buttons->addWidget(btnPrint);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The second logo stands in the model's second line, which its closing line end leaves
    // empty: a letterhead under the pump's name that costs no height of its own.
    auto* model = new QGridLayout;
    model->addWidget(lblPumpModel, 0, 0);
    model->addWidget(logoLabel("Image1", logicalDpiX()), 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addLayout(model);
    layout->addWidget(frameInitial, 1);
    layout->addWidget(framePumpResult, 1);
    layout->addLayout(buttons);
}

void frmPumpReport::Form_Load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    txtDate->setText(reportDate(iMeasurementSystem, QDate::currentDate()));
    // Each step stands alone; a failing one leaves its part empty.
    try {
        if (oDataMapper) {
            oOfficeRecords_ = oDataMapper->getRecord("", "TessaroOffice");
            fillComboFromResultSet(cbTessaroOffice, oOfficeRecords_, "TessaroOfficeName");
        }
    } catch (const std::exception&) {
    }
    int index = 0;
    try {
        index = toInteger(
            textToNumber(
                readSetting(kOfficeApplication, kOfficeSection, kOfficeKey, "0").toStdString())
                .value_or(0));
    } catch (const std::exception&) {
    }
    // A stored position outside the list (another database, a hand-edited setting, a
    // negative number) shows the first office; selecting it stores that position.
    if (cbTessaroOffice->count() > 0) {
        selectComboIndex(cbTessaroOffice,
                         index >= 0 && index < cbTessaroOffice->count() ? index : 0);
    }
    applyReportMode(reportModeOfFolder(QCoreApplication::applicationDirPath()));
}

int frmPumpReport::reportModeOfFolder(const QString& programFolder) {
    return programFolder.startsWith('M', Qt::CaseInsensitive) ? 2 : 1;
}

void frmPumpReport::applyReportMode(int mode) {
    iReportMode_ = mode;
    BtnExportWord->setText(mode == 2 ? "Generate report" : "Save Report as    'MS Word' doc");
    btnPrint->setVisible(mode == 1);
}

std::optional<int> frmPumpReport::selectedOfficeId() const {
    const int index = cbTessaroOffice->currentIndex();
    if (index < 0) {
        return std::nullopt;
    }
    return comboItemData(cbTessaroOffice, index);
}

void frmPumpReport::cbTessaroOffice_Click() {
    saveSetting(kOfficeApplication, kOfficeSection, kOfficeKey,
                QString::number(cbTessaroOffice->currentIndex()));
}

void frmPumpReport::Form_Unload() {
    oOfficeRecords_.reset();
}

void frmPumpReport::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QDialog::closeEvent(event);
}
