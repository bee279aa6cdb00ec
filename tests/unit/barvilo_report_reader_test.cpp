// Reading a barvilo report back: the seven inputs in shortest form and the case, and nothing
// from any other bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barvilo/core/buckling.h"
#include "barvilo/core/report.h"
#include "report_samples.h"
#include "shell/pure/number_text.h"
#include "test_files.h"

namespace number_text = shell::pure::number_text;

namespace {

using report_samples::BARVILO_EXAMPLE;

// Computes results and verdict, then writes the report into a captured file and returns its bytes,
// so the tests read exactly what writing produces.
std::string report_of(std::span<const double, barvilo::core::INPUT_COUNT> input_value,
                      int buckling_case) {
    const barvilo::core::BucklingResults results = barvilo::core::check_buckling(
        barvilo::core::member_from_inputs(input_value), buckling_case);
    const auto result_value = results.in_display_order();
    const char* verdict =
        barvilo::core::verdict_text(results.limit_slenderness, results.slenderness);
    return test_files::capture([&](std::FILE* file) {
        barvilo::core::write_report(file, input_value, buckling_case, result_value, verdict);
    });
}

TEST(BarviloReportReader, ExampleGivesTheFormsTextsAndCase) {
    const auto texts = barvilo::core::read_report(BARVILO_EXAMPLE);
    ASSERT_TRUE(texts);
    // The inputs come back in their shortest form ("229", not the report's padded number),
    // followed by the case number as its eighth text.
    EXPECT_EQ(*texts, (std::vector<std::string>{"3500", "229", "78.54", "490.87", "206000", "500",
                                                "7", "1"}));
}

// Opened, computed and saved again: the example report (case 1) and the example member in
// case 4, in Tetmajer's range, are the same bytes again.
TEST(BarviloReportReader, OpenedComputedAndSavedIsTheSameReport) {
    const double member[barvilo::core::INPUT_COUNT] = {3500, 229, 78.54, 490.87, 206000, 500, 7};
    // Built from doubles rather than taken from a sample; the assertion makes sure the round trip
    // also covers the Tetmajer verdict, not only Euler's.
    const std::string case_4 = report_of(member, barvilo::core::BUCKLING_CASE_4);
    ASSERT_NE(case_4.find(barvilo::core::VERDICT_TETMAJER), std::string::npos);
    for (const std::string& report : {BARVILO_EXAMPLE, case_4}) {
        const auto texts = barvilo::core::read_report(report);
        ASSERT_TRUE(texts);
        double input_value[barvilo::core::INPUT_COUNT];
        for (int i = 0; i < barvilo::core::INPUT_COUNT; ++i) {
            input_value[i] = number_text::to_real((*texts)[i].c_str());
        }
        // The case number is turned back into a code by offset from BUCKLING_CASE_1: number 4
        // gives BUCKLING_CASE_1 + 3, which must be the code the report was written with for the
        // bytes to match.
        const int number = number_text::to_int((*texts)[barvilo::core::REPORT_CASE_TEXT].c_str());
        EXPECT_EQ(report_of(input_value, barvilo::core::BUCKLING_CASE_1 + number - 1), report);
    }
}

// Each case comes back with the inputs, also values the check cannot use (zeros give
// infinite and undefined results, which the report prints as "inf" and "nan").
TEST(BarviloReportReader, InputsAndCaseComeBack) {
    struct Case {
        const char* name;
        double input_value[barvilo::core::INPUT_COUNT]; // F, L1, A, I, E, Re, S
    };
    // Each input text must convert back to exactly the same double: zeros drive results to inf and
    // nan, 0.00001 and 3.12345 need all five decimals, and 1e300 needs more digits than a fixed
    // width.
    const Case cases[] = {
        {"the example", {3500, 229, 78.54, 490.87, 206000, 500, 7}},
        {"zeros", {0, 0, 0, 0, 0, 0, 0}},
        {"five decimals", {0.00001, 1.5, 2.25, 3.12345, 4, 5, 6}},
        {"large", {1e15, 1e20, 1e300, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        for (int number = 1; number <= 4; ++number) {
            const int code = barvilo::core::BUCKLING_CASE_1 + number - 1;
            const auto texts = barvilo::core::read_report(report_of(c.input_value, code));
            ASSERT_TRUE(texts) << c.name << " case " << number;
            // Seven inputs and the case, whatever the results were.
            ASSERT_EQ(texts->size(), 8u);
            for (int i = 0; i < barvilo::core::INPUT_COUNT; ++i) {
                EXPECT_EQ(number_text::to_real((*texts)[i].c_str()), c.input_value[i])
                    << c.name << " " << i;
            }
            EXPECT_EQ((*texts)[barvilo::core::REPORT_CASE_TEXT], std::to_string(number)) << c.name;
        }
    }
}

// The report of a calculation that stopped at a refused input: the verdict is still the one
// of the start, and the report is a report all the same.
TEST(BarviloReportReader, VerdictOfAStoppedCalculation) {
    // Results left at zero and the unknown verdict, as when a calculation stops; the reader still
    // accepts the report and returns its inputs.
    const double input_value[7] = {3500, 229, 0, 0, 0, 0, 0};
    const double result_value[7] = {};
    const std::string report = test_files::capture([&](std::FILE* file) {
        barvilo::core::write_report(file, input_value, barvilo::core::BUCKLING_CASE_3, result_value,
                                    barvilo::core::VERDICT_UNKNOWN);
    });
    const auto texts = barvilo::core::read_report(report);
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], "3500");
    // A zero input comes back as "0", its shortest form.
    EXPECT_EQ((*texts)[2], "0");
    EXPECT_EQ((*texts)[barvilo::core::REPORT_CASE_TEXT], "3");
}

// Every spoilt report is refused, and the reader names the line and what belongs there.
TEST(BarviloReportReader, SpoiltReportsAreRefusedWithTheirLineAndReason) {
    // label is the line's text up to its value; result tells report_samples whether the line holds
    // a result or an input, which changes what expected_number describes; next is the refusal
    // expected when the value is removed and the next line is judged instead.
    struct Line {
        const char* label;
        bool result;
        std::string next; // what the reader expects of the line after it
    };
    const Line lines[] = {
        {"Kraft F / N:                             ", false,
         report_samples::expected_number("Knicklaenge l1 / mm:", 5, false)},
        {"Flaeche A / mm^2:                        ", false,
         report_samples::expected_number("Flaechentraegheitsmoment I / mm^4:", 5, false)},
        {"Sicherheit S / 1:                        ", false, "eine leere Zeile"},
        {"Traegheitsradius / mm:                   ", true,
         report_samples::expected_number("Schlankheitsgrad / 1:", 5, true)},
    };
    // damaged yields spoilt copies of the example at that line; the label is prefixed to each name
    // so a failing variant is found in the output.
    std::vector<report_samples::Damage> damages;
    for (const Line& line : lines) {
        for (report_samples::Damage& damage :
             report_samples::damaged(BARVILO_EXAMPLE, line.label, line.result, line.next)) {
            damage.name = line.label + (": " + damage.name);
            damages.push_back(damage);
        }
    }
    const std::string TITLE = "\"Ergebnisse der Berechnung:\"";
    const std::string VERDICT_EXPECTED =
        "\"Knickung?\", \"elastische Knickung nach Euler\" oder \"unelastische Knickung nach "
        "Tetmajer\" nach \"Knickung:\"";
    // Positional: entry i fills in line and expected of the i-th damage of damaged_file, so this
    // table must follow its order.
    struct Expected {
        size_t line;
        std::string expected;
    };
    // In the order of report_samples::damaged_file.
    const Expected file_expected[] = {
        {19, "eine leere Zeile"},
        {21, "eine leere Zeile"},
        {29, VERDICT_EXPECTED},
        {29, VERDICT_EXPECTED},
        {30, "das Ende der Datei"},
        {30, "das Ende der Datei"},
        {30, "das Ende der Datei"},
        {1, TITLE},
        {1, TITLE},
        {2, "eine leere Zeile"},
        {1, TITLE},
        {1, TITLE},
        {1, TITLE},
    };
    std::vector<report_samples::Damage> file_damages =
        report_samples::damaged_file(BARVILO_EXAMPLE);
    // Guards the pairing above: a damage added to or removed from damaged_file fails here instead
    // of shifting every expectation by one.
    ASSERT_EQ(file_damages.size(), std::size(file_expected));
    for (size_t i = 0; i < file_damages.size(); ++i) {
        file_damages[i].line = file_expected[i].line;
        file_damages[i].expected = file_expected[i].expected;
        damages.push_back(file_damages[i]);
    }
    for (const report_samples::Damage& damage : damages) {
        shell::pure::report_layout::Refusal why;
        EXPECT_FALSE(barvilo::core::read_report(damage.bytes, &why)) << damage.name;
        EXPECT_EQ(why.line, damage.line) << damage.name;
        EXPECT_EQ(why.expected, damage.expected) << damage.name;
    }
}

TEST(BarviloReportReader, CaseAndVerdictMustBeKnown) {
    // Replaces only the first occurrence of from, so each case spoils exactly one line of the
    // example.
    auto with = [](const std::string& from, const std::string& to) {
        std::string report = BARVILO_EXAMPLE;
        report.replace(report.find(from), from.size(), to);
        return report;
    };
    // The case stands in line 16, the verdict in line 29.
    const std::string case_expected = "eine Zahl von 1 bis 4 nach \"Knickfall:\"";
    const std::string verdict_expected =
        "\"Knickung?\", \"elastische Knickung nach Euler\" oder \"unelastische Knickung nach "
        "Tetmajer\" nach \"Knickung:\"";
    struct Case {
        std::string from, to;
        size_t line;
        std::string expected;
    };
    const std::string case_line = "Knickfall: 1\n";
    const std::string verdict = "elastische Knickung nach Euler\n";
    const Case cases[] = {
        {case_line, "Knickfall: 0\n", 16, case_expected},
        {case_line, "Knickfall: 5\n", 16, case_expected},
        {case_line, "Knickfall: 11\n", 16, case_expected},
        {case_line, "Knickfall:  1\n", 16, case_expected},
        {case_line, "Knickfall: \n", 16, case_expected},
        {case_line, "", 16, case_expected},
        {case_line, "Knickfall: 1\nKnickfall: 2\n", 17, "eine leere Zeile"},
        {verdict, "elastische Knickung\n", 29, verdict_expected},
        {verdict, "Knickung!\n", 29, verdict_expected},
        {verdict, "\n", 29, verdict_expected},
        {verdict, "", 29, verdict_expected},
        {verdict, "elastische Knickung nach Euler \n", 29, verdict_expected},
    };
    for (const Case& c : cases) {
        shell::pure::report_layout::Refusal why;
        EXPECT_FALSE(barvilo::core::read_report(with(c.from, c.to), &why)) << c.to;
        EXPECT_EQ(why.line, c.line) << c.to;
        EXPECT_EQ(why.expected, c.expected) << c.to;
    }
    // Both other verdict texts are accepted, so only the three known ones pass.
    EXPECT_TRUE(barvilo::core::read_report(with(verdict, "unelastische Knickung nach Tetmajer\n")));
    EXPECT_TRUE(barvilo::core::read_report(with(verdict, "Knickung?\n")));
}

// "%7.5lf" pads what is shorter than seven characters: an infinite result stands as
// "    inf", and only so.
TEST(BarviloReportReader, PaddedResults) {
    // Replaces the first result of the example, 458.00000, with the given text.
    auto with_result = [](const std::string& value) {
        std::string report = BARVILO_EXAMPLE;
        const std::string old = "458.00000";
        report.replace(report.find(old), old.size(), value);
        return report;
    };
    // Padded to seven characters with the sign kept; "-458.00000" is longer than seven, so it
    // takes no padding.
    for (const char* value : {"    inf", "   -inf", "    nan", "   -nan", "-458.00000"}) {
        EXPECT_TRUE(barvilo::core::read_report(with_result(value))) << value;
    }
    // Refused: inf padded to other widths, a space before a value already wider than seven, and
    // four decimals instead of five.
    for (const char* value : {"inf", "  inf", "     inf", " 458.00000", "458.0000"}) {
        EXPECT_FALSE(barvilo::core::read_report(with_result(value))) << value;
    }
}

TEST(BarviloReportReader, OtherProgramsReportsAreRefused) {
    // Another program's report is refused even though it is a report, so a file from the wrong
    // program is never read as a barvilo report.
    EXPECT_FALSE(barvilo::core::read_report(report_samples::WOLPEX_EXAMPLE));
    EXPECT_FALSE(barvilo::core::read_report(report_samples::QUENDRA_EXAMPLE));
}

} // namespace
