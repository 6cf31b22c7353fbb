#include "frmMain.h"

#include "Declaration.h"
#include "ModalDisplay.h"
#include "PumpSelectionPage.h"
#include "QV_XConverter.h"
#include "Version.h"
#include "frmAbout.h"
#if __has_include("LiquidDatabasePage.h")
#include "LiquidDatabasePage.h"
#include "PressureLossPage.h"
#define VORN_HAVE_LIQUID_PAGES 1
#endif

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The logo of the header band, drawn here so the program carries no image file.
QPixmap logoPicture() {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 102, 153));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(4, 4, 40, 40);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(16);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, "V");
    return pixmap;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(vorn::applicationTitle());
    vorn::frmMain = this;
    buildMenus();

    tabMain_ = new QTabWidget;
    tabMain_->setObjectName("tabMain");
#ifdef VORN_HAVE_LIQUID_PAGES
    liquidDatabase_ = new LiquidDatabasePage(tabMain_);
    pressureLoss_ = new PressureLossPage(tabMain_);
    tabMain_->addTab(liquidDatabase_, "&Liquid Database");
#else
    tabMain_->addTab(new QWidget, "&Liquid Database");
#endif
    // The converter exchanges nothing with the rest of the program.
    QV_XConverter1_ = new QV_XConverter;
    QV_XConverter1_->setObjectName("QV_XConverter1");
    tabMain_->addTab(QV_XConverter1_, "&Unit Converter");
#ifdef VORN_HAVE_LIQUID_PAGES
    tabMain_->addTab(pressureLoss_, "P&ressure Loss Calculator");
#else
    tabMain_->addTab(new QWidget, "P&ressure Loss Calculator");
#endif
    pumpSelection_ = new PumpSelectionPage(tabMain_);
    tabMain_->addTab(pumpSelection_, "&Pump Selection");
    tabMain_->setCurrentWidget(pumpSelection_);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildHeader());
    layout->addWidget(tabMain_, 1);
    setCentralWidget(central);
    // A fixed window, sized from its layout: no maximise, no resizing.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    fixSizeFromLayout();
}

// The size is what the layout asks for at the default font: every tab's captions, boxes and
// the whole width of the pump list. Start-up calls it again once the lists, units and list
// header are in; later changes (a column hidden for a family) do not move the window.
void frmMain::fixSizeFromLayout() {
    // The layouts keep the size hints they were last given; the controls that changed since
    // (the list header's widths, the filled unit lists) are asked again.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->updateGeometry();
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(sizeHint());
}

frmMain::~frmMain() = default;

void frmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("file");
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("exit");
    connect(exit, &QAction::triggered, this, &frmMain::exit_Click);

    QMenu* settings = menuBar()->addMenu("&Settings");
    settings->setObjectName("mnuSettings");
    QAction* measurement = settings->addAction("Metric/US");
    measurement->setObjectName("mnuSettingsMeasurement");
    connect(measurement, &QAction::triggered, this, &frmMain::mnuSettingsMeasurement_Click);

    // The About menu is itself the command.
    QAction* about = menuBar()->addAction("&About");
    about->setObjectName("about");
    connect(about, &QAction::triggered, this, &frmMain::about_Click);
}

QFrame* frmMain::buildHeader() {
    auto* frame = new QFrame;
    frame->setObjectName("frameInformation");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* logo = new QLabel;
    logo->setObjectName("imgLogo");
    logo->setPixmap(logoPicture());
    auto* title = new QLabel("Positive Displacement Pump Selection");
    title->setObjectName("Label1");
    auto* product = new QLabel("VORN");
    product->setObjectName("lblProductName");
    QFont font = product->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 6);
    product->setFont(font);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(logo);
    layout->addWidget(title, 1);
    layout->addWidget(product);
    return frame;
}

int frmMain::runModal(QDialog& dialog) {
    return options_.runModal ? options_.runModal(dialog) : vorn::showModal(dialog);
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    event->accept();
}

void frmMain::Form_QueryUnload() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) {
            w->close();
        }
    }
    Form_Unload();
}

void frmMain::exit_Click() {
    close();
}

void frmMain::about_Click() {
    vorn::frmAbout::showInstance();
}
