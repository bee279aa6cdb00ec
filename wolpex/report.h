// The plain-text report of a torsional chain: all sixteen masses, fifteen stiffnesses, the
// mass count and sixteen frequencies, 62 lines whatever the count.
#pragma once

#include <cstdio>

#include "wolpex/chain.h"

namespace wolpex {

// Writes the report into an open stream; stiffness 1..15 is printed, the count as typed
// (truncated). Write errors are left to the caller, who sees them in the stream.
void write_report(std::FILE* file, ChainValues inertia, ChainValues stiffness, int mass_count,
                  ChainValues freq_hz);

} // namespace wolpex
