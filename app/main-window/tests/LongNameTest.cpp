// Names at the longest the database takes, on a 1280-px screen: a pump family, a clearance
// class, a sales office and two liquids of 100 characters whose graphs share a name, so the
// graph lists show each graph with its liquid's name. The windows keep the sizes they have with the
// sample names, the value boxes beside the lists keep their width, everything stays readable, and
// an opened list shows its entries whole on the screen.
#include "KeyedTree.h"
#include "LayoutCheck.h"
#include "LiquidDatabasePage.h"
#include "MainWindowFixture.h"
#include "ModalDisplay.h"
#include "PressureLossPage.h"
#include "ViewClicks.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

const QString kFamily = QString("Rotary lobe pumps with heated casings ").repeated(3).left(100);
const QString kOffice =
    QString("Tessaro Pumps and Process Equipment Sales Office ").repeated(3).left(100);
const QString kGraph = QString("Falling with shear at forty degrees ").repeated(2).left(50);
const QString kLiquid = QString("Polyoxyethylenesorbitanmonooleate").repeated(4).left(100);
const QString kClearance =
    QString("Extra wide clearances for abrasive slurries ").repeated(3).left(100);

std::string sql(const QString& text) {
    return QString("'%1'").arg(QString(text).replace("'", "''")).toStdString();
}

// What the user sees of the windows, to compare with the sample names'.
struct Sizes {
    QSize main;
    int flowBox = 0;
    int densityBox = 0;
    QSize configurator;
    QSize report;
};

class LongNameTest : public MainWindowFixture {
protected:
    std::string longNameDatabase() const {
        std::string rows = "INSERT INTO ClearanceClass (ClearanceClassId) VALUES (" +
                           sql(kClearance) +
                           ");\n"
                           "INSERT INTO LiquidFamily (LiquidFamilyId, LiquidFamilyName) VALUES "
                           "(900, 'Surfactants');\n"
                           "INSERT INTO TessaroOffice (TessaroOfficeId, TessaroOfficeName) VALUES "
                           "(4, " +
                           sql(kOffice) + ");\n";
        for (int k : {1, 2}) {
            const std::string id = std::to_string(900 + k);
            rows += "INSERT INTO Liquid (LiquidId, LiquidFamilyId, LiquidName, IsNewtonian) "
                    "VALUES (" +
                    id + ", 900, " + sql(kLiquid.left(99) + QString::number(k)) +
                    ", 'false');\n"
                    "INSERT INTO ViscosityGraph VALUES (" +
                    id + ", " + id + ", " + sql(kGraph) +
                    ", NULL);\n"
                    "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES (" +
                    id + ", 10, 850), (" + id + ", 100, 420);\n";
        }
        return databaseWithOnePumpFamily("longnames.db", 60, kFamily.toStdString(), 601, "AV-100L",
                                         rows);
    }

