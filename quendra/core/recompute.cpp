// The spring of a report computed anew, on the same path as the form's calculation.
#include "quendra/core/recompute.h"

#include "quendra/core/report.h"
#include "quendra/core/sheet.h"

namespace quendra::core {

namespace inputs = shell::pure::inputs;

namespace {

// A spring read from its texts and computed, or the refusal.
struct Calculated {
    // The converted inputs, left at zero when the number check refuses a text.
    double input_value[INPUT_COUNT] = {};
    Spring spring{};
    SpringCalculation calculation{};
    // Empty exactly when the texts were accepted and the spring was computed.
    std::string refusal;

    // The report only means something when refusal is empty; otherwise it prints the zero inputs
    // and results.
    std::string report() const {
        return inputs::written(
            [&](std::FILE* file) { write_report(file, input_value, calculation.result_value); });
    }
};

// texts must hold at least INPUT_COUNT entries, as span::first requires; texts beyond them are not
// read.
Calculated calculated(std::span<const std::string> texts) {
    Calculated spring;
    // The spring is computed only when checked_values accepts every text; otherwise refusal names
    // the input.
    if (inputs::checked_values(INPUT_NAMES, texts.first(INPUT_COUNT), spring.input_value,
                               spring.refusal)) {
        spring.spring = spring_from_inputs(spring.input_value);
        spring.calculation = calculate_spring(spring.spring);
    }
    return spring;
}

} // namespace

inputs::Recomputed recompute_report(std::span<const std::string> texts) {
    return inputs::recomputed(calculated(texts));
}

// The parsed range is dropped; only the refusal, empty on success, is returned.
std::string range_option_refusal(const std::string& text) {
    std::string refusal;
    read_range(text, refusal);
    return refusal;
}

shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string& range_text) {
    shell::pure::sheet::Recomputed result;
    // Without a range text, the sheet uses the range the form starts with.
    std::pair<double, double> range{DEFAULT_RANGE_FROM, DEFAULT_RANGE_TO};
    // The range is checked before the inputs, so a bad range is reported as the option's refusal
    // even when an input is refused too.
    if (!range_text.empty()) {
        const std::optional<std::pair<double, double>> read =
            read_range(range_text, result.refusal);
        if (!read) {
            result.option_refused = true;
            return result;
        }
        range = *read;
    }
    const Calculated spring = calculated(texts);
    if (!spring.refusal.empty()) {
        result.refusal = spring.refusal;
        return result;
    }
    result.content = sheet_content(spring.report(), spring.spring, spring.calculation, range.first,
                                   range.second);
    return result;
}

} // namespace quendra::core
