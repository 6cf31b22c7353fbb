// A listed pump handed to the configurator, and the sizing link of the magnetic-drive
// families.
#include "MainWindowFixture.h"
#include "frmPumpConfigurator.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

// Stands in for the desktop: records the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class HandOffTest : public MainWindowFixture {
protected:
    // flowUnit: a flow unit other than the default, chosen before the search (a unit change
    // re-shows the value and so empties the list).
    void searchMetric(const char* system = "1", int flowUnit = -1) {
        ASSERT_EQ(start(system), StartUp::Running);
        if (QString(system) == "2") {
            type("txtInputFlow", "44");
            type("txtInputPressure", "72");
            type("txtInputDynamicViscosity", "1");
            type("txtInputDensity", "62.4");
            type("txtMaxTemperature", "68");
        } else {
            typeMetricDuty();
        }
        if (flowUnit >= 0) {
            selectComboIndex(find<QComboBox>("cbInputFlow"), flowUnit);
        }
        chooseFamily("Arvik");
        page()->btnSearchPump_Click();
        ASSERT_GE(list()->rows(), 3);
    }
};

} // namespace

TEST_F(HandOffTest, ConfiguratorReceivesRecordRowDutyAndUnits) {
    for (const char* system : {"1", "2"}) {
        SCOPED_TRACE(system);
        searchMetric(system, 0); // another flow unit than the default: the choice travels
        list()->setRow(2);
        const auto frm = page()->preparePumpConfigurator();
        ASSERT_TRUE(frm);
        EXPECT_TRUE(frm->isLoaded());
        EXPECT_EQ(frm->caption(), list()->textMatrix(2, 2));
        EXPECT_EQ(gridRows(frm->pumpList()), GridRows{gridRows(list())[1]});
        EXPECT_EQ(frm->txtChangeRPM->text(), list()->textMatrix(2, 4));
        EXPECT_FALSE(frm->isBlinking());
        ASSERT_EQ(frm->result()->getNumberOfRows(), 1);
        EXPECT_EQ(QString::fromStdString(
                      frm->result()->getElement(0, frm->result()->getColumnNumber("PumpId"))),
                  list()->textMatrix(2, 1));
        for (const char* twin : {"txtInputFlowSI", "txtInputPressureSI", "txtMaxTemperatureSI",
                                 "txtInputDynamicViscositySI", "txtInputDensitySI"}) {
            EXPECT_EQ(frm->findChild<QLineEdit*>(twin)->text(), box(twin)->text()) << twin;
        }
        EXPECT_EQ(frm->txtInitialFlowSI->text(), box("txtInputFlowSI")->text());
        for (const char* unit : {"cbInputFlow", "cbInputDensity", "cbInputDynamicViscosity",
                                 "cbInputPressure", "cbMaxTemperature"}) {
            EXPECT_EQ(frm->findChild<QComboBox*>(unit)->currentText(),
                      find<QComboBox>(unit)->currentText())
                << unit;
        }
        // The value boxes show the duty as the main window does, in the units it chose.
        EXPECT_EQ(frm->txtInputFlow->text(), box("txtInputFlow")->text());
        EXPECT_EQ(frm->txtInputPressure->text(), box("txtInputPressure")->text());
        window->close();
    }
}

TEST_F(HandOffTest, RowsWithoutAPumpOpenNothing) {
    searchMetric();
    list()->setRowSel(0); // the header row
    EXPECT_FALSE(page()->preparePumpConfigurator());
    page()->cbClearanceClass_Click(); // empties the list
    EXPECT_FALSE(page()->preparePumpConfigurator());
}

TEST_F(HandOffTest, ClickShowsTheConfiguratorModally) {
    searchMetric();
    QStringList captions;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            captions << modal->windowTitle();
            modal->close();
        }
    });
    closer.start(10);
    list()->click(1, 2);
    list()->click(2, 2);
    EXPECT_EQ(captions, (QStringList{list()->textMatrix(1, 2), list()->textMatrix(2, 2)}));
    EXPECT_EQ(list()->rows() - 1, static_cast<int>(gridRows(list()).size()));
}

TEST_F(HandOffTest, SizingPictureFollowsTheFamilyAndOpensTheWorkbook) {
    ASSERT_EQ(start("1"), StartUp::Running);
    auto* picture = find<QLabel>("imgZEMSizing");
    EXPECT_TRUE(picture->isHidden());
    for (const auto& [family, shown] : std::vector<std::pair<QString, bool>>{
             {"Arvik ZEM", true}, {"Arvik", false}, {"Arvik ZEM", true}, {"Belmo", false}}) {
        chooseFamily(family);
        page()->cbPumpFamily_LostFocus();
        EXPECT_EQ(!picture->isHidden(), shown) << family.toStdString();
    }

    chooseFamily("Arvik ZEM");
    page()->cbPumpFamily_LostFocus();
    SettingsFake settings; // no address stored: the documented default
    {
        UrlRecorder desktop;
        QTest::mouseClick(picture, Qt::LeftButton);
        settings.set("VORN", "Links", "ZEMSizing", "https://example.invalid/other.xlsx");
        QTest::mouseClick(picture, Qt::LeftButton);
        const QStringList expected = {"https://example.invalid/zem-sizing.xlsx",
                                      "https://example.invalid/other.xlsx"};
        ASSERT_EQ(desktop.opened.size(), 2);
        EXPECT_EQ(desktop.opened[0].toString(), expected[0]);
        EXPECT_EQ(desktop.opened[1].toString(), expected[1]);
        EXPECT_TRUE(messages.messages.empty());
    }

    // A desktop that cannot open the address (here: no program for it at all) is told, with
    // the address, once per click.
    QTest::mouseClick(picture, Qt::LeftButton);
    ASSERT_EQ(messageTexts().size(), 1U);
    EXPECT_NE(messageTexts()[0].find("https://example.invalid/other.xlsx"), std::string::npos);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
}

#include "HandOffTest.moc"
