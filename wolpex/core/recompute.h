// A wolpex report computed anew from the entry texts of its inputs, as "Rechnen" and then
// "Speichern" would write it: for the command line, without a window.
#pragma once

#include <array>
#include <span>
#include <string>

#include "shell/pure/inputs.h"
#include "shell/pure/sheet.h"
#include "wolpex/core/report.h"

namespace wolpex::core {

// The inputs as the command line names them, in the order of read_report's texts: the
// symbols of their labels, and n for the count of masses.
extern const std::array<const char*, REPORT_TEXT_COUNT> INPUT_NAMES;

// Reads the texts as the form reads its fields (all sixteen masses, then the fifteen
// stiffnesses and the count), analyses the chain and writes the report; or the refusal the
// form would show (the number check naming the input, a count outside 1..16, a chain that
// cannot be analysed).
shell::pure::inputs::Recomputed recompute_report(std::span<const std::string> texts);

// The text of --mode checked as "Eigenform zeichnen" checks the mode entry (the number
// check): empty when it passes, else the refusal naming the option.
std::string mode_option_refusal(const std::string& text);

// The sheet of the texts' chain, analysed as recompute_report analyses it, with the mode of
// mode_text drawn (empty or "0": no diagram), as the mode entry takes it. The refusal of
// recompute_report, or of the mode (the number check, a mode beyond the chain's count) as a
// refused option.
shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string& mode_text);

} // namespace wolpex::core
