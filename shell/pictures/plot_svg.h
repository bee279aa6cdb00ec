// A plot as an SVG picture, drawn with cairo onto its SVG surface: black on white, at the
// plot's own size in pixels. Without GTK and without a display.
#pragma once

#include <string>

#include "shell/pure/plot_drawing.h"

namespace shell::pictures {

// The resolution a font size in points is turned into pixels with when the screen sets none.
inline constexpr double DEFAULT_TEXT_DPI = 96.0;

// The drawing as an SVG document of width x height pixels ("px", with a viewBox of the same
// size) on a white background. Every line is one path element of its own, 1 pixel wide,
// through the centres of its end pixels (x + 0.5, y + 0.5) with square ends, so that a
// straight line covers exactly the pixels the screen lights for it (a line of one pixel is a
// stroke across that pixel with flat ends). Every text is laid out in
// the given Pango font (e.g. "Arial 12") at text_dpi, its top-left corner at the text's
// position as on the screen, and written as glyph outlines: the picture looks the same on a
// machine without that font. Empty when cairo fails.
std::string plot_svg(const pure::plot::Drawing& drawing, int width, int height,
                     const std::string& font, double text_dpi = DEFAULT_TEXT_DPI);

} // namespace shell::pictures
