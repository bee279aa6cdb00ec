// A quendra report computed anew from the entry texts of its inputs, as "Rechnen" and then
// "Speichern" would write it: for the command line, without a window.
#pragma once

#include <array>
#include <span>
#include <string>

#include "quendra/core/disc_spring.h"
#include "shell/pure/inputs.h"

namespace quendra::core {

// The inputs as the command line names them, in the form's order (read_report's texts): the
// symbols of their labels.
inline constexpr std::array<const char*, INPUT_COUNT> INPUT_NAMES = {"De", "E",  "Di", "nue",
                                                                     "t",  "h0", "s"};

// Reads the texts as the form reads its fields, computes the spring and writes the report; or
// the number check's refusal, which names the input.
shell::pure::inputs::Recomputed recompute_report(std::span<const std::string> texts);

} // namespace quendra::core
