#pragma once
// The per-user measurement-system setting: application "VORN", section "Measurement", key
// "System"; "1" Metric, "2" US, "0" (or no entry) none chosen. The measurement-system
// dialog is the only writer; a choice takes effect at the next start.
#include <QString>

#include <cstdint>

namespace vorn {

inline constexpr const char* kMeasurementApplication = "VORN";
inline constexpr const char* kMeasurementSection = "Measurement";
inline constexpr const char* kMeasurementKey = "System";
inline constexpr std::uint8_t kMetric = 1;
inline constexpr std::uint8_t kUS = 2;
inline constexpr const char* kSettingShutdownMessage = "Program shutdown for setting activation!";
inline constexpr const char* kSettingShutdownTitle = "Warning";

// The stored text as a byte (a missing entry reads as 0). A text that is not a number throws
// RuntimeError 13, a number outside 0..255 RuntimeError 6: the caller reports it.
std::uint8_t measurementSystemOf(const QString& storedText);
std::uint8_t readMeasurementSystem();
void storeMeasurementSystem(const QString& value);

// Only Metric and US are systems a run can work in; any other stored value asks the user
// to choose, as a missing one does.
bool isMeasurementSystemChosen(std::uint8_t system);

} // namespace vorn
