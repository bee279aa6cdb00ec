// quendra from the raw field texts: the seven spring data and the range s1, s2, through the
// calculation, the result texts, the characteristic and the report.
#include <cstdint>

#include "fields.h"
#include "quendra/core/characteristic_curve.h"
#include "quendra/core/disc_spring.h"
#include "quendra/core/report.h"

namespace plot = shell::pure::plot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> fields = fuzz::split_fields(data, size, 9);
    double input[7] = {};
    if (!fuzz::read_fields(fields, 0, 7, input)) {
        return 0;
    }
    const quendra::core::Spring spring = quendra::core::spring_from_inputs(input);
    const quendra::core::SpringCalculation c = quendra::core::calculate_spring(spring);
    for (double value : c.result_value) {
        quendra::core::result_text(value);
    }
    double range[2] = {};
    if (fuzz::read_fields(fields, 7, 2, range) && range[0] < range[1]) {
        const plot::Drawing drawing = quendra::core::characteristic_curve(
            quendra::core::curve_spring(spring, c), range[0], range[1], {800, 300, 2});
        // Every line handed to GDK lies within the X protocol's coordinate range.
        for (const plot::Line& l : drawing.lines()) {
            for (int v : {l.x1, l.y1, l.x2, l.y2}) {
                if (v < -32768 || v > 32767) {
                    __builtin_trap();
                }
            }
        }
    }
    fuzz::report_size([&](std::FILE* f) { quendra::core::write_report(f, input, c.result_value); });
    return 0;
}
