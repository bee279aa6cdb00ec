// The plain-text report of a buckling check: inputs, case, results and verdict.
// Pure C++: no GTK.
#pragma once

#include <cstdio>

#include "barvilo/buckling.h"

namespace barvilo {

// Writes the report into an open stream: the seven inputs F, L1, A, I, E, Re, S, the case
// whose code equals buckling_case (none for another code), the seven results in display
// order and the verdict text. Values start in column 42 and are printed with "%7.5lf" in
// the "C" numeric locale. Write errors are left to the caller's stream checks.
void write_report(std::FILE* file, std::span<const double, INPUT_COUNT> input_value,
                  int buckling_case, std::span<const double, RESULT_COUNT> result_value,
                  const char* verdict);

} // namespace barvilo
