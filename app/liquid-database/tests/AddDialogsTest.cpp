// The two add dialogs as the user meets them: the liquid dialog fits the screen and is
// walked in the order of its fields, a refused write keeps the input, and the busy pointer
// lasts through the pause after a save.
#include "Declaration.h"
#include "LiquidDatabaseWriter.h"
#include "ReadOnlyDatabase.h"
#include "Sqlite.h"
#include "TestHooks.h"
#include "WriterDatabaseTest.h"
#include "frmAddLiquid.h"
#include "frmAddLiquidFamily.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorn {
namespace {

using AddDialogsTest = WriterDatabaseTest;

// Both the shown size and the size hint are held to 900 by 1280 pixels, so a layout that wants
// more than the screen fails even when the window itself is clamped.
TEST_F(AddDialogsTest, AddLiquidDialogFitsTheScreenWithEveryCaptionReadable) {
    frmAddLiquid dialog;
    dialog.show();
    EXPECT_LE(dialog.height(), 900);
    EXPECT_LE(dialog.sizeHint().height(), 900);
    EXPECT_LE(dialog.width(), 1280);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A label narrower than its size hint would cut its caption; the label's text is streamed
        // so that a failure names it.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << label->text().toStdString();
    }
    for (const QWidget* box : dialog.findChildren<QWidget*>()) {
        // Only input fields are checked, picked by their "txt" and "cb" name prefixes. Each must
        // be at least one text line high and as wide as the smaller of its size hint and 15
        // average characters.
        if (box->objectName().startsWith("txt") || box->objectName().startsWith("cb")) {
            EXPECT_GE(box->height(), box->fontMetrics().height())
                << box->objectName().toStdString();
            EXPECT_GE(box->width(),
                      std::min(box->sizeHint().width(), 15 * box->fontMetrics().averageCharWidth()))
                << box->objectName().toStdString();
        }
    }
    // Each button's rectangle, mapped into the dialog's coordinates, must lie whole inside the
    // dialog, so that neither button is cut off at an edge.
    for (const QPushButton* button : {dialog.btnSave, dialog.btnCancel}) {
        EXPECT_TRUE(
            dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())));
    }
}

