// Pictures of plots: the picture menu of a drawing area, the picture files and the
// clipboard.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "shell/gtk/drawing.h"
#include "shell/pure/picture_name.h"

namespace shell {

// The picture of a plot as the bytes of a file: the PNG of plot_pixbuf, or the SVG of
// pictures::plot_svg with the screen's text resolution. Empty when it cannot be made.
std::string plot_picture(GtkWidget* area, const ShownPlot& plot, pure::PictureFormat format);

// Gives a drawing area the picture menu: a right click or the menu key (Shift+F10, Menu)
// opens "Bild speichern..." and "Bild kopieren", which can be used while the area shows a
// plot (shown_plot). The area takes the keyboard focus, also by a left click (without drawing
// any sign of it). Called by create_main_window for the settings' picture_area.
void add_picture_menu(GtkWidget* area);

// The picture menu of an area; null when it has none.
GtkWidget* picture_menu(GtkWidget* area);

// "Bild speichern...": the chooser with the filters "PNG-Bild (*.png)" and "SVG-Grafik
// (*.svg)", the name with its extension (pure::picture_file), the overwrite question or the refusal
// of a name that is no regular file, and the picture written with files::write_file_safely. Returns
// 0 when it is written (and added to the recently used files), -1 otherwise (no plot,
// cancelled, declined, refused, failed).
int save_picture(GtkWidget* area);

// "Bild kopieren": the plot's picture on the clipboard (CLIPBOARD), offered as PNG and the
// other image types GTK converts to. Returns 0, or -1 when the area shows no plot.
int copy_picture(GtkWidget* area);

} // namespace shell
