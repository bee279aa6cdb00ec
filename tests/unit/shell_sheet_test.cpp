// The calculation sheet as drawn by the shell's renderer: the report line for line in a PDF
// read back by pdftotext, A4 pages, a sheet that flows onto further pages without losing or
// cutting a line, a diagram whose axes carry the tick texts of its data, the footer on every
// page, and the same pages on an image surface.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <string>

#include "pdf_reading.h"
#include "shell/pictures/sheet.h"
#include "shell/pure/number_text.h"
#include "test_files.h"

namespace sheet = shell::pure::sheet;
namespace pictures = shell::pictures;

namespace {

using shell::pure::number_text::format;

// Builds a sheet whose report fits one A4 page. The four header values come out as three rows: the
// title, the second and third values joined by ", gedruckt am ", and "Bericht: " with the path.
// The one assessment line is printed under the heading "Bewertung".
sheet::Sheet small_sheet() {
    sheet::Sheet s;
    s.header = {"Knickung von Bauteilen", "barvilo 1.0.0", "11.12.2026 um 14:03",
                "/tmp/bericht.txt"};
    // The two blank lines and the runs of blanks between labels and numbers are what
    // ReportColumnsStandAsInTheFile expects to find unchanged on the page.
    s.content.report = "Ergebnisse der Berechnung:\n\n\nEingabedaten:\n\n"
                       "Kraft F / N:                             3500.00000\n"
                       "Knicklaenge l1 / mm:                     229.00000\n";
    s.content.assessment = {"F = 3500 N > F zul = 679.68 N: Nachweis nicht erfuellt"};
    return s;
}

// A report of count lines numbered like "Zeile 17:      17.00000".
std::string numbered_report(int count) {
    std::string report;
    for (int i = 1; i <= count; ++i) {
        // The pad width drops by one for each extra digit of i, so every number starts in the same
        // column. For i = 7 the pad is 12 blanks; for i = 17 it is 11, giving "Zeile 17: " plus 11
        // blanks plus "17.00000". For i = 170 it is 10.
        report += format("Zeile %d: %*s%.5f\n", i, 12 - (i > 9) - (i > 99), "", i * 1.0);
    }
    return report;
}

// A diagram with both axes from nice_axis over the data's range, one polyline through three
// points, and a marker on the last point. Its title, axis names, marker label and tick texts are
// all searched for in the PDF text.
sheet::Diagram force_diagram() {
    sheet::Diagram d;
    d.title = "Kennlinie F(s) von s = 0 bis 1 mm";
    d.x = sheet::nice_axis("s / mm", 0.0, 1.0);
    d.y = sheet::nice_axis("F / N", 0.0, 130.41199);
    d.polylines = {{{0.0, 0.0}, {0.5, 80.0}, {1.0, 130.41199}}};
    d.marker = sheet::Marker{{1.0, 130.41199}, "s = 1 mm"};
    return d;
}

// 595.276 × 841.89 points is A4 (210 × 297 mm) at 72 points per inch. The PDF title must be the
// sheet's title.
TEST(SheetPdf, OneA4PageWithHeaderReportAssessmentAndFooter) {
    const sheet::Sheet s = small_sheet();
    const std::string pdf = pictures::sheet_pdf(s);
    ASSERT_FALSE(pdf.empty());
    const test_pdf::Info info = test_pdf::info(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.width, 595.276, 0.01);
    EXPECT_NEAR(info.height, 841.89, 0.01);
    EXPECT_EQ(info.paper, "A4");
    EXPECT_EQ(info.title, "Knickung von Bauteilen");

    const std::vector<std::string> lines = test_pdf::text_lines(pdf);
    // The second header row joins the program text and the printed time with ", gedruckt am ", and
    // the third puts "Bericht: " before the report path.
    std::vector<std::string> wanted = {"Knickung von Bauteilen",
                                       "barvilo 1.0.0, gedruckt am 11.12.2026 um 14:03",
                                       "Bericht: /tmp/bericht.txt"};
    for (const std::string& line : test_pdf::report_lines(s.content.report)) {
        wanted.push_back(line);
    }
    // After the report come the assessment heading, its line, and the footer of the only page.
    wanted.push_back("Bewertung");
    wanted.push_back(s.content.assessment[0]);
    wanted.push_back("Seite 1 von 1");
    std::string missing;
    EXPECT_TRUE(test_pdf::holds_in_order(lines, wanted, &missing))
        << "missing: " << missing << "\nin:\n"
        << testing::PrintToString(lines);
}

TEST(SheetPdf, ReportColumnsStandAsInTheFile) {
    // The monospace report keeps the blanks between a label and its number, and its blank
    // lines.
    const sheet::Sheet s = small_sheet();
    // page_lines keeps the pages apart. The size check has to pass before pages[0] is read.
    const std::vector<std::vector<std::string>> pages =
        test_pdf::page_lines(pictures::sheet_pdf(s));
    ASSERT_EQ(pages.size(), 1u);
    std::string why;
    EXPECT_TRUE(test_pdf::holds_report(pages[0], s.content.report, &why)) << why;
}

TEST(SheetPages, LongReportFlowsOntoFurtherPagesWithoutLosingALine) {
    // The counts range from less than a page to several pages. A diagram is added each time so it
    // also has to find room after long reports.
    for (int count : {20, 75, 160, 400}) {
        sheet::Sheet s = small_sheet();
        s.content.report = numbered_report(count);
        s.content.diagram = force_diagram();
        // These are the planned text rows of each page. The last row of every page is its footer,
        // and each page after the first opens with the title and "(Fortsetzung)".
        const std::vector<pictures::PageRows> pages =
            pictures::sheet_pages(s, pictures::A4_PORTRAIT);
        ASSERT_FALSE(pages.empty());
        // The planned rows and sheet_page_count must agree, because the PDF and the image drawing
        // are checked against that count.
        EXPECT_EQ(static_cast<int>(pages.size()),
                  pictures::sheet_page_count(s, pictures::A4_PORTRAIT));
        std::vector<std::string> all;
        for (size_t p = 0; p < pages.size(); ++p) {
            ASSERT_FALSE(pages[p].empty());
            EXPECT_EQ(pages[p].back(), format("Seite %zu von %zu", p + 1, pages.size()));
            if (p > 0) {
                EXPECT_EQ(pages[p].front(), "Knickung von Bauteilen (Fortsetzung)");
            }
            // end() - 1 leaves out the footer, so all holds only the body rows of every page in
            // sequence.
            all.insert(all.end(), pages[p].begin(), pages[p].end() - 1);
        }
        // Every line once, in order, and the diagram and assessment after them.
        std::vector<std::string> wanted = test_pdf::report_lines(s.content.report);
        // In the planned rows the diagram stands as a placeholder row made from "[Diagramm: " and
        // its title.
        wanted.push_back("[Diagramm: Kennlinie F(s) von s = 0 bis 1 mm]");
        wanted.push_back("Bewertung");
        wanted.push_back(s.content.assessment[0]);
        std::string missing;
        EXPECT_TRUE(test_pdf::holds_in_order(all, wanted, &missing))
            << count << " lines, missing: " << missing;
        // The heading of the assessment never ends a page.
        for (const pictures::PageRows& page : pages) {
            // Index size - 2 is the last row before the footer. If "Bewertung" stood there, the
            // heading would end one page and its text would start the next.
            EXPECT_NE(page[page.size() - 2], "Bewertung") << count;
        }
        // 160 numbered lines plus the diagram need at least three pages.
        if (count >= 160) {
            EXPECT_GE(pages.size(), 3u);
        }
        // pdftotext finds every line on the pages the renderer planned.
        const std::string pdf = pictures::sheet_pdf(s);
        // The PDF must have exactly the pages the renderer planned, and every report line must
        // come out in order.
        EXPECT_EQ(test_pdf::info(pdf).pages, static_cast<int>(pages.size()));
        EXPECT_TRUE(test_pdf::holds_in_order(test_pdf::text_lines(pdf),
                                             test_pdf::report_lines(s.content.report), &missing))
            << count << " lines, missing in the PDF: " << missing;
    }
}

TEST(SheetPages, LinesWiderThanThePageGoOnInTheNextRow) {
    sheet::Sheet s = small_sheet();
    // 300 nines are far wider than an A4 row, so the line has to be split across several rows.
    const std::string wide =
        "Kraft F / N:                             " + std::string(300, '9') + ".00000";
    // The 200 y's make the report path longer than a row. Its continuation rows therefore start
    // with 'y', and the test uses that to pick them out.
    const std::string path = "/" + std::string(40, 'x') + "/" + std::string(200, 'y') + ".txt";
    s.header.report_file = path;
    s.content.report = wide + "\nEnde\n";
    const std::vector<pictures::PageRows> pages = pictures::sheet_pages(s, pictures::A4_PORTRAIT);
    ASSERT_EQ(pages.size(), 1u);
    std::string joined;
    std::string header;
    for (const std::string& row : pages[0]) {
        // rfind(prefix, 0) == 0 is a starts-with test. A row joins header only after the "Bericht:
        // " row has started it, and likewise for joined and the "Kraft" row. If the joined rows
        // equal the originals, wrapping neither lost nor added characters.
        if (row.rfind("Bericht: ", 0) == 0 || (!header.empty() && row.find('y') == 0)) {
            header += row;
        }
        if (row.rfind("Kraft", 0) == 0 || (!joined.empty() && row.find('9') == 0)) {
            joined += row;
        }
    }
    EXPECT_EQ(joined, wide);
    EXPECT_EQ(header, "Bericht: " + path);
    // "Ende" is fourth from the end. The assessment heading, the assessment line and the footer
    // follow it.
    EXPECT_EQ(pages[0][pages[0].size() - 4], "Ende");
}

TEST(SheetDiagram, AxesCarryTheTickTextsOfTheData) {
    sheet::Sheet s = small_sheet();
    s.content.diagram = force_diagram();
    const std::vector<std::string> lines = test_pdf::text_lines(pictures::sheet_pdf(s));
    std::string text;
    // Joining all lines lets each tick and label be found wherever pdftotext places it, without
    // relying on its line breaks.
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    // Pointers to both axes' tick texts let one loop cover the x and y axes.
    for (const std::vector<std::string>* texts :
         {&s.content.diagram->x.tick_texts, &s.content.diagram->y.tick_texts}) {
        for (const std::string& tick : *texts) {
            EXPECT_NE(text.find(tick), std::string::npos) << tick;
        }
    }
    for (const char* label : {"Kennlinie F(s) von s = 0 bis 1 mm", "s / mm", "F / N", "s = 1 mm"}) {
        EXPECT_NE(text.find(label), std::string::npos) << label;
    }
}

// Pixels of a page drawn on an image surface at 1 pixel a point: (dark pixels, total).
int dark_pixels(const sheet::Sheet& s, int page, int top, int bottom) {
    // The page is 841.89 points tall, so the surface has 841 rows. Clamping bottom keeps the row
    // loop inside the surface.
    bottom = std::min(bottom, static_cast<int>(pictures::A4_PORTRAIT.height));
    const pictures::PageSize size = pictures::A4_PORTRAIT;
    // The surface is the page size in points truncated to whole pixels, 595 × 841, so one pixel
    // stands for one point.
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(size.width), static_cast<int>(size.height));
    cairo_t* cr = cairo_create(surface);
    // The page is painted white first, so only what draw_sheet_page draws can count as dark.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    pictures::draw_sheet_page(cr, s, size, page);
    // The context is destroyed and the surface flushed before the pixel data is read, so all
    // drawing has reached the buffer.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int dark = 0;
    for (int y = top; y < bottom; ++y) {
        // In CAIRO_FORMAT_RGB24 each pixel is one 32-bit word, and blue is the low byte. A blue
        // value below 128 counts as dark, which catches black text and the black picture.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            dark += (row[x] & 0xff) < 128;
        }
    }
    cairo_surface_destroy(surface);
    return dark;
}

