// Reading and rendering SVG pictures in the tests.
#include "svg_reading.h"

#include <cairo.h>
#include <glib.h>

#include <sstream>

#include "test_files.h"

namespace test_svg {

namespace {

// Parser state handed to each callback as user data: the document being filled, and how deep the
// parser is inside a <defs> element, so that definitions are not counted as parts of the picture.
struct Reading {
    SvgDocument* document;
    int defs_depth = 0; // inside <defs> while above 0
};

// Pairs GMarkup's two parallel, null-terminated arrays into a map; a repeated attribute name keeps
// its last value.
std::map<std::string, std::string> attributes_of(const gchar** names, const gchar** values) {
    std::map<std::string, std::string> found;
    for (int i = 0; names[i] != nullptr; ++i) {
        found[names[i]] = values[i];
    }
    return found;
}

// "M x1 y1 L x2 y2" and nothing else: a line.
bool read_line(const std::string& d, PathLine& line) {
    // The text is read as words split by whitespace: "M 1 2 L 3 4" gives a line from (1, 2) to (3,
    // 4), while "M1 2 L 3 4", "M 1,2 L 3 4" or a trailing "Z" give no line, and the path then
    // counts among the other paths.
    std::istringstream in(d);
    std::string move, to, rest;
    if (!(in >> move >> line.x1 >> line.y1 >> to >> line.x2 >> line.y2) || move != "M" ||
        to != "L") {
        return false;
    }
    // Anything left after the second point means more than one segment, so the path is not a plain
    // line.
    return !(in >> rest);
}

void on_start(GMarkupParseContext*, const gchar* element, const gchar** names, const gchar** values,
              gpointer data, GError**) {
    Reading& reading = *static_cast<Reading*>(data);
    SvgDocument& document = *reading.document;
    const std::string name = element;
    const std::map<std::string, std::string> attributes = attributes_of(names, values);
    // Each start tag inside <defs>, and the <defs> itself, raises the depth and is otherwise
    // ignored; on_end lowers it again, so <defs><path/></defs> goes 1, 2, 1, 0 and the path is not
    // counted.
    if (name == "defs" || reading.defs_depth > 0) {
        ++reading.defs_depth;
        return;
    }
    // Any other element is passed over, but its children still reach this callback.
    if (name == "svg") {
        document.root = attributes;
    } else if (name == "rect") {
        document.rects.push_back(attributes);
    } else if (name == "use") {
        ++document.glyphs_used;
    } else if (name == "path") {
        PathLine line{};
        const auto d = attributes.find("d");
        const auto style = attributes.find("style");
        // A path counts as a line only when it has both a d and a style attribute, the style
        // strokes with an rgb colour, and d is exactly one straight segment; every other path
        // outside <defs> is only counted.
        if (d != attributes.end() && style != attributes.end() &&
            style->second.find("stroke:rgb") != std::string::npos && read_line(d->second, line)) {
            line.style = style->second;
            document.lines.push_back(line);
        } else {
            ++document.other_paths;
        }
    }
}

void on_end(GMarkupParseContext*, const gchar*, gpointer data, GError**) {
    Reading& reading = *static_cast<Reading*>(data);
    // End tags outside <defs> change nothing, and the depth never goes below zero.
    if (reading.defs_depth > 0) {
        --reading.defs_depth;
    }
}

} // namespace

SvgDocument read_svg(const std::string& text) {
    SvgDocument document;
    Reading reading{&document};
    const GMarkupParser parser = {on_start, on_end, nullptr, nullptr, nullptr};
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &reading, nullptr);
    GError* error = nullptr;
    // The XML declaration is a processing instruction, which GMarkup passes over.
    if (!g_markup_parse_context_parse(context, text.data(), static_cast<gssize>(text.size()),
                                      &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        // Both the parse and end_parse must succeed, because end_parse is what reports a text cut
        // off before its closing tags; the fallback message covers a failure that sets no GError.
        document.error = error != nullptr ? error->message : "not read";
        g_clear_error(&error);
    }
    g_markup_parse_context_free(context);
    // A well-formed text without an <svg> element also fails, so callers need only look at error.
    if (document.error.empty() && document.root.empty()) {
        document.error = "no <svg> element";
    }
    return document;
}

// Each text is parsed on its own, and a read error in either makes them differ. Lines compare by
// PathLine's ==, which looks only at the coordinates, so lines with different styles count as
// equal; other paths compare by count alone.
bool same_drawing(const std::string& one, const std::string& other) {
    const SvgDocument a = read_svg(one);
    const SvgDocument b = read_svg(other);
    return a.error.empty() && b.error.empty() && a.root == b.root && a.lines == b.lines &&
           a.other_paths == b.other_paths && a.glyphs_used == b.glyphs_used && a.rects == b.rects;
}

Raster read_png(const std::string& path) {
    Raster raster;
    // cairo returns an error surface rather than null for a missing or broken file; it must still
    // be destroyed, and the raster then keeps width and height 0 and no pixels.
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        raster.error = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return raster;
    }
    // Flushing makes any pending drawing reach the surface's memory before that memory is read
    // directly.
    cairo_surface_flush(surface);
    raster.width = cairo_image_surface_get_width(surface);
    raster.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows start at y * stride, since stride may be larger than the bytes of width pixels; the
    // copies are packed, so rgb(x, y) finds a pixel at y * width + x.
    for (int y = 0; y < raster.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        raster.pixels.insert(raster.pixels.end(), row, row + raster.width);
    }
    cairo_surface_destroy(surface);
    return raster;
}

// Only searches PATH, the same search render_svg's spawn makes; the found path itself is not
// needed and is freed at once.
bool renderer_present(std::string& reason) {
    gchar* found = g_find_program_in_path("rsvg-convert");
    g_free(found);
    if (found == nullptr) {
        reason = "rsvg-convert is not installed (Debian's librsvg2-bin)";
    }
    return found != nullptr;
}

Raster render_svg(const std::string& svg, const std::string& name) {
    // Both files stay in the scratch folder under the given name, so a second render with the same
    // name overwrites the first.
    const std::string svg_path = test_files::scratch_path(name + ".svg");
    const std::string png_path = test_files::scratch_path(name + ".gerendert.png");
    test_files::write_file(svg_path, svg);
    const gchar* argv[] = {"rsvg-convert",   "--format=png",   "-o",
                           png_path.c_str(), svg_path.c_str(), nullptr};
    gchar* errors = nullptr;
    gint status = 0;
    GError* error = nullptr;
    Raster raster;
    // Standard output is inherited and only standard error is captured. There are three outcomes:
    // the program could not start, it ran but failed by exit status or signal, or it succeeded and
    // the PNG is read; in the first two, error is set and the raster stays empty.
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                      nullptr, nullptr, &errors, &status, &error)) {
        raster.error = error->message;
        g_clear_error(&error);
    } else if (!g_spawn_check_wait_status(status, nullptr)) {
        raster.error = std::string("rsvg-convert failed: ") + (errors != nullptr ? errors : "");
    } else {
        raster = read_png(png_path);
    }
    g_free(errors);
    return raster;
}

} // namespace test_svg
