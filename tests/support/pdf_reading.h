// PDF documents read back as a person's tools read them: the text with poppler's pdftotext
// (its layout kept), the page count and size with pdfinfo, a page as PNG with pdftoppm. For
// the tests of the calculation sheets.
#pragma once

#include <string>
#include <vector>

namespace test_pdf {

// The pitch the sheet's report is set in: Liberation Mono at 9 points, 0.6 em a character.
// pdftotext's layout takes half an em for a column unless told the pitch.
inline constexpr double REPORT_PITCH = 5.4;

// The text of every page, pages in order, read with "pdftotext -layout -fixed <pitch>": each
// character of the report's font one column; each page's lines without their trailing
// blanks. Empty when pdftotext fails.
std::vector<std::vector<std::string>> page_lines(const std::string& pdf,
                                                 double pitch = REPORT_PITCH);

// The lines of all pages in order, blank lines left out.
std::vector<std::string> text_lines(const std::string& pdf);

// Whether the report stands in one page's lines line for line, blank lines included, each
// line as in the file behind the same indent (the page's margin); why not, in why.
bool holds_report(const std::vector<std::string>& page, const std::string& report,
                  std::string* why = nullptr);

// What pdfinfo says: the number of pages and the page size in points ("Page size: 595.276 x
// 841.89 pts (A4)" gives 595.276, 841.89 and "A4").
struct Info {
    int pages = 0;
    double width = 0.0;
    double height = 0.0;
    std::string paper; // pdfinfo's name of the size, empty when it has none
    std::string title;
};
Info info(const std::string& pdf);

// The lines of a report, without the newline that ends each, blank lines left out.
std::vector<std::string> report_lines(const std::string& report);

// A line with its trailing blanks and the blanks before its first character taken away.
std::string trimmed(const std::string& line);

// Whether the lines (trimmed) hold wanted (trimmed) in order, each wanted line as one line,
// others between them allowed; the first wanted line not found, in missing.
bool holds_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted,
                    std::string* missing = nullptr);

// The words of the lines, each followed by one blank: "a  b\n c" gives "a b c ".
std::string words(const std::vector<std::string>& lines);

// Runs a command and returns its standard output; false when it could not run or failed.
bool run(const std::vector<std::string>& argv, std::string& output);

} // namespace test_pdf
