// The chain of a report analysed anew, on the same path as the form's calculation.
#include "wolpex/core/recompute.h"

#include <memory>

#include "shell/pure/number_text.h"

namespace wolpex::core {

namespace inputs = shell::pure::inputs;

const std::array<const char*, REPORT_TEXT_COUNT> INPUT_NAMES = {
    "J1",  "J2",  "J3",  "J4",   "J5",   "J6",   "J7",   "J8",   "J9",   "J10", "J11",
    "J12", "J13", "J14", "J15",  "J16",  "ct1",  "ct2",  "ct3",  "ct4",  "ct5", "ct6",
    "ct7", "ct8", "ct9", "ct10", "ct11", "ct12", "ct13", "ct14", "ct15", "n",
};

inputs::Recomputed recompute_report(std::span<const std::string> texts) {
    // Indexed 1..16 like the form's entries: J1..J16, then ct1..ct15 and the count.
    double inertia[MAX_MASSES + 1] = {};
    double stiffness[MAX_MASSES + 1] = {};
    inputs::Recomputed result;
    if (!inputs::checked_values(std::span(INPUT_NAMES).first(16), texts.first(16),
                                std::span(inertia).subspan(1), result.refusal) ||
        !inputs::checked_values(std::span(INPUT_NAMES).subspan(16), texts.subspan(16),
                                std::span(stiffness).subspan(1), result.refusal)) {
        return result;
    }
    const int mass_count = truncate_count(stiffness[MAX_MASSES]);
    const std::unique_ptr<WorkSet> work = WorkSet::make(mass_count);
    if (work == nullptr) {
        result.refusal = COUNT_REFUSAL;
        return result;
    }
    const AnalysisResult analysis = analyse(*work, inertia, stiffness);
    if (analysis.outcome != Outcome::completed) {
        result.refusal =
            analysis.outcome == Outcome::invalid_input ? analysis.message : NOT_CONVERGED;
        return result;
    }
    double freq_hz[MAX_MASSES + 1] = {};
    for (int i = 1; i <= mass_count; ++i) {
        freq_hz[i] = work->freq_work[i];
    }
    result.report = inputs::written(
        [&](std::FILE* file) { write_report(file, inertia, stiffness, mass_count, freq_hz); });
    return result;
}

} // namespace wolpex::core
