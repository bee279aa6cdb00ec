// Writing and reading the lines of a report from one table.
#include "shell/pure/report_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/pure/number_text.h"

namespace shell::pure::report_layout {

namespace {

// The most digits a finite double has before the point (DBL_MAX is 1.8e308).
constexpr size_t MAX_INTEGER_DIGITS = 309;
// Longer than any number printf writes for a double with the formats of the suite; a longer
// text is refused before it is converted.
constexpr size_t MAX_NUMBER_TEXT = 512;

bool all_digits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits without a leading zero before other digits: "0", "7", "4748", not "", "007".
bool plain_whole_number(std::string_view digits) {
    return !digits.empty() && all_digits(digits) && (digits.size() == 1 || digits[0] != '0');
}

double to_real(std::string_view text) { return number_text::to_real(std::string(text).c_str()); }

bool plain_input_number(std::string_view text, int decimals) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return false;
    }
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(point + 1);
    return plain_whole_number(whole) && whole.size() <= MAX_INTEGER_DIGITS &&
           fraction.size() == static_cast<size_t>(decimals) && all_digits(fraction) &&
           std::isfinite(to_real(text));
}

bool plain_count(std::string_view text) {
    // INT_MAX has ten digits: a longer text is out of range without being converted.
    if (!plain_whole_number(text) || text.size() > 10) {
        return false;
    }
    long long value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value <= INT_MAX;
}

// Exactly what printf writes for some double with the format: converted and printed again,
// the text comes back unchanged. This takes any sign, "inf" and "nan" (padded to the width
// like any number), and refuses everything else: exponents, extra digits, blanks that are
// not padding.
bool printed_number(std::string_view text, NumberFormat format) {
    return !text.empty() && text.size() <= MAX_NUMBER_TEXT &&
           format_number(format, to_real(text)) == text;
}

// Takes the label and the rest of its line off rest: value gets the text between them.
bool take_value(std::string_view& rest, std::string_view label, std::string_view& value) {
    if (!take(rest, label)) {
        return false;
    }
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        return false;
    }
    value = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

} // namespace

int count_value(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::string format_number(NumberFormat format, double value) {
    return number_text::format("%*.*lf", format.width, format.decimals, value);
}

void write(std::FILE* file, std::span<const Line> lines, NumberFormat format,
           std::span<const double> inputs, std::span<const double> results) {
    using number_text::print;
    for (const Line& line : lines) {
        switch (line.kind) {
        case Kind::text:
            print(file, "%s", line.text.c_str());
            break;
        case Kind::input:
            print(file, "%s%*.*lf\n", line.text.c_str(), format.width, format.decimals,
                  inputs[line.index]);
            break;
        case Kind::count:
            print(file, "%s%d\n", line.text.c_str(), count_value(inputs[line.index]));
            break;
        case Kind::result:
            print(file, "%s%*.*lf\n", line.text.c_str(), format.width, format.decimals,
                  results[line.index]);
            break;
        }
    }
}

bool read(std::string_view& rest, std::span<const Line> lines, NumberFormat format,
          std::span<std::string> input_texts) {
    for (const Line& line : lines) {
        if (line.kind == Kind::text) {
            if (!take(rest, line.text)) {
                return false;
            }
            continue;
        }
        std::string_view value;
        if (!take_value(rest, line.text, value)) {
            return false;
        }
        switch (line.kind) {
        case Kind::input:
            if (!plain_input_number(value, format.decimals)) {
                return false;
            }
            input_texts[line.index] = shortest_form(value);
            break;
        case Kind::count:
            if (!plain_count(value)) {
                return false;
            }
            input_texts[line.index] = std::string(value);
            break;
        case Kind::result:
            if (!printed_number(value, format)) {
                return false;
            }
            break;
        case Kind::text:
            break;
        }
    }
    return true;
}

bool take(std::string_view& rest, std::string_view text) {
    if (!rest.starts_with(text)) {
        return false;
    }
    rest.remove_prefix(text.size());
    return true;
}

std::string shortest_form(std::string_view printed) {
    std::string text(printed);
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string padded(std::string label, size_t column) {
    if (label.size() < column) {
        label.resize(column, ' ');
    }
    return label;
}

} // namespace shell::pure::report_layout
