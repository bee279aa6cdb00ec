// PDF documents read back with poppler's tools.
#include "pdf_reading.h"

#include <glib.h>

#include <cstdlib>

#include "test_files.h"

namespace test_pdf {

namespace {

// Each call writes the PDF to a new scratch file, numbered by a counter shared by all calls in the
// process (read-1.pdf, read-2.pdf, ...), so no call overwrites a file another call gave a tool;
// the path is then passed to pdftotext or pdfinfo as an argument.
std::string written_to_scratch(const std::string& pdf) {
    static int count = 0;
    const std::string path = test_files::scratch_path("read-" + std::to_string(++count) + ".pdf");
    test_files::write_file(path, pdf);
    return path;
}

// Splits at each '\n' without keeping it. A final newline gives no empty last line: "a\nb\n" gives
// "a" and "b", while "a\n\nb" keeps the empty middle line. An empty text gives no lines.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text.
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        // When end is text.size(), start passes the end and the loop stops.
        start = end + 1;
    }
    return lines;
}

// Removes blanks, tabs and carriage returns at the end. A line made only of these becomes empty,
// because npos makes the erase start at 0.
std::string without_trailing_blanks(std::string line) {
    const size_t end = line.find_last_not_of(" \t\r");
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line;
}

} // namespace

// Builds a null-terminated argument vector that points into the caller's strings, which live until
// the call returns. G_SPAWN_SEARCH_PATH finds the program on PATH; only standard output is
// collected.
bool run(const std::vector<std::string>& argv, std::string& output) {
    std::vector<gchar*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<gchar*>(arg.c_str()));
    }
    args.push_back(nullptr);
    gchar* out = nullptr;
    gint status = 0;
    const gboolean ran = g_spawn_sync(nullptr, args.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                      nullptr, &out, nullptr, &status, nullptr);
    // output is set even when the spawn fails; it is then empty.
    output = out != nullptr ? out : "";
    g_free(out);
    // True only when the spawn worked and the wait status is a normal exit with status 0; a
    // non-zero exit gives false.
    return ran && g_spawn_check_wait_status(status, nullptr);
}

