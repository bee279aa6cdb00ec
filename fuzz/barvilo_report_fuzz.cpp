// barvilo's report reader on any bytes, and the path of --compute and --set behind it: the
// bytes up to a first zero byte are read as a report; the lines after it are settings
// "NAME=VALUE" as --set gives them. Nothing may crash. A report taken and computed without
// settings writes a report that is taken again with the very same inputs; with settings, a
// report computed anew from what a computed report prints is stable.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "barvilo/core/recompute.h"
#include "barvilo/core/report.h"
#include "fields.h"

namespace inputs = shell::pure::inputs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    const auto texts = barvilo::core::read_report(bytes.substr(0, split));
    if (!texts) {
        return 0;
    }
    std::vector<std::string> changed = *texts;
    if (split != std::string_view::npos &&
        !inputs::apply_settings(barvilo::core::INPUT_NAMES, changed,
                                fuzz::settings(bytes.substr(split + 1)))
             .empty()) {
        return 0;
    }
    const inputs::Recomputed first = barvilo::core::recompute_report(changed);
    if (!first.refusal.empty()) {
        return 0;
    }
    const auto again = barvilo::core::read_report(first.report);
    if (split == std::string_view::npos &&
        (!again || fuzz::values_of(*again, barvilo::core::REPORT_TEXT_COUNT) !=
                       fuzz::values_of(*texts, barvilo::core::REPORT_TEXT_COUNT))) {
        __builtin_trap();
    }
    if (!again) {
        return 0; // a set input too large for a number is printed as inf, which is no input
    }
    const inputs::Recomputed second = barvilo::core::recompute_report(*again);
    const auto third = barvilo::core::read_report(second.report);
    if (!second.refusal.empty() || !third ||
        barvilo::core::recompute_report(*third).report != second.report) {
        __builtin_trap();
    }
    return 0;
}
