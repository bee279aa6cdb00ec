// The plain-text report of a torsional chain: all sixteen masses, fifteen stiffnesses, the
// mass count and sixteen frequencies, 62 lines whatever the count; and the reading of a
// report back into the entry texts of the form.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pure/report_layout.h"

#include "wolpex/core/chain.h"

namespace wolpex::core {

// Writes the report into an open stream; stiffness 1..15 is printed, the count as typed
// (truncated). Write errors are left to the caller, who sees them in the stream.
void write_report(std::FILE* file, ChainValues inertia, ChainValues stiffness, int mass_count,
                  ChainValues freq_hz);

// The entry texts a report gives back: J1..J16 (0..15), ct1..ct15 (16..30), the mass count
// (31), the numbers in shortest form ("0.00400000" gives "0.004").
inline constexpr int REPORT_TEXT_COUNT = 32;

// The inputs of a report that write_report wrote: every line in its place with its label and
// padding, every input a plain non-negative number with eight decimals (the count a whole
// number), every frequency a number as printed, nothing after the last line. Nothing for any
// other bytes, and refusal (when given) says which line and why.
std::optional<std::vector<std::string>>
read_report(std::string_view bytes, shell::pure::report_layout::Refusal* refusal = nullptr);

} // namespace wolpex::core
