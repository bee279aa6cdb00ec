// A wolpex report computed anew from its inputs, as --compute does: the example is the same
// file again, a changed input gives the report of the changed chain, and every refusal of the
// form is the refusal here, naming the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_samples.h"
#include "shell/pure/inputs.h"
#include "wolpex/core/recompute.h"
#include "wolpex/core/report.h"

namespace inputs = shell::pure::inputs;

namespace {

std::vector<std::string> example_texts() {
    return *wolpex::core::read_report(report_samples::WOLPEX_EXAMPLE);
}

TEST(WolpexRecompute, TheExampleIsTheSameReportAgain) {
    const inputs::Recomputed computed = wolpex::core::recompute_report(example_texts());
    EXPECT_EQ(computed.refusal, "");
    EXPECT_EQ(computed.report, report_samples::WOLPEX_EXAMPLE);
}

// Seven masses of the example: the count is read as the form reads it, truncated.
TEST(WolpexRecompute, TheCountIsTruncatedAsTheFormTruncatesIt) {
    std::vector<std::string> texts = example_texts();
    texts[31] = "7.9";
    const inputs::Recomputed computed = wolpex::core::recompute_report(texts);
    ASSERT_EQ(computed.refusal, "");
    const auto again = wolpex::core::read_report(computed.report);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)[31], "7");
    EXPECT_NE(computed.report.find("F7 / (Hz):   "), std::string::npos);
    EXPECT_NE(computed.report.find("F8 / (Hz):   0.00000000\n"), std::string::npos);
}

TEST(WolpexRecompute, RefusalsNameTheInput) {
    struct Case {
        std::vector<std::string> settings;
        std::string refusal;
    };
    const Case cases[] = {
        {{"J3=0,01"}, "Eingabe J3 = \"0,01\": Stelle 2: keine Zahl"},
        {{"ct15=-1"}, "Eingabe ct15 = \"-1\": Stelle 1: keine Zahl"},
        {{"n=x"}, "Eingabe n = \"x\": Stelle 1: keine Zahl"},
        {{"n=0"}, "Falscher Wert bei Anzahl Drehmassen!\nMin.: 1, Max.: 16"},
        {{"n=17"}, "Falscher Wert bei Anzahl Drehmassen!\nMin.: 1, Max.: 16"},
        {{"J3=0"}, "Ungueltige Eingabe!\nJ3 muss groesser als 0 sein."},
        // With a count of 16 the sixteenth mass is part of the chain.
        {{"J16=0", "n=16"}, "Ungueltige Eingabe!\nJ16 muss groesser als 0 sein."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts = example_texts();
        ASSERT_EQ(inputs::apply_settings(wolpex::core::INPUT_NAMES, texts, c.settings), "");
        const inputs::Recomputed computed = wolpex::core::recompute_report(texts);
        EXPECT_EQ(computed.refusal, c.refusal) << c.settings[0];
        EXPECT_EQ(computed.report, "") << c.settings[0];
    }
}

TEST(WolpexRecompute, EveryInputHasTheNameOfItsLabel) {
    const auto& names = wolpex::core::INPUT_NAMES;
    EXPECT_STREQ(names[0], "J1");
    EXPECT_STREQ(names[15], "J16");
    EXPECT_STREQ(names[16], "ct1");
    EXPECT_STREQ(names[30], "ct15");
    EXPECT_STREQ(names[31], "n");
}

} // namespace
