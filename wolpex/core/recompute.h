// A wolpex report computed anew from the entry texts of its inputs, as "Rechnen" and then
// "Speichern" would write it: for the command line, without a window.
#pragma once

#include <array>
#include <span>
#include <string>

#include "shell/pure/inputs.h"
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

} // namespace wolpex::core
