// The plain-text report of one disc spring: the inputs and the six results, each number at
// column 38; and the reading of a report back into the entry texts of the form. Pure C++
// without GTK.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pure/report_layout.h"

#include "quendra/core/disc_spring.h"

namespace quendra::core {

// The decimals of every input in the report (and on the sheet).
inline constexpr int INPUT_DECIMALS = 5;

// Writes the report into an open stream. input_value is in the form's order (De, E, Di, nu,
// t, h0, s), result_value in the results table's order (F, stress 1, W, stress 2, stress OM,
// stress 3); the report lists them in an order of its own. Write errors are left to the
// caller, who sees them in the stream.
void write_report(std::FILE* file, std::span<const double, INPUT_COUNT> input_value,
                  std::span<const double, RESULT_COUNT> result_value);

// The seven entry texts of a report's inputs, in the form's order (De, E, Di, nu, t, h0, s),
// each in shortest form ("0.30000" gives "0.3"): the inputs of a report that write_report
// wrote, every line in its place with its label and padding, every input a plain
// non-negative number with five decimals, every result a number as printed, nothing after
// the last line. Nothing for any other bytes, and refusal (when given) says which line and why.
std::optional<std::vector<std::string>>
read_report(std::string_view bytes, shell::pure::report_layout::Refusal* refusal = nullptr);

} // namespace quendra::core
