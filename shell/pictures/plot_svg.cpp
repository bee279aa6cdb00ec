// The SVG picture of a plot, written by cairo's SVG surface into a string.
#include "shell/pictures/plot_svg.h"
#include "shell/pictures/cairo_stream.h"

#include <cairo-svg.h>
#include <pango/pangocairo.h>

#include <variant>

namespace shell::pictures {

namespace {

void draw_line(cairo_t* cr, const pure::plot::Line& line) {
    if (line.x1 == line.x2 && line.y1 == line.y2) {
        // The screen lights the one pixel. A path of no length is drawn by some renderers and
        // not by others: a stroke across the pixel with flat ends covers just that pixel.
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr, line.x1, line.y1 + 0.5);
        cairo_line_to(cr, line.x1 + 1, line.y1 + 0.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    cairo_move_to(cr, line.x1 + 0.5, line.y1 + 0.5);
    cairo_line_to(cr, line.x2 + 0.5, line.y2 + 0.5);
    cairo_stroke(cr); // one path element per line
}

} // namespace

std::string plot_svg(const pure::plot::Drawing& drawing, int width, int height,
                     const std::string& font, double text_dpi) {
    std::string svg;
    cairo_surface_t* surface =
        cairo_svg_surface_create_for_stream(append_bytes, &svg, width, height);
    // Pixels, not cairo's default points: a browser shows the plot at its size on screen.
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    // Square ends reach half a pixel beyond the end points' centres: a straight line covers
    // its end pixels whole, as the screen's 1-pixel lines do.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);

    PangoContext* context = pango_cairo_create_context(cr);
    pango_cairo_context_set_resolution(context, text_dpi > 0 ? text_dpi : DEFAULT_TEXT_DPI);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    for (const pure::plot::Item& item : drawing.items) {
        if (const pure::plot::Line* line = std::get_if<pure::plot::Line>(&item)) {
            draw_line(cr, *line);
            continue;
        }
        const pure::plot::Text& text = std::get<pure::plot::Text>(item);
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_text(layout, text.text.c_str(), -1);
        cairo_move_to(cr, text.x, text.y);
        pango_cairo_show_layout(cr, layout);
        cairo_new_path(cr); // the text's start point is no part of the next line
        g_object_unref(layout);
    }
    pango_font_description_free(description);
    g_object_unref(context);

    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? svg : std::string();
}

} // namespace shell::pictures
