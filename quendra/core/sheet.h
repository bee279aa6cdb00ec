// What quendra puts on its calculation sheet: the characteristic drawn for paper with the
// operating point s marked, and the assessment of s against h0. Pure C++ without GTK.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "quendra/core/disc_spring.h"
#include "shell/pure/sheet.h"

namespace quendra::core {

// The form's range at start, s1 = 0 to s2 = 1 mm: the sheet's range when no other is given.
inline constexpr double DEFAULT_RANGE_FROM = 0.0;
inline constexpr double DEFAULT_RANGE_TO = 1.0;

// The whole content: the report's bytes, the characteristic over s_start..s_end, the
// assessment.
shell::pure::sheet::Content sheet_content(std::string report, const Spring& spring,
                                          const SpringCalculation& calc, double s_start,
                                          double s_end);

// --range's text FROM:TO read as "Kennlinie zeichnen" reads its two fields (the number
// check, then s1 < s2); the range, or nothing and refusal set to the message naming the option.
std::optional<std::pair<double, double>> read_range(const std::string& text, std::string& refusal);

} // namespace quendra::core
