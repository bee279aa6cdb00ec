// wolpex from the raw field texts: 16 inertias, 15 stiffnesses, the mass count and the mode,
// through the analysis, every mode's plot and the report.
#include <cstdint>
#include <memory>

#include "fields.h"
#include "wolpex/core/chain.h"
#include "wolpex/core/mode_plot.h"
#include "wolpex/core/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> fields = fuzz::split_fields(data, size, 33);
    double inertia[17] = {};
    double stiffness[17] = {};
    if (!fuzz::read_fields(fields, 0, 16, inertia + 1) ||
        !fuzz::read_fields(fields, 16, 16, stiffness + 1)) {
        return 0;
    }
    const int mass_count = wolpex::core::truncate_count(stiffness[16]);
    double freq_hz[17] = {};
    const std::unique_ptr<wolpex::core::WorkSet> work = wolpex::core::WorkSet::make(mass_count);
    if (work != nullptr && wolpex::core::analyse(*work, inertia, stiffness).outcome ==
                               wolpex::core::Outcome::completed) {
        for (int i = 1; i <= mass_count; ++i) {
            freq_hz[i] = work->freq_work[i];
        }
        // Every mode, and the modes just outside the chain, which draw nothing.
        for (int mode = 0; mode <= mass_count + 1; ++mode) {
            wolpex::core::mode_plot(*work, mode, freq_hz[mode <= 16 ? mode : 0], {});
        }
    }
    fuzz::report_size([&](std::FILE* f) {
        wolpex::core::write_report(f, inertia, stiffness, mass_count, freq_hz);
    });
    return 0;
}
