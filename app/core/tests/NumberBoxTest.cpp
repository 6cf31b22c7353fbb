// When a box's text reads as a number, and how an action that cannot use a box says which.
#include "NumberBox.h"

#include "CoreTestSupport.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

using namespace vorn;

// The rule of every number box, under both separators: a text reads as a number only when
// the parse reads it whole; while it is typed, a box takes the empty text and, where it
// takes negatives, a lone sign; an action that would use the number takes neither.
TEST(NumberBoxRule, TextsThatReadAsNoNumber) {
    constexpr TextRefusal none = TextRefusal::None;
    constexpr TextRefusal nan = TextRefusal::NoNumber;
    constexpr TextRefusal neg = TextRefusal::Negative;
    struct Case {
        std::string text;
        std::optional<double> number;
        TextRefusal typedAny, typedNotNegative;   // while typed, negatives taken or refused
        TextRefusal actionAny, actionNotNegative; // at an action
    };
    const std::vector<Case> cases = {
        {"1.2.3", {}, nan, nan, nan, nan},
        {"1,5,5", {}, nan, nan, nan, nan},
        {"5-", {}, nan, nan, nan, nan},
        {"1-2", {}, nan, nan, nan, nan},
        {"1 000", {}, nan, nan, nan, nan},
        {" 5", {}, nan, nan, nan, nan},
        {"+5", {}, nan, nan, nan, nan},
        {"1e5", {}, nan, nan, nan, nan},
        {"１２", {}, nan, nan, nan, nan},
        {"1.2.", {}, nan, nan, nan, nan},
        {"-", {}, none, neg, nan, neg},
        {"", {}, none, none, nan, nan},
        {"-1.2.3", {}, nan, nan, nan, nan},
        {"12", 12.0, none, none, none, none},
        {"1,5", 1.5, none, none, none, none}, // the user's separator goes in before the parse
        {"1.", 1.0, none, none, none, none},
        {"-2", -2.0, none, neg, none, neg},
        {"-1,5", -1.5, none, neg, none, neg},
        {"1E-05", 1e-05, none, none, none, none}, // as the program writes it after a unit change
    };
    for (const char sep : {'.', ','}) {
        SeparatorScope scope(sep);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text + " with separator " + sep);
            EXPECT_EQ(numberOfValueText(c.text), c.number);
            EXPECT_EQ(typedTextRefusal(c.text, SignRule::Any), c.typedAny);
            EXPECT_EQ(typedTextRefusal(c.text, SignRule::NotNegative), c.typedNotNegative);
            EXPECT_EQ(actionTextRefusal(c.text, SignRule::Any), c.actionAny);
            EXPECT_EQ(actionTextRefusal(c.text, SignRule::NotNegative), c.actionNotNegative);
        }
    }
}

namespace {

// A box with its label and one beside a label that does not name it, in a grid as the
// windows lay out their value rows.
class NumberBoxWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* conditions = new QGroupBox("Inlet Conditions", &window);
        auto* grid = new QGridLayout(conditions);
        auto* headLabel = new QLabel("Static &Head Inlet:", conditions);
        head = new QLineEdit("-", conditions);
        headLabel->setBuddy(head);
        grid->addWidget(headLabel, 0, 0);
        grid->addWidget(head, 0, 1);
        grid->addWidget(new QLabel("Static Inlet Pressure:", conditions), 1, 0);
        pressure = new QLineEdit("1.2.", conditions);
        pressure->setObjectName("txtStaticInletPressure");
        grid->addWidget(pressure, 1, 1);
        (new QVBoxLayout(&window))->addWidget(conditions);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    MessageRecorder messages;
    QWidget window;
    QLineEdit* head = nullptr;
    QLineEdit* pressure = nullptr;
};

} // namespace

// A box is named by the label that names it, as the user reads it; a label that merely
// stands beside a box names nothing.
TEST_F(NumberBoxWindow, CaptionIsTheTextOfTheBoxsOwnLabel) {
    EXPECT_EQ(boxCaption(head), "Static Head Inlet");
    EXPECT_EQ(boxCaption(pressure), "txtStaticInletPressure");
}

TEST_F(NumberBoxWindow, RefusalNamesTheBoxAndTakesTheFocusThere) {
    // A lone sign waits for its digits while typed, yet is no number to act on.
    EXPECT_FALSE(confirmBoxNumber(head, SignRule::Any));
    head->setText("-2");
    EXPECT_TRUE(confirmBoxNumber(head, SignRule::Any));
    EXPECT_FALSE(confirmBoxNumber(head, SignRule::NotNegative));
    head->setText("1.2.");
    EXPECT_FALSE(confirmBoxNumber(head, SignRule::NotNegative));
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "The value you entered in \"Static Head Inlet\" is not a number !",
                  "The value you entered in \"Static Head Inlet\" is not positive!",
                  "The value you entered in \"Static Head Inlet\" is not a number !"}));
    for (const auto& m : messages.messages) {
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    EXPECT_EQ(QApplication::focusWidget(), head);
}
