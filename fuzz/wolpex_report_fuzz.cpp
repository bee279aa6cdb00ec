// wolpex's report reader on any bytes: it never crashes, and a report it takes, filled into
// the form and computed, writes a report that it takes again with the very same numbers.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fields.h"
#include "wolpex/core/chain.h"
#include "wolpex/core/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texts =
        wolpex::core::read_report(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texts) {
        return 0;
    }
    // As the form reads its entries: J1..J16, then ct1..ct15 and the count.
    const std::vector<double> values = fuzz::values_of(*texts, wolpex::core::REPORT_TEXT_COUNT);
    double inertia[17] = {};
    double stiffness[17] = {};
    for (int i = 1; i <= 16; ++i) {
        inertia[i] = values[i - 1];
        stiffness[i] = values[15 + i];
    }
    const int mass_count = wolpex::core::truncate_count(stiffness[16]);
    double freq_hz[17] = {};
    const std::unique_ptr<wolpex::core::WorkSet> work = wolpex::core::WorkSet::make(mass_count);
    if (work != nullptr && wolpex::core::analyse(*work, inertia, stiffness).outcome ==
                               wolpex::core::Outcome::completed) {
        for (int i = 1; i <= mass_count; ++i) {
            freq_hz[i] = work->freq_work[i];
        }
    }
    const std::string report = fuzz::report_text([&](std::FILE* f) {
        wolpex::core::write_report(f, inertia, stiffness, mass_count, freq_hz);
    });
    const auto again = wolpex::core::read_report(report);
    if (!again || fuzz::values_of(*again, wolpex::core::REPORT_TEXT_COUNT) != values) {
        __builtin_trap();
    }
    return 0;
}
