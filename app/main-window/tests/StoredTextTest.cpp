// Names and notes from the database or the user, as the windows show them: markup in them is
// never read as rich text, and a long name without blanks keeps the window usable.
#include "KeyedTree.h"
#include "LayoutCheck.h"
#include "LineChart.h"
#include "LiquidDatabasePage.h"
#include "MainWindowFixture.h"
#include "ModalDisplay.h"
#include "ViewClicks.h"
#include "frmGraph.h"
#include "frmLiquidFamilyProperty.h"
#include "frmLiquidProperty.h"
#include "frmPumpConfigurator.h"
#include "frmPumpReport.h"

#include <QAbstractSeries>
#include <QChart>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <tuple>

using namespace vorn;
using namespace vorn::test;
using StartUp = ::frmMain::StartUp;

namespace {

const QString kFamily = "<b>Oils</b> & fats";
const QString kInformation = "<i>Kept</i> cool";
const QString kReference = "Ref <b>x</b> & 'y'";
const QString kLiquid = "<i>Olive</i> oil";
const QString kFormula = "C<sub>18</sub>H<sub>34</sub>O<sub>2</sub>";
const QString kGraph = "<u>G</u> &amp; 1";
const QString kClientReference = "R<1>";
const QString kPump = "AV<b>100</b> & Co";

// `text` as an SQL literal.
std::string sql(const QString& text) {
    return QString("'%1'").arg(QString(text).replace("'", "''")).toStdString();
}

// What a label shows: its text as it stands, or what is left of it once read as rich text.
QString shown(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}
// What a chart shows of a text it reads as rich text.
QString shownRich(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

class StoredTextTest : public MainWindowFixture {
protected:
    // The sample database with a family, a liquid, its graph and a pump of its own.
    void startWith(const std::string& rows) {
        ASSERT_EQ(start("1", databaseWithOnePumpFamily("text.db", 60, "Marked", 601,
                                                       kPump.toStdString(), rows)),
                  StartUp::Running);
        showActive();
        find<QTabWidget>("tabMain")->setCurrentWidget(liquids());
    }
    LiquidDatabasePage* liquids() const { return window->liquidDatabasePage(); }
    // A click on the node of the liquids tree, as the user makes it.
    void clickNode(const QString& key) const {
        KeyedTree* tree = liquids()->tvLiquid;
        QTreeWidgetItem* node = tree->node(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        tree->scrollToItem(node);
        clickShownPart(tree, tree->visualItemRect(node));
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A changed text reaches the window's size through one posted layout request per level
    // of nesting.
    static void settleLayouts() {
        for (int level = 0; level < 10; ++level) {
            QApplication::processEvents();
        }
    }

    struct Shown {
        std::string where;
        QString text;   // as the window shows it
        QString stored; // as the database holds it
    };
    std::vector<Shown> seen;
    // The windows the pages open are answered at once, after onModal has looked at them.
    ModalHookScope modal{[this](QDialog& dialog) {
        if (onModal) {
            onModal(dialog);
        }
        return 0;
    }};
};

} // namespace

TEST_F(StoredTextTest, MarkupInStoredTextsShowsAsStoredInEveryWindow) {
    startWith("INSERT INTO LiquidFamily VALUES (900, " + sql(kFamily) + ", " + sql(kInformation) +
              ", " + sql(kReference) + ");\n" +
              "INSERT INTO Liquid (LiquidId, LiquidFamilyId, LiquidName, ChemicalFormula, "
              "IsNewtonian) VALUES (900, 900, " +
              sql(kLiquid) + ", " + sql(kFormula) + ", 'false');\n" +
              "INSERT INTO ClientReference VALUES (" + sql(kClientReference) + ");\n" +
              "INSERT INTO ViscosityGraph VALUES (900, 900, " + sql(kGraph) + ", " +
              sql(kClientReference) + ");\n" +
              "INSERT INTO ViscosityCoord (ViscosityGraphId, XCoord, YCoord) VALUES "
              "(900, 10, 850), (900, 100, 420), (900, 1000, 190);\n");
    LiquidDatabasePage* pane = liquids();

    clickNode("Root900");
    seen.push_back({"family pane, name", shown(pane->lblLiquidFamilyInfo[0]), kFamily});
    seen.push_back({"family pane, information", shown(pane->lblLiquidFamilyInfo[1]), kInformation});
    seen.push_back({"family pane, reference", shown(pane->lblLiquidFamilyInfo[2]), kReference});
    onModal = [&](QDialog& dialog) {
        auto& sheet = dynamic_cast<frmLiquidFamilyProperty&>(dialog);
        seen.push_back({"family sheet, title", sheet.windowTitle(), "Liquid's family: " + kFamily});
        seen.push_back({"family sheet, reference",
                        sheet.richtxtLiquidFamilyLiteratureReference->toPlainText(),
                        "LiteratureRef:  " + kReference + "\n\n"});
    };
    click(pane->btnMoreFamilyInfo);

    pane->tvLiquid->expandNode("Root900");
    clickNode("Child900");
    seen.push_back({"liquid pane, name", shown(pane->lblLiquidInfo[0]), kLiquid});
    seen.push_back({"liquid pane, formula", shown(pane->lblLiquidInfo[1]), kFormula});
    seen.push_back({"liquid pane, graph list", pane->cbViscosityGraph->itemText(0), kGraph});
    onModal = [&](QDialog& dialog) {
        auto& sheet = dynamic_cast<frmLiquidProperty&>(dialog);
        seen.push_back({"liquid sheet, title", sheet.windowTitle(), "Liquid: " + kLiquid});
        seen.push_back({"liquid sheet, identification",
                        sheet.richtxtLiquidIdentification->toPlainText(),
                        "LiquidName:  " + kLiquid + "\n\nChemicalFormula:  " + kFormula + "\n\n"});
    };
    click(pane->btnMoreInfo);

    pane->cbViscosityGraph->setCurrentIndex(0);
    onModal = [&](QDialog& dialog) {
        auto& chart = dynamic_cast<frmGraph&>(dialog);
        seen.push_back(
            {"graph window, title", chart.windowTitle(),
             "Viscosity Graph of " + kGraph + ". Client's reference: " + kClientReference});
        seen.push_back({"graph window, legend",
                        shownRich(chart.MSChart1->chart()->series().at(0)->name()), kGraph});
    };
    click(pane->btnViscosityList);

    // The pump: its row of the list opens the configurator, which opens the report and a
    // curve window.
    typeMetricDuty();
    chooseFamily("Marked");
    page()->btnSearchPump_Click();
    ASSERT_EQ(list()->rows(), 2);
    onModal = [&](QDialog& dialog) {
        if (auto* report = qobject_cast<frmPumpReport*>(&dialog)) {
            seen.push_back({"report, pump model", shown(report->lblPumpModel), kPump + "\r\n"});
        } else if (auto* curve = qobject_cast<frmGraph*>(&dialog)) {
            seen.push_back(
                {"curve window, chart title", shownRich(curve->MSChart1->chart()->title()), kPump});
        } else if (auto* frm = qobject_cast<frmPumpConfigurator*>(&dialog)) {
            seen.push_back({"configurator, title", frm->windowTitle(), kPump});
            frm->show();
            click(frm->btnShowReport);
            click(frm->btnGraphQn);
        }
    };
    list()->click(1, 2);

    EXPECT_EQ(seen.size(), 15u);
    for (const Shown& s : seen) {
        EXPECT_EQ(s.text.toStdString(), s.stored.toStdString()) << s.where;
    }
    EXPECT_TRUE(messageTexts().empty());
}

// A family note taller than its place in the pane is read from its beginning: its first
// line stands at the top of its label, beside its caption.
TEST_F(StoredTextTest, ALongFamilyNoteShowsItsBeginning) {
    // Its first line, then only empty lines: of such a note nothing but the start has ink.
    const QString note = "Start of the note" + QString("\r\n").repeated(80) + "End";
    startWith("INSERT INTO LiquidFamily VALUES (900, 'Resins', " + sql(note) + ", " + sql(note) +
              ");\n");
    LiquidDatabasePage* pane = liquids();
    clickNode("Root900");
    settleLayouts();
    for (QLabel* label : {pane->lblLiquidFamilyInfo[1], pane->lblLiquidFamilyInfo[2]}) {
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_LT(label->height(), label->heightForWidth(label->width())); // taller than its place
        const QImage image = label->grab().toImage();
        const int firstLine = label->contentsMargins().top() + label->fontMetrics().height();
        bool ink = false;
        for (int y = 0; y < firstLine && !ink; ++y) {
            for (int x = 0; x < image.width() && !ink; ++x) {
                ink = qGray(image.pixel(x, y)) < 128;
            }
        }
        EXPECT_TRUE(ink);
    }
}

// Names without a blank at the longest the database takes, at the window's usual size: the
// tree keeps the width it has beside a sample liquid, and each name shows whole in the panel,
// the liquid's wrapped onto further lines.
TEST_F(StoredTextTest, ALongNameWrapsAndTheTreeKeepsItsWidth) {
    const QString longFamily = QString("Polyalkyleneglycolmonobutylethers").repeated(2).left(50);
    const QString longName = QString("Polyoxyethylenesorbitanmonooleate").repeated(4).left(100);
    const QString longFormula = QString("C64H124O26").repeated(10);
    startWith("INSERT INTO LiquidFamily (LiquidFamilyId, LiquidFamilyName) VALUES (900, " +
              sql(longFamily) + ");\n" +
              "INSERT INTO Liquid (LiquidId, LiquidFamilyId, LiquidName, ChemicalFormula, "
              "IsNewtonian) VALUES (901, 900, " +
              sql(longName) + ", " + sql(longFormula) + ", 'true');\n");
    LiquidDatabasePage* page = liquids();
    const QSize size = window->size();
    clickNode("Child5"); // a sample liquid
    const int sampleWidth = page->tvLiquid->width();
    ASSERT_GT(sampleWidth, 0);

    for (const auto& [key, label, text] : std::vector<std::tuple<QString, QLabel*, QString>>{
             {"Root900", page->lblLiquidFamilyInfo[0], longFamily},
             {"Child901", page->lblLiquidInfo[0], longName},
             {"Child901", page->lblLiquidInfo[1], longFormula}}) {
        clickNode(key);
        settleLayouts();
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(page->tvLiquid->width(), sampleWidth) << key.toStdString();
        EXPECT_EQ(window->size(), size);
        // Every line inside the label, the label inside its frame.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text.toStdString();
        const QWidget* frame = label->parentWidget();
        EXPECT_LE(label->geometry().right(), frame->contentsRect().right());
        const auto problems = layoutProblems(window.get());
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }
    // The liquid's name is wider than the panel: it takes more than one line.
    const QLabel* name = page->lblLiquidInfo[0];
    ASSERT_GT(name->fontMetrics().horizontalAdvance(longName), name->width());
    EXPECT_GE(name->height(), 2 * name->fontMetrics().height());
}
