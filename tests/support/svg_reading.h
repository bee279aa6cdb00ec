// SVG pictures as the tests look at them: the document read with GLib's XML parser (what an
// SVG viewer needs first: well-formed XML), and the picture rendered by an independent SVG
// renderer, librsvg's rsvg-convert (librsvg2-bin), as a browser or an office suite would.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace test_svg {

// A line of the picture: a stroked path element outside the definitions, from (x1, y1) to
// (x2, y2) as its "M x1 y1 L x2 y2" says.
struct PathLine {
    double x1, y1, x2, y2;
    std::string style;
    bool operator==(const PathLine& other) const {
        return x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
    }
};

struct SvgDocument {
    std::string error;                       // empty: read as well-formed XML
    std::map<std::string, std::string> root; // the attributes of <svg>
    std::vector<PathLine> lines;             // in document order
    int other_paths = 0;                     // paths outside <defs> that are no line
    int glyphs_used = 0;                     // <use> elements: the glyphs of the texts
    std::vector<std::map<std::string, std::string>> rects; // outside <defs>
};

SvgDocument read_svg(const std::string& text);

// Whether two SVG pictures draw the same: both read, the same size, lines, glyphs and
// rectangles. (cairo numbers its surfaces through the whole process, so two pictures of one
// drawing differ in that name.)
bool same_drawing(const std::string& one, const std::string& other);

// An image read back from a PNG file: 0xAARRGGBB pixels, row by row.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::string error; // empty: read
    std::uint32_t rgb(int x, int y) const { return pixels[y * width + x] & 0xffffff; }
};

Raster read_png(const std::string& path);

// True when rsvg-convert can be run; reason says why not.
bool renderer_present(std::string& reason);

// The SVG rendered by rsvg-convert at its own size (files in the scratch folder under name).
Raster render_svg(const std::string& svg, const std::string& name);

} // namespace test_svg
