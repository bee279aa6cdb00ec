// Reading a wolpex report back: the inputs of a report that write_report wrote, in the
// shortest form of the printed text, and nothing from any other bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "report_samples.h"
#include "shell/pure/number_text.h"
#include "test_files.h"
#include "wolpex/core/chain.h"
#include "wolpex/core/report.h"
#include "wolpex_example_chain.h"

namespace number_text = shell::pure::number_text;

namespace {

using report_samples::WOLPEX_EXAMPLE;

std::string report_of(const double (&inertia)[17], const double (&stiffness)[17], int mass_count) {
    const double freq[17] = {0, 0, 5.81206108, 1e6};
    return test_files::capture(
        [&](std::FILE* f) { wolpex::core::write_report(f, inertia, stiffness, mass_count, freq); });
}

// The report's example gives the form's own texts back.
TEST(WolpexReportReader, ExampleGivesTheFormsTexts) {
    const auto texts = wolpex::core::read_report(WOLPEX_EXAMPLE);
    ASSERT_TRUE(texts);
    const std::vector<std::string> expected = {
        "0.004",   "0.001",  "0.01",   "0.01",   "0.01",    "0.01",   "0.215", "0.00028",
        "0.00425", "0.0025", "0.0065", "0.0024", "0.00237", "0.1241", "4748",  "0",
        "20000",   "90000",  "450000", "450000", "450000",  "500000", "1600",  "9000",
        "60000",   "9000",   "9000",   "54800",  "700",     "2900",   "0",     "15"};
    EXPECT_EQ(*texts, expected);
}

// Whatever the report prints without loss comes back: each text converts to the very number
// written. Zeros, large and small values, counts 1 and 16, a count the form refuses.
TEST(WolpexReportReader, InputsComeBack) {
    struct Case {
        const char* name;
        double inertia_value; // J1..J16 get this, times 1..16 where vary
        double stiffness_value;
        int mass_count;
        bool vary = true;
    };
    const Case cases[] = {
        {"zeros, one mass", 0.0, 0.0, 1},
        {"sixteen masses", 0.5, 1000.0, 16},
        {"eight decimals", 0.00000001, 0.12345678, 16, false},
        {"large", 1e15, 123456789.125, 7},
        {"huge", 1e300, 1.7976931348623157e308 / 16, 2},
        {"a count the form refuses", 1.0, 1.0, 0},
        {"the largest count", 1.0, 1.0, 2147483647},
    };
    for (const Case& c : cases) {
        double inertia[17] = {}, stiffness[17] = {};
        for (int i = 1; i <= 16; ++i) {
            inertia[i] = c.inertia_value * (c.vary ? i : 1);
            stiffness[i] = c.stiffness_value * (c.vary ? i : 1);
        }
        const auto texts = wolpex::core::read_report(report_of(inertia, stiffness, c.mass_count));
        ASSERT_TRUE(texts) << c.name;
        ASSERT_EQ(texts->size(), 32u);
        for (int i = 1; i <= 16; ++i) {
            EXPECT_EQ(number_text::to_real((*texts)[i - 1].c_str()), inertia[i]) << c.name << i;
        }
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(number_text::to_real((*texts)[15 + i].c_str()), stiffness[i]) << c.name << i;
        }
        EXPECT_EQ((*texts)[31], std::to_string(c.mass_count)) << c.name;
    }
}

// The texts are the printed digits, shortened: never more precise than the report.
TEST(WolpexReportReader, ShortestFormOfThePrintedText) {
    double inertia[17], stiffness[17];
    wolpex_example::fill(inertia, stiffness);
    inertia[1] = 0.123456789; // printed as 0.12345679
    inertia[2] = 1e20;
    stiffness[1] = 2.5;
    const auto texts = wolpex::core::read_report(report_of(inertia, stiffness, 15));
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], "0.12345679");
    EXPECT_EQ((*texts)[1], "100000000000000000000");
    EXPECT_EQ((*texts)[16], "2.5");
}

// Opened, computed and saved again, the example report is the same byte for byte: the
// frequencies come from the analysis of what was read.
TEST(WolpexReportReader, OpenedComputedAndSavedIsTheSameReport) {
    const auto texts = wolpex::core::read_report(WOLPEX_EXAMPLE);
    ASSERT_TRUE(texts);
    double inertia[17] = {}, stiffness[17] = {};
    for (int i = 1; i <= 16; ++i) {
        inertia[i] = number_text::to_real((*texts)[i - 1].c_str());
        stiffness[i] = number_text::to_real((*texts)[15 + i].c_str());
    }
    const int count = number_text::to_int((*texts)[31].c_str());
    std::unique_ptr<wolpex::core::WorkSet> work = wolpex::core::WorkSet::make(count);
    ASSERT_NE(work, nullptr);
    ASSERT_EQ(wolpex::core::analyse(*work, inertia, stiffness).outcome,
              wolpex::core::Outcome::completed);
    double freq[17] = {};
    for (int i = 1; i <= count; ++i) {
        freq[i] = work->freq_work[i];
    }
    const std::string again = test_files::capture(
        [&](std::FILE* f) { wolpex::core::write_report(f, inertia, stiffness, count, freq); });
    EXPECT_EQ(again, WOLPEX_EXAMPLE);
}

