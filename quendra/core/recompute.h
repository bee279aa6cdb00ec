// A quendra report computed anew from the entry texts of its inputs, as "Rechnen" and then
// "Speichern" would write it: for the command line, without a window.
#pragma once

#include <array>
#include <span>
#include <string>

#include "quendra/core/disc_spring.h"
#include "shell/pure/inputs.h"
#include "shell/pure/sheet.h"

namespace quendra::core {

// The inputs as the command line names them, in the form's order (read_report's texts): the
// symbols of their labels.
inline constexpr std::array<const char*, INPUT_COUNT> INPUT_NAMES = {"De", "E",  "Di", "nue",
                                                                     "t",  "h0", "s"};

// Reads the texts as the form reads its fields, computes the spring and writes the report; or
// the number check's refusal, which names the input.
shell::pure::inputs::Recomputed recompute_report(std::span<const std::string> texts);

// The text of --range checked as "Kennlinie zeichnen" checks its two fields: empty when the
// range may be drawn, else the refusal naming the option.
std::string range_option_refusal(const std::string& text);

// The sheet of the texts' spring, computed as recompute_report computes it, with its
// characteristic over range_text's range (empty: the form's range at start, 0 to 1 mm). The
// refusal of recompute_report, or of the range as a refused option.
shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string& range_text);

} // namespace quendra::core
