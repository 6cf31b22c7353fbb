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
// takes negatives, a lone sign.
TEST(NumberBoxRule, TextsThatReadAsNoNumber) {
    struct Case {
        std::string text;
        std::optional<double> number;
        const char* anySign;     // the refusal while typed, negatives taken
        const char* notNegative; // the refusal while typed, negatives refused
    };
    const char* nan = kNotANumberMessage;
    const char* neg = kNotPositiveMessage;
    const std::vector<Case> cases = {
        {"1.2.3", {}, nan, nan},
        {"1,5,5", {}, nan, nan},
        {"5-", {}, nan, nan},
        {"1-2", {}, nan, nan},
        {"1 000", {}, nan, nan},
        {" 5", {}, nan, nan},
        {"1e5", {}, nan, nan},
        {"１２", {}, nan, nan},
        {"1.2.", {}, nan, nan},
        {"-", {}, nullptr, neg},
        {"", {}, nullptr, nullptr},
        {"-1.2.3", {}, nan, nan},
        {"12", 12.0, nullptr, nullptr},
        {"1,5", 1.5, nullptr, nullptr}, // the user's separator goes in before the parse
        {"1.", 1.0, nullptr, nullptr},
        {"-2", -2.0, nullptr, neg},
        {"-1,5", -1.5, nullptr, neg},
        {"1E-05", 1e-05, nullptr, nullptr}, // as the program writes it after a unit change
    };
    for (const char sep : {'.', ','}) {
        SeparatorScope scope(sep);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text + " with separator " + sep);
            EXPECT_EQ(numberOfValueText(c.text), c.number);
            EXPECT_STREQ(typedTextRefusal(c.text, SignRule::Any), c.anySign);
            EXPECT_STREQ(typedTextRefusal(c.text, SignRule::NotNegative), c.notNegative);
        }
    }
}

namespace {

// A frame with a captioned box in a grid, as the windows lay out their value rows, and a
// box alone in a frame, as the configurator's speed box stands.
class NumberBoxWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* outer = new QVBoxLayout(&window);
        auto* conditions = new QGroupBox("Inlet Conditions", &window);
        auto* grid = new QGridLayout(conditions);
        grid->addWidget(new QLabel("Static &Head Inlet:", conditions), 0, 0);
        head = new QLineEdit("-", conditions);
        grid->addWidget(head, 0, 1);
        outer->addWidget(conditions);
        auto* speed = new QGroupBox("Change shaft speed ", &window);
        auto* column = new QVBoxLayout(speed);
        rpm = new QLineEdit("1.2.", speed);
        column->addWidget(rpm);
        outer->addWidget(speed);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    MessageRecorder messages;
    QWidget window;
    QLineEdit* head = nullptr;
    QLineEdit* rpm = nullptr;
};

} // namespace

TEST_F(NumberBoxWindow, CaptionIsWhatTheUserSeesBesideOrAboveTheBox) {
    EXPECT_EQ(boxCaption(head), "Static Head Inlet");
    EXPECT_EQ(boxCaption(rpm), "Change shaft speed");
}

TEST_F(NumberBoxWindow, RefusalNamesTheBoxAndTakesTheFocusThere) {
    // A lone sign waits for its digits while typed, yet is no number to act on.
    EXPECT_FALSE(confirmBoxNumber(head, SignRule::Any));
    head->setText("-2");
    EXPECT_TRUE(confirmBoxNumber(head, SignRule::Any));
    EXPECT_FALSE(confirmBoxNumber(head, SignRule::NotNegative));
    EXPECT_FALSE(confirmBoxNumber(rpm, SignRule::NotNegative));
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "The value you entered in \"Static Head Inlet\" is not a number !",
                  "The value you entered in \"Static Head Inlet\" is not positive!",
                  "The value you entered in \"Change shaft speed\" is not a number !"}));
    for (const auto& m : messages.messages) {
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    EXPECT_EQ(QApplication::focusWidget(), rpm);
}
