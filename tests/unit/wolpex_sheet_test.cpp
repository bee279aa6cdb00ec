// wolpex's calculation sheet: the report's own bytes, the mode shape for paper (the core's
// amplitudes relative to the largest, over the mass numbers, titled with the frequency), the
// lowest frequency of elastic vibration in the assessment, --mode as the mode entry takes it,
// and the PDF of the example and of a 16-mass chain read back line for line.
#include <gtest/gtest.h>

#include <cmath>

#include "pdf_reading.h"
#include "report_samples.h"
#include "shell/pictures/sheet.h"
#include "shell/pure/number_text.h"
#include "wolpex/core/mode_plot.h"
#include "wolpex/core/recompute.h"
#include "wolpex/core/report.h"
#include "wolpex/core/sheet.h"
#include "wolpex_example_chain.h"

namespace core = wolpex::core;
namespace sheet = shell::pure::sheet;
using shell::pure::number_text::format;

namespace {

std::vector<std::string> example_texts() {
    return *core::read_report(report_samples::WOLPEX_EXAMPLE);
}

// The example chain analysed as the form analyses it.
struct Example {
    // Indexed 1..16 like the other chain tests; fill writes the example's values into both arrays.
    double inertia[17];
    double stiffness[17];
    // Member initialisers run before the constructor body, so the 15-mass work set exists when
    // analyse is called on it.
    std::unique_ptr<core::WorkSet> work = core::WorkSet::make(15);
    Example() {
        wolpex_example::fill(inertia, stiffness);
        // A failed analysis is recorded, but construction goes on with whatever the work set then
        // holds.
        EXPECT_EQ(core::analyse(*work, inertia, stiffness).outcome, core::Outcome::completed);
    }
};

// A fixed header, so the PDF depends only on the content under test.
sheet::Sheet with_header(const sheet::Content& content) {
    return {{"n-Massen Torsionsschwinger", "wolpex 1.0.0", "11.12.2026 um 14:03", ""}, content};
}

// An empty mode text asks for no diagram, so the sheet carries only the report and the assessment.
TEST(WolpexSheet, ExampleReportAndLowestElasticFrequency) {
    const sheet::Recomputed sheet = core::recompute_sheet(example_texts(), "");
    ASSERT_EQ(sheet.refusal, "");
    EXPECT_EQ(sheet.content.report, report_samples::WOLPEX_EXAMPLE);
    EXPECT_FALSE(sheet.content.diagram);
    // F1 is the rigid-body rotation; F2 the lowest elastic frequency, as the core computes it.
    const Example example;
    // The rigid-body rotation of the free chain comes out as exactly 0, which the assessment's
    // wording relies on.
    ASSERT_EQ(example.work->freq_work[1], 0.0);
    EXPECT_EQ(core::frequency_text(example.work->freq_work[2]), "5.81 Hz");
    EXPECT_EQ(sheet.content.assessment,
              std::vector<std::string>{
                  "Niedrigste Eigenfrequenz der elastischen Schwingung: F2 = 5.81 Hz (ueber "
                  "der Starrkoerperdrehung der freien Kette, F1 = 0 Hz)."});
}

TEST(WolpexSheet, ModeShapeRelativeToItsLargestAmplitude) {
    const Example example;
    for (int mode = 1; mode <= 15; ++mode) {
        const double frequency = example.work->freq_work[mode];
        const std::optional<sheet::Diagram> diagram =
            core::mode_diagram(*example.work, mode, frequency);
        ASSERT_TRUE(diagram) << mode;
        EXPECT_EQ(diagram->title,
                  format("Eigenform %d: f = %s", mode, core::frequency_text(frequency).c_str()));
        // The mass numbers 1..15 on x, the relative amplitude -1..1 on y.
        std::vector<std::string> numbers;
        for (int i = 1; i <= 15; ++i) {
            numbers.push_back(format("%d", i));
        }
        EXPECT_EQ(diagram->x.tick_texts, numbers);
        EXPECT_EQ(diagram->x.from, 1.0);
        EXPECT_EQ(diagram->x.to, 15.0);
        EXPECT_EQ(diagram->y.tick_texts,
                  (std::vector<std::string>{"-1.0", "-0.5", "0.0", "0.5", "1.0"}));
        // The core's amplitudes (those the window draws, there divided by their norm) divided
        // by the largest magnitude: one mass at +-1, all within.
        const core::ModePlot shape = core::mode_plot(*example.work, mode, frequency, {});
        double largest = 0.0;
        for (int i = 1; i <= 15; ++i) {
            largest = std::fmax(largest, std::fabs(shape.mode_amplitude[i]));
        }
        ASSERT_EQ(diagram->polylines.size(), 1u);
        const std::vector<sheet::Point>& line = diagram->polylines[0];
        ASSERT_EQ(line.size(), 15u);
        double reached = 0.0;
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(line[i - 1].x, i);
            // Exact equality: the diagram is expected to do the very same division, not merely a
            // close one.
            EXPECT_EQ(line[i - 1].y, shape.mode_amplitude[i] / largest) << mode << "," << i;
            reached = std::fmax(reached, std::fabs(line[i - 1].y));
        }
        // A value divided by its own magnitude is exactly +-1 in floating point, so the largest
        // point reaches 1.0 with no tolerance.
        EXPECT_EQ(reached, 1.0) << mode;
    }
    const std::optional<sheet::Diagram> third =
        core::mode_diagram(*example.work, 3, example.work->freq_work[3]);
    EXPECT_EQ(third->title, "Eigenform 3: f = 25.88 Hz");
    // Modes outside 1..count give no diagram at all, not an empty one.
    EXPECT_FALSE(core::mode_diagram(*example.work, 0, 0.0));
    EXPECT_FALSE(core::mode_diagram(*example.work, 16, 0.0));
}

