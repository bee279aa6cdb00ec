// The geometry of the mode-shape plot: the zero line, one vertical line and number per mass,
// the frequency label and the mode shape as a polyline, in pixels of the drawing area.
#pragma once

#include <vector>

#include "shell/pure/plot_drawing.h"
#include "wolpex/core/chain.h"

namespace wolpex::core {

struct PlotSize {
    int width = 1200;
    int height = 300;
    int margin = 2;
};

struct ModePlot {
    shell::pure::plot::Drawing drawing;
    std::vector<double> mode_amplitude; // 1..n: the physical amplitude of each mass
    double mode_norm = 0.0;             // Euclidean length of the amplitudes
    double grid_step = 0.0;             // horizontal distance between two masses (0 for one mass)
};

// The drawing of mode selected_mode of a completed analysis, labelled with its frequency in
// Hz, with the amplitudes it draws. A mode outside 1..work.n has no drawing: the result is
// empty.
ModePlot mode_plot(const WorkSet& work, int selected_mode, double frequency, const PlotSize& size);

} // namespace wolpex::core
