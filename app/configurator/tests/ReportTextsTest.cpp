// The four report texts as rules over the texts the windows show.
#include "ReportTexts.h"
#include "RuntimeError.h"
#include "TestHooks.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

using namespace vorn;

namespace {

// Flow, pressure, temperature and viscosity are fixed; only the density varies, since the
// parameters text treats density specially.
ReportDuty duty(const QString& density) {
    return {{"12", "m3/h"}, {"5", "bar"}, {"20", "°C"}, {"100", "mPas"}, {density, "kg/m3"}};
}

// The default speed and torque carry fractions, and the torque is negative, so truncation toward
// zero shows in the results.
ReportPumpRow pump(const QString& speed = "1450.9", const QString& torque = "-3.7") {
    return {"AV-100", speed, "12.35", torque, "81.2", "2.1", "3020.6"};
}

// Each limit is set to a value that prints no line: empty numbers, clearance class "All" and slip
// factor "1".
ReportLimits noLimits() {
    return {{"", "m"}, {"", "m/s"}, {"", "mm"}, "All", "1"};
}

} // namespace

TEST(ReportTexts, ParametersBySystemAndDensity) {
    struct Case {
        std::uint8_t system;
        QString density;
        QString expected;
    };
    const QString common = "Differential Pressure: 5 bar\r\nMax. Temperature: 20 °C\r\n"
                           "Viscosity: 100 mPas\r\n";
    // A density of "0" or empty drops the density line. System 2 says Capacity and Specific
    // Gravity but keeps the given unit. System 0 gives an empty text. Every line ends in CRLF.
    const Case cases[] = {
        {1, "0", "Liquid Flow: 12 m3/h\r\n" + common},
        {1, "", "Liquid Flow: 12 m3/h\r\n" + common},
        {1, "850", "Liquid Flow: 12 m3/h\r\n" + common + "Liquid's Density: 850 kg/m3\r\n"},
        {2, "850", "Capacity: 12 m3/h\r\n" + common + "Specific Gravity: 850 kg/m3\r\n"},
        {0, "850", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inputParametersText(c.system, duty(c.density)), c.expected)
            << int(c.system) << " " << c.density.toStdString();
    }
}

TEST(ReportTexts, ResultsCutSpeedTorqueAndShearRateTowardZero) {
    // Speed, torque and shear rate are truncated: 1450.9 gives 1450, -3.7 gives -3 and 3020.6
    // gives 3020. Power, efficiency and NPSHr are printed as given.
    EXPECT_EQ(pumpResultsText(1, pump()), "RPM: 1450 rev./min\r\n"
                                          "Shaft Power: 12.35 kW\r\n"
                                          "Torque: -3 Nm\r\n"
                                          "Efficiency: 81.2 %\r\n"
                                          "NPSHr: 2.1 m\r\n"
                                          "Shear Rate: 3020 /s\r\n");
    EXPECT_EQ(pumpResultsText(2, pump()), "Shaft speed: 1450 RPM\r\n"
                                          "Shaft Power: 12.35 HP\r\n"
                                          "Torque: -3 ft lb\r\n"
                                          "Efficiency: 81.2 %\r\n"
                                          "NIPR: 2.1 PSIa\r\n"
                                          "Shear Rate: 3020 /s\r\n");
    // System 0 gives no results, yet the model text still gives an empty line.
    EXPECT_EQ(pumpResultsText(0, pump()), "");
    EXPECT_EQ(pumpModelText(1, pump()), "AV-100\r\n");
    EXPECT_EQ(pumpModelText(0, pump()), "\r\n");
}

TEST(ReportTexts, WholeTextTruncates) {
    const std::pair<QString, QString> cases[] = {
        {"1450.9", "1450"}, {"1450.5", "1450"}, {"-3.7", "-3"}, {"-0.5", "0"}, {"7", "7"}};
    for (const auto& [text, whole] : cases) {
        EXPECT_EQ(wholeText(text), whole) << text.toStdString();
    }
    for (const QString text : {"", "abc", "1-2"}) {
        // An empty text, letters, or "1-2" is not a number, so the call throws instead of giving
        // 0.
        EXPECT_THROW(wholeText(text), RuntimeError) << text.toStdString();
    }
    const SeparatorScope comma(',');
    // With a comma separator, "12,9" is read as 12.9 and truncated to 12.
    EXPECT_EQ(wholeText("12,9"), "12");
}

