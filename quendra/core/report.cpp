// The report as one table of lines, which write_report prints and read_report checks; every
// number with "%.5lf" (no width, so nothing is cut or padded).
#include "quendra/core/report.h"

#include "quendra/core/disc_spring.h"
#include "shell/pure/report_layout.h"

namespace report_layout = shell::pure::report_layout;

namespace quendra::core {

namespace {

using report_layout::Kind;
using report_layout::Line;

constexpr report_layout::NumberFormat NUMBERS = {0, INPUT_DECIMALS};
static_assert(report_layout::inputs_read_back(NUMBERS), "every input printed must read back");

// The inputs and results in the report's order, each with its index in the form's order.
const Line REPORT_LINES[] = {
    {Kind::text, "Ergebnisse der Berechnung von QUENDRA:\n\n\nEingabedaten:\n\n"},
    {Kind::input, "Aussendurchmesser De / mm:            ", INPUT_OUTER_DIAMETER},
    {Kind::input, "Innendurchmesser Di / mm:             ", INPUT_INNER_DIAMETER},
    {Kind::input, "E-Modul E / (N/mm^2):                 ", INPUT_YOUNGS_MODULUS},
    {Kind::input, "Querkontraktionszahl nue / 1:         ", INPUT_POISSON_RATIO},
    {Kind::input, "Dicke t / mm:                         ", INPUT_THICKNESS},
    {Kind::input, "Stuelphoehe h0 / mm:                  ", INPUT_CONE_HEIGHT},
    {Kind::input, "Federweg s / mm:                      ", INPUT_DEFLECTION},
    {Kind::text, "\n\n\nErgebnisse:\n\n"},
    {Kind::result, "Federkraft F / N:                     ", RESULT_FORCE},
    {Kind::result, "Arbeit W / mJ:                        ", RESULT_WORK},
    {Kind::result, "Spannung OM / (N/mm^2):               ", RESULT_STRESS_OM},
    {Kind::result, "Spannung 1 / (N/mm^2):                ", RESULT_STRESS_1},
    {Kind::result, "Spannung 2 / (N/mm^2):                ", RESULT_STRESS_2},
    {Kind::result, "Spannung 3 / (N/mm^2):                ", RESULT_STRESS_3},
    {Kind::text, "\n"},
};

} // namespace

void write_report(std::FILE* file, std::span<const double, INPUT_COUNT> input_value,
                  std::span<const double, RESULT_COUNT> result_value) {
    report_layout::write(file, REPORT_LINES, NUMBERS, input_value, result_value);
}

std::optional<std::vector<std::string>> read_report(std::string_view bytes,
                                                    report_layout::Refusal* refusal) {
    return report_layout::read_whole(bytes, REPORT_LINES, NUMBERS, INPUT_COUNT, refusal);
}

} // namespace quendra::core
