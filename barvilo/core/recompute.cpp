// The member of a report checked anew, on the same path as the form's calculation.
#include "barvilo/core/recompute.h"

#include "barvilo/core/sheet.h"
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

namespace barvilo::core {

namespace inputs = shell::pure::inputs;

namespace {

// A member read from its texts and checked, or the refusal.
struct Checked {
    double input_value[INPUT_COUNT] = {};
    int buckling_case = 0;
    BucklingResults results{};
    std::string refusal;

    std::string report() const {
        const char* verdict = verdict_text(results.limit_slenderness, results.slenderness);
        return inputs::written([&](std::FILE* file) {
            write_report(file, input_value, buckling_case, results.in_display_order(), verdict);
        });
    }
};

Checked checked(std::span<const std::string> texts) {
    Checked member;
    if (!inputs::checked_values(INPUT_NAMES, texts.first(INPUT_COUNT), member.input_value,
                                member.refusal)) {
        return member;
    }
    // The case is one of the four buttons of the form.
    const std::optional<int> buckling_case = case_from_number(texts[REPORT_CASE_TEXT]);
    if (!buckling_case) {
        member.refusal = shell::pure::number_text::format(
            _("Eingabe Knickfall = \"%s\": nur 1 bis 4 erlaubt"), texts[REPORT_CASE_TEXT].c_str());
        return member;
    }
    member.buckling_case = *buckling_case;
    member.results = check_buckling(member_from_inputs(member.input_value), member.buckling_case);
    return member;
}

} // namespace

inputs::Recomputed recompute_report(std::span<const std::string> texts) {
    return inputs::recomputed(checked(texts));
}

shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string&) {
    const Checked member = checked(texts);
    shell::pure::sheet::Recomputed result;
    result.refusal = member.refusal;
    if (result.refusal.empty()) {
        result.content = sheet_content(member.report(), member_from_inputs(member.input_value),
                                       member.buckling_case, member.results);
    }
    return result;
}

} // namespace barvilo::core