TEST(ReportTexts, ConstraintLinesOnlyForLimitsThatAreSet) {
    EXPECT_EQ(constraintsText(noLimits()), "");
    struct Case {
        const char* what;
        ReportLimits limits;
        QString expected;
    };
    auto with = [](auto change) {
        ReportLimits limits = noLimits();
        change(limits);
        return limits;
    };
    // Particle size "0", class "ALL" or empty, and slip "1.0" or empty each print nothing, just
    // like "All" and "1" in noLimits. The last case fixes the line order and shows that units are
    // passed through as given.
    const Case cases[] = {
        {"npshr", with([](ReportLimits& l) { l.maxNpshr.value = "3"; }),
         "Max. NPSH Pressure: 3 m\r\n"},
        {"velocity", with([](ReportLimits& l) { l.maxVelocity.value = "2.5"; }),
         "Max. Periph. Velocity Speed: 2.5 m/s\r\n"},
        {"particle", with([](ReportLimits& l) { l.maxParticleSize.value = "0.4"; }),
         "Max. Particle Size: 0.4 mm\r\n"},
        {"particle 0", with([](ReportLimits& l) { l.maxParticleSize.value = "0"; }), ""},
        {"class ALL", with([](ReportLimits& l) { l.clearanceClass = "ALL"; }), ""},
        {"class empty", with([](ReportLimits& l) { l.clearanceClass = ""; }), ""},
        {"class", with([](ReportLimits& l) { l.clearanceClass = "B"; }),
         "Rotor Clearance Class: B\r\n"},
        {"slip 1.0", with([](ReportLimits& l) { l.slipCorrectionFactor = "1.0"; }), ""},
        {"slip empty", with([](ReportLimits& l) { l.slipCorrectionFactor = ""; }), ""},
        {"slip", with([](ReportLimits& l) { l.slipCorrectionFactor = "1.05"; }),
         "Slip Corr. Factor: 1.05\r\n"},
        {"all, in order",
         {{"3", "PSIa"}, {"2", "ft/s"}, {"1", "in"}, "C", "0.9"},
         "Max. NPSH Pressure: 3 PSIa\r\nMax. Periph. Velocity Speed: 2 ft/s\r\n"
         "Max. Particle Size: 1 in\r\nRotor Clearance Class: C\r\nSlip Corr. Factor: 0.9\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(constraintsText(c.limits), c.expected) << c.what;
    }
}

TEST(ReportTexts, ALimitOrCellThatIsNoNumberStopsTheTexts) {
    ReportLimits particle = noLimits();
    particle.maxParticleSize.value = "1-2";
    ReportLimits slip = noLimits();
    slip.slipCorrectionFactor = "abc";
    for (const ReportLimits& limits : {particle, slip}) {
        // try/catch is used instead of EXPECT_THROW so the error's number and message can also be
        // checked.
        try {
            buildReportTexts(1, pump(), duty("0"), limits);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), errTypeMismatch);
            EXPECT_STREQ(error.what(), "Type mismatch");
        }
    }
    // An empty speed cell in the pump row also throws while the texts are built.
    EXPECT_THROW(buildReportTexts(1, pump("", "1"), duty("0"), noLimits()), RuntimeError);
}

TEST(ReportTexts, DateDayFirstWithTheUsersSeparatorOrUsMonthFirst) {
    // Day 7 and month 3 differ, so the order of day and month is visible.
    const QDate day(2026, 3, 7);
    // A default-constructed QLocale copies the current default locale, which is restored after the
    // loop.
    const QLocale before;
    // The window and the document date the report alike, from the user's short date.
    const struct {
        QLocale locale;
        const char* metric;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "07.03.2026"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "07/03/2026"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "07-03-2026"},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), "07.03.2026"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        // The metric date stays day, month, year and takes only the separator from the locale's
        // short date. The Hungarian case covers a locale whose short date starts with the year.
        EXPECT_EQ(reportDate(1, day), c.metric) << c.locale.name().toStdString();
        // The US date is month first with dashes whatever the locale is. System 0 gives an empty
        // date.
        EXPECT_EQ(reportDate(2, day), "03-07-2026");
        EXPECT_EQ(reportDate(0, day), "");
    }
    // A failed EXPECT does not leave the test, so the default locale is restored for the tests
    // that follow.
    QLocale::setDefault(before);
}
