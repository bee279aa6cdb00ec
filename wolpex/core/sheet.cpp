// The mode shape on paper and the assessment of the frequencies.
#include "wolpex/core/sheet.h"

#include <cmath>

#include "shell/pure/number_text.h"
#include "wolpex/core/mode_plot.h"

namespace wolpex::core {

namespace sheet = shell::pure::sheet;
using shell::pure::number_text::format;

// Magnitudes below 0.01 Hz get three decimals so that they do not print as zero: 0.004 gets three
// decimals and 25.876 gets two, each followed by " Hz".
std::string frequency_text(double frequency) {
    return sheet::fixed_number(frequency, std::fabs(frequency) < 0.01 ? 3 : 2) + " Hz";
}

std::optional<sheet::Diagram> mode_diagram(const WorkSet& work, int mode, double frequency) {
    // The range is checked here because mode_plot is called with the mode directly and gets no
    // check of its own in this function.
    if (mode < 1 || mode > work.n) {
        return std::nullopt;
    }
    // Only the mode amplitudes of the result are used below, so the default plot size serves; the
    // pixel drawing itself goes unused.
    const ModePlot shape = mode_plot(work, mode, frequency, PlotSize{});
    // Starts at 0, so a chain whose amplitudes are all zero leaves largest at 0; std::fmax returns
    // its other argument when one is NaN, so a NaN amplitude is passed over.
    double largest = 0.0;
    for (int i = 1; i <= work.n; ++i) {
        largest = std::fmax(largest, std::fabs(shape.mode_amplitude[i]));
    }
    // The negated comparison also catches a NaN largest, and isfinite refuses an infinite one;
    // either way there is no divisor that yields values within -1..1.
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        return std::nullopt;
    }
    sheet::Diagram diagram;
    diagram.title = format("Eigenform %d: f = %s", mode, frequency_text(frequency).c_str());
    diagram.x.label = "Drehmasse i";
    // One mass stands in the middle of an axis of its own.
    diagram.x.from = work.n > 1 ? 1.0 : 0.5;
    diagram.x.to = work.n > 1 ? work.n : 1.5;
    for (int i = 1; i <= work.n; ++i) {
        diagram.x.ticks.push_back(i);
        diagram.x.tick_texts.push_back(format("%d", i));
    }
    // The values are scaled to at most 1 in magnitude, so the vertical axis is fixed at -1..1
    // whatever the mode.
    diagram.y = sheet::nice_axis("relative Amplitude (groesste = 1)", -1.0, 1.0, 5);
    std::vector<sheet::Point> line;
    for (int i = 1; i <= work.n; ++i) {
        // Dividing by the largest magnitude keeps the signs: amplitudes 2 and -4 become 0.5 and
        // -1.
        line.push_back({static_cast<double>(i), shape.mode_amplitude[i] / largest});
    }
    diagram.polylines.push_back(line);
    return diagram;
}

std::vector<std::string> assessment(ChainValues freq_hz, int mass_count) {
    // Counts outside 1..16 give a single refusal line instead of an assessment.
    if (!count_allowed(mass_count)) {
        return {"Keine Eigenfrequenzen: die Anzahl der Drehmassen muss 1 bis 16 sein."};
    }
    int rigid = 0;
    int lowest = 0;
    // The loop stops at the first positive frequency, and every frequency before it counts as
    // rigid. With F1 = 0 and F2 = 5.81, rigid is 1 and lowest is 2.
    for (int i = 1; i <= mass_count && lowest == 0; ++i) {
        if (freq_hz[i] > 0.0) {
            lowest = i;
        } else {
            ++rigid;
        }
    }
    // No positive frequency among F1..F(mass_count); a single mass gets its own wording.
    if (lowest == 0) {
        return {mass_count == 1
                    ? "Eine einzelne Drehmasse hat keine elastische Eigenschwingung."
                    : "Keine elastische Eigenschwingung: alle Eigenfrequenzen sind 0 Hz."};
    }
    std::string rotation;
    if (rigid == 1) {
        rotation = " (ueber der Starrkoerperdrehung der freien Kette, F1 = 0 Hz)";
    } else if (rigid > 1) {
        rotation = format(" (ueber den Starrkoerperdrehungen F1 bis F%d = 0 Hz)", rigid);
    }
    return {format("Niedrigste Eigenfrequenz der elastischen Schwingung: F%d = %s%s.", lowest,
                   frequency_text(freq_hz[lowest]).c_str(), rotation.c_str())};
}

sheet::Content sheet_content(std::string report, const WorkSet* work, int mode, ChainValues freq_hz,
                             int mass_count) {
    sheet::Content content;
    content.report = std::move(report);
    // The bound MAX_MASSES keeps freq_hz[mode] in range, and mode_diagram then checks the mode
    // against work.n; mode 0 or a null work leaves the diagram empty.
    if (work != nullptr && mode >= 1 && mode <= MAX_MASSES) {
        content.diagram = mode_diagram(*work, mode, freq_hz[mode]);
    }
    // The assessment is built even when no diagram is, from the frequencies and count alone.
    content.assessment = assessment(freq_hz, mass_count);
    return content;
}

} // namespace wolpex::core
