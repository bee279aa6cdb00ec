// The picture menu of a plot: a right click or the menu key on the drawing area opens "Bild
// speichern..." and "Bild kopieren", which save the plot as a PNG or SVG file through the
// save flow, or put its picture on the clipboard. The programs only name their area; the
// picture is made from the plot the shell remembers for it (shown_plot).
#include "shell/gtk/picture_menu.h"
#include "shell/gtk/recent_files.h"
#include "shell/gtk/save_flow.h"

#include "shell/pictures/plot_svg.h"
#include "shell/pure/translation.h"

namespace shell {

namespace {

constexpr const char* MENU_KEY = "shell-picture-menu";

const SavedFileTexts PICTURE_TEXTS = {
    .chooser_title = N_("Bild speichern"),
    .file_label = N_("Die Bilddatei"),
    .overwrite_question =
        N_("Es ist schon eine Bilddatei vorhanden!\nSoll diese ueberschrieben werden?"),
};

// In the order of pure::PictureFormat. The patterns take the extension in any case, as the name
// does when it picks the format.
const ChooserFilter PICTURE_FILTERS[] = {
    {N_("PNG-Bild (*.png)"), "*.[pP][nN][gG]"},
    {N_("SVG-Grafik (*.svg)"), "*.[sS][vV][gG]"},
};

std::string png_bytes(GdkPixbuf* pixels) {
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    std::string bytes;
    if (gdk_pixbuf_save_to_buffer(pixels, &buffer, &size, "png", &error, nullptr)) {
        bytes.assign(buffer, size);
        g_free(buffer);
    } else {
        g_clear_error(&error);
    }
    return bytes;
}

// The resolution the screen lays out texts at (from GTK's settings; below 0 when it sets
// none, which pictures::plot_svg takes as the usual 96 dpi).
double screen_text_dpi(GtkWidget* area) {
    return gdk_screen_get_resolution(gtk_widget_get_screen(area));
}

void on_save_activate(GtkMenuItem*, gpointer area) { save_picture(GTK_WIDGET(area)); }

void on_copy_activate(GtkMenuItem*, gpointer area) { copy_picture(GTK_WIDGET(area)); }

// The items can be used only while the area shows a plot.
void pop_up(GtkWidget* area, guint button, guint32 time, GtkMenuPositionFunc place) {
    GtkWidget* menu = picture_menu(area);
    const bool shown = shown_plot(area) != nullptr;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* item = items; item != nullptr; item = item->next) {
        gtk_widget_set_sensitive(GTK_WIDGET(item->data), shown);
    }
    g_list_free(items);
    gtk_menu_popup(GTK_MENU(menu), nullptr, nullptr, place, area, button, time);
}

// A left click gives the area the focus, for the menu key; a right click opens the menu.
gboolean on_button_press(GtkWidget* area, GdkEventButton* event, gpointer) {
    if (event->type == GDK_BUTTON_PRESS && event->button == 1) {
        gtk_widget_grab_focus(area);
        return FALSE;
    }
    if (event->type != GDK_BUTTON_PRESS || event->button != 3) {
        return FALSE;
    }
    pop_up(area, event->button, event->time, nullptr); // at the pointer
    return TRUE;
}

// The menu key opens the menu at the area's top-left corner, moved onto the screen if need
// be, with its first usable item selected for the arrow keys.
void place_at_area(GtkMenu*, gint* x, gint* y, gboolean* push_in, gpointer area) {
    gdk_window_get_origin(GTK_WIDGET(area)->window, x, y);
    *push_in = TRUE;
}

gboolean on_popup_menu(GtkWidget* area, gpointer) {
    pop_up(area, 0, gtk_get_current_event_time(), place_at_area);
    gtk_menu_shell_select_first(GTK_MENU_SHELL(picture_menu(area)), FALSE);
    return TRUE;
}

// GTK redraws a widget when it gains or loses the focus, to draw or wipe a sign of it. The
// area draws none, and quendra's characteristic would be wiped by the redraw: stopped here.
gboolean on_focus_change(GtkWidget*, GdkEventFocus*, gpointer) { return TRUE; }

} // namespace

