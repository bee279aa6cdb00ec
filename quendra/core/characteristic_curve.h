// The geometry of the spring characteristic (force over deflection) in the drawing area:
// a 10 x 10 grid and the curve through 31 samples of the force, as whole pixels.
// Pure C++ without GTK; the form hands the result to GDK.
#pragma once

#include <array>

#include "quendra/core/disc_spring.h"
#include "shell/pure/plot_drawing.h"

namespace quendra::core {

// The size of the drawing and the margin of the curve inside it, in pixels.
struct PlotGeometry {
    int width;
    int height;
    int margin;
};

inline constexpr int CURVE_SEGMENTS = 30;

// The samples of the characteristic: CURVE_SEGMENTS + 1 deflections evenly from s_start to
// s_end and the spring force at each, the numbers the drawing and the sheet both show.
struct CurvePoints {
    std::array<double, CURVE_SEGMENTS + 1> deflection;
    std::array<double, CURVE_SEGMENTS + 1> force;
};
CurvePoints characteristic_points(const CurveSpring& spring, double s_start, double s_end);

// The grid, then the curve from s_start to s_end (the caller has checked s_start < s_end).
// The deflection range fills the width between the margins, the sampled forces fill the
// height, the largest force at the top. A curve that cannot be scaled (forces all equal or
// not all finite, or a scale that is not finite) is left out: only the grid is drawn.
shell::pure::plot::Drawing characteristic_curve(const CurveSpring& spring, double s_start,
                                                double s_end, const PlotGeometry& geometry);

} // namespace quendra::core
