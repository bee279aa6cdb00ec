// A quendra report computed anew from its inputs, as --compute does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quendra/core/disc_spring.h"
#include "quendra/core/recompute.h"
#include "quendra/core/report.h"
#include "report_samples.h"
#include "shell/pure/inputs.h"
#include "test_files.h"

namespace inputs = shell::pure::inputs;

namespace {

// The example's texts as read back from its report, in the form's order. The optional result is
// dereferenced without a check.
std::vector<std::string> example_texts() {
    return *quendra::core::read_report(report_samples::QUENDRA_EXAMPLE);
}

// Reading the example's texts and computing again gives the very same bytes.
TEST(QuendraRecompute, TheExampleIsTheSameReportAgain) {
    const inputs::Recomputed computed = quendra::core::recompute_report(example_texts());
    EXPECT_EQ(computed.refusal, "");
    EXPECT_EQ(computed.report, report_samples::QUENDRA_EXAMPLE);
}

// --set t=1.5: the report of the example spring with a thickness of 1.5 mm, as the core
// writes it for those inputs.
TEST(QuendraRecompute, ASetInputIsThatOfTheReport) {
    std::vector<std::string> texts = example_texts();
    const std::string settings[] = {"t=1.5", "nue=0.29"};
    // An empty return means both settings were accepted. Each one replaces the text of the input
    // it names.
    ASSERT_EQ(inputs::apply_settings(quendra::core::INPUT_NAMES, texts, settings), "");
    // The expected values in the form's order De, E, Di, nu, t, h0, s, with nu = 0.29 and t = 1.5
    // taken from the settings.
    const double input_value[quendra::core::INPUT_COUNT] = {100, 206000, 50, 0.29, 1.5, 1, 1};
    const quendra::core::SpringCalculation c =
        quendra::core::calculate_spring(quendra::core::spring_from_inputs(input_value));
    // The expected report comes straight from the core's writer for these inputs.
    EXPECT_EQ(quendra::core::recompute_report(texts).report,
              test_files::capture([&](std::FILE* file) {
                  quendra::core::write_report(file, input_value, c.result_value);
              }));
}

TEST(QuendraRecompute, RefusalsNameTheInput) {
    std::vector<std::string> texts = example_texts();
    texts[quendra::core::INPUT_CONE_HEIGHT] = "1.5mm";
    const inputs::Recomputed computed = quendra::core::recompute_report(texts);
    // "1.5" reads as a number up to its third character, so the refusal points at the fourth, "m".
    // A refused input leaves the report empty.
    EXPECT_EQ(computed.refusal, "Eingabe h0 = \"1.5mm\": Stelle 4: keine Zahl");
    EXPECT_EQ(computed.report, "");
}

} // namespace
