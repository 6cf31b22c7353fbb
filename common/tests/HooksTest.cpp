/*
 * Checks the built-in fallbacks when no hook is installed. It also checks that the recorders take
 * over while they live and restore the earlier hooks when their scope closes.
 */
#include "Hooks.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

using namespace vorn;

TEST(Hooks, DefaultsShowNothingAndReadDefaults) {
    EXPECT_EQ(showMessage("x", MessageIcon::Question, {}, MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(getSetting("VORN", "Measurement", "System", "0"), "0");
}

TEST(Hooks, RecordersReplaceAndRestore) {
    {
        MessageRecorder rec(MessageAnswer::Yes);
        SettingsFake settings;
        settings.set("VORN", "Measurement", "System", "2");
        EXPECT_EQ(showMessage("Sure?", MessageIcon::Question, "T", MessageButtons::YesNo),
                  MessageAnswer::Yes);
        EXPECT_EQ(getSetting("VORN", "Measurement", "System", "0"), "2");
        ASSERT_EQ(rec.messages.size(), 1u);
        EXPECT_EQ(rec.messages[0].title, "T");
        EXPECT_EQ(rec.messages[0].icon, MessageIcon::Question);
    }
    // The recorders are gone here, so the setting falls back to the passed default again.
    EXPECT_EQ(getSetting("VORN", "Measurement", "System", "0"), "0");
}
