// Plots on the screen: a computed drawing handed to GDK, and the plot each area shows.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "shell/pure/plot_drawing.h"

namespace shell {

// Draws the lines of a drawing with the black graphics context of the area's style and its
// texts with a new graphics context in the given font, on the area's window.
void draw_plot(GtkWidget* area, const pure::plot::Drawing& drawing, const char* font);

// Draws the drawing in an expose of the area, or no plot when the drawing is null. GTK clips
// what an expose draws to the exposed part: when the drawing is not the plot the area shows,
// the whole area is exposed again, so that the screen never shows parts of two plots (or a
// part of one) and the area's plot is the one on the screen. For a program that draws its
// plot on every expose, from its inputs.
void draw_plot_on_expose(GtkWidget* area, const pure::plot::Drawing* drawing, const char* font);

// Forgets the area's plot and clears its window to its background; an area that shows no
// plot, or is not realised yet, is left as it is.
void clear_area(GtkWidget* area);

// A plot as its area shows it: the drawing last drawn on the area with draw_plot (until
// clear_area), its font, and the plot's own size, the size the program asked for the area
// (the window may give the area more).
struct ShownPlot {
    pure::plot::Drawing drawing;
    std::string font;
    int width = 0;
    int height = 0;
};

// The plot the area shows: the drawing last drawn on it (draw_plot, draw_plot_on_expose)
// until the program clears it (clear_area, draw_plot_on_expose with none); null when there
// is none. A repaint by the toolkit leaves it the area's plot: a program that draws on every
// expose draws it again, one that draws only on its button (quendra) keeps it as its current
// plot, whose picture is still the whole plot as drawn.
const ShownPlot* shown_plot(GtkWidget* area);

// The plot drawn by the same GDK calls as on the screen, onto a white off-screen pixmap of
// the plot's size, and read back: the pixels of the screen, white where the screen shows the
// background. Null when the area is not realised. The caller owns the pixbuf.
GdkPixbuf* plot_pixbuf(GtkWidget* area, const ShownPlot& plot);

} // namespace shell
