/*
 * Reads, parses and writes the per-user measurement-system setting; a missing entry reads as "0",
 * meaning none chosen.
 */
#include "MeasurementSystem.h"

#include "NumberText.h"
#include "Rounding.h"
#include "RuntimeError.h"
#include "Settings.h"

namespace vorn {

std::uint8_t measurementSystemOf(const QString& storedText) {
    const auto value = textToNumber(storedText.toStdString());
    if (!value) {
        // A text that is not a number is reported as a type mismatch.
        throw RuntimeError(errTypeMismatch);
    }
    return toByte(*value);
}

std::uint8_t readMeasurementSystem() {
    return measurementSystemOf(
        readSetting(kMeasurementApplication, kMeasurementSection, kMeasurementKey, "0"));
}

void storeMeasurementSystem(const QString& value) {
    saveSetting(kMeasurementApplication, kMeasurementSection, kMeasurementKey, value);
}

bool isMeasurementSystemChosen(std::uint8_t system) {
    return system == kMetric || system == kUS;
}

} // namespace vorn
