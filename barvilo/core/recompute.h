// A barvilo report computed anew from the entry texts of its inputs and its case, as
// "Rechnen" and then "Speichern" would write it: for the command line, without a window.
#pragma once

#include <array>
#include <span>
#include <string>

#include "barvilo/core/report.h"
#include "shell/pure/inputs.h"
#include "shell/pure/sheet.h"

namespace barvilo::core {

// The inputs as the command line names them, in the order of read_report's texts: the
// symbols of their labels, S for the safety factor (as the report names it) and Knickfall for
// the number of the buckling case.
inline constexpr std::array<const char*, REPORT_TEXT_COUNT> INPUT_NAMES = {
    "F", "L1", "A", "I", "E", "Re", "S", "Knickfall"};

// Reads the seven texts as the form reads its fields and the case's number ("1" to "4"),
// checks the member and writes the report; or the refusal, which names the input.
shell::pure::inputs::Recomputed recompute_report(std::span<const std::string> texts);

// The sheet of the texts' member, checked as recompute_report checks it, with the picture of
// its case; or the refusal of recompute_report. barvilo draws no diagram: it takes no
// drawing option, and option_text is not read.
shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string& option_text);

} // namespace barvilo::core