TEST(SheetImage, PicturePlaceEmptyWithoutItsFile) {
    sheet::Sheet s = small_sheet();
    s.content.report = "Eine Zeile\n";
    s.content.assessment.clear();
    s.content.picture_caption = "Knickfall 1";
    const std::string png = test_files::scratch_path("bild.png");
    {
        // A fully black 140 × 200 PNG. Every pixel of it that is drawn counts as dark.
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 140, 200);
        cairo_t* cr = cairo_create(picture);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(picture, png.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(picture);
    }
    // The black picture at the screen's size, 105 x 150 points, or nothing in its place.
    s.content.picture_file = png;
    const int with_picture = dark_pixels(s, 0, 0, 842);
    // A file name that is never written. The caption and placeholder row stay, but no picture is
    // drawn.
    s.content.picture_file = test_files::scratch_path("fehlt.png");
    const int without = dark_pixels(s, 0, 0, 842);
    const std::vector<pictures::PageRows> pages = pictures::sheet_pages(s, pictures::A4_PORTRAIT);
    ASSERT_EQ(pages.size(), 1u);
    // With the assessment cleared, the last rows are the caption, the picture placeholder, and the
    // footer.
    EXPECT_EQ(pages[0][pages[0].size() - 3], "Knickfall 1");
    EXPECT_EQ(pages[0][pages[0].size() - 2], "[Bild: " + s.content.picture_file + "]");
    s.content.picture_file.clear();
    s.content.picture_caption.clear();
    const int text_only = dark_pixels(s, 0, 0, 842);
    // The 140 × 200 picture drawn at 105 × 150 points adds 15750 dark pixels. The allowed
    // difference of 255 (one row plus one column) covers rounding at its edges.
    EXPECT_NEAR(with_picture - without, 105 * 150, 105 + 150);
    // Without the file, the caption still draws, so there are more dark pixels than with neither
    // caption nor picture.
    EXPECT_GT(without, text_only); // the caption
}

