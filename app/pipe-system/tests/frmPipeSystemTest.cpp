// The pipe-system window on the shipped pipe tables: the pipe list, the element rules and
// the result rows, driven by clicks and typing.
#include "LayoutCheck.h"
#include "PipeWindowFixture.h"
#include "TypedTexts.h"

#include "Controls.h"
#include "Declaration.h"
#include "NumberText.h"
#include "ValueField.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>
#include <tuple>

namespace vorn::test {
namespace {

class frmPipeSystemTest : public PipeWindowFixture {};

TEST_F(frmPipeSystemTest, WindowLoadsTheShippedLists) {
    EXPECT_EQ(window->windowTitle(), "Inlet Pipe System");
    EXPECT_GT(window->cbPipeMaterial->count(), 0);
    EXPECT_EQ(window->cbPipeMaterial->currentIndex(), 0);
    EXPECT_EQ(window->cbPipeElementFamily->count(), 8);
    EXPECT_FALSE(window->lblPipeElement[38]->text().isEmpty());
    EXPECT_EQ(window->cbPipeLength->currentText(), "m");
    EXPECT_EQ(window->cbPipeDiameterLength->currentText(), "mm");
}

TEST_F(frmPipeSystemTest, AZeroPipeIsRefusedByItsLength) {
    click("btnAddPipe");
    click("btnAddPipeToSystem");
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Cannot add pipe to system. Reason: The pipe length must be "
                                       "a positive value !"});
    EXPECT_EQ(window->pipes().pipeCount, 0);
}

TEST_F(frmPipeSystemTest, DeletingAPipeRenumbersTheLaterOnes) {
    addPipe("10", "100");
    addPipe("20", "80");
    addPipe("30", "50");
    ASSERT_EQ(window->pipes().pipeCount, 3);
    click("btnDeletePipe");
    selectComboIndex(window->cbDeletePipe, 1);
    EXPECT_EQ(messages.messages.back().text, "Confirm deletion of pipe n°1");
    EXPECT_EQ(window->pipes().pipeCount, 2);
    EXPECT_DOUBLE_EQ(window->pipes().pipeLengths[1], 30);
    EXPECT_DOUBLE_EQ(window->pipes().pipeDiameters[1], 0.05);
    EXPECT_EQ(window->cbConsultPipe->count(), 2);
    EXPECT_EQ(window->cbConsultPipe->itemText(1), "Pipe n°1");
}

