// barvilo's report reader on any bytes: it never crashes, and a report it takes, filled into
// the form and checked in its case, writes a report that it takes again with the very same
// numbers and case.
#include <cstdint>
#include <string_view>

#include "barvilo/core/buckling.h"
#include "barvilo/core/report.h"
#include "fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texts =
        barvilo::read_report(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texts) {
        return 0;
    }
    const std::vector<double> values = fuzz::values_of(*texts, barvilo::INPUT_COUNT);
    const std::span<const double, barvilo::INPUT_COUNT> input(values.data(), barvilo::INPUT_COUNT);
    const int number = number_text::to_int((*texts)[barvilo::REPORT_CASE_TEXT].c_str());
    if (number < 1 || number > 4) {
        __builtin_trap();
    }
    const int buckling_case = barvilo::BUCKLING_CASE_1 + number - 1;
    const barvilo::BucklingResults r =
        barvilo::check_buckling(barvilo::member_from_inputs(input), buckling_case);
    const char* verdict = barvilo::verdict_text(r.limit_slenderness, r.slenderness);
    const std::string report = fuzz::report_text([&](std::FILE* f) {
        barvilo::write_report(f, input, buckling_case, r.in_display_order(), verdict);
    });
    const auto again = barvilo::read_report(report);
    if (!again || fuzz::values_of(*again, barvilo::INPUT_COUNT) != values ||
        (*again)[barvilo::REPORT_CASE_TEXT] != (*texts)[barvilo::REPORT_CASE_TEXT]) {
        __builtin_trap();
    }
    return 0;
}
