// Hands a computed drawing to GDK: 1-pixel lines at whole pixels, texts in a Pango font. The
// shell remembers per area the plot it shows, so that its picture can be saved or copied,
// and draws that picture with the same GDK calls onto an off-screen pixmap. Where it is asked
// to, it also follows what the toolkit wipes of the plot, and forgets a plot once nothing of
// it is left on the screen.
#include "shell/gtk/drawing.h"

namespace shell {

namespace {

constexpr const char* SHOWN_PLOT_KEY = "shell-shown-plot";
constexpr const char* WIPES_KEY = "shell-plot-wipes";

void delete_shown_plot(gpointer plot) { delete static_cast<ShownPlot*>(plot); }

// What the toolkit has painted over of an area since its plot was drawn. Every expose paints
// the exposed part with the background before the handlers run; an expose in which nothing
// draws the plot again leaves that part empty on the screen.
struct PlotWipes {
    GdkRegion* wiped = gdk_region_new();
    GdkRegion* exposing = nullptr; // the region of the expose being handled
    bool drawn_while_exposing = false;

    PlotWipes() = default;
    PlotWipes(const PlotWipes&) = delete;
    PlotWipes& operator=(const PlotWipes&) = delete;
    ~PlotWipes() {
        gdk_region_destroy(wiped);
        if (exposing != nullptr) {
            gdk_region_destroy(exposing);
        }
    }

    void forget_wipes() {
        gdk_region_destroy(wiped);
        wiped = gdk_region_new();
    }
};

void delete_wipes(gpointer wipes) { delete static_cast<PlotWipes*>(wipes); }

PlotWipes* plot_wipes(GtkWidget* area) {
    return static_cast<PlotWipes*>(g_object_get_data(G_OBJECT(area), WIPES_KEY));
}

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

void forget_plot(GtkWidget* area) {
    g_object_set_data(G_OBJECT(area), SHOWN_PLOT_KEY, nullptr);
    if (PlotWipes* wipes = plot_wipes(area)) {
        wipes->forget_wipes();
    }
}

// "event" comes before "expose-event" and its handlers, "event-after" after them.
gboolean on_event(GtkWidget* area, GdkEvent* event, gpointer) {
    PlotWipes* wipes = plot_wipes(area);
    if (event->type == GDK_EXPOSE && wipes != nullptr) {
        if (wipes->exposing != nullptr) {
            gdk_region_destroy(wipes->exposing);
        }
        wipes->exposing = event->expose.region != nullptr
                              ? gdk_region_copy(event->expose.region)
                              : gdk_region_rectangle(&event->expose.area);
        wipes->drawn_while_exposing = false;
    }
    return FALSE;
}

// After an expose: its region is wiped when nothing drew the plot in it, and drawn again
// otherwise. A plot wiped over its whole size is shown no more.
void on_event_after(GtkWidget* area, GdkEvent* event, gpointer) {
    PlotWipes* wipes = plot_wipes(area);
    if (event->type != GDK_EXPOSE || wipes == nullptr || wipes->exposing == nullptr) {
        return;
    }
    if (wipes->drawn_while_exposing) {
        gdk_region_subtract(wipes->wiped, wipes->exposing);
    } else {
        gdk_region_union(wipes->wiped, wipes->exposing);
    }
    gdk_region_destroy(wipes->exposing);
    wipes->exposing = nullptr;
    const ShownPlot* plot = shown_plot(area);
    if (plot == nullptr) {
        return;
    }
    const GdkRectangle whole = {0, 0, plot->width, plot->height};
    if (gdk_region_rect_in(wipes->wiped, &whole) == GDK_OVERLAP_RECTANGLE_IN) {
        forget_plot(area);
    }
}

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
    if (PlotWipes* wipes = plot_wipes(area)) {
        // Drawn in an expose, the plot is whole again where the expose paints; drawn
        // otherwise, it is whole again everywhere.
        if (wipes->exposing != nullptr) {
            wipes->drawn_while_exposing = true;
        } else {
            wipes->forget_wipes();
        }
    }
}

void follow_plot_wipes(GtkWidget* area) {
    if (plot_wipes(area) != nullptr) {
        return;
    }
    g_object_set_data_full(G_OBJECT(area), WIPES_KEY, new PlotWipes, delete_wipes);
    g_signal_connect(area, "event", G_CALLBACK(on_event), nullptr);
    g_signal_connect(area, "event-after", G_CALLBACK(on_event_after), nullptr);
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
