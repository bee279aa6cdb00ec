// The spring of a report computed anew, on the same path as the form's calculation.
#include "quendra/core/recompute.h"

#include "quendra/core/report.h"
#include "quendra/core/sheet.h"

namespace quendra::core {

namespace inputs = shell::pure::inputs;

inputs::Recomputed recompute_report(std::span<const std::string> texts) {
    double input_value[INPUT_COUNT] = {};
    inputs::Recomputed result;
    if (!inputs::checked_values(INPUT_NAMES, texts.first(INPUT_COUNT), input_value,
                                result.refusal)) {
        return result;
    }
    const SpringCalculation calculation = calculate_spring(spring_from_inputs(input_value));
    result.report = inputs::written(
        [&](std::FILE* file) { write_report(file, input_value, calculation.result_value); });
    return result;
}

std::string range_option_refusal(const std::string& text) {
    std::string refusal;
    read_range(text, refusal);
    return refusal;
}

shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string& range_text) {
    shell::pure::sheet::Recomputed result;
    std::pair<double, double> range{DEFAULT_RANGE_FROM, DEFAULT_RANGE_TO};
    if (!range_text.empty()) {
        const std::optional<std::pair<double, double>> read =
            read_range(range_text, result.refusal);
        if (!read) {
            result.option_refused = true;
            return result;
        }
        range = *read;
    }
    const inputs::Recomputed report = recompute_report(texts);
    if (!report.refusal.empty()) {
        result.refusal = report.refusal;
        return result;
    }
    // The report has read the texts already; they pass the number check.
    double input_value[INPUT_COUNT] = {};
    std::string unused;
    inputs::checked_values(INPUT_NAMES, texts.first(INPUT_COUNT), input_value, unused);
    const Spring spring = spring_from_inputs(input_value);
    result.content =
        sheet_content(report.report, spring, calculate_spring(spring), range.first, range.second);
    return result;
}

} // namespace quendra::core
