// The calculation sheet on paper: the sheet is laid out as rows (lines of text, the diagram,
// the picture, rules and gaps), the rows are placed page by page, and a page draws its rows
// and its footer. The layout is done anew for every page drawn, from the same rows, so that
// any cairo context draws the same pages.
#include "shell/pictures/sheet.h"
#include "shell/pictures/cairo_stream.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "shell/pure/number_text.h"

namespace shell::pictures {

namespace {

namespace sheet = pure::sheet;

// Pango font descriptions (family, optional style, size in points); with sheet_context's 72 dpi a
// size of 10 is 10 units of the page.
constexpr const char* TITLE_FONT = "Liberation Sans Bold 14";
constexpr const char* HEADER_FONT = "Liberation Sans 9";
constexpr const char* REPORT_FONT = "Liberation Mono 9";
constexpr const char* HEADING_FONT = "Liberation Sans Bold 10";
constexpr const char* TEXT_FONT = "Liberation Sans 10";
constexpr const char* SMALL_FONT = "Liberation Sans 8";

constexpr double MM = 72.0 / 25.4;
// The band under Frame::bottom that holds only the page footer; draw_sheet_page sets the footer's
// bottom edge at the band's lower end.
constexpr double FOOTER_HEIGHT = 20.0;
// The tallest a picture is drawn, in points; the picture row is 6 points taller, 3 above the
// picture and 3 below it.
constexpr double PICTURE_HEIGHT = 150.0;
// Pictures are drawn at the screen's 96 pixels an inch, or smaller where they do not fit.
constexpr double PICTURE_SCALE = 72.0 / 96.0;

// Text rows are one wrapped line each; rule, gap, diagram and picture rows carry only a height,
// and their font stays empty.
enum class RowKind { text, rule, gap, diagram, picture };

// One unit of the page layout: make_plan moves only whole rows between pages and never splits one.
struct Row {
    RowKind kind;
    std::string font;
    // For a text row, the bytes of one laid-out line; for a diagram or picture row, the bracketed
    // text that sheet_pages lists for it.
    std::string text;
    // The row's height in points, as make_plan adds it up and as draw_row is given it.
    double height;
    // Set on a heading so that make_plan moves it to the next page when the following row would
    // not fit with it.
    bool keep_with_next = false;
};

// A row set on a page: an index into Plan::rows and the y of the row's top edge in points.
struct Placed {
    size_t row;
    double y;
};

// The printable area: rows run from top down to bottom, and width is the line length that text is
// wrapped to.
struct Frame {
    double left, top, width, bottom;
};

// The rows, and for each page the rows placed on it; rows holds the sheet's rows followed by the
// continuation heading.
struct Plan {
    std::vector<Row> rows;
    std::vector<std::vector<Placed>> pages;
    Frame frame;
};

// ---- Pango ----

// Text laid out at 72 dpi, so that a font's size in points is its size in the page's units,
// without hinting and with glyphs at their exact positions: the same lines on every surface.
PangoContext* sheet_context(cairo_t* cr) {
    // The context takes cairo's font backend from cr, which is why every page is laid out again
    // with the context of the surface it is drawn on.
    PangoContext* context = pango_cairo_create_context(cr);
    pango_cairo_context_set_resolution(context, 72.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
#if PANGO_VERSION_CHECK(1, 44, 0)
    // Only Pango 1.44 and later can leave glyph positions unrounded; older versions keep their
    // rounding.
    pango_context_set_round_glyph_positions(context, FALSE);
#endif
    return context;
}

// A text as Pango takes it: valid UTF-8 whatever its bytes.
std::string valid_text(const std::string& text) {
    // Bytes that are not UTF-8 come back replaced, so Pango and the PDF metadata never see an
    // invalid sequence.
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

// The font description is freed at once; the layout keeps the font set on it.
PangoLayout* new_layout(PangoContext* context, const std::string& font, const std::string& text) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

struct TextSize {
    double width, height;
};

// The logical extent includes the font's line spacing, so texts of the same font measure the same
// height whatever their letters.
TextSize text_size(PangoContext* context, const std::string& font, const std::string& text) {
    PangoLayout* layout = new_layout(context, font, valid_text(text));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

// Draws a text with its top-left corner at (x, y).
void show_text(cairo_t* cr, PangoContext* context, const std::string& font, const std::string& text,
               double x, double y) {
    // The layout's top-left corner is put at cairo's current point, so (x, y) is the top of the
    // text, not its baseline.
    PangoLayout* layout = new_layout(context, font, valid_text(text));
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    // Clears the current point the layout left, so the next stroke starts where its own move_to
    // says.
    cairo_new_path(cr);
    g_object_unref(layout);
}

// A paragraph broken into the lines that fit the width, one row each; an empty paragraph is
// one empty row of the font's height.
void add_text(std::vector<Row>& rows, PangoContext* context, const std::string& font,
              const std::string& paragraph, double width, PangoWrapMode wrap) {
    // The text is made valid once and kept, because the rows below are cut from these same bytes
    // by the lines' byte offsets.
    const std::string text = valid_text(paragraph);
    PangoLayout* layout = new_layout(context, font, text);
    // Pango takes widths in its own units, PANGO_SCALE to a point; the lines are broken at the
    // frame's width.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, wrap);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item != nullptr;
         item = item->next) {
        PangoLayoutLine* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        // Each row's height is its line's logical height, so the rows of a paragraph stack exactly
        // as Pango would space them.
        rows.push_back(
            {RowKind::text, font,
             text.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length)),
             static_cast<double>(logical.height) / PANGO_SCALE});
    }
    g_object_unref(layout);
}

// ---- Layout ----

Frame page_frame(PageSize size) {
    // Side margin 20 mm, but at most a tenth of the width, top margin 15 mm but at most 6 % of the
    // height: for a 595 x 842 page, side about 56.7, top about 42.5, width about 481.6, bottom
    // about 779.5.
    const double side = std::min(20.0 * MM, 0.1 * size.width);
    const double top = std::min(15.0 * MM, 0.06 * size.height);
    // The width is kept at 1 point or more, so a page narrower than its margins still gives Pango
    // a positive width.
    return {side, top, std::max(size.width - 2.0 * side, 1.0), size.height - top - FOOTER_HEIGHT};
}

// The report's lines: split at each newline; the newline that ends the last line starts none.
std::vector<std::string> report_lines(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    // An empty report gives no lines at all; "a\n\nb\n" gives "a", "" and "b", the empty middle
    // line becoming one empty row in add_text.
    while (start < report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos) {
            end = report.size();
        }
        lines.push_back(report.substr(start, end - start));
        // Steps past the newline; after the last character start equals the size and the loop ends
        // without an extra empty line.
        start = end + 1;
    }
    return lines;
}

// Builds the sheet's rows in print order: title, program line, report file if any, a rule, the
// report, then a diagram or a picture, then the assessment.
std::vector<Row> sheet_rows(PangoContext* context, const sheet::Sheet& s, double width) {
    std::vector<Row> rows;
    const sheet::Header& header = s.header;
    add_text(rows, context, TITLE_FONT, header.window_title, width, PANGO_WRAP_WORD_CHAR);
    add_text(rows, context, HEADER_FONT, header.program + ", gedruckt am " + header.printed_at,
             width, PANGO_WRAP_WORD_CHAR);
    if (!header.report_file.empty()) {
        add_text(rows, context, HEADER_FONT, "Bericht: " + header.report_file, width,
                 PANGO_WRAP_WORD_CHAR);
    }
    // The rule's line is drawn at half its 14-point height, leaving 7 points above and below it.
    rows.push_back({RowKind::rule, "", "", 14.0});

    for (const std::string& line : report_lines(s.content.report)) {
        // Report lines break at any character, not only at spaces, so long lines of the monospaced
        // report stay within the width.
        add_text(rows, context, REPORT_FONT, line, width, PANGO_WRAP_CHAR);
    }

    const sheet::Content& content = s.content;
    // A sheet with a diagram shows no picture, even when picture_file is set.
    if (content.diagram) {
        rows.push_back({RowKind::gap, "", "", 12.0});
        rows.push_back({RowKind::diagram, "", "[Diagramm: " + content.diagram->title + "]",
                        std::min(width * 0.55, 300.0)});
    } else if (!content.picture_file.empty()) {
        rows.push_back({RowKind::gap, "", "", 12.0});
        add_text(rows, context, HEADING_FONT, content.picture_caption, width, PANGO_WRAP_WORD_CHAR);
        // Only the caption's last line is flagged, which ties it to the picture row that follows.
        rows.back().keep_with_next = true;
        rows.push_back(
            {RowKind::picture, "", "[Bild: " + content.picture_file + "]", PICTURE_HEIGHT + 6.0});
    }

    if (!content.assessment.empty()) {
        rows.push_back({RowKind::gap, "", "", 12.0});
        add_text(rows, context, HEADING_FONT, "Bewertung", width, PANGO_WRAP_WORD_CHAR);
        // Ties the heading to the first line of the first assessment paragraph.
        rows.back().keep_with_next = true;
        for (size_t i = 0; i < content.assessment.size(); ++i) {
            if (i > 0) {
                // Paragraphs after the first are set 4 points apart; the gap goes before each of
                // them, never after the last.
                rows.push_back({RowKind::gap, "", "", 4.0});
            }
            add_text(rows, context, TEXT_FONT, content.assessment[i], width, PANGO_WRAP_WORD);
        }
    }
    return rows;
}

// Rows go onto a page while they fit; a row that keeps with the next one goes to the next
// page unless both fit. A gap at the top of a page is left out. A row taller than a page
// stands alone on its page.
Plan make_plan(PangoContext* context, const sheet::Sheet& s, PageSize size) {
    // The frame comes first because its width decides where every text row is broken.
    Plan plan;
    plan.frame = page_frame(size);
    plan.rows = sheet_rows(context, s, plan.frame.width);
    // Every further page starts with the window title, so that a loose page still says what
    // it belongs to; it is kept apart from the sheet's own rows.
    const size_t sheet_rows_end = plan.rows.size();
    std::vector<Row> running;
    add_text(running, context, HEADER_FONT, s.header.window_title + " (Fortsetzung)",
             plan.frame.width, PANGO_WRAP_WORD_CHAR);
    // The continuation heading is stored after the sheet's rows, so that pages can refer to it by
    // index like any other row.
    plan.rows.push_back(running.front());
    const size_t running_row = plan.rows.size() - 1;
    // The heading's height plus 8 points of space before the first sheet row of that page.
    const double running_height = running.front().height + 8.0;
    plan.pages.emplace_back();
    double y = plan.frame.top;
    bool page_empty = true;
    for (size_t i = 0; i < sheet_rows_end; ++i) {
        const Row& row = plan.rows[i];
        // page_empty stays true after a continuation heading, so a gap right below that heading is
        // skipped as well.
        if (row.kind == RowKind::gap && page_empty) {
            continue;
        }
        double needed = row.height;
        // Adds the heights of the rows chained by keep_with_next; the chain never reaches past the
        // sheet's rows into the continuation heading.
        for (size_t j = i; plan.rows[j].keep_with_next && j + 1 < sheet_rows_end; ++j) {
            needed += plan.rows[j + 1].height;
        }
        // On an empty page the row is placed even when it does not fit, so a row taller than the
        // page cannot start an endless run of new pages.
        if (y + needed > plan.frame.bottom && !page_empty) {
            plan.pages.emplace_back();
            plan.pages.back().push_back({running_row, plan.frame.top});
            y = plan.frame.top + running_height;
            page_empty = true;
            // A gap that does not fit is dropped instead of being carried to the top of the new
            // page.
            if (row.kind == RowKind::gap) {
                continue;
            }
        }
        page_empty = false;
        plan.pages.back().push_back({i, y});
        y += row.height;
    }
    return plan;
}

// A scratch context for pagination alone: the layout does not depend on the surface.
template <typename Use> auto with_scratch_context(Use use) {
    // A 1 x 1 image surface is enough, since only sizes are measured and nothing is shown.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = sheet_context(cr);
    // The result is taken before the context and surface are freed, so use must return values, not
    // anything tied to the context.
    auto result = use(context);
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return result;
}

std::string footer_text(int page, int count) {
    // Pages count from 0 here and from 1 in the text: page 0 of 3 reads "Seite 1 von 3".
    return pure::number_text::format("Seite %d von %d", page + 1, count);
}

// ---- The diagram ----

struct Box {
    double left, top, right, bottom;
};

// Maps a value on the axis linearly onto low..high: axis 0 to 10 onto 100 to 200 puts 2.5 at 125;
// a span of zero or one that is not finite puts every value in the middle.
double map_to(double value, const sheet::Axis& axis, double low, double high) {
    const double span = axis.to - axis.from;
    if (!(span != 0.0) || !std::isfinite(span)) {
        return (low + high) / 2.0;
    }
    // The y axis is mapped with low = bottom and high = top, so larger values are drawn higher on
    // the page.
    return low + (value - axis.from) / span * (high - low);
}

bool within(double value, const sheet::Axis& axis) {
    // The slack of a billionth of the span keeps ticks at the very ends of the axis from being
    // dropped by rounding; from may lie above to.
    const double slack = 1e-9 * std::fabs(axis.to - axis.from);
    return value >= std::min(axis.from, axis.to) - slack &&
           value <= std::max(axis.from, axis.to) + slack;
}

void stroke_line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void draw_axes(cairo_t* cr, PangoContext* context, const sheet::Diagram& d, const Box& plot) {
    // Flat ends keep the grid lines and ticks from reaching past the plot's frame.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The grid at the ticks, light; the zero line darker where it is not an edge.
    cairo_set_line_width(cr, 0.3);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    for (double value : d.x.ticks) {
        if (within(value, d.x)) {
            const double x = map_to(value, d.x, plot.left, plot.right);
            stroke_line(cr, x, plot.top, x, plot.bottom);
        }
    }
    for (double value : d.y.ticks) {
        if (within(value, d.y)) {
            const double y = map_to(value, d.y, plot.bottom, plot.top);
            stroke_line(cr, plot.left, y, plot.right, y);
        }
    }
    // The zero line is drawn only where zero lies inside the y axis and is not one of its ends,
    // where the frame already draws a line.
    if (within(0.0, d.y) && d.y.from != 0.0 && d.y.to != 0.0) {
        cairo_set_line_width(cr, 0.5);
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
        const double y = map_to(0.0, d.y, plot.bottom, plot.top);
        stroke_line(cr, plot.left, y, plot.right, y);
    }

    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_line_width(cr, 0.6);
    cairo_rectangle(cr, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    cairo_stroke(cr);
    constexpr double TICK = 3.0;
    // tick_texts[i] is read for every tick inside the axis, so it needs an entry for each such
    // tick.
    for (size_t i = 0; i < d.x.ticks.size(); ++i) {
        if (!within(d.x.ticks[i], d.x)) {
            continue;
        }
        const double x = map_to(d.x.ticks[i], d.x, plot.left, plot.right);
        stroke_line(cr, x, plot.bottom, x, plot.bottom + TICK);
        const TextSize size = text_size(context, SMALL_FONT, d.x.tick_texts[i]);
        // The x tick text is centred under its tick, just below the tick's end.
        show_text(cr, context, SMALL_FONT, d.x.tick_texts[i], x - size.width / 2.0,
                  plot.bottom + TICK + 1.0);
    }
    for (size_t i = 0; i < d.y.ticks.size(); ++i) {
        if (!within(d.y.ticks[i], d.y)) {
            continue;
        }
        const double y = map_to(d.y.ticks[i], d.y, plot.bottom, plot.top);
        stroke_line(cr, plot.left - TICK, y, plot.left, y);
        const TextSize size = text_size(context, SMALL_FONT, d.y.tick_texts[i]);
        // The y tick text ends 2 points left of its tick and is centred on it vertically.
        show_text(cr, context, SMALL_FONT, d.y.tick_texts[i], plot.left - TICK - 2.0 - size.width,
                  y - size.height / 2.0);
    }
}

void draw_lines(cairo_t* cr, const sheet::Diagram& d, const Box& plot) {
    cairo_save(cr);
    // The clip reaches 1 point beyond the plot's box so that lines along its edges are not cut to
    // half their width.
    cairo_rectangle(cr, plot.left - 1.0, plot.top - 1.0, plot.right - plot.left + 2.0,
                    plot.bottom - plot.top + 2.0);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const std::vector<sheet::Point>& line : d.polylines) {
        bool open = false;
        for (const sheet::Point& p : line) {
            // A point that is not finite breaks the polyline: the next finite point starts a new
            // piece with move_to.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                open = false;
                continue;
            }
            const double x = map_to(p.x, d.x, plot.left, plot.right);
            const double y = map_to(p.y, d.y, plot.bottom, plot.top);
            if (open) {
                cairo_line_to(cr, x, y);
            } else {
                cairo_move_to(cr, x, y);
                // A point alone shows as a dot: a round cap around a line of no length.
                cairo_line_to(cr, x, y);
                open = true;
            }
        }
        // Every polyline is stroked on its own, so the pieces of one line never join those of
        // another.
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void draw_marker(cairo_t* cr, PangoContext* context, const sheet::Diagram& d, const Box& plot) {
    // No marker is drawn when there is none or when its point lies outside either axis.
    if (!d.marker || !within(d.marker->at.x, d.x) || !within(d.marker->at.y, d.y)) {
        return;
    }
    const double x = map_to(d.marker->at.x, d.x, plot.left, plot.right);
    const double y = map_to(d.marker->at.y, d.y, plot.bottom, plot.top);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_arc(cr, x, y, 2.8, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
    const TextSize size = text_size(context, SMALL_FONT, d.marker->label);
    double text_x = x - 6.0 - size.width;
    // The label goes above and left of the dot; it moves to the right when it would come within 2
    // points of the plot's left edge, and below the dot when it would come too near the top.
    if (text_x < plot.left + 2.0) {
        text_x = x + 6.0;
    }
    double text_y = y - 4.0 - size.height;
    if (text_y < plot.top + 2.0) {
        text_y = y + 4.0;
    }
    show_text(cr, context, SMALL_FONT, d.marker->label, text_x, text_y);
}

void draw_diagram(cairo_t* cr, PangoContext* context, const sheet::Diagram& d, double left,
                  double top, double width, double height) {
    const TextSize title = text_size(context, HEADING_FONT, d.title);
    show_text(cr, context, HEADING_FONT, d.title, left, top);
    // The height of one small-font line, used to keep room for the y label on top and the x tick
    // texts and x label below.
    const double label_height = text_size(context, SMALL_FONT, "0").height;
    double tick_width = 0.0;
    for (const std::string& text : d.y.tick_texts) {
        tick_width = std::max(tick_width, text_size(context, SMALL_FONT, text).width);
    }
    const double y_label_top = top + title.height + 4.0;
    show_text(cr, context, SMALL_FONT, d.y.label, left, y_label_top);
    // The left edge leaves room for the widest y tick text plus 8 points, the right edge 12
    // points; the bottom leaves two small lines and 10 points for tick texts and the x label.
    const Box plot = {left + tick_width + 8.0, y_label_top + label_height + 4.0,
                      left + width - 12.0, top + height - 2.0 * label_height - 10.0};
    // When the row is too small for a plot box, only the title and the y label are drawn.
    if (plot.right <= plot.left || plot.bottom <= plot.top) {
        return;
    }
    draw_axes(cr, context, d, plot);
    draw_lines(cr, d, plot);
    draw_marker(cr, context, d, plot);
    const TextSize x_label = text_size(context, SMALL_FONT, d.x.label);
    show_text(cr, context, SMALL_FONT, d.x.label, (plot.left + plot.right - x_label.width) / 2.0,
              plot.bottom + label_height + 6.0);
}

// ---- The picture ----

// The picture file scaled to fit the place, at most at the screen's size; a file that is
// missing or no PNG leaves the place empty.
void draw_picture(cairo_t* cr, const std::string& file, double left, double top, double width) {
    // A missing or unreadable file gives a surface in an error state; it is still destroyed below.
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
        const int pixels_wide = cairo_image_surface_get_width(picture);
        const int pixels_high = cairo_image_surface_get_height(picture);
        if (pixels_wide > 0 && pixels_high > 0) {
            // The smallest of three scales wins: an 800 x 400 picture in a 481.6-point frame gets
            // min(0.75, 0.602, 0.375) = 0.375 and is drawn 300 by 150.
            const double scale =
                std::min({PICTURE_SCALE, width / pixels_wide, PICTURE_HEIGHT / pixels_high});
            cairo_save(cr);
            // The 3-point offset centres the picture in the 6 points its row adds to
            // PICTURE_HEIGHT.
            cairo_translate(cr, left, top + 3.0);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture, 0.0, 0.0);
            cairo_rectangle(cr, 0.0, 0.0, pixels_wide, pixels_high);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    cairo_surface_destroy(picture);
}

void draw_row(cairo_t* cr, PangoContext* context, const sheet::Sheet& s, const Row& row,
              const Frame& frame, double y) {
    // Each kind draws at the row's top y, within frame.left and frame.width.
    switch (row.kind) {
    case RowKind::text:
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        show_text(cr, context, row.font, row.text, frame.left, y);
        return;
    case RowKind::rule:
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_set_line_width(cr, 0.5);
        stroke_line(cr, frame.left, y + row.height / 2.0, frame.left + frame.width,
                    y + row.height / 2.0);
        return;
    case RowKind::gap:
        return;
    case RowKind::diagram:
        // The row exists only when the sheet has a diagram, so the pointer is set here.
        draw_diagram(cr, context, *s.content.diagram, frame.left, y, frame.width, row.height);
        return;
    case RowKind::picture:
        draw_picture(cr, s.content.picture_file, frame.left, y, frame.width);
        return;
    }
}

} // namespace

std::vector<PageRows> sheet_pages(const pure::sheet::Sheet& sheet, PageSize size) {
    // Reports each page as its text rows followed by its footer, without drawing: rules and gaps
    // are left out, diagram and picture rows appear as their bracketed texts.
    return with_scratch_context([&](PangoContext* context) {
        const Plan plan = make_plan(context, sheet, size);
        std::vector<PageRows> pages;
        for (const std::vector<Placed>& placed : plan.pages) {
            PageRows rows;
            for (const Placed& p : placed) {
                const Row& row = plan.rows[p.row];
                if (row.kind != RowKind::rule && row.kind != RowKind::gap) {
                    rows.push_back(row.text);
                }
            }
            rows.push_back(
                footer_text(static_cast<int>(pages.size()), static_cast<int>(plan.pages.size())));
            pages.push_back(rows);
        }
        return pages;
    });
}

int sheet_page_count(const pure::sheet::Sheet& sheet, PageSize size) {
    // Builds the whole plan to count pages, so the count matches what draw_sheet_page lays out for
    // the same sheet and size.
    return with_scratch_context([&](PangoContext* context) {
        return static_cast<int>(make_plan(context, sheet, size).pages.size());
    });
}

void draw_sheet_page(cairo_t* cr, const pure::sheet::Sheet& sheet, PageSize size, int page) {
    // The plan is made again with cr's own context, so the rows are measured with the fonts of the
    // surface they are drawn on.
    PangoContext* context = sheet_context(cr);
    const Plan plan = make_plan(context, sheet, size);
    // A page number outside the plan draws nothing, not even a footer.
    if (page >= 0 && page < static_cast<int>(plan.pages.size())) {
        cairo_save(cr);
        for (const Placed& p : plan.pages[static_cast<size_t>(page)]) {
            draw_row(cr, context, sheet, plan.rows[p.row], plan.frame, p.y);
        }
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        const std::string footer = footer_text(page, static_cast<int>(plan.pages.size()));
        const TextSize footer_size = text_size(context, SMALL_FONT, footer);
        // The footer is centred across the full page width, not the frame, and its bottom sits at
        // the lower end of the footer band.
        show_text(cr, context, SMALL_FONT, footer, (size.width - footer_size.width) / 2.0,
                  plan.frame.bottom + FOOTER_HEIGHT - footer_size.height);
        cairo_restore(cr);
    }
    g_object_unref(context);
}

std::string sheet_pdf(const pure::sheet::Sheet& sheet, PageSize size) {
    std::string pdf;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(append_bytes, &pdf, size.width, size.height);
#if CAIRO_VERSION >= CAIRO_VERSION_ENCODE(1, 16, 0)
    // Title and creator metadata need cairo 1.16 or later; with older cairo the PDF has none.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                   valid_text(sheet.header.window_title).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR,
                                   valid_text(sheet.header.program).c_str());
#endif
    cairo_t* cr = cairo_create(surface);
    // The page count comes from a scratch context, while the pages below are laid out with the PDF
    // context; sheet_context's unhinted 72-dpi text keeps both layouts the same.
    const int count = sheet_page_count(sheet, size);
    for (int page = 0; page < count; ++page) {
        draw_sheet_page(cr, sheet, size, page);
        // Ends the page, so the next draw_sheet_page starts on a new PDF page.
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // The stream is complete only after cairo_surface_finish; a failed surface gives an empty
    // string instead of a partial PDF.
    return written ? pdf : std::string();
}

} // namespace shell::pictures