// The focus runs through the fields in their order, the Newtonian choice between the CAS
// number and the viscosity, then Save and Cancel.
TEST_F(AddDialogsTest, AddLiquidFocusOrder) {
    frmAddLiquid dialog;
    const std::vector<QString> expected{"txtLiquidName",
                                        "txtDutchName",
                                        "txtFrenchName",
                                        "txtGermanName",
                                        "txtChemicalFormula",
                                        "txtCASNumber",
                                        "cbIsNewtonian",
                                        "txtViscosity",
                                        "txtPhValue",
                                        "txtDensity",
                                        "txtVapourPressure",
                                        "txtBoilingPoint",
                                        "txtMeltingPoint",
                                        "txtSolvent",
                                        "txtTLV",
                                        "txtRemark",
                                        "txtLiquidUse",
                                        "txtAisi304",
                                        "txtAisi316",
                                        "txtAisi329",
                                        "txtAisi430F",
                                        "txtZnBronze",
                                        "txtSnBronze",
                                        "txtAlBronze",
                                        "txtCastIronSteel",
                                        "txtStainlessSteel",
                                        "txtCarbon",
                                        "txtCeramic",
                                        "txtSiliciumCarbide",
                                        "txtTungstenCarbide",
                                        "txtEthylenePropylene",
                                        "txtViton",
                                        "txtTeflon",
                                        "txtGraphite",
                                        "txtVitrile",
                                        "txtLiteratureReference",
                                        "txtSaleReference",
                                        "btnSave",
                                        "btnCancel"};
    std::vector<QString> order;
    QWidget* w = dialog.input("txtLiquidName");
    // Exactly as many widgets as expected are recorded, so the chain is not followed past the last
    // expected name.
    for (size_t i = 0; i < expected.size(); ++i) {
        order.push_back(w->objectName());
        // The do-while always steps at least once, then passes over widgets whose focus policy
        // lacks Tab focus, such as labels, so only tabbable widgets are recorded.
        do {
            w = w->nextInFocusChain();
        } while ((w->focusPolicy() & Qt::TabFocus) == 0);
    }
    EXPECT_EQ(order, expected);

    // Tab in a multi-line box moves on instead of typing a tab.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Real key clicks need the dialog to be the active window; the assertion stops the test rather
    // than reading focus from an inactive one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.input("txtSolvent")->setFocus();
    // txtSolvent stands for the multi-line case; the txtCASNumber click below checks the step into
    // the Newtonian choice.
    QTest::keyClick(dialog.input("txtSolvent"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.input("txtTLV"));
    dialog.input("txtCASNumber")->setFocus();
    QTest::keyClick(dialog.input("txtCASNumber"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.cbIsNewtonian);
}

TEST_F(AddDialogsTest, ARefusedWriteKeepsTheDialogOpenWithTheInput) {
    // The database file is made unwritable before either dialog saves, so both writes fail in
    // their transactions; the recorder captures the messages instead of showing them.
    setDatabaseWritable(path, false);
    MessageRecorder messages;
    frmAddLiquidFamily family;
    family.show();
    family.txtLiquidFamilyName->setText("Glycols");
    family.txtGeneralInformation->setPlainText("line 1\nline 2");
    family.btnSave_Click();
    frmAddLiquid liquid;
    liquid.setLiquidFamilyId(1);
    liquid.show();
    liquid.setInputText("txtLiquidName", "Ethylene glycol");
    liquid.cbIsNewtonian->setCurrentIndex(0);
    liquid.btnSave_Click();
    // One transaction-failed message per dialog and no other text: there is no success message,
    // and neither dialog closes.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{kTransactionFailedMessage, kTransactionFailedMessage}));
    EXPECT_TRUE(family.isVisible());
    EXPECT_EQ(family.txtLiquidFamilyName->text(), "Glycols");
    EXPECT_EQ(family.txtGeneralInformation->toPlainText(), "line 1\nline 2");
    EXPECT_TRUE(liquid.isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(liquid.input("txtLiquidName"))->text(), "Ethylene glycol");
    // These are the fixture's starting counts, 5 families and 7 liquids, so nothing was written
    // part-way.
    EXPECT_EQ(count("LiquidFamily"), 5);
    EXPECT_EQ(count("Liquid"), 7);

    // Once the file takes writes again, the same input saves.
    setDatabaseWritable(path, true);
    // The family dialog still holds the input kept from its refused save, and with the file
    // writable again that input is stored and the dialog closes.
    family.btnSave_Click();
    EXPECT_FALSE(family.isVisible());
    EXPECT_EQ(count("LiquidFamily"), 6);
}

// The busy pointer shows from the write through the pause and is gone at the success
// message.
TEST_F(AddDialogsTest, BusyPointerLastsThroughThePause) {
    // The test expects the zero-delay timer below to fire inside the save, during the 20 ms pause,
    // and to find the busy pointer set there.
    setSavePause(std::chrono::milliseconds(20));
    std::vector<bool> busyAtMessage;
    // The previous hook is kept and put back after the save, so later tests get their usual
    // message handling.
    const MessageHook previous = setMessageHook([&](const MessageRequest&) {
        busyAtMessage.push_back(QApplication::overrideCursor() != nullptr);
        return MessageAnswer::Ok;
    });
    bool busyAroundPause = false;
    QTimer::singleShot(0, [&] { busyAroundPause = QApplication::overrideCursor() != nullptr; });
    frmAddLiquidFamily dialog;
    dialog.txtLiquidFamilyName->setText("Glycols");
    dialog.btnSave_Click();
    setMessageHook(previous);
    EXPECT_TRUE(busyAroundPause);
    // Exactly one message appears, the success one, and the busy pointer is already gone when it
    // shows.
    EXPECT_EQ(busyAtMessage, std::vector<bool>{false});
    // No override cursor is left stacked once the save returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The save itself went through: one family more than the fixture's 5.
    EXPECT_EQ(count("LiquidFamily"), 6);
}

} // namespace
} // namespace vorn
