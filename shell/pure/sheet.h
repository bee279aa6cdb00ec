// A calculation sheet as data: the header, the report's bytes, a diagram drawn for paper (or
// a picture file), and the assessment in plain words. The programs' cores fill in what they
// computed; the shell adds the header and draws the sheet (shell/pictures/sheet.h). Also the
// tick values of a diagram's axes and the number texts of a sheet. Pure C++, no library.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell::pure::sheet {

// A point of a diagram in data units.
struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

// One axis of a diagram: its label with the unit ("s / mm"), the range it spans, and the
// values that carry a tick with their texts (the same length, within from..to).
struct Axis {
    std::string label;
    double from = 0.0;
    double to = 1.0;
    std::vector<double> ticks;
    std::vector<std::string> tick_texts;
    bool operator==(const Axis&) const = default;
};

// A point marked on a diagram, with its label beside it.
struct Marker {
    Point at;
    std::string label;
    bool operator==(const Marker&) const = default;
};

// A diagram for paper: a title, two axes, lines through points in data units (a point that is
// not finite breaks its line), and an optional marked point.
struct Diagram {
    std::string title;
    Axis x;
    Axis y;
    std::vector<std::vector<Point>> polylines;
    std::optional<Marker> marker;
    bool operator==(const Diagram&) const = default;
};

// What a program puts on its sheet: the report as "Speichern" writes it, the diagram or the
// picture file (loaded by bare name from the working folder, like every picture; a missing
// file leaves its place empty), and the assessment, one paragraph a line.
struct Content {
    std::string report;
    std::optional<Diagram> diagram;
    std::string picture_file;
    std::string picture_caption; // the line above the picture
    std::vector<std::string> assessment;
    bool operator==(const Content&) const = default;
};

// What the shell puts above it: the window title, the program's name and version ("quendra
// 1.0.0"), the date and time of printing, and the report file last saved or opened in this
// run (empty when there is none).
struct Header {
    std::string window_title;
    std::string program;
    std::string printed_at;
    std::string report_file;
    bool operator==(const Header&) const = default;
};

struct Sheet {
    Header header;
    Content content;
};

// The sheet's computation from a report's texts on the command line: the content, or the
// refusal. A refusal of the drawing option (--mode, --range: a value the form would refuse)
// is a wrong command line; any other is a refused report.
struct Recomputed {
    Content content;
    std::string refusal;
    bool option_refused = false;
};

// ---- Axes ----

// "Nice" tick values for data from low to high: steps of 1, 2 or 5 times a power of ten, at
// most max_count ticks (at least 2 when low < high), from the largest multiple of the step not
// above low to the smallest not below high. Equal bounds get a range around them; bounds
// that are not finite, none.
struct Ticks {
    double step = 0.0;
    std::vector<double> values;
};
Ticks nice_ticks(double low, double high, int max_count = 7);

// A tick value's text with as many decimals as the step needs ("0.25", "500", "-1"); never
// "-0".
std::string tick_text(double value, double step);

// An axis over nice ticks of the data range: from the first tick to the last.
Axis nice_axis(std::string label, double low, double high, int max_count = 7);

// ---- Number texts of a sheet ----

// A number with at most max_decimals decimals, trailing zeros and a trailing point left out
// ("1", "0.3", "3500", "0.00001"), in the C locale; "inf", "-inf" or "nan" for those.
std::string plain_number(double value, int max_decimals);

// A number with exactly the given decimals ("679.68"), in the C locale.
std::string fixed_number(double value, int decimals);

// A number with two decimals, or more (up to ten) where two would read as other though the
// number is not other: a comparison printed is the comparison made ("1.004", not "1.00"
// beside 1).
std::string fixed_apart(double value, double other);

} // namespace shell::pure::sheet
