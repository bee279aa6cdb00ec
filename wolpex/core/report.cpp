// The report of wolpex as one table of lines, which write_report prints and read_report
// checks; the blanks after each label put the numbers of a block into one column.
#include "wolpex/core/report.h"

#include "shell/pure/number_text.h"
#include "shell/pure/report_layout.h"

namespace report_layout = shell::pure::report_layout;

namespace wolpex::core {

namespace {

using report_layout::Kind;
using report_layout::Line;
using report_layout::padded;

constexpr report_layout::NumberFormat NUMBERS = {0, 8};
static_assert(report_layout::inputs_read_back(NUMBERS), "every input printed must read back");

// The values of the input lines: J1..J16, ct1..ct15, the count.
constexpr int FIRST_STIFFNESS = 16;
constexpr int COUNT_INDEX = 31;
static_assert(COUNT_INDEX + 1 == REPORT_TEXT_COUNT);

// The inputs, then the frequencies (indexed 1..16 like freq_hz).
const std::vector<Line> REPORT_LINES = [] {
    using shell::pure::number_text::format;
    std::vector<Line> lines = {
        {Kind::text, "Berechnungsergebnisse von WOLPEX:\n\n\nEingabedaten:\n\nMassen:\n"}};
    for (int i = 1; i <= 16; ++i) {
        lines.push_back({Kind::input, padded(format("J%d / kgm^2:", i), 16), i - 1});
    }
    lines.push_back({Kind::text, "\nSteifigkeiten:\n"});
    for (int i = 1; i <= 15; ++i) {
        lines.push_back(
            {Kind::input, padded(format("ct%d / (Nm/rad):", i), 16), FIRST_STIFFNESS + i - 1});
    }
    lines.push_back({Kind::text, "\n"});
    lines.push_back({Kind::count, "Anzahl der Massen / 1:  ", COUNT_INDEX});
    lines.push_back({Kind::text, "\n\n\nErgebnisse:\n\n"});
    for (int i = 1; i <= 16; ++i) {
        lines.push_back({Kind::result, padded(format("F%d / (Hz):", i), 13), i});
    }
    return lines;
}();

} // namespace

void write_report(std::FILE* file, ChainValues inertia, ChainValues stiffness, int mass_count,
                  ChainValues freq_hz) {
    double inputs[REPORT_TEXT_COUNT];
    for (int i = 1; i <= 16; ++i) {
        inputs[i - 1] = inertia[i];
    }
    for (int i = 1; i <= 15; ++i) {
        inputs[FIRST_STIFFNESS + i - 1] = stiffness[i];
    }
    inputs[COUNT_INDEX] = mass_count; // exact: every int is a double
    report_layout::write(file, REPORT_LINES, NUMBERS, inputs, freq_hz);
}

std::optional<std::vector<std::string>> read_report(std::string_view bytes,
                                                    report_layout::Refusal* refusal) {
    return report_layout::read_whole(bytes, REPORT_LINES, NUMBERS, REPORT_TEXT_COUNT, refusal);
}

} // namespace wolpex::core