// Showing a pipe list moves nothing: both boards keep the width they have without it, and
// the input frame shows a consulted pipe where it shows a pipe being added.
TEST_F(frmPipeSystemTest, PipeListsShowWithoutMovingTheBoards) {
    addPipe("10", "100");
    const auto* board = control<QGroupBox>(window.get(), "framePipeSystem");
    const auto places = [&] {
        layout_detail::settle();
        return std::tuple{board->width(), window->framePipe->width(), window->frameAddPipe->x()};
    };
    const auto adding = places();
    click("btnConsultPipe");
    ASSERT_TRUE(window->cbConsultPipe->isVisible());
    EXPECT_EQ(places(), adding);
    click("btnDeletePipe");
    ASSERT_TRUE(window->cbDeletePipe->isVisible());
    EXPECT_EQ(places(), adding);
    click("btnConsultPipe");
    selectComboIndex(window->cbConsultPipe, 0);
    ASSERT_EQ(window->frameAddPipe->title(), "Pipe Information");
    EXPECT_EQ(places(), adding);
    const auto problems = layoutProblems(window.get());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A click into a value box selects its text, so what the user types replaces the value.
TEST_F(frmPipeSystemTest, AClickIntoAValueBoxSelectsItsText) {
    click("btnAddPipe");
    QApplication::setActiveWindow(window.get());
    for (QLineEdit* box :
         {window->txtPipeLength, window->txtPipeDiameterLength, window->txtElementQuantity[0]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        window->cbPipeMaterial->setFocus(); // the click moves the focus into the box
        box->setText("10");
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, "25");
        EXPECT_EQ(box->text(), "25");
    }
}

TEST_F(frmPipeSystemTest, AStarterOrTransitionIsOneElementOfOne) {
    click("btnAddPipe");
    EXPECT_TRUE(window->txtElementQuantity[33]->isEnabled());
    EXPECT_FALSE(window->txtElementQuantity[36]->isEnabled());
    window->txtElementQuantity[32]->setText("1");
    window->txtElementQuantity[33]->setText("3");
    for (int i = 32; i <= 38; ++i) {
        EXPECT_EQ(window->txtElementQuantity[static_cast<size_t>(i)]->text(), i == 33 ? "1" : "0");
    }
    window->txtElementQuantity[5]->setText("2");
    type(window->txtPipeLength, "10");
    type(window->txtPipeDiameterLength, "100");
    click("btnAddPipeToSystem");
    ASSERT_EQ(window->pipes().pipeCount, 1);
    EXPECT_EQ(window->pipes().elementQuantities[0][33], 1);
    EXPECT_EQ(window->pipes().elementQuantities[0][5], 2);
    // The next pipe takes transitions, not starters.
    EXPECT_FALSE(window->txtElementQuantity[33]->isEnabled());
    EXPECT_TRUE(window->txtElementQuantity[36]->isEnabled());
}

// The tenth pipe fills the system; "Add Pipe" in the still open frame stores no eleventh,
// which would have no result row and yet count in the total.
TEST_F(frmPipeSystemTest, TheTenthPipeIsTheLast) {
    for (int i = 0; i < 10; ++i) {
        addPipe("1", "50");
    }
    EXPECT_EQ(window->pipes().pipeCount, 10);
    EXPECT_EQ(messages.texts().back(),
              "Cannot add another pipe. Limit of pipes per system has been reached !");
    EXPECT_EQ(messages.messages.back().icon, MessageIcon::Critical);
    messages.messages.clear();

    ASSERT_TRUE(window->frameAddPipe->isVisible());
    type(window->txtPipeLength, "7");
    click("btnAddPipeToSystem");
    EXPECT_EQ(window->pipes().pipeCount, 10);
    EXPECT_EQ(window->pipes().pipeLengths[10], 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Cannot add another pipe. Limit of "
                                                         "pipes per system has been reached !"});
    EXPECT_EQ(window->txtPipeLength->text(), "7");
}

// A quantity is a whole number of elements, 0 or more. A box holding anything else refuses
// "Add Pipe", which names the element and its family, shows the box for correction, stores
// nothing and keeps every input; an emptied box means none of that element.
TEST_F(frmPipeSystemTest, AQuantityIsAWholeNumberOfElements) {
    click("btnAddPipe");
    QApplication::setActiveWindow(window.get());
    type(window->txtPipeLength, "10");
    type(window->txtPipeDiameterLength, "100");
    QLineEdit* tee = window->txtElementQuantity[20]; // "Run, flanged" among the tees
    std::vector<QString> refused = notANumberTexts();
    refused.insert(refused.end(), {"2.5", "-1", "-", "abc", "2147483648", "99999999999"});
    for (const QString& text : refused) {
        SCOPED_TRACE(text.toStdString());
        selectComboIndex(window->cbPipeElementFamily, 3);
        messages.messages.clear();
        enterText(tee, text, messages);
        EXPECT_TRUE(messages.messages.empty()) << "refused while typed";
        selectComboIndex(window->cbPipeElementFamily, 0); // the elbows in view
        click("btnAddPipeToSystem");
        EXPECT_EQ(messages.texts(),
                  std::vector<std::string>{"Cannot add pipe to system. Reason: some quantities "
                                           "entered are not positive number : \"Run, flanged\" "
                                           "(Tees)"});
        EXPECT_EQ(window->pipes().pipeCount, 0);
        EXPECT_EQ(window->pipes().pipeLengths[0], 0);
        EXPECT_EQ(window->pipes().elementQuantities[0][20], 0);
        EXPECT_EQ(tee->text(), text);
        EXPECT_EQ(window->txtPipeLength->text(), "10");
        EXPECT_EQ(window->cbPipeElementFamily->currentText(), "Tees");
        EXPECT_TRUE(tee->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), tee);
    }
    messages.messages.clear();
    type(tee, "3");
    type(window->txtElementQuantity[3], "2.0");
    type(window->txtElementQuantity[4], "");
    type(window->txtElementQuantity[5], "2147483647"); // the most a box takes
    type(window->txtElementQuantity[6], "2147483647");
    click("btnAddPipeToSystem");
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_EQ(window->pipes().pipeCount, 1);
    EXPECT_EQ(window->pipes().elementQuantities[0][5], 2147483647);
    EXPECT_DOUBLE_EQ(window->pipes().pipeLengths[0], 10);
    EXPECT_EQ(window->pipes().elementQuantities[0][20], 3);
    EXPECT_EQ(window->pipes().elementQuantities[0][3], 2);
    EXPECT_EQ(window->pipes().elementQuantities[0][4], 0);
}

