// quendra's report reader on any bytes: it never crashes, and a report it takes, filled into
// the form and computed, writes a report that it takes again with the very same numbers.
#include <cstdint>
#include <string_view>

#include "fields.h"
#include "quendra/core/disc_spring.h"
#include "quendra/core/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texts =
        quendra::core::read_report(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texts) {
        return 0;
    }
    const std::vector<double> values = fuzz::values_of(*texts, quendra::core::INPUT_COUNT);
    const std::span<const double, quendra::core::INPUT_COUNT> input(values.data(),
                                                                    quendra::core::INPUT_COUNT);
    const quendra::core::SpringCalculation c =
        quendra::core::calculate_spring(quendra::core::spring_from_inputs(input));
    const std::string report = fuzz::report_text(
        [&](std::FILE* f) { quendra::core::write_report(f, input, c.result_value); });
    const auto again = quendra::core::read_report(report);
    if (!again || fuzz::values_of(*again, quendra::core::INPUT_COUNT) != values) {
        __builtin_trap();
    }
    return 0;
}
