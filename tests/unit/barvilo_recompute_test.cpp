// A barvilo report computed anew from its inputs and case, as --compute does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barvilo/core/recompute.h"
#include "barvilo/core/report.h"
#include "report_samples.h"
#include "shell/pure/inputs.h"

namespace inputs = shell::pure::inputs;

namespace {

// The example report read back into the texts the form would hold, the seven inputs and then the
// case; each test takes its own copy, so a setting applied in one never reaches another.
std::vector<std::string> example_texts() {
    return *barvilo::core::read_report(report_samples::BARVILO_EXAMPLE);
}

// Reading the example and computing it again must give its bytes unchanged, with an empty refusal
// standing for none.
TEST(BarviloRecompute, TheExampleIsTheSameReportAgain) {
    const inputs::Recomputed computed = barvilo::core::recompute_report(example_texts());
    EXPECT_EQ(computed.refusal, "");
    EXPECT_EQ(computed.report, report_samples::BARVILO_EXAMPLE);
}

// Case 4 of the example member: a quarter of the free length, in Tetmajer's range.
TEST(BarviloRecompute, TheCaseIsSetByItsNumber) {
    std::vector<std::string> texts = example_texts();
    const std::string settings[] = {"Knickfall=4"};
    // apply_settings accepts this setting with an empty text; a value it accepts can still be
    // refused later by recompute_report, as the refusals below show.
    ASSERT_EQ(inputs::apply_settings(barvilo::core::INPUT_NAMES, texts, settings), "");
    const std::string report = barvilo::core::recompute_report(texts).report;
    // Case 4 gives 114.50000, a quarter of the 458.00000 that case 1 gives for L1 = 229.
    EXPECT_NE(report.find("Knickfall: 4\n"), std::string::npos) << report;
    EXPECT_NE(report.find("freie Knicklaenge / mm:                  114.50000\n"),
              std::string::npos)
        << report;
    EXPECT_TRUE(report.ends_with("unelastische Knickung nach Tetmajer\n")) << report;
}

TEST(BarviloRecompute, RefusalsNameTheInput) {
    struct Case {
        const char* setting;
        const char* refusal;
    };
    // Stelle counts characters from 1: the minus of "-3500" is the first, the trailing space of "7
    // " the second. The case must be one of the digits 1 to 4, so "2.0" and an empty text are
    // refused too, and a refused calculation gives no report at all.
    const Case cases[] = {
        {"F=-3500", "Eingabe F = \"-3500\": Stelle 1: keine Zahl"},
        {"S=7 ", "Eingabe S = \"7 \": Stelle 2: keine Zahl"},
        {"Knickfall=5", "Eingabe Knickfall = \"5\": nur 1 bis 4 erlaubt"},
        {"Knickfall=0", "Eingabe Knickfall = \"0\": nur 1 bis 4 erlaubt"},
        {"Knickfall=2.0", "Eingabe Knickfall = \"2.0\": nur 1 bis 4 erlaubt"},
        {"Knickfall=", "Eingabe Knickfall = \"\": nur 1 bis 4 erlaubt"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts = example_texts();
        const std::string settings[] = {c.setting};
        ASSERT_EQ(inputs::apply_settings(barvilo::core::INPUT_NAMES, texts, settings), "");
        const inputs::Recomputed computed = barvilo::core::recompute_report(texts);
        EXPECT_EQ(computed.refusal, c.refusal) << c.setting;
        EXPECT_EQ(computed.report, "") << c.setting;
    }
}

} // namespace