// A material and an element family named with 100 characters leave the window and its value
// boxes at the widths the shipped names give them, and everything stays readable.
TEST_F(frmPipeSystemTest, LongNamesKeepTheWindowsWidth) {
    auto shown = [this] {
        click("btnAddPipe");
        QApplication::processEvents();
        return std::pair{window->frameGeometry().width(), window->txtPipeLength->width()};
    };
    const auto shipped = shown();
    const QString name = QString("Glass-fibre reinforced epoxy with liner ").repeated(3).left(100);
    openWindow("UPDATE PipeMaterial SET PipeMaterialName = '" + name.toStdString() +
               "' WHERE PipeMaterialId = 1;"
               "UPDATE PipeElementFamily SET PipeElementFamilyName = '" +
               name.toStdString() + "' WHERE PipeElementFamilyId = 1;");
    ASSERT_EQ(window->cbPipeMaterial->currentText(), name);
    EXPECT_EQ(shown(), shipped);
    EXPECT_LE(window->frameGeometry().width(), 1280);
    const auto problems = layoutProblems(window.get());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A size box refuses a text that reads as no number when it is typed, and keeps its twin on
// the size typed before; "Add Pipe" then stores nothing, names the box and keeps the inputs.
// A negative size is refused the same way.
TEST_F(frmPipeSystemTest, SizeBoxesRefuseWhatIsNoNumber) {
    click("btnAddPipe");
    QApplication::setActiveWindow(window.get());
    struct Size {
        QLineEdit* box;
        const char* caption;
        const char* negative;
    };
    const Size sizes[] = {
        {window->txtPipeLength, "Pipe Length", "The pipe length must be a positive value !"},
        {window->txtPipeDiameterLength, "Pipe Diameter",
         "The pipe diameter must be a positive value !"},
    };
    for (const Size& size : sizes) {
        std::vector<std::pair<QString, std::string>> cases;
        for (const QString& text : notANumberTexts()) {
            cases.emplace_back(text, kNotANumberMessage);
        }
        cases.emplace_back("-3", size.negative);
        for (const auto& [text, typingMessage] : cases) {
            SCOPED_TRACE(std::string(size.caption) + ": " + text.toStdString());
            enterText(window->txtPipeLength, "2", messages);
            enterText(window->txtPipeDiameterLength, "50", messages);
            messages.messages.clear();
            enterText(size.box, text, messages);
            ASSERT_EQ(messages.texts(), std::vector<std::string>{typingMessage});
            const QString shown = size.box->text();
            messages.messages.clear();
            click("btnAddPipeToSystem");
            const std::string reason =
                typingMessage == kNotANumberMessage ? " is not a number !" : " is not positive!";
            EXPECT_EQ(messages.texts(),
                      std::vector<std::string>{"The value you entered in \"" +
                                               std::string(size.caption) + "\"" + reason});
            EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
            EXPECT_EQ(window->pipes().pipeCount, 0);
            EXPECT_EQ(size.box->text(), shown);
            EXPECT_EQ(QApplication::focusWidget(), size.box);
        }
    }
    // Corrected, the pipe gets the sizes on screen.
    enterText(window->txtPipeLength, "2.5", messages);
    enterText(window->txtPipeDiameterLength, "50", messages);
    click("btnAddPipeToSystem");
    ASSERT_EQ(window->pipes().pipeCount, 1);
    EXPECT_DOUBLE_EQ(window->pipes().pipeLengths[0], 2.5);
    EXPECT_DOUBLE_EQ(window->pipes().pipeDiameters[0], 0.05);
}

TEST_F(frmPipeSystemTest, ResultRowsShowEachPipe) {
    addPipe("10", "100");
    addPipe("5", "50");
    click("btnComputePressureDrop");
    EXPECT_TRUE(window->frameResult->isVisible());
    const auto& row1 = window->results[1];
    EXPECT_EQ(row1.txtPipeNumber->text(), "Pipe n°1");
    // 0.01 m3/s in a 50 mm pipe: 5.0929581789 m/s
    EXPECT_EQ(row1.txtVelocity->text(), "5.0929581789");
    EXPECT_EQ(row1.txtEquivalentPipeLength->text(), "5");
    EXPECT_DOUBLE_EQ(window->totalPressureDrop(),
                     window->lastResult().pressureDrop[0] + window->lastResult().pressureDrop[1]);
    selectComboIndex(row1.cbVelocity, 1);
    EXPECT_EQ(row1.txtVelocity->text().toStdString(), numberToText(5.0929581789 * 3.28084));
    EXPECT_EQ(window->results[2].txtPipeNumber->text(), "");
    EXPECT_TRUE(row1.txtPressure->isVisible());
    EXPECT_FALSE(window->results[2].txtPressure->isVisible());
}

// The friction factor looks the roughness up by the material's PipeMaterialId, which need
// not be the material's list position plus one.
TEST_F(frmPipeSystemTest, APipeKeepsItsMaterialById) {
    // Ids 2..10: numbering by position would take each material's neighbour.
    openWindow("UPDATE PipeMaterial SET PipeMaterialId = PipeMaterialId + 100;"
               "UPDATE PipeMaterial SET PipeMaterialId = PipeMaterialId - 99;");
    window->cbPipeMaterial->setCurrentIndex(window->cbPipeMaterial->findText("Riveted steel"));
    addPipe("10", "100");
    ASSERT_EQ(window->pipes().pipeCount, 1);
    EXPECT_EQ(window->pipes().pipeMaterials[0], 10);
    click("btnComputePressureDrop");
    // Re = 0.01 / (pi 0.1^2 / 4) * 0.1 / 1e-6 = 127324 lies above 1300 D/k = 43333 for the
    // 3 mm of riveted steel: fully rough, lambda = 1 / (2 log10(3.71 D/k))^2.
    const double lambda = 1 / std::pow(2 * std::log10(3.71 * 0.1 / 0.003), 2);
    EXPECT_NEAR(window->lastResult().lambda[0], lambda, 1e-9);
    click("btnConsultPipe");
    selectComboIndex(window->cbConsultPipe, 0);
    EXPECT_EQ(window->cbPipeMaterial->currentText(), "Riveted steel");
}

// A drop shown as a liquid column divides by the liquid's density, which the main window
// holds; without it the row would show the pascals under "m".
TEST_F(frmPipeSystemTest, PressureInMetresOfLiquidUsesTheLiquidDensity) {
    mainTwin("txtLiquidDensitySI")->setText("850");
    addPipe("10", "100");
    click("btnComputePressureDrop");
    const auto& row = window->results[0];
    const double pascals = window->lastResult().pressureDrop[0];
    ASSERT_GT(pascals, 0);
    row.cbPressure->setFocus();
    QTest::keyClick(row.cbPressure, Qt::Key_End); // the last unit, "m"
    ASSERT_EQ(row.cbPressure->currentText(), "m");
    EXPECT_EQ(row.txtPressure->text().toStdString(), unitValueText(pascals / (9.81 * 850)));
    EXPECT_EQ(row.txtPressureSI->text().toStdString(), numberToText(pascals));
    QTest::keyClick(row.cbPressure, Qt::Key_Home); // back to "Pa"
    EXPECT_EQ(row.txtPressure->text().toStdString(), unitValueText(pascals));

    // With no density known, "m" is refused as on the main window: the calculator's message,
    // and the row stays in pascals.
    mainTwin("txtLiquidDensitySI")->setText("0");
    messages.messages.clear();
    QTest::keyClick(row.cbPressure, Qt::Key_End);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{
                  "Cannot compute value of pressure unit because density has not been specified"});
    EXPECT_EQ(row.cbPressure->currentText(), "Pa");
    EXPECT_EQ(row.txtPressure->text().toStdString(), unitValueText(pascals));
    EXPECT_EQ(row.txtPressureSI->text().toStdString(), numberToText(pascals));

    // Opened again after the liquid's density changed, a row shown as a liquid column shows
    // the figure of its value at the density of now.
    mainTwin("txtLiquidDensitySI")->setText("850");
    QTest::keyClick(row.cbPressure, Qt::Key_End);
    ASSERT_EQ(row.cbPressure->currentText(), "m");
    window->hide();
    mainTwin("txtLiquidDensitySI")->setText("1000");
    window->show();
    EXPECT_EQ(row.txtPressure->text().toStdString(), unitValueText(pascals / (9.81 * 1000)));
    EXPECT_EQ(row.txtPressureSI->text().toStdString(), numberToText(pascals));
}

