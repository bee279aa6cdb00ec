// The SVG picture of a plot: well-formed XML of the plot's size in pixels, one stroked path
// per line through the centres of its end pixels, texts as glyph outlines, white behind; and
// rendered by another SVG renderer, the straight lines on exactly the pixels the screen
// lights for them.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "shell/pictures/plot_svg.h"
#include "svg_reading.h"

namespace plot = shell::pure::plot;

namespace {

using test_svg::PathLine;

// A frame, a cross, a slanted line, a one-pixel line and a text, as the programs draw them.
plot::Drawing small_plot() {
    plot::Drawing drawing;
    drawing.line(0, 0, 119, 0);
    drawing.line(119, 0, 119, 39);
    drawing.line(119, 39, 0, 39);
    drawing.line(0, 39, 0, 0);
    drawing.line(60.9, 5, 60.9, 34); // truncated to 60
    drawing.line(10, 20, 110, 20);
    drawing.line(10, 5, 50, 30);
    drawing.line(100, 10, 100, 10);
    drawing.text(70, 22, "f3: 5.81 Hz");
    return drawing;
}

std::vector<PathLine> on_pixel_centres(const plot::Drawing& drawing) {
    std::vector<PathLine> lines;
    for (const plot::Line& l : drawing.lines()) {
        if (l.x1 == l.x2 && l.y1 == l.y2) { // across the one pixel
            lines.push_back({l.x1 + 0.0, l.y1 + 0.5, l.x1 + 1.0, l.y1 + 0.5, ""});
        } else {
            lines.push_back({l.x1 + 0.5, l.y1 + 0.5, l.x2 + 0.5, l.y2 + 0.5, ""});
        }
    }
    return lines;
}

TEST(PlotSvg, DocumentOfThePlotsSizeWithOnePathPerLine) {
    const plot::Drawing drawing = small_plot();
    const test_svg::SvgDocument svg =
        test_svg::read_svg(shell::pictures::plot_svg(drawing, 120, 40, "Liberation Sans 12"));
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.root.at("width"), "120px");
    EXPECT_EQ(svg.root.at("height"), "40px");
    EXPECT_EQ(svg.root.at("viewBox"), "0 0 120 40");
    EXPECT_EQ(svg.root.at("xmlns"), "http://www.w3.org/2000/svg");
    // The lines in drawing order, each half a pixel into its end pixels, 1 wide, black,
    // square ends (flat across the one pixel of the last line).
    ASSERT_EQ(svg.lines, on_pixel_centres(drawing));
    for (size_t i = 0; i < svg.lines.size(); ++i) {
        const std::string& style = svg.lines[i].style;
        EXPECT_NE(style.find("stroke-width:1;"), std::string::npos) << style;
        const bool one_pixel = i + 1 == svg.lines.size();
        EXPECT_NE(style.find(one_pixel ? "stroke-linecap:butt;" : "stroke-linecap:square;"),
                  std::string::npos)
            << style;
        EXPECT_NE(style.find("stroke:rgb(0%,0%,0%);"), std::string::npos) << style;
    }
    EXPECT_EQ(svg.other_paths, 0);
    // The text as glyph outlines: one use of a glyph per character ("f3: 5.81 Hz").
    EXPECT_EQ(svg.glyphs_used, 11);
    // White behind everything.
    ASSERT_EQ(svg.rects.size(), 1u);
    EXPECT_EQ(svg.rects[0].at("width"), "120");
    EXPECT_EQ(svg.rects[0].at("height"), "40");
    EXPECT_NE(svg.rects[0].at("style").find("fill:rgb(100%,100%,100%)"), std::string::npos);
}

TEST(PlotSvg, EmptyDrawingIsAWhitePage) {
    const test_svg::SvgDocument svg =
        test_svg::read_svg(shell::pictures::plot_svg(plot::Drawing{}, 800, 300, "Sans 10"));
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.root.at("viewBox"), "0 0 800 300");
    EXPECT_TRUE(svg.lines.empty());
    EXPECT_EQ(svg.glyphs_used, 0);
    EXPECT_EQ(svg.rects.size(), 1u);
}

// Texts are sized at the screen's resolution, as the screen lays them out.
TEST(PlotSvg, TextsFollowTheResolution) {
    plot::Drawing drawing;
    drawing.text(0, 0, "WW");
    const auto glyph_height = [&](double dpi) {
        const std::string svg =
            shell::pictures::plot_svg(drawing, 200, 100, "Liberation Sans 12", dpi);
        // The y of the first use: the baseline, which lies lower for a bigger font.
        const size_t use = svg.find("<use ");
        const size_t y = svg.find(" y=\"", use);
        return std::stod(svg.substr(y + 4));
    };
    const double at_96 = glyph_height(96);
    EXPECT_NEAR(glyph_height(192), 2 * at_96, 1.0);
    EXPECT_EQ(glyph_height(0), at_96); // no resolution set: 96
}

// Rendered as a viewer renders it: every straight line black on exactly the pixels of its
// span (end pixels included), as the screen draws 1-pixel lines; white where nothing is drawn.
TEST(PlotSvg, RendersStraightLinesOnTheScreensPixels) {
    std::string reason;
    if (!test_svg::renderer_present(reason)) {
        GTEST_SKIP() << reason;
    }
    const plot::Drawing drawing = small_plot();
    const test_svg::Raster image = test_svg::render_svg(
        shell::pictures::plot_svg(drawing, 120, 40, "Liberation Sans 12"), "klein");
    ASSERT_EQ(image.error, "");
    ASSERT_EQ(image.width, 120);
    ASSERT_EQ(image.height, 40);
    std::set<std::pair<int, int>> straight; // the pixels of the straight lines
    for (const plot::Line& l : drawing.lines()) {
        if (l.x1 == l.x2 || l.y1 == l.y2) {
            for (int x = std::min(l.x1, l.x2); x <= std::max(l.x1, l.x2); ++x) {
                for (int y = std::min(l.y1, l.y2); y <= std::max(l.y1, l.y2); ++y) {
                    straight.insert({x, y});
                }
            }
        }
    }
    for (const auto& [x, y] : straight) {
        EXPECT_EQ(image.rgb(x, y), 0x000000u) << x << ", " << y;
    }
    // Away from the slanted line and the text, everything else is white.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool slanted_or_text = (x >= 9 && x <= 52 && y >= 4 && y <= 31) || x >= 69;
            if (!straight.contains({x, y}) && !slanted_or_text) {
                EXPECT_EQ(image.rgb(x, y), 0xffffffu) << x << ", " << y;
            }
        }
    }
}

} // namespace
