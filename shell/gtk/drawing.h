// Plots on the screen: a computed drawing handed to GDK, and the plot each area shows.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "shell/pure/plot_drawing.h"

namespace shell {

// Draws the lines of a drawing with the black graphics context of the area's style and its
// texts with a new graphics context in the given font, on the area's window.
void draw_plot(GtkWidget* area, const pure::plot::Drawing& drawing, const char* font);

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

// The plot the area shows; null when it shows none. In an area whose wipes are followed
// (follow_plot_wipes), a repaint by the toolkit that draws nothing takes the plot back only
// once it has wiped the plot over its whole size: in quendra, which draws only on its
// button, a dialog or the menu over the area wipes part of the characteristic, yet it stays
// the program's current one, and its picture is the whole characteristic as drawn; a larger
// window, which repaints the whole area, leaves no characteristic on the screen.
const ShownPlot* shown_plot(GtkWidget* area);

// Makes the area forget its plot once exposes that draw nothing (the toolkit paints the
// background over what it exposes) have wiped the plot over its whole size. add_picture_menu
// does it for the areas with a picture menu.
void follow_plot_wipes(GtkWidget* area);

// The plot drawn by the same GDK calls as on the screen, onto a white off-screen pixmap of
// the plot's size, and read back: the pixels of the screen, white where the screen shows the
// background. Null when the area is not realised. The caller owns the pixbuf.
GdkPixbuf* plot_pixbuf(GtkWidget* area, const ShownPlot& plot);

} // namespace shell
