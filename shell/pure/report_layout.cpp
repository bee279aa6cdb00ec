// Writing and reading the lines of a report from one table.
#include "shell/pure/report_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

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

// A line of the file as a message shows it: up to its end, bytes that are not printable
// ASCII written as escapes, long lines cut.
std::string printable_line(std::string_view rest) {
    constexpr size_t MAX_SHOWN = 80;
    const std::string_view line = rest.substr(0, rest.find('\n'));
    std::string shown;
    for (size_t i = 0; i < line.size() && i < MAX_SHOWN; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7e) {
            shown += number_text::format("\\x%02x", c);
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (line.size() > MAX_SHOWN) {
        shown += "...";
    }
    return shown;
}

// A label as a message names it: without the blanks that move its number to the column.
std::string trimmed_label(std::string_view label) {
    const size_t end = label.find_last_not_of(' ');
    return std::string(label.substr(0, end == std::string_view::npos ? 0 : end + 1));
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

std::string refusal_text(const Refusal& refusal) {
    const std::string held = refusal.end_of_file    ? std::string(_("(Ende der Datei)"))
                             : refusal.held.empty() ? std::string(_("(leer)"))
                                                    : "\"" + refusal.held + "\"";
    return number_text::format(_("Zeile %zu: %s\nerwartet: %s"), refusal.line, held.c_str(),
                               refusal.expected.c_str());
}

bool Reader::refuse(std::string expected) {
    if (refused()) {
        return false;
    }
    refusal_.line = line_;
    refusal_.end_of_file = rest_.empty();
    refusal_.held = printable_line(rest_);
    refusal_.expected = std::move(expected);
    return false;
}

bool Reader::text(std::string_view text) {
    // Line by line, so that a refusal names the very line that differs.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line =
            text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        if (!take(rest_, line)) {
            const std::string_view shown = line.substr(0, line.find('\n'));
            return refuse(shown.empty() ? std::string(_("eine leere Zeile"))
                                        : "\"" + std::string(shown) + "\"");
        }
        text.remove_prefix(line.size());
        line_ += line.ends_with('\n') ? 1 : 0;
    }
    return true;
}

std::optional<std::string_view> Reader::value_line(std::string_view label,
                                                   std::string_view expected,
                                                   bool (*value_ok)(std::string_view value)) {
    if (refused()) {
        return std::nullopt;
    }
    std::string_view rest = rest_;
    std::string_view value;
    if (!take_value(rest, label, value) || !value_ok(value)) {
        refuse(std::string(expected));
        return std::nullopt;
    }
    rest_ = rest;
    ++line_;
    return value;
}

bool Reader::lines(std::span<const Line> lines, NumberFormat format,
                   std::span<std::string> input_texts) {
    for (const Line& line : lines) {
        if (refused()) {
            return false;
        }
        if (line.kind == Kind::text) {
            if (!text(line.text)) {
                return false;
            }
            continue;
        }
        const std::string label = trimmed_label(line.text);
        std::string_view rest = rest_;
        std::string_view value;
        const bool labelled = take_value(rest, line.text, value);
        switch (line.kind) {
        case Kind::input:
            if (!labelled || !plain_input_number(value, format.decimals)) {
                return refuse(
                    number_text::format(_("eine Zahl mit %d Nachkommastellen nach \"%s\""),
                                        format.decimals, label.c_str()));
            }
            input_texts[line.index] = shortest_form(value);
            break;
        case Kind::count:
            if (!labelled || !plain_count(value)) {
                return refuse(number_text::format(_("eine ganze Zahl nach \"%s\""), label.c_str()));
            }
            input_texts[line.index] = std::string(value);
            break;
        case Kind::result:
            if (!labelled || !printed_number(value, format)) {
                return refuse(
                    number_text::format(_("ein Ergebnis mit %d Nachkommastellen nach \"%s\""),
                                        format.decimals, label.c_str()));
            }
            break;
        case Kind::text:
            break;
        }
        rest_ = rest;
        ++line_;
    }
    return true;
}

bool Reader::end() {
    if (refused()) {
        return false;
    }
    return rest_.empty() || refuse(_("das Ende der Datei"));
}

std::optional<std::vector<std::string>> read_whole(std::string_view bytes,
                                                   std::span<const Line> lines, NumberFormat format,
                                                   size_t text_count, Refusal* refusal) {
    std::vector<std::string> texts(text_count);
    Reader reader(bytes);
    if (reader.lines(lines, format, texts) && reader.end()) {
        return texts;
    }
    if (refusal != nullptr) {
        *refusal = reader.refusal();
    }
    return std::nullopt;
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