// Pages are numbered from 0 here, so count and -1 are both outside the sheet and must leave the
// white page untouched.
TEST(SheetImage, EveryPageDrawsAndAPageBeyondTheLastDrawsNothing) {
    sheet::Sheet s = small_sheet();
    s.content.report = numbered_report(100);
    s.content.diagram = force_diagram();
    const int count = pictures::sheet_page_count(s, pictures::A4_PORTRAIT);
    ASSERT_GE(count, 2);
    for (int page = 0; page < count; ++page) {
        EXPECT_GT(dark_pixels(s, page, 0, 842), 0) << page;
    }
    EXPECT_EQ(dark_pixels(s, count, 0, 842), 0);
    EXPECT_EQ(dark_pixels(s, -1, 0, 842), 0);
}

TEST(SheetPdf, PageSizeIsHonoured) {
    sheet::Sheet s = small_sheet();
    s.content.report = numbered_report(60);
    // Swapping width and height gives A4 landscape. Its shorter page holds fewer rows, so 60 lines
    // need more pages than on portrait.
    const pictures::PageSize landscape = {pictures::A4_PORTRAIT.height,
                                          pictures::A4_PORTRAIT.width};
    const std::string pdf = pictures::sheet_pdf(s, landscape);
    const test_pdf::Info info = test_pdf::info(pdf);
    EXPECT_NEAR(info.width, 841.89, 0.01);
    EXPECT_NEAR(info.height, 595.276, 0.01);
    EXPECT_EQ(info.pages, pictures::sheet_page_count(s, landscape));
    EXPECT_GT(info.pages, pictures::sheet_page_count(s, pictures::A4_PORTRAIT));
}

} // namespace