std::vector<std::vector<std::string>> page_lines(const std::string& pdf, double pitch) {
    std::string text;
    char fixed[G_ASCII_DTOSTR_BUF_SIZE];
    // g_ascii_dtostr always writes a point, so 5.4 becomes "5.4" even under a locale with a
    // decimal comma. The output file "-" sends pdftotext's text to standard output, which run
    // captures.
    g_ascii_dtostr(fixed, sizeof fixed, pitch);
    if (!run({"pdftotext", "-layout", "-fixed", fixed, "-enc", "UTF-8", written_to_scratch(pdf),
              "-"},
             text)) {
        return {};
    }
    // Pages end with a form feed.
    std::vector<std::vector<std::string>> pages;
    size_t start = 0;
    while (start < text.size()) {
        // Pages are split at form feeds. Text ending in one gives no empty extra page: "p1\fp2\f"
        // gives two pages.
        size_t end = text.find('\f', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::vector<std::string> lines;
        // Trailing blanks are dropped here, so holds_report and others compare against lines
        // without the padding that -layout can leave.
        for (const std::string& line : split_lines(text.substr(start, end - start))) {
            lines.push_back(without_trailing_blanks(line));
        }
        pages.push_back(lines);
        start = end + 1;
    }
    return pages;
}

// Uses the default pitch and drops only empty lines; a page's order and the pages' order are kept.
std::vector<std::string> text_lines(const std::string& pdf) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& page : page_lines(pdf)) {
        for (const std::string& line : page) {
            if (!line.empty()) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

// pdfinfo prints "Key: value" lines. The key runs up to the first colon and the value is trimmed;
// lines without a colon are skipped. Fields never seen, or every field when pdfinfo fails, keep
// Info's defaults.
Info info(const std::string& pdf) {
    Info result;
    std::string text;
    if (!run({"pdfinfo", written_to_scratch(pdf)}, text)) {
        return result;
    }
    for (const std::string& line : split_lines(text)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, colon);
        const std::string value = trimmed(line.substr(colon + 1));
        if (key == "Pages") {
            // atoi gives 0 when the value does not start with a number.
            result.pages = std::atoi(value.c_str());
        } else if (key == "Title") {
            result.title = value;
        } else if (key == "Page size") {
            char* end = nullptr;
            // The point-based g_ascii_strtod reads "595.276 x 841.89 pts (A4)" as width 595.276.
            // Skipping the three characters of " x " gives height 841.89, and the text between the
            // parentheses gives paper "A4".
            result.width = g_ascii_strtod(value.c_str(), &end);
            const size_t x = value.find(" x ");
            if (x != std::string::npos) {
                result.height = g_ascii_strtod(value.c_str() + x + 3, nullptr);
            }
            const size_t open = value.find('(');
            const size_t close = value.find(')');
            if (open != std::string::npos && close != std::string::npos && close > open) {
                result.paper = value.substr(open + 1, close - open - 1);
            }
        }
    }
    return result;
}

// A candidate start is a page line whose text, after its leading blanks, begins with the report's
// first line; the blanks before it are the indent. Each report line, without trailing blanks and
// placed behind that indent, must then equal the page line. A blank report line must match an
// empty page line, which holds since page lines carry no trailing blanks.
bool holds_report(const std::vector<std::string>& page, const std::string& report,
                  std::string* why) {
    const std::vector<std::string> wanted = split_lines(report);
    std::string reason;
    if (wanted.empty()) {
        reason = "the report is empty";
    }
    // Once reason is set, the loop stops. So only the first page line that begins with the
    // report's first line is tried, and a mismatch below it ends the search.
    for (size_t start = 0; reason.empty() && start < page.size(); ++start) {
        const size_t indent = page[start].find(wanted[0]);
        // With page line "   Ergebnisse:" and first report line "Ergebnisse:", indent is 3. A line
        // that holds the text further inside, after other text, is skipped.
        if (indent == std::string::npos || page[start].find_first_not_of(' ') != indent) {
            continue;
        }
        for (size_t i = 0; i < wanted.size(); ++i) {
            const std::string expected =
                without_trailing_blanks(wanted[i]).empty()
                    ? ""
                    : std::string(indent, ' ') + without_trailing_blanks(wanted[i]);
            // When the page ends before the report does, the message shows "(none)" for the page
            // line.
            if (start + i >= page.size() || page[start + i] != expected) {
                reason = "line " + std::to_string(i + 1) + " is \"" +
                         (start + i < page.size() ? page[start + i] : "(none)") + "\", not \"" +
                         expected + "\"";
                break;
            }
        }
        if (reason.empty()) {
            return true;
        }
    }
    // An empty reason here means no page line began with the first report line. wanted[0] exists
    // then, because an empty report sets reason first.
    if (why != nullptr) {
        *why = reason.empty() ? "the first line \"" + wanted[0] + "\" is not there" : reason;
    }
    return false;
}

// Only empty lines are dropped; a line made only of blanks is kept.
std::vector<std::string> report_lines(const std::string& report) {
    std::vector<std::string> lines;
    for (const std::string& line : split_lines(report)) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Leading blanks and tabs go first, then trailing ones through without_trailing_blanks; a line of
// only blanks gives "".
std::string trimmed(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return "";
    }
    return without_trailing_blanks(line.substr(start));
}

// Words are split at spaces only, so a tab stays inside a word. Line ends separate words like a
// space: {"a  b", " c"} gives "a b c ".
std::string words(const std::vector<std::string>& lines) {
    std::string result;
    for (const std::string& line : lines) {
        size_t start = line.find_first_not_of(' ');
        while (start != std::string::npos) {
            const size_t end = line.find(' ', start);
            result += line.substr(start, end - start) + " ";
            // With no space after the last word, end is npos, substr takes the rest of the line
            // and the loop ends.
            start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
        }
    }
    return result;
}

// A single forward pass: each wanted line must match a line after the previous match. With lines
// {"a", "x", "b"}, wanted {"a", "b"} gives true, while {"b", "a"} gives false with "a" in missing.
// A wanted line given twice needs two matching lines.
bool holds_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted,
                    std::string* missing) {
    size_t next = 0;
    for (const std::string& want : wanted) {
        const std::string target = trimmed(want);
        while (next < lines.size() && trimmed(lines[next]) != target) {
            ++next;
        }
        if (next == lines.size()) {
            if (missing != nullptr) {
                *missing = want;
            }
            return false;
        }
        // Moving past the matched line keeps it from also matching the next wanted line.
        ++next;
    }
    return true;
}

} // namespace test_pdf