TEST(WolpexSheet, ModeOptionAsTheModeEntryTakesIt) {
    struct Case {
        const char* text;
        bool drawn;
        std::string refusal;
    };
    const Case cases[] = {
        {"", false, ""},
        {"0", false, ""},
        {"3", true, ""},
        {"3.7", true, ""}, // the entry's number is truncated
        {"15", true, ""},
        {"16", false, "--mode=16: Falscher Wert bei gewuenschter Eigenform! Nur 1 bis 15 erlaubt!"},
        {"99", false, "--mode=99: Falscher Wert bei gewuenschter Eigenform! Nur 1 bis 15 erlaubt!"},
        {"-1", false, "--mode=-1: Stelle 1: keine Zahl"},
        {"3,5", false, "--mode=3,5: Stelle 2: keine Zahl"},
    };
    for (const Case& c : cases) {
        const sheet::Recomputed sheet = core::recompute_sheet(example_texts(), c.text);
        EXPECT_EQ(sheet.refusal, c.refusal) << c.text;
        EXPECT_EQ(sheet.option_refused, !c.refusal.empty()) << c.text;
        EXPECT_EQ(sheet.content.diagram.has_value(), c.drawn) << c.text;
        // mode_option_refusal refuses only texts that are not numbers (the refusals naming a
        // Stelle). In-range texts and out-of-range numbers such as 16 or 99 pass it; the range
        // refusal comes from recompute_sheet.
        EXPECT_EQ(core::mode_option_refusal(c.text).empty(),
                  c.refusal.find("Stelle") == std::string::npos)
            << c.text;
    }
    EXPECT_EQ(core::recompute_sheet(example_texts(), "3").content.diagram->title,
              "Eigenform 3: f = 25.88 Hz");
    // A report the core refuses is no refused option.
    std::vector<std::string> texts = example_texts();
    // A count of 17 lies outside 1..16, so the report itself is refused before the valid option 3
    // is looked at.
    texts[31] = "17";
    const sheet::Recomputed refused = core::recompute_sheet(texts, "3");
    EXPECT_EQ(refused.refusal, core::COUNT_REFUSAL);
    // The refusal belongs to the report, so option_refused stays false even though a refusal text
    // is set.
    EXPECT_FALSE(refused.option_refused);
}

