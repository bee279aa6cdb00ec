// The tick values of a sheet's diagram axes and the number texts of a sheet: nice steps that
// cover the data, texts with the decimals the step needs, and nothing for data that has no
// range on paper.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/pure/sheet.h"

namespace sheet = shell::pure::sheet;

namespace {

struct TickCase {
    double low, high;
    int max_count;
    std::vector<std::string> texts;
};

TEST(SheetTicks, NiceStepsCoverTheData) {
    const TickCase cases[] = {
        // quendra's example characteristic, forces 0 .. 130.41 N
        {0.0, 130.41199, 7, {"0", "50", "100", "150"}},
        // a deflection range 0 .. 1 mm
        {0.0, 1.0, 7, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // relative amplitudes
        {-1.0, 1.0, 7, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        // forces of a stiff spring, 2914.5 .. 61234 N
        {2914.5, 61234.0, 7, {"0", "20000", "40000", "60000", "80000"}},
        // negative forces beyond the flat position
        {-37.2, 12.5, 7, {"-40", "-30", "-20", "-10", "0", "10", "20"}},
        // a narrow range far from zero
        {0.5, 0.53, 7, {"0.500", "0.505", "0.510", "0.515", "0.520", "0.525", "0.530"}},
        // bounds given the other way round
        {1.0, 0.0, 7, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // equal bounds: a range around them
        {0.0, 0.0, 7, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        {100.0, 100.0, 7, {"90", "95", "100", "105", "110"}},
    };
    for (const TickCase& c : cases) {
        const sheet::Axis axis = sheet::nice_axis("F / N", c.low, c.high, c.max_count);
        EXPECT_EQ(axis.tick_texts, c.texts) << c.low << " .. " << c.high;
        ASSERT_EQ(axis.ticks.size(), axis.tick_texts.size());
        EXPECT_LE(static_cast<int>(axis.ticks.size()), c.max_count);
        const double slack = 1e-9 * (axis.to - axis.from);
        EXPECT_LE(axis.from, std::min(c.low, c.high) + slack);
        EXPECT_GE(axis.to, std::max(c.low, c.high) - slack);
        EXPECT_EQ(axis.from, axis.ticks.front());
        EXPECT_EQ(axis.to, axis.ticks.back());
        for (size_t i = 0; i < axis.ticks.size(); ++i) {
            // Every text is its value, within the rounding of its decimals.
            EXPECT_NEAR(std::stod(axis.tick_texts[i]), axis.ticks[i], 1e-9) << axis.tick_texts[i];
        }
    }
}

TEST(SheetTicks, NoTicksWithoutARange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [low, high] :
         {std::pair{0.0, inf}, std::pair{nan, 1.0}, std::pair{-1e308, 1e308}, std::pair{-inf, -inf},
          // a range whose ticks would be below the smallest double
          std::pair{-5e-324, 5e-324}}) {
        EXPECT_TRUE(sheet::nice_ticks(low, high).values.empty()) << low << " .. " << high;
    }
}

TEST(SheetTicks, ExtremeButFiniteRangesStayFewTicks) {
    for (const auto& [low, high] :
         {std::pair{0.0, 1e300}, std::pair{1e-300, 2e-300}, std::pair{1e15, 1e15 + 1.0}}) {
        const sheet::Ticks ticks = sheet::nice_ticks(low, high);
        EXPECT_GE(ticks.values.size(), 2u) << low << " .. " << high;
        EXPECT_LE(ticks.values.size(), 7u) << low << " .. " << high;
    }
}

TEST(SheetNumbers, PlainAndFixedTexts) {
    EXPECT_EQ(sheet::plain_number(1.0, 5), "1");
    EXPECT_EQ(sheet::plain_number(0.3, 5), "0.3");
    EXPECT_EQ(sheet::plain_number(3500.0, 5), "3500");
    EXPECT_EQ(sheet::plain_number(0.00001, 5), "0.00001");
    EXPECT_EQ(sheet::plain_number(0.000001, 5), "0");
    EXPECT_EQ(sheet::plain_number(-0.000001, 5), "0");
    EXPECT_EQ(sheet::plain_number(-2.5, 5), "-2.5");
    EXPECT_EQ(sheet::plain_number(std::numeric_limits<double>::infinity(), 5), "inf");
    EXPECT_EQ(sheet::plain_number(-std::numeric_limits<double>::quiet_NaN(), 5), "nan");
    EXPECT_EQ(sheet::fixed_number(679.67995, 2), "679.68");
    EXPECT_EQ(sheet::fixed_number(25.87555757, 2), "25.88");
    EXPECT_EQ(sheet::fixed_number(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(sheet::tick_text(-1e-17, 0.5), "0.0");
}

} // namespace
