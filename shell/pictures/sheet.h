// The calculation sheet drawn onto any cairo context: the print dialog, the PDF of --pdf and
// the tests all call draw_sheet_page. Cairo and Pango only: no GTK, no display.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "shell/pure/sheet.h"

namespace shell::pictures {

// A page's size in points (1/72 inch), the unit a sheet is drawn in.
struct PageSize {
    double width = 0.0;
    double height = 0.0;
};

// ISO A4 portrait, 210 x 297 mm.
inline constexpr PageSize A4_PORTRAIT = {210.0 / 25.4 * 72.0, 297.0 / 25.4 * 72.0};

// What one line of a page says, top to bottom, for the tests and for pagination: the texts of
// the header, the report (a line too wide for the page goes on in the next row), the
// assessment and the footer; "[Diagramm: <title>]" and "[Bild: <file>]" stand for the
// diagram and the picture.
using PageRows = std::vector<std::string>;

// The rows of every page of the sheet on pages of that size. The header stands on the first
// page, the window title with "(Fortsetzung)" atop every further one; the report, the diagram or
// picture and the assessment follow and go on to the next page where the page is full, between two
// rows (the diagram and the picture whole, each heading with the row after it); every page ends
// with "Seite N von M".
std::vector<PageRows> sheet_pages(const pure::sheet::Sheet& sheet, PageSize size);

// The number of pages of the sheet on pages of that size (at least 1).
int sheet_page_count(const pure::sheet::Sheet& sheet, PageSize size);

// Draws page number page (counted from 0) of the sheet onto cr, whose user space is the page
// in points with its origin at the top-left corner. The text is laid out without hinting, so
// that it flows the same on paper, in a PDF and on an image surface. A page beyond the last
// draws nothing.
void draw_sheet_page(cairo_t* cr, const pure::sheet::Sheet& sheet, PageSize size, int page);

// The whole sheet as a PDF document, page by page; empty when cairo fails.
std::string sheet_pdf(const pure::sheet::Sheet& sheet, PageSize size = A4_PORTRAIT);

} // namespace shell::pictures
