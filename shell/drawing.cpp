// Hands a computed drawing to GDK: 1-pixel lines at whole pixels, texts in a Pango font.
#include "shell/calculator_shell.h"

namespace shell {

// Before the area is realised its window is null, so there is nothing to clear.
void clear_area(GtkWidget* area) {
    if (area->window != nullptr) {
        gdk_window_clear(area->window);
    }
}

// An area that is not realised yet returns at once, and nothing is drawn.
void draw_plot(GtkWidget* area, const plot::Drawing& drawing, const char* font) {
    GdkWindow* window = area->window;
    if (window == nullptr) {
        return;
    }
    GdkGC* line_gc = area->style->black_gc;
    GdkGC* text_gc = nullptr;
    PangoFontDescription* font_description = nullptr;
    PangoContext* context = nullptr;
    // Items are drawn in list order, so later items paint over earlier ones.
    for (const plot::Item& item : drawing.items) {
        if (const plot::Line* line = std::get_if<plot::Line>(&item)) {
            gdk_draw_line(window, line_gc, line->x1, line->y1, line->x2, line->y2);
            continue;
        }
        const plot::Text& text = std::get<plot::Text>(item);
        // The text context, font and Pango context are made on the first text only. A drawing with
        // only lines allocates none of them.
        if (text_gc == nullptr) {
            text_gc = gdk_gc_new(window);
            font_description = pango_font_description_from_string(font);
            context = gdk_pango_context_get();
        }
        // Each text gets its own layout, which is released right after it is drawn.
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, font_description);
        pango_layout_set_text(layout, text.text.c_str(), -1);
        gdk_draw_layout(window, text_gc, text.x, text.y, layout);
        g_object_unref(layout);
    }
    // All three objects were created together, so this one check decides whether all of them are
    // freed.
    if (text_gc != nullptr) {
        g_object_unref(context);
        pango_font_description_free(font_description);
        g_object_unref(text_gc);
    }
}

} // namespace shell