GtkWidget* picture_menu(GtkWidget* area) {
    return static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(area), MENU_KEY));
}

void add_picture_menu(GtkWidget* area) {
    GtkWidget* menu = gtk_menu_new();
    GtkWidget* save_item = gtk_menu_item_new_with_label(_("Bild speichern..."));
    GtkWidget* copy_item = gtk_menu_item_new_with_label(_("Bild kopieren"));
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), save_item);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), copy_item);
    g_signal_connect(save_item, "activate", G_CALLBACK(on_save_activate), area);
    g_signal_connect(copy_item, "activate", G_CALLBACK(on_copy_activate), area);
    gtk_widget_show_all(menu);
    gtk_menu_attach_to_widget(GTK_MENU(menu), area, nullptr);
    g_object_set_data(G_OBJECT(area), MENU_KEY, menu);
    // The menu goes with its area.
    g_signal_connect_swapped(area, "destroy", G_CALLBACK(gtk_widget_destroy), menu);

    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
    gtk_widget_set_can_focus(area, TRUE);
    g_signal_connect(area, "button-press-event", G_CALLBACK(on_button_press), nullptr);
    g_signal_connect(area, "popup-menu", G_CALLBACK(on_popup_menu), nullptr);
    g_signal_connect(area, "focus-in-event", G_CALLBACK(on_focus_change), nullptr);
    g_signal_connect(area, "focus-out-event", G_CALLBACK(on_focus_change), nullptr);
}

std::string plot_picture(GtkWidget* area, const ShownPlot& plot, pure::PictureFormat format) {
    if (format == pure::PictureFormat::svg) {
        return pictures::plot_svg(plot.drawing, plot.width, plot.height, plot.font,
                                  screen_text_dpi(area));
    }
    GdkPixbuf* pixels = plot_pixbuf(area, plot);
    if (pixels == nullptr) {
        return {};
    }
    std::string bytes = png_bytes(pixels);
    g_object_unref(pixels);
    return bytes;
}

int save_picture(GtkWidget* area) {
    if (shown_plot(area) == nullptr) {
        return -1;
    }
    // The plot as it is now: nothing may change it while the chooser is open, but the picture
    // is what the user saw when choosing the item.
    const ShownPlot plot = *shown_plot(area);
    const std::optional<ChosenName> chosen =
        choose_file_to_save(PICTURE_TEXTS.chooser_title, PICTURE_FILTERS);
    if (!chosen) {
        return -1;
    }
    const pure::PictureFile file = pure::picture_file(
        chosen->path, chosen->filter == 1 ? pure::PictureFormat::svg : pure::PictureFormat::png);
    if (confirm_overwrite(file.path, PICTURE_TEXTS) != 0) {
        return -1;
    }
    const std::string bytes = plot_picture(area, plot, file.format);
    if (bytes.empty()) {
        // Nothing to write: the file is left as it is, and the user learns it was not saved.
        return check_written({.failed = files::FileStep::write,
                              .existed = files::file_kind(file.path) == files::FileKind::regular},
                             file.path, PICTURE_TEXTS);
    }
    if (check_written(files::write_file_safely(file.path, bytes, results_file_calls), file.path,
                      PICTURE_TEXTS) != 0) {
        return -1;
    }
    add_recent_file(file.path,
                    file.format == pure::PictureFormat::svg ? "image/svg+xml" : "image/png");
    return 0;
}

int copy_picture(GtkWidget* area) {
    const ShownPlot* plot = shown_plot(area);
    GdkPixbuf* pixels = plot != nullptr ? plot_pixbuf(area, *plot) : nullptr;
    if (pixels == nullptr) {
        return -1;
    }
    GtkClipboard* clipboard = gtk_widget_get_clipboard(area, GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_image(clipboard, pixels);
    // A clipboard manager may keep the picture after the program ends.
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    g_object_unref(pixels);
    return 0;
}

} // namespace shell
