// Hands a computed drawing to GDK: 1-pixel lines at whole pixels, texts in a Pango font. The
// shell remembers per area the plot it shows, so that its picture can be saved or copied,
// and draws that picture with the same GDK calls onto an off-screen pixmap.
#include "shell/gtk/drawing.h"

namespace shell {

namespace {

constexpr const char* SHOWN_PLOT_KEY = "shell-shown-plot";

void delete_shown_plot(gpointer plot) { delete static_cast<ShownPlot*>(plot); }

// The plot's own size: the size the program asked for the area, else the area's allocation.
void plot_size(GtkWidget* area, int& width, int& height) {
    gtk_widget_get_size_request(area, &width, &height);
    if (width <= 0) {
        width = area->allocation.width;
    }
    if (height <= 0) {
        height = area->allocation.height;
    }
}

void remember_plot(GtkWidget* area, const pure::plot::Drawing& drawing, const char* font) {
    ShownPlot* shown = new ShownPlot{drawing, font, 0, 0};
    plot_size(area, shown->width, shown->height);
    g_object_set_data_full(G_OBJECT(area), SHOWN_PLOT_KEY, shown, delete_shown_plot);
}

void forget_plot(GtkWidget* area) { g_object_set_data(G_OBJECT(area), SHOWN_PLOT_KEY, nullptr); }

// Draws the lines with line_gc and the texts with a new graphics context of the target in the
// font: the screen and the pictures go through here alike.
void paint(GdkDrawable* target, GdkGC* line_gc, const pure::plot::Drawing& drawing,
           const char* font) {
    GdkGC* text_gc = nullptr;
    PangoFontDescription* font_description = nullptr;
    PangoContext* context = nullptr;
    for (const pure::plot::Item& item : drawing.items) {
        if (const pure::plot::Line* line = std::get_if<pure::plot::Line>(&item)) {
            gdk_draw_line(target, line_gc, line->x1, line->y1, line->x2, line->y2);
            continue;
        }
        const pure::plot::Text& text = std::get<pure::plot::Text>(item);
        if (text_gc == nullptr) {
            text_gc = gdk_gc_new(target);
            font_description = pango_font_description_from_string(font);
            context = gdk_pango_context_get();
        }
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, font_description);
        pango_layout_set_text(layout, text.text.c_str(), -1);
        gdk_draw_layout(target, text_gc, text.x, text.y, layout);
        g_object_unref(layout);
    }
    if (text_gc != nullptr) {
        g_object_unref(context);
        pango_font_description_free(font_description);
        g_object_unref(text_gc);
    }
}

} // namespace

void clear_area(GtkWidget* area) {
    // Without a plot the area shows its background only. Left alone, the programs' reset at
    // start-up does not make cairo's first connection to the X server (six round trips)
    // before the window is mapped.
    const bool shown = shown_plot(area) != nullptr;
    forget_plot(area);
    if (shown && area->window != nullptr) {
        gdk_window_clear(area->window);
    }
}

void draw_plot(GtkWidget* area, const pure::plot::Drawing& drawing, const char* font) {
    GdkWindow* window = area->window;
    if (window == nullptr) {
        return;
    }
    paint(window, area->style->black_gc, drawing, font);
    remember_plot(area, drawing, font);
}

void draw_plot_on_expose(GtkWidget* area, const pure::plot::Drawing* drawing, const char* font) {
    const ShownPlot* shown = shown_plot(area);
    const bool same =
        shown != nullptr && drawing != nullptr && shown->drawing == *drawing && shown->font == font;
    if (!same && (shown != nullptr || drawing != nullptr) && area->window != nullptr) {
        gdk_window_invalidate_rect(area->window, nullptr, FALSE);
    }
    if (drawing == nullptr) {
        forget_plot(area);
        return;
    }
    draw_plot(area, *drawing, font);
}

const ShownPlot* shown_plot(GtkWidget* area) {
    return static_cast<const ShownPlot*>(g_object_get_data(G_OBJECT(area), SHOWN_PLOT_KEY));
}

GdkPixbuf* plot_pixbuf(GtkWidget* area, const ShownPlot& plot) {
    if (area->window == nullptr || plot.width <= 0 || plot.height <= 0) {
        return nullptr;
    }
    // Of the area's depth and colours, so that the X server draws the lines and the glyphs
    // into it exactly as into the area's window.
    GdkPixmap* pixmap = gdk_pixmap_new(area->window, plot.width, plot.height, -1);
    gdk_draw_rectangle(pixmap, area->style->white_gc, TRUE, 0, 0, plot.width, plot.height);
    paint(pixmap, area->style->black_gc, plot.drawing, plot.font.c_str());
    GdkPixbuf* pixels =
        gdk_pixbuf_get_from_drawable(nullptr, pixmap, nullptr, 0, 0, 0, 0, plot.width, plot.height);
    g_object_unref(pixmap);
    return pixels;
}

} // namespace shell
