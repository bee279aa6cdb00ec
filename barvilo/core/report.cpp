// The report of a buckling check as tables of lines, which write_report prints and
// read_report checks, around the case line and the verdict. Its labels are the report's own
// and differ in places from the form's ("Knicklaenge l1", "Sicherheit S / 1",
// "zul. Druckspannung (N/mm^2)").
#include "barvilo/core/report.h"

#include <algorithm>

#include "shell/pure/number_text.h"
#include "shell/pure/report_layout.h"
#include "shell/pure/translation.h"

namespace report_layout = shell::pure::report_layout;

namespace barvilo::core {

namespace {

using report_layout::Kind;
using report_layout::Line;

// Width 7 with INPUT_DECIMALS (5) decimals, the "%7.5lf" of the report; both tables are printed
// and read back with this one format.
constexpr report_layout::NumberFormat NUMBERS = {7, INPUT_DECIMALS};
static_assert(report_layout::inputs_read_back(NUMBERS), "every input printed must read back");

// Up to the case line.
const Line INPUT_LINES[] = {
    {Kind::text, "Ergebnisse der Berechnung:\n\n\nEingabedaten:\n\nGeometriedaten:\n"},
    {Kind::input, "Kraft F / N:                             ", 0},
    {Kind::input, "Knicklaenge l1 / mm:                     ", 1},
    {Kind::input, "Flaeche A / mm^2:                        ", 2},
    {Kind::input, "Flaechentraegheitsmoment I / mm^4:       ", 3},
    {Kind::input, "E-Modul E / (N/mm^2):                    ", 4},
    {Kind::input, "Streckgrenze Re / (N/mm^2):              ", 5},
    {Kind::input, "Sicherheit S / 1:                        ", 6},
    {Kind::text, "\nAuswahl:\n"},
};

// The case line stands between the two tables with no padding, so the number follows the label
// directly, as in "Knickfall: 3"; write_report prints this label and read_report expects it
// unchanged.
constexpr const char* CASE_LABEL = "Knickfall: ";

// After the case line, up to the verdict.
const Line RESULT_LINES[] = {
    {Kind::text, "\n\n\nErgebnisse:\n\n"},
    {Kind::result, "freie Knicklaenge / mm:                  ", 0},
    {Kind::result, "Traegheitsradius / mm:                   ", 1},
    {Kind::result, "Schlankheitsgrad / 1:                    ", 2},
    {Kind::result, "Grenzschlankheitsgrad / 1:               ", 3},
    {Kind::result, "Druckspannung / (N/mm^2):                ", 4},
    {Kind::result, "zul. Druckspannung (N/mm^2):             ", 5},
    {Kind::result, "zul. Maximalkraft / N:                   ", 6},
};

// Padded like the table labels, so that the verdict lines up with the values above it.
constexpr const char* VERDICT_LABEL = "Knickung:                                ";

// All three texts the verdict label can hold, so a report written with the starting verdict
// "Knickung?" reads back as well as one written after a calculation.
constexpr const char* VERDICTS[] = {VERDICT_UNKNOWN, VERDICT_EULER, VERDICT_TETMAJER};

bool is_case_number(std::string_view value) { return case_from_number(value).has_value(); }

// The report prints the untranslated literals, so the line is compared with them as text; a
// translated verdict would not match.
bool is_verdict(std::string_view value) {
    return std::ranges::any_of(VERDICTS, [value](const char* verdict) { return value == verdict; });
}

} // namespace

std::optional<int> case_from_number(std::string_view number) {
    // Exactly one character from '1' to '4'; "01", " 1", "1.0", "5" and the empty text all give
    // nothing.
    if (number.size() != 1 || number[0] < '1' || number[0] > '4') {
        return std::nullopt;
    }
    // For example, "3" gives 880 + 2 = 882, BUCKLING_CASE_3.
    return BUCKLING_CASE_1 + (number[0] - '1');
}

void write_report(std::FILE* file, std::span<const double, INPUT_COUNT> input_value,
                  int buckling_case, std::span<const double, RESULT_COUNT> result_value,
                  const char* verdict) {
    using shell::pure::number_text::print;
    report_layout::write(file, INPUT_LINES, NUMBERS, input_value, result_value);
    // A code that is no case writes no case line.
    if (buckling_case >= BUCKLING_CASE_1 && buckling_case <= BUCKLING_CASE_4) {
        // The code is turned back into its number, so 882 prints "Knickfall: 3", which
        // case_from_number reads as 882 again.
        print(file, "%s%d\n", CASE_LABEL, buckling_case - BUCKLING_CASE_1 + 1);
    }
    report_layout::write(file, RESULT_LINES, NUMBERS, input_value, result_value);
    // The verdict is printed as given, without translation, so that is_verdict accepts it when the
    // report is read back.
    print(file, "%s%s\n", VERDICT_LABEL, verdict);
}

std::optional<std::vector<std::string>> read_report(std::string_view bytes,
                                                    report_layout::Refusal* refusal) {
    // Eight texts; slot REPORT_CASE_TEXT (7) is filled only after the whole report has been
    // accepted.
    std::vector<std::string> texts(REPORT_TEXT_COUNT);
    report_layout::Reader reader(bytes);
    // The calls follow write_report's order of lines exactly: input table, case line, result
    // table, verdict line.
    reader.lines(INPUT_LINES, NUMBERS, texts);
    const std::optional<std::string_view> case_number = reader.value_line(
        CASE_LABEL, _("eine Zahl von 1 bis 4 nach \"Knickfall:\""), is_case_number);
    reader.lines(RESULT_LINES, NUMBERS, texts);
    reader.value_line(VERDICT_LABEL,
                      _("\"Knickung?\", \"elastische Knickung nach Euler\" oder \"unelastische "
                        "Knickung nach Tetmajer\" nach \"Knickung:\""),
                      is_verdict);
    // Texts come back only when the reader has accepted every line and reached the end of the
    // bytes; only then is case_number dereferenced.
    if (reader.end()) {
        // The number stays text, for example "3"; fill_from_report and recompute turn it into a
        // code through case_from_number.
        texts[REPORT_CASE_TEXT] = std::string(*case_number);
        return texts;
    }
    // refusal is optional: a null pointer lets a caller that needs only yes or no skip the reason.
    if (refusal != nullptr) {
        *refusal = reader.refusal();
    }
    return std::nullopt;
}

} // namespace barvilo::core
