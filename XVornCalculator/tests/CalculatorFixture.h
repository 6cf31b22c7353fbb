#pragma once
// A calculator created under a chosen measurement system, with messages recorded.
#include "CVornCalculator.h"

#include "TestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CalculatorTest : public ::testing::Test {
protected:
    // Builds a calculator as if the user's setting held `system`.
    std::unique_ptr<CVornCalculator> create(const std::string& system) {
        settings.set("VORN", "Measurement", "System", system);
        return std::make_unique<CVornCalculator>();
    }

    vorn::SettingsFake settings;
    vorn::MessageRecorder messages;
    std::unique_ptr<CVornCalculator> calc = create("1");
};
