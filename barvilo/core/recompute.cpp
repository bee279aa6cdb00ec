// The member of a report checked anew, on the same path as the form's calculation.
#include "barvilo/core/recompute.h"

#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

namespace barvilo::core {

namespace inputs = shell::pure::inputs;

inputs::Recomputed recompute_report(std::span<const std::string> texts) {
    double input_value[INPUT_COUNT] = {};
    inputs::Recomputed result;
    if (!inputs::checked_values(INPUT_NAMES, texts.first(INPUT_COUNT), input_value,
                                result.refusal)) {
        return result;
    }
    // The case is one of the four buttons of the form.
    const std::string& number = texts[REPORT_CASE_TEXT];
    if (number.size() != 1 || number[0] < '1' || number[0] > '4') {
        result.refusal = shell::pure::number_text::format(
            _("Eingabe Knickfall = \"%s\": nur 1 bis 4 erlaubt"), number.c_str());
        return result;
    }
    const int buckling_case = BUCKLING_CASE_1 + (number[0] - '1');
    const BucklingResults results = check_buckling(member_from_inputs(input_value), buckling_case);
    const char* verdict = verdict_text(results.limit_slenderness, results.slenderness);
    result.report = inputs::written([&](std::FILE* file) {
        write_report(file, input_value, buckling_case, results.in_display_order(), verdict);
    });
    return result;
}

} // namespace barvilo::core
