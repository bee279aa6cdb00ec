// The table of a report's lines in both directions: what the writer prints, what the reader
// takes as a number, and the shortest form of the inputs it gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/pure/report_layout.h"
#include "test_files.h"

namespace report_layout = shell::pure::report_layout;

namespace {

using report_layout::Kind;
using report_layout::Line;
using report_layout::NumberFormat;

TEST(ReportLayout, ShortestForm) {
    struct Case {
        const char* printed;
        const char* shortest;
    };
    const Case cases[] = {
        {"0.00400000", "0.004"},      {"4748.00000000", "4748"},
        {"0.30000", "0.3"},           {"0.00000", "0"},
        {"100.00000", "100"},         {"10.50000", "10.5"},
        {"0.12345679", "0.12345679"}, {"15", "15"},
        {"7.00001", "7.00001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(report_layout::shortest_form(c.printed), c.shortest) << c.printed;
    }
}

// A small report: a title, two inputs in the opposite order of their indices, a count and a
// result, each number where the table puts it.
const std::vector<Line> LINES = {
    {Kind::text, "Bericht:\n\n"},
    {Kind::input, report_layout::padded("b:", 6), 1},
    {Kind::input, report_layout::padded("a:", 6), 0},
    {Kind::count, "n: ", 2},
    {Kind::text, "\n"},
    {Kind::result, "r:    ", 0},
};

std::string written(NumberFormat format, std::vector<double> inputs, double result) {
    const double results[1] = {result};
    return test_files::capture(
        [&](std::FILE* f) { report_layout::write(f, LINES, format, inputs, results); });
}

TEST(ReportLayout, WritesEachLineWithItsNumber) {
    EXPECT_EQ(written({0, 5}, {1.5, 2, 16}, -3), "Bericht:\n\n"
                                                 "b:    2.00000\n"
                                                 "a:    1.50000\n"
                                                 "n: 16\n"
                                                 "\n"
                                                 "r:    -3.00000\n");
    // The width pads a short number such as inf, as printf does.
    EXPECT_EQ(written({9, 3}, {0, 1e6, 0}, 1.0 / 0.0), "Bericht:\n\n"
                                                       "b:    1000000.000\n"
                                                       "a:        0.000\n"
                                                       "n: 0\n"
                                                       "\n"
                                                       "r:          inf\n");
}

// What the reader takes: the inputs by index in shortest form, the count as it stands.
TEST(ReportLayout, ReadsWhatItWrote) {
    const std::string report = written({0, 5}, {0.3, 206000, 7}, -124.53438) + "danach";
    report_layout::Reader reader(report);
    std::vector<std::string> texts(3);
    ASSERT_TRUE(reader.lines(LINES, {0, 5}, texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"0.3", "206000", "7"}));
    EXPECT_EQ(reader.rest(), "danach");
}

// inputs_read_back says exactly which formats print inputs that the reader takes: the
// shortest input (0) written with each format is read back, or not, as it says.
TEST(ReportLayout, FormatsWhoseInputsReadBack) {
    const NumberFormat formats[] = {{0, 8}, {0, 5}, {7, 5}, {6, 5}, {8, 5}, {9, 3}, {0, 0}, {3, 1}};
    for (const NumberFormat& format : formats) {
        const std::string report = written(format, {0, 0, 1}, 1);
        report_layout::Reader reader(report);
        std::vector<std::string> texts(3);
        EXPECT_EQ(reader.lines(LINES, format, texts) && reader.end(),
                  report_layout::inputs_read_back(format))
            << "%" << format.width << "." << format.decimals << "lf";
    }
}

// A count beyond int, or no number at all, is printed as the nearest int, never converted out
// of range.
TEST(ReportLayout, CountsOutsideIntArePrintedAsTheNearestInt) {
    struct Case {
        double value;
        const char* printed;
    };
    const Case cases[] = {{16.0, "16"},
                          {2.9, "2"},
                          {-2.9, "-2"},
                          {1e300, "2147483647"},
                          {-1e300, "-2147483648"},
                          {2147483648.0, "2147483647"},
                          {1.0 / 0.0, "2147483647"},
                          {0.0 / 0.0, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(written({0, 5}, {1, 1, c.value}, 1),
                  std::string("Bericht:\n\nb:    1.00000\na:    1.00000\nn: ") + c.printed +
                      "\n\nr:    1.00000\n")
            << c.value;
    }
}

// One input's text, in a report that is right everywhere else.
bool input_taken(const std::string& value, NumberFormat format = {0, 5}) {
    const std::string report =
        "Bericht:\n\nb:    1.00000\na:    " + value + "\nn: 1\n\nr:    1.00000\n";
    report_layout::Reader reader(report);
    std::vector<std::string> texts(3);
    return reader.lines(LINES, format, texts) && reader.end();
}

TEST(ReportLayout, AnInputIsAPlainNonNegativeNumber) {
    const std::string biggest =
        "179769313486231570814527423731704356798070567525844996598917476803157"
        "260780028538760589558632766878171540458953514382464234321326889464182"
        "768467546703537516986049910576551282076245490090389328944075868508455"
        "133942304583236903222948165808559332123348274797826204144723168738177"
        "180919299881250404026184124858368.00000";
    for (const std::string& value :
         {std::string("0.00000"), std::string("1.50000"), std::string("206000.00000"), biggest}) {
        EXPECT_TRUE(input_taken(value)) << value;
    }
    const std::string too_big = "2" + biggest.substr(1);
    for (const std::string& value : {std::string("1.5000"),
                                     std::string("1.500000"),
                                     std::string("1"),
                                     std::string("1."),
                                     std::string(".50000"),
                                     std::string("01.50000"),
                                     std::string("00.00000"),
                                     std::string("-1.50000"),
                                     std::string("+1.50000"),
                                     std::string("-0.00000"),
                                     std::string("inf"),
                                     std::string("nan"),
                                     std::string("    inf"),
                                     std::string("1,50000"),
                                     std::string("1.5e+00"),
                                     std::string(" 1.50000"),
                                     std::string("1.50000 "),
                                     std::string("1.5000x"),
                                     std::string(""),
                                     too_big,
                                     "1" + std::string(400, '0') + ".00000"}) {
        EXPECT_FALSE(input_taken(value)) << value;
    }
}

// A result is a number exactly as printf writes one with the format.
TEST(ReportLayout, AResultIsANumberAsPrinted) {
    auto result_taken = [](const std::string& value, NumberFormat format) {
        const std::string report = "Bericht:\n\nb:    " + report_layout::format_number(format, 1) +
                                   "\na:    " + report_layout::format_number(format, 1) +
                                   "\nn: 1\n\nr:    " + value + "\n";
        report_layout::Reader reader(report);
        std::vector<std::string> texts(3);
        return reader.lines(LINES, format, texts) && reader.end();
    };
    for (const char* value : {"1.50000", "-1.50000", "-0.00000", "inf", "-inf", "nan", "-nan"}) {
        EXPECT_TRUE(result_taken(value, {0, 5})) << value;
    }
    for (const char* value : {"    inf", "   -nan", "1.50000", "-1.50000"}) {
        EXPECT_TRUE(result_taken(value, {7, 5})) << value;
    }
    for (const char* value :
         {"1.5", "INF", "infinity", " 1.50000", "1.50000 ", "1.5e0", "0x1p0", "+1.50000", ""}) {
        EXPECT_FALSE(result_taken(value, {0, 5})) << value;
    }
    for (const char* value : {"inf", "  inf", "     inf", " -1.50000"}) {
        EXPECT_FALSE(result_taken(value, {7, 5})) << value;
    }
}

TEST(ReportLayout, PaddedLabels) {
    EXPECT_EQ(report_layout::padded("J1 / kgm^2:", 16), "J1 / kgm^2:     ");
    EXPECT_EQ(report_layout::padded("ct10 / (Nm/rad):", 16), "ct10 / (Nm/rad):");
    EXPECT_EQ(report_layout::padded("lang genug", 4), "lang genug");
}

} // namespace