// The window's height follows its rows: one more row per pipe, none without results.
TEST_F(frmPipeSystemTest, HeightFollowsTheResultRows) {
    const int none = window->height();
    std::vector<int> heights;
    for (int i = 0; i < 10; ++i) {
        addPipe("1", "50");
        click("btnComputePressureDrop");
        heights.push_back(window->height());
    }
    const int rowPitch = heights[1] - heights[0];
    EXPECT_GT(heights[0], none + rowPitch); // the frame and its headers come with the first row
    EXPECT_GT(rowPitch, 0);
    for (size_t n = 1; n < heights.size(); ++n) {
        EXPECT_EQ(heights[n] - heights[n - 1], rowPitch) << n + 1 << " pipes";
    }
    EXPECT_LE(window->frameGeometry().height(), 900);
    EXPECT_TRUE(window->results[9].txtLambda->isVisible());

    click("btnDeletePipe");
    selectComboIndex(window->cbDeletePipe, 9);
    EXPECT_FALSE(window->frameResult->isVisible());
    EXPECT_EQ(window->height(), none);
}

// Whether a box shows its whole text: the text's width within the box's text area.
bool showsWholeText(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    const int inner = area.width() - margins.left() - margins.right() - 4; // the box's own margin
    return box->fontMetrics().horizontalAdvance(box->text()) <= inner;
}

