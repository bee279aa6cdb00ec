// The spring of a report computed anew, on the same path as the form's calculation.
#include "quendra/core/recompute.h"

#include "quendra/core/report.h"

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

} // namespace quendra::core
