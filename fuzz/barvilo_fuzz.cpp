// barvilo from the raw field texts: the seven member data and a case, through the check,
// the result texts, the verdict and the report.
#include <cstdint>

#include "barvilo/core/buckling.h"
#include "barvilo/core/report.h"
#include "fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int buckling_case = barvilo::core::BUCKLING_CASE_1 + data[0] % 4;
    const std::vector<std::string> fields = fuzz::split_fields(data + 1, size - 1, 7);
    double input[barvilo::core::INPUT_COUNT] = {};
    if (!fuzz::read_fields(fields, 0, barvilo::core::INPUT_COUNT, input)) {
        return 0;
    }
    const barvilo::core::BucklingResults r =
        barvilo::core::check_buckling(barvilo::core::member_from_inputs(input), buckling_case);
    const auto results = r.in_display_order();
    for (double value : results) {
        barvilo::core::result_text(value);
    }
    const char* verdict = barvilo::core::verdict_text(r.limit_slenderness, r.slenderness);
    fuzz::report_size([&](std::FILE* f) {
        barvilo::core::write_report(f, input, buckling_case, results, verdict);
    });
    return 0;
}
