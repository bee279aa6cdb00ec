// The plain-text report of a buckling check: inputs, case, results and verdict; and the
// reading of a report back into the entry texts and the case of the form.
// Pure C++: no GTK.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pure/report_layout.h"

#include "barvilo/core/buckling.h"

namespace barvilo::core {

// The decimals of every input in the report (and on the sheet).
inline constexpr int INPUT_DECIMALS = 5;

// Writes the report into an open stream: the seven inputs F, L1, A, I, E, Re, S, the case
// whose code equals buckling_case (none for another code), the seven results in display
// order and the verdict text. Values start in column 42 and are printed with "%7.5lf" in
// the "C" numeric locale. Write errors are left to the caller's stream checks.
void write_report(std::FILE* file, std::span<const double, INPUT_COUNT> input_value,
                  int buckling_case, std::span<const double, RESULT_COUNT> result_value,
                  const char* verdict);

// What a report gives back: the seven entry texts F, L1, A, I, E, Re, S (0..6) in shortest
// form ("78.54000" gives "78.54"), then the number of the case, "1" to "4" (7).
inline constexpr int REPORT_CASE_TEXT = INPUT_COUNT;
inline constexpr int REPORT_TEXT_COUNT = INPUT_COUNT + 1;

// The case of its number as the report writes it, "1" to "4" (BUCKLING_CASE_1 to _4);
// nothing for any other text.
std::optional<int> case_from_number(std::string_view number);

// The inputs and the case of a report that write_report wrote: every line in its place with
// its label and padding, every input a plain non-negative number with five decimals, one of
// the four cases, every result a number as printed, one of the verdicts, nothing after the
// last line. Nothing for any other bytes, and refusal (when given) says which line and why.
std::optional<std::vector<std::string>>
read_report(std::string_view bytes, shell::pure::report_layout::Refusal* refusal = nullptr);

} // namespace barvilo::core
