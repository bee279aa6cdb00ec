// What wolpex puts on its calculation sheet: the mode shape drawn for paper and the
// assessment of the frequencies. Pure C++ without GTK, from the numbers of a completed
// analysis.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/pure/sheet.h"
#include "wolpex/core/chain.h"

namespace wolpex::core {

// The diagram of mode `mode` of a completed analysis: the core's mode amplitudes (those of
// mode_plot) divided by the largest of their magnitudes, so that the mass that moves most
// stands at +1 or -1 with the sign the analysis gives, over the mass numbers 1..n; the title
// names the mode and its frequency ("Eigenform 3: f = 25.88 Hz"). Nothing for a mode outside
// 1..work.n or amplitudes without a largest finite magnitude above 0.
std::optional<shell::pure::sheet::Diagram> mode_diagram(const WorkSet& work, int mode,
                                                        double frequency);

// The assessment: the lowest frequency of elastic vibration, above the rigid-body rotation
// of the free chain at 0 Hz ("Niedrigste Eigenfrequenz der elastischen Schwingung: F2 =
// 5.81 Hz ..."); freq_hz indexed 1..16 like the form, of a chain of mass_count masses.
std::vector<std::string> assessment(ChainValues freq_hz, int mass_count);

// A frequency as the sheet shows it: two decimals ("25.88 Hz"), three below 0.01 Hz.
std::string frequency_text(double frequency);

// The whole content: the report's bytes, the diagram of the mode (none for mode 0 or without
// an analysis) and the assessment.
shell::pure::sheet::Content sheet_content(std::string report, const WorkSet* work, int mode,
                                          ChainValues freq_hz, int mass_count);

} // namespace wolpex::core
