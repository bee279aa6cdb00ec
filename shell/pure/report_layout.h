// The lines of a plain-text report as one table that serves both directions: the writer
// prints them, the reader checks a file against them and takes the inputs back. Each
// program's core describes its report with such a table (wolpex/report.cpp, ...).
// Pure C++: no GTK, no global state; numbers in the "C" numeric locale.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell::pure::report_layout {

enum class Kind {
    text,   // fixed bytes: the title, headings, blank lines
    input,  // an input: the label, then the number as the report prints it; read back
    count,  // an input printed with "%d" (wolpex's mass count); read back
    result, // a result: the label, then the number as the report prints it; checked only
};

// One line of a report, or a run of fixed lines.
struct Line {
    Kind kind;
    // text: the bytes themselves; otherwise the label with the blanks up to the number's
    // column. The number follows it, then the line's end.
    std::string text;
    // input, count: the index of the value among the inputs (and of its entry text);
    // result: the index among the results.
    int index = 0;
};

// How a report prints its real numbers: printf's "%<width>.<decimals>lf".
struct NumberFormat {
    int width;    // 0: no minimum width
    int decimals; // digits after the point
};

// Whether the reader takes back every input the writer prints with this format: an input is
// never padded with blanks (its shortest form, "0." and the decimals, fills the width) and
// has a point. Each report checks its format with it at compile time.
constexpr bool inputs_read_back(NumberFormat format) {
    return format.decimals >= 1 && format.width <= format.decimals + 2;
}

// A count as "%d" prints it: the value truncated toward zero; beyond the range of int the
// nearest int, NaN 0 (a conversion out of range would be undefined).
int count_value(double value);

// A real number as the report prints it.
std::string format_number(NumberFormat format, double value);

// Prints the lines, one formatted write each: inputs and results with the number format,
// counts with "%d" (their value is a whole number held in a double, see count_value). Write errors
// are left to the caller, who sees them in the stream.
void write(std::FILE* file, std::span<const Line> lines, NumberFormat format,
           std::span<const double> inputs, std::span<const double> results);

// Why some bytes are not a report: the first line that is not what the report's table
// expects there.
struct Refusal {
    size_t line = 0;          // counted from 1
    std::string held;         // what the line holds, shown as printable text
    bool end_of_file = false; // the file ends before this line
    std::string expected;     // what belongs there, in German: "eine Zahl mit 5 Nachkommastellen
                              // nach \"Dicke t / mm:\""
};

// The reason as a person reads it, two lines without a line end at the end:
// Zeile 12: "Dicke t / mm:                         1,50000"
// erwartet: eine Zahl mit 5 Nachkommastellen nach "Dicke t / mm:"
std::string refusal_text(const Refusal& refusal);

// Reads a report line by line against its table and says where and why it stops. An input
// must be a plain non-negative number as the report prints one: digits (no leading zero
// before others), a point and exactly format.decimals digits, of a size a double holds; its
// entry text, in shortest form, goes to input_texts[index]. A count must be a plain whole
// number from 0 to INT_MAX without leading zeros and goes there as it is. A result must be a
// number exactly as printf writes one with the format (any sign, "inf", "nan"). After the
// first line that differs every step is false, and refusal() tells which line and why.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // The next lines as the table has them.
    bool lines(std::span<const Line> lines, NumberFormat format,
               std::span<std::string> input_texts);
    // The next line: label, then a value that value_ok takes; expected says what belongs
    // there. The value, or nothing.
    std::optional<std::string_view> value_line(std::string_view label, std::string_view expected,
                                               bool (*value_ok)(std::string_view value));
    // Nothing after the last line.
    bool end();

    bool refused() const { return refusal_.line != 0; }
    const Refusal& refusal() const { return refusal_; }
    // What follows the lines read so far.
    std::string_view rest() const { return rest_; }

  private:
    bool text(std::string_view text);
    bool refuse(std::string expected);
    std::string_view rest_;
    size_t line_ = 1;
    Refusal refusal_;
};

// A report of one table of lines and nothing after it: its text_count input texts (see
// Reader), or nothing, and refusal (when given) says which line and why.
std::optional<std::vector<std::string>> read_whole(std::string_view bytes,
                                                   std::span<const Line> lines, NumberFormat format,
                                                   size_t text_count, Refusal* refusal);

// Takes the fixed text off the front of rest; false (rest unchanged) when rest does not
// start with it.
bool take(std::string_view& rest, std::string_view text);

// The shortest text of a number printed with a point and decimals: the trailing zeros of
// the decimals go, and the point with them when nothing is left after it ("0.00400000" gives
// "0.004", "4748.00000000" "4748", "0.00000" "0"). The digits themselves stay as printed.
std::string shortest_form(std::string_view printed);

// A label padded with blanks to the given length, the column where its number starts
// (counted from 0); a longer label stays as it is.
std::string padded(std::string label, size_t column);

} // namespace shell::pure::report_layout
