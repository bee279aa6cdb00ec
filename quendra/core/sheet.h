// What quendra puts on its calculation sheet: the characteristic drawn for paper with the
// operating point s marked, and the assessment of s against h0. Pure C++ without GTK.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quendra/core/characteristic_curve.h"
#include "quendra/core/disc_spring.h"
#include "shell/pure/sheet.h"

namespace quendra::core {

// The form's range at start, s1 = 0 to s2 = 1 mm: the sheet's range when no other is given.
inline constexpr double DEFAULT_RANGE_FROM = 0.0;
inline constexpr double DEFAULT_RANGE_TO = 1.0;

// An input as the sheet shows it: as the report prints it, in its shortest form ("0.3").
std::string input_text(double value);

// A force as the sheet shows it: "130.41 N".
std::string force_text(double force);

// The characteristic of a calculated spring from s_start to s_end: the points of
// characteristic_points as one line, s / mm against F / N with nice ticks over the points'
// range, the title "Kennlinie F(s) von s = 0 bis 1 mm", and the operating point (s, F) marked
// ("s = 1 mm, F = 130.41 N")
// when s lies within the range. Nothing when no sample has a finite force.
std::optional<shell::pure::sheet::Diagram> characteristic_diagram(const Spring& spring,
                                                                  const SpringCalculation& calc,
                                                                  double s_start, double s_end);

// The assessment: the operating point (s and F), and s against h0 with s/h0: before the flat
// position, flat, or a warning when s > h0 (beyond the flat position).
std::vector<std::string> assessment(const Spring& spring, const SpringCalculation& calc);

// The whole content: the report's bytes, the characteristic over s_start..s_end, the
// assessment.
shell::pure::sheet::Content sheet_content(std::string report, const Spring& spring,
                                          const SpringCalculation& calc, double s_start,
                                          double s_end);

// --range's text FROM:TO read as "Kennlinie zeichnen" reads its two fields (the number
// check, then s1 < s2); the range, or nothing and refusal set to the message naming the option.
std::optional<std::pair<double, double>> read_range(const std::string& text, std::string& refusal);

} // namespace quendra::core