    // Opens the list as the user does: it lies on the screen and, as far as the screen's
    // width allows, shows its longest entry whole. Escape closes it again.
    void openList(QComboBox* list) {
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        QWidget* popup = view->window();
        QTRY_VERIFY(popup->isVisible());
        const QRect screen = list->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(popup->frameGeometry()))
            << list->objectName().toStdString() << " opens beyond the screen";
        int longest = 0;
        for (int i = 0; i < list->count(); ++i) {
            longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        }
        EXPECT_GE(view->viewport()->width(), std::min(longest, screen.width() - 4))
            << list->objectName().toStdString();
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
    }

    void noProblems(QWidget* w, const char* where) {
        const auto problems = layoutProblems(w);
        EXPECT_TRUE(problems.empty()) << where << ":\n" << joined(problems);
    }

    // The pressure-loss tab with a shear-dependent liquid of long values, the clearance
    // class, then a pump of the family in the configurator and its report.
    Sizes useWindows(const std::string& path, const QString& family, const QString& graph,
                     const QString& clearance) {
        Sizes sizes;
        EXPECT_EQ(start("1", path), StartUp::Running);
        showActive();
        sizes.main = window->frameGeometry().size();

        PressureLossPage* loss = window->pressureLossPage();
        window->tabMain()->setCurrentWidget(loss);
        QTest::mouseClick(loss->radioNonNewtonianLiquid, Qt::LeftButton);
        EXPECT_TRUE(loss->radioNonNewtonianLiquid->isChecked());
        for (QLineEdit* box : {loss->liquidFlow.txtValue, loss->liquidDensityField.txtValue}) {
            box->selectAll();
            QTest::keyClicks(box, "1234.5");
        }
        openList(loss->cbNonNewtonianLiquid);
        selectComboIndex(loss->cbNonNewtonianLiquid, loss->cbNonNewtonianLiquid->findText(graph));
        noProblems(window.get(), "main window"); // the layouts have settled
        sizes.flowBox = loss->liquidFlow.txtValue->width();
        sizes.densityBox = loss->liquidDensityField.txtValue->width();

        window->tabMain()->setCurrentIndex(0);
        openList(find<QComboBox>("cbPumpFamily"));
        auto* classes = find<QComboBox>("cbClearanceClass");
        openList(classes);
        selectComboIndex(classes, classes->findText(clearance));
        EXPECT_EQ(classes->currentText(), clearance);
        noProblems(window.get(), "clearance class chosen");
        EXPECT_EQ(classes->itemText(0), "All");
        selectComboIndex(classes, 0);
        typeMetricDuty();
        chooseFamily(family);
        page()->btnSearchPump_Click();
        EXPECT_GE(list()->rows(), 2);
        onModal = [&](QDialog& dialog) {
            dialog.show(); // as the user sees it
            if (auto* frm = qobject_cast<frmPumpConfigurator*>(&dialog)) {
                sizes.configurator = frm->frameGeometry().size();
                noProblems(frm, "configurator");
                openList(frm->cbViscosityGraph);
                QTest::mouseClick(frm->btnShowReport, Qt::LeftButton);
            } else if (auto* report = qobject_cast<frmPumpReport*>(&dialog)) {
                sizes.report = report->frameGeometry().size();
                noProblems(report, "report");
                openList(report->cbTessaroOffice);
            }
        };
        list()->click(1, 2);
        onModal = nullptr;
        return sizes;
    }

    // The windows the pages open are answered at once, after onModal has looked at them.
    ModalHookScope modal{[this](QDialog& dialog) {
        modalShown.push_back(dialog.metaObject()->className());
        if (onModal) {
            onModal(dialog);
        }
        return 0;
    }};
};

} // namespace

TEST_F(LongNameTest, WindowsKeepTheirSizeAndShowLongNamesOnTheScreen) {
    const Sizes sample = useWindows(dbPath, "Arvik", "Milk chocolate at 40 °C", "A");
    const QString entry = kGraph + " (" + kLiquid.left(99) + "1)";
    const Sizes named = useWindows(longNameDatabase(), kFamily, entry, kClearance);
    ASSERT_EQ(window->pressureLossPage()->cbNonNewtonianLiquid->currentText(), entry);

    EXPECT_EQ(named.main, sample.main);
    EXPECT_EQ(named.flowBox, sample.flowBox);
    EXPECT_EQ(named.densityBox, sample.densityBox);
    EXPECT_EQ(named.configurator, sample.configurator);
    EXPECT_EQ(named.report, sample.report);
    EXPECT_LE(named.configurator.width(), 1280);
    EXPECT_FALSE(named.report.isEmpty()) << "the report window was opened";

    // The liquids tree cuts the liquid's name short and shows it whole in its tooltip; the
    // liquid's own graph list shows its graph.
    LiquidDatabasePage* liquids = window->liquidDatabasePage();
    window->tabMain()->setCurrentWidget(liquids);
    KeyedTree* tree = liquids->tvLiquid;
    tree->expandNode("Root900");
    const QRect node = tree->visualItemRect(tree->node("Child901"));
    clickShownPart(tree, node);
    EXPECT_EQ(liquids->lblLiquidInfo[0]->text(), kLiquid.left(99) + "1");
    const QPoint resting = shownPart(tree, node).center();
    QHelpEvent help(QEvent::ToolTip, resting, tree->viewport()->mapToGlobal(resting));
    QApplication::sendEvent(tree->viewport(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), (kLiquid.left(99) + "1").toStdString());
    selectComboIndex(liquids->cbViscosityGraph, 0);
    EXPECT_EQ(liquids->cbViscosityGraph->currentText(), kGraph);
    noProblems(window.get(), "liquids tab");
    EXPECT_EQ(window->frameGeometry().size(), sample.main);
}
