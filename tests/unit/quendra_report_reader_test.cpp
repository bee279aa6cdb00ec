// Reading a quendra report back: the seven inputs in the form's order, in the shortest form
// of the printed text, and nothing from any other bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quendra/core/disc_spring.h"
#include "quendra/core/report.h"
#include "report_samples.h"
#include "shell/pure/number_text.h"
#include "test_files.h"

namespace number_text = shell::pure::number_text;

namespace {

using report_samples::QUENDRA_EXAMPLE;

std::string report_of(std::span<const double, quendra::core::INPUT_COUNT> input_value) {
    const quendra::core::SpringCalculation c =
        quendra::core::calculate_spring(quendra::core::spring_from_inputs(input_value));
    return test_files::capture(
        [&](std::FILE* file) { quendra::core::write_report(file, input_value, c.result_value); });
}

// The report lists De, Di, E, nu, ...; the texts come in the form's order De, E, Di, nu, ...
TEST(QuendraReportReader, ExampleGivesTheFormsTexts) {
    const auto texts = quendra::core::read_report(QUENDRA_EXAMPLE);
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::vector<std::string>{"100", "206000", "50", "0.3", "1", "1", "1"}));
}

// Opened, computed and saved again: the example report and another spring (a spring as the
// tests of the calculation use, with inputs of five decimals) are the same bytes again.
TEST(QuendraReportReader, OpenedComputedAndSavedIsTheSameReport) {
    const double other[quendra::core::INPUT_COUNT] = {80.0, 210000.0, 41.0,   0.29,
                                                      2.25, 1.75,     0.12345};
    for (const std::string& report : {QUENDRA_EXAMPLE, report_of(other)}) {
        const auto texts = quendra::core::read_report(report);
        ASSERT_TRUE(texts);
        double input_value[quendra::core::INPUT_COUNT];
        for (int i = 0; i < quendra::core::INPUT_COUNT; ++i) {
            input_value[i] = number_text::to_real((*texts)[i].c_str());
        }
        EXPECT_EQ(report_of(input_value), report);
    }
}

// Whatever the report prints without loss comes back, each input at its own index.
TEST(QuendraReportReader, InputsComeBack) {
    struct Case {
        const char* name;
        double input_value[quendra::core::INPUT_COUNT]; // De, E, Di, nu, t, h0, s
    };
    const Case cases[] = {
        {"a spring", {80, 206000, 31, 0.3, 3, 2.3, 1.5}},
        {"zeros", {0, 0, 0, 0, 0, 0, 0}},
        {"five decimals", {0.00001, 1.23456, 2.5, 0.29999, 0.1, 0.12345, 99999.99999}},
        {"large", {1e15, 2.5e20, 1e300, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const auto texts = quendra::core::read_report(report_of(c.input_value));
        ASSERT_TRUE(texts) << c.name;
        ASSERT_EQ(texts->size(), 7u);
        for (int i = 0; i < quendra::core::INPUT_COUNT; ++i) {
            EXPECT_EQ(number_text::to_real((*texts)[i].c_str()), c.input_value[i])
                << c.name << " " << i;
        }
    }
}

TEST(QuendraReportReader, ShortestFormOfThePrintedText) {
    const double input_value[7] = {100, 206000, 50, 0.3, 1.234567, 0, 10.5};
    const auto texts = quendra::core::read_report(report_of(input_value));
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[quendra::core::INPUT_POISSON_RATIO], "0.3");
    EXPECT_EQ((*texts)[quendra::core::INPUT_THICKNESS], "1.23457"); // five decimals, as printed
    EXPECT_EQ((*texts)[quendra::core::INPUT_CONE_HEIGHT], "0");
    EXPECT_EQ((*texts)[quendra::core::INPUT_DEFLECTION], "10.5");
}

// Every spoilt report is refused, and the reader names the line and what belongs there.
TEST(QuendraReportReader, SpoiltReportsAreRefusedWithTheirLineAndReason) {
    struct Line {
        const char* label;
        bool result;
        std::string next; // what the reader expects of the line after it
    };
    const Line lines[] = {
        {"Aussendurchmesser De / mm:            ", false,
         report_samples::expected_number("Innendurchmesser Di / mm:", 5, false)},
        {"Querkontraktionszahl nue / 1:         ", false,
         report_samples::expected_number("Dicke t / mm:", 5, false)},
        {"Federweg s / mm:                      ", false, "eine leere Zeile"},
        {"Spannung OM / (N/mm^2):               ", true,
         report_samples::expected_number("Spannung 1 / (N/mm^2):", 5, true)},
    };
    std::vector<report_samples::Damage> damages;
    for (const Line& line : lines) {
        for (report_samples::Damage& damage :
             report_samples::damaged(QUENDRA_EXAMPLE, line.label, line.result, line.next)) {
            damage.name = line.label + (": " + damage.name);
            damages.push_back(damage);
        }
    }
    const std::string TITLE = "\"Ergebnisse der Berechnung von QUENDRA:\"";
    struct Expected {
        size_t line;
        std::string expected;
    };
    // In the order of report_samples::damaged_file.
    const Expected file_expected[] = {
        {15, "eine leere Zeile"},
        {17, "eine leere Zeile"},
        {24, "eine leere Zeile"},
        {24, "eine leere Zeile"},
        {25, "das Ende der Datei"},
        {25, "das Ende der Datei"},
        {25, "das Ende der Datei"},
        {1, TITLE},
        {1, TITLE},
        {2, "eine leere Zeile"},
        {1, TITLE},
        {1, TITLE},
        {1, TITLE},
    };
    std::vector<report_samples::Damage> file_damages =
        report_samples::damaged_file(QUENDRA_EXAMPLE);
    ASSERT_EQ(file_damages.size(), std::size(file_expected));
    for (size_t i = 0; i < file_damages.size(); ++i) {
        file_damages[i].line = file_expected[i].line;
        file_damages[i].expected = file_expected[i].expected;
        damages.push_back(file_damages[i]);
    }
    for (const report_samples::Damage& damage : damages) {
        shell::pure::report_layout::Refusal why;
        EXPECT_FALSE(quendra::core::read_report(damage.bytes, &why)) << damage.name;
        EXPECT_EQ(why.line, damage.line) << damage.name;
        EXPECT_EQ(why.expected, damage.expected) << damage.name;
    }
}

// Results may be negative, infinite or undefined, as a spring without data gives them.
TEST(QuendraReportReader, ResultsOfAnyValue) {
    const double zeros[7] = {};
    const std::string report = report_of(zeros);
    EXPECT_NE(report.find("nan"), std::string::npos) << report;
    EXPECT_TRUE(quendra::core::read_report(report));
}

TEST(QuendraReportReader, OtherProgramsReportsAreRefused) {
    EXPECT_FALSE(quendra::core::read_report(report_samples::WOLPEX_EXAMPLE));
    EXPECT_FALSE(quendra::core::read_report(report_samples::BARVILO_EXAMPLE));
}

} // namespace