// Long numbers (unrounded velocities in ft/s, Reynolds numbers with ten decimals, lengths
// in micro-inches) are shown whole; captions and headers keep their whole text.
TEST_F(frmPipeSystemTest, EveryValueAndCaptionIsShownWhole) {
    mainTwin("txtLiquidViscositySI")->setText("0.0000013");
    for (int i = 0; i < 10; ++i) {
        addPipe("987", QString::number(41 + i));
    }
    for (auto& row : window->results) {
        setComboIndexQuietly(row.cbVelocity, 1);             // ft/s
        setComboIndexQuietly(row.cbEquivalentPipeLength, 4); // µ in
        setComboIndexQuietly(row.cbPressure, row.cbPressure->findText("mmHg"));
    }
    click("btnComputePressureDrop");
    QTest::qWait(0);
    EXPECT_LE(window->frameGeometry().height(), 900);
    size_t longest = 0;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && !box->text().isEmpty()) {
            longest = std::max(longest, static_cast<size_t>(box->text().size()));
            EXPECT_TRUE(showsWholeText(box))
                << box->objectName().toStdString() << " \"" << box->text().toStdString() << "\"";
        }
    }
    EXPECT_GE(longest, 15u); // the values really are long
    const auto problems = layoutProblems(window.get());
    EXPECT_TRUE(problems.empty()) << joined(problems);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
}

} // namespace
} // namespace vorn::test