TEST(WolpexSheet, AssessmentOfEveryKindOfChain) {
    struct Case {
        const char* what;
        std::vector<double> freq; // F1..Fn
        int count;
        std::string text;
    };
    const Case cases[] = {
        {"one rigid-body rotation",
         {0.0, 5.81206108, 25.9},
         3,
         "Niedrigste Eigenfrequenz der elastischen Schwingung: F2 = 5.81 Hz (ueber der "
         "Starrkoerperdrehung der freien Kette, F1 = 0 Hz)."},
        {"a spring of 0 splits the chain",
         {0.0, 0.0, 12.345},
         3,
         "Niedrigste Eigenfrequenz der elastischen Schwingung: F3 = 12.35 Hz (ueber den "
         "Starrkoerperdrehungen F1 bis F2 = 0 Hz)."},
        {"a very slow vibration",
         {0.0, 0.004},
         2,
         "Niedrigste Eigenfrequenz der elastischen Schwingung: F2 = 0.004 Hz (ueber der "
         "Starrkoerperdrehung der freien Kette, F1 = 0 Hz)."},
        {"one mass", {0.0}, 1, "Eine einzelne Drehmasse hat keine elastische Eigenschwingung."},
        {"no spring at all",
         {0.0, 0.0},
         2,
         "Keine elastische Eigenschwingung: alle Eigenfrequenzen sind 0 Hz."},
        {"a count the form refuses",
         {},
         17,
         "Keine Eigenfrequenzen: die Anzahl der Drehmassen muss 1 bis 16 sein."},
    };
    for (const Case& c : cases) {
        // Frequencies are 1-based; slot 0 and every slot past the case's list stay 0.
        double freq[17] = {};
        for (size_t i = 0; i < c.freq.size(); ++i) {
            freq[i + 1] = c.freq[i];
        }
        // Each case yields exactly one sentence. The wording depends on how many leading
        // frequencies are 0 and on whether the count is 1 or outside 1..16.
        EXPECT_EQ(core::assessment(freq, c.count), std::vector<std::string>{c.text}) << c.what;
    }
}

TEST(WolpexSheet, PdfHoldsTheReportLineForLineOnA4) {
    struct Case {
        std::string report;
        const char* mode;
        const char* title;
    };
    const std::string sixteen = [] {
        std::vector<std::string> texts = *core::read_report(report_samples::WOLPEX_EXAMPLE);
        // Once the count is 16, J16 must be over 0, as the refusal test shows. ct15 gives the
        // spring between masses 15 and 16 a value other than 0.
        texts[15] = "1.5";   // J16
        texts[30] = "25000"; // ct15
        texts[31] = "16";
        // The 16-mass report as recompute_report prints it, so its frequencies are the analysis of
        // this changed chain.
        return core::recompute_report(texts).report;
    }();
    const Case cases[] = {
        {report_samples::WOLPEX_EXAMPLE, "3", "Eigenform 3: f = 25.88 Hz"},
        {sixteen, "16", nullptr},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = *core::read_report(c.report);
        const sheet::Recomputed recomputed = core::recompute_sheet(texts, c.mode);
        // Recomputing from the texts read out of a report must give that report back byte for
        // byte, for the sample and for the 16-mass chain alike.
        ASSERT_EQ(recomputed.content.report, c.report);
        const sheet::Sheet s = with_header(recomputed.content);
        const std::string pdf = shell::pictures::sheet_pdf(s);
        const test_pdf::Info info = test_pdf::info(pdf);
        EXPECT_EQ(info.paper, "A4");
        // The page count the layout predicts must match the pages actually in the PDF.
        EXPECT_EQ(info.pages, shell::pictures::sheet_page_count(s, shell::pictures::A4_PORTRAIT));
        // 62 lines of report, the diagram and the assessment: two pages.
        EXPECT_EQ(info.pages, 2);
        const std::vector<std::string> lines = test_pdf::text_lines(pdf);
        std::vector<std::string> wanted = test_pdf::report_lines(c.report);
        if (c.title != nullptr) {
            wanted.push_back(c.title);
        }
        wanted.push_back("Bewertung");
        std::string missing;
        // The report's lines, then the diagram title when given, then the heading Bewertung, are
        // sought in this order in the PDF's text; missing names the first one not found.
        EXPECT_TRUE(test_pdf::holds_in_order(lines, wanted, &missing))
            << c.mode << ": missing " << missing;
        // The whole report stands on the first page line for line, blank lines and all.
        const std::vector<std::vector<std::string>> pages = test_pdf::page_lines(pdf);
        ASSERT_GE(pages.size(), 1u);
        std::string why;
        // The first page alone must carry every report line, blank ones included; the diagram and
        // assessment follow on the second.
        EXPECT_TRUE(test_pdf::holds_report(pages[0], c.report, &why)) << c.mode << ": " << why;
    }
}

} // namespace
