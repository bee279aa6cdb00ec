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
        barvilo::core::read_report(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texts) {
        return 0;
    }
    const std::vector<double> values = fuzz::values_of(*texts, barvilo::core::INPUT_COUNT);
    const std::span<const double, barvilo::core::INPUT_COUNT> input(values.data(),
                                                                    barvilo::core::INPUT_COUNT);
    const int number =
        shell::pure::number_text::to_int((*texts)[barvilo::core::REPORT_CASE_TEXT].c_str());
    if (number < 1 || number > 4) {
        __builtin_trap();
    }
    const int buckling_case = barvilo::core::BUCKLING_CASE_1 + number - 1;
    const barvilo::core::BucklingResults r =
        barvilo::core::check_buckling(barvilo::core::member_from_inputs(input), buckling_case);
    const char* verdict = barvilo::core::verdict_text(r.limit_slenderness, r.slenderness);
    const std::string report = fuzz::report_text([&](std::FILE* f) {
        barvilo::core::write_report(f, input, buckling_case, r.in_display_order(), verdict);
    });
    const auto again = barvilo::core::read_report(report);
    if (!again || fuzz::values_of(*again, barvilo::core::INPUT_COUNT) != values ||
        (*again)[barvilo::core::REPORT_CASE_TEXT] != (*texts)[barvilo::core::REPORT_CASE_TEXT]) {
        __builtin_trap();
    }
    return 0;
}
