// quendra's core without GTK: the calculation of one spring, the geometry of the
// characteristic and the report, for the form's example spring.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "quendra/core/characteristic_curve.h"
#include "quendra/core/disc_spring.h"
#include "quendra/core/report.h"

namespace {

// The form's example: De, E, Di, nu, t, h0, s.
const double INPUT[quendra::core::INPUT_COUNT] = {100, 206000, 50, 0.3, 1, 1, 1};

quendra::core::SpringCalculation example() {
    return quendra::core::calculate_spring(quendra::core::spring_from_inputs(INPUT));
}

void spring(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(example());
    }
}
BENCHMARK(spring);

// Grid and curve over the form's range 0 to 1 mm on the program's area of 800 x 300 pixels.
void curve(benchmark::State& state) {
    const quendra::core::CurveSpring spring =
        quendra::core::curve_spring(quendra::core::spring_from_inputs(INPUT), example());
    const quendra::core::PlotGeometry geometry{800, 300, 2};
    for (auto _ : state) {
        const shell::pure::plot::Drawing drawing =
            quendra::core::characteristic_curve(spring, 0.0, 1.0, geometry);
        benchmark::DoNotOptimize(drawing.items.data());
    }
}
BENCHMARK(curve);

// The report into a stream in memory, rewound for every copy.
void report(benchmark::State& state) {
    const quendra::core::SpringCalculation c = example();
    static char buffer[1 << 16];
    std::FILE* file = fmemopen(buffer, sizeof buffer, "w");
    for (auto _ : state) {
        std::rewind(file);
        quendra::core::write_report(file, INPUT, c.result_value);
        std::fflush(file);
    }
    state.counters["bytes"] = static_cast<double>(std::ftell(file));
    std::fclose(file);
}
BENCHMARK(report);

} // namespace

BENCHMARK_MAIN();