// Every spoilt report is refused, and the reader names the line and what belongs there.
TEST(WolpexReportReader, SpoiltReportsAreRefusedWithTheirLineAndReason) {
    struct Line {
        const char* label;
        bool result;
        std::string next; // what the reader expects of the line after it
    };
    const Line lines[] = {
        {"J1 / kgm^2:     ", false, report_samples::expected_number("J2 / kgm^2:", 8, false)},
        {"J15 / kgm^2:    ", false, report_samples::expected_number("J16 / kgm^2:", 8, false)},
        {"ct10 / (Nm/rad):", false, report_samples::expected_number("ct11 / (Nm/rad):", 8, false)},
        {"F3 / (Hz):   ", true, report_samples::expected_number("F4 / (Hz):", 8, true)},
    };
    std::vector<report_samples::Damage> damages;
    for (const Line& line : lines) {
        for (report_samples::Damage& damage :
             report_samples::damaged(WOLPEX_EXAMPLE, line.label, line.result, line.next)) {
            damage.name = line.label + (": " + damage.name);
            damages.push_back(damage);
        }
    }
    const std::string TITLE = "\"Berechnungsergebnisse von WOLPEX:\"";
    struct Expected {
        size_t line;
        std::string expected;
    };
    // In the order of report_samples::damaged_file.
    const Expected file_expected[] = {
        {44, "eine leere Zeile"},
        {46, "eine leere Zeile"},
        {62, report_samples::expected_number("F16 / (Hz):", 8, true)},
        {62, report_samples::expected_number("F16 / (Hz):", 8, true)},
        {63, "das Ende der Datei"},
        {63, "das Ende der Datei"},
        {63, "das Ende der Datei"},
        {1, TITLE},
        {1, TITLE},
        {2, "eine leere Zeile"},
        {1, TITLE},
        {1, TITLE},
        {1, TITLE},
    };
    std::vector<report_samples::Damage> file_damages = report_samples::damaged_file(WOLPEX_EXAMPLE);
    ASSERT_EQ(file_damages.size(), std::size(file_expected));
    for (size_t i = 0; i < file_damages.size(); ++i) {
        file_damages[i].line = file_expected[i].line;
        file_damages[i].expected = file_expected[i].expected;
        damages.push_back(file_damages[i]);
    }
    for (const report_samples::Damage& damage : damages) {
        shell::pure::report_layout::Refusal why;
        EXPECT_FALSE(wolpex::core::read_report(damage.bytes, &why)) << damage.name;
        EXPECT_EQ(why.line, damage.line) << damage.name;
        EXPECT_EQ(why.expected, damage.expected) << damage.name;
    }
}

TEST(WolpexReportReader, TheCountIsAPlainWholeNumber) {
    const std::string line = "Anzahl der Massen / 1:  15\n";
    const size_t at = WOLPEX_EXAMPLE.find(line);
    ASSERT_NE(at, std::string::npos);
    for (const char* count : {"015", "-1", "1.5", "15.00000000", "2147483648", "99999999999", "",
                              " 15", "15 ", "x", "+15", "0x10"}) {
        const std::string report = WOLPEX_EXAMPLE.substr(0, at) +
                                   "Anzahl der Massen / 1:  " + count + "\n" +
                                   WOLPEX_EXAMPLE.substr(at + line.size());
        EXPECT_FALSE(wolpex::core::read_report(report)) << count;
    }
}

// Results are checked as printed numbers, not read: any sign, inf and nan as printf writes
// them stand in a report; anything else does not.
TEST(WolpexReportReader, ResultsAreNumbersAsPrinted) {
    const std::string line = "F16 / (Hz):  0.00000000\n";
    const size_t at = WOLPEX_EXAMPLE.find(line);
    ASSERT_NE(at, std::string::npos);
    auto with_result = [&](const std::string& value) {
        return WOLPEX_EXAMPLE.substr(0, at) + "F16 / (Hz):  " + value + "\n";
    };
    for (const char* value : {"-0.00000000", "inf", "-nan", "nan", "12345678901234568.00000000"}) {
        EXPECT_TRUE(wolpex::core::read_report(with_result(value))) << value;
    }
    for (const char* value : {"0.0000000", "1e3", "infinity", "NaN", " inf", "0x1p3", "+1.00000000",
                              "12345678901234567.00000000"}) {
        EXPECT_FALSE(wolpex::core::read_report(with_result(value))) << value;
    }
}

TEST(WolpexReportReader, OtherProgramsReportsAreRefused) {
    EXPECT_FALSE(wolpex::core::read_report(report_samples::QUENDRA_EXAMPLE));
    EXPECT_FALSE(wolpex::core::read_report(report_samples::BARVILO_EXAMPLE));
}

} // namespace
