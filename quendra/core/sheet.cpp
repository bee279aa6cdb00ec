// The characteristic on paper and the assessment of the operating point.
#include "quendra/core/sheet.h"

#include <algorithm>
#include <cmath>

#include "quendra/core/characteristic_curve.h"
#include "quendra/core/report.h"
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

namespace quendra::core {

namespace sheet = shell::pure::sheet;
namespace number_text = shell::pure::number_text;

namespace {

// An input as the sheet shows it: as the report prints it, in its shortest form ("0.3").
std::string input_text(double value) { return sheet::plain_number(value, INPUT_DECIMALS); }

// A force as the sheet shows it: "130.41 N".
std::string force_text(double force) { return sheet::fixed_number(force, 2) + " N"; }

// The characteristic of a calculated spring from s_start to s_end: the points of
// characteristic_points as one line, s / mm against F / N with nice ticks over the points'
// range, the title "Kennlinie F(s) von s = 0 bis 1 mm", and the operating point (s, F) marked
// ("s = 1 mm, F = 130.41 N") when s lies within the range. Nothing when no sample has a finite
// force.
std::optional<sheet::Diagram> characteristic_diagram(const Spring& spring,
                                                     const SpringCalculation& calc, double s_start,
                                                     double s_end) {
    const CurvePoints points = characteristic_points(curve_spring(spring, calc), s_start, s_end);
    sheet::Diagram diagram;
    std::vector<sheet::Point> line;
    double low = INFINITY;
    double high = -INFINITY;
    for (int i = 0; i <= CURVE_SEGMENTS; ++i) {
        line.push_back({points.deflection[i], points.force[i]});
        if (std::isfinite(points.force[i])) {
            low = std::min(low, points.force[i]);
            high = std::max(high, points.force[i]);
        }
    }
    if (!(low <= high)) {
        return std::nullopt;
    }
    const double s = spring.deflection;
    const double force = calc.result_value[RESULT_FORCE];
    const bool marked = s >= s_start && s <= s_end && std::isfinite(force);
    if (marked) {
        low = std::min(low, force);
        high = std::max(high, force);
    }
    diagram.title =
        "Kennlinie F(s) von s = " + input_text(s_start) + " bis " + input_text(s_end) + " mm";
    diagram.x = sheet::nice_axis("s / mm", s_start, s_end);
    diagram.y = sheet::nice_axis("F / N", low, high);
    if (diagram.x.ticks.empty() || diagram.y.ticks.empty()) {
        return std::nullopt;
    }
    diagram.polylines.push_back(line);
    if (marked) {
        diagram.marker =
            sheet::Marker{{s, force}, "s = " + input_text(s) + " mm, F = " + force_text(force)};
    }
    return diagram;
}

// The assessment: the operating point (s and F), and s against h0 with s/h0 (with as many
// decimals as it takes to tell it from 1 when it is not 1, so that a warning never stands
// beside "1.00"): before the flat position, flat, or a warning when s > h0 (beyond the flat
// position).
std::vector<std::string> assessment(const Spring& spring, const SpringCalculation& calc) {
    const double s = spring.deflection;
    const double h0 = spring.cone_height;
    std::vector<std::string> lines = {"Betriebspunkt: s = " + input_text(s) + " mm, F = " +
                                      force_text(calc.result_value[RESULT_FORCE]) + "."};
    const double ratio = s / h0;
    const std::string at = "s / h0 = " + input_text(s) + " / " + input_text(h0) + " = ";
    if (!std::isfinite(ratio)) {
        lines.push_back("s / h0 ist nicht bestimmt (h0 = " + input_text(h0) + " mm).");
    } else if (s > h0) {
        lines.push_back(at + sheet::fixed_apart(ratio, 1.0) +
                        ": Warnung: s > h0, der Federweg geht ueber die Planlage (s = h0) "
                        "hinaus.");
    } else if (s == h0) {
        lines.push_back(at + sheet::fixed_apart(ratio, 1.0) +
                        ": die Feder ist plan gedrueckt (s = h0).");
    } else {
        lines.push_back(at + sheet::fixed_apart(ratio, 1.0) +
                        ": der Federweg liegt vor der Planlage (s < h0).");
    }
    return lines;
}

} // namespace

sheet::Content sheet_content(std::string report, const Spring& spring,
                             const SpringCalculation& calc, double s_start, double s_end) {
    sheet::Content content;
    content.report = std::move(report);
    content.diagram = characteristic_diagram(spring, calc, s_start, s_end);
    content.assessment = assessment(spring, calc);
    return content;
}

std::optional<std::pair<double, double>> read_range(const std::string& text, std::string& refusal) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        refusal = number_text::format(_("--range=%s: erwartet VON:BIS, etwa 0:1"), text.c_str());
        return std::nullopt;
    }
    const std::string bounds[2] = {text.substr(0, colon), text.substr(colon + 1)};
    double values[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int position = number_text::first_bad_position(bounds[i].c_str());
        if (position != 0) {
            refusal =
                number_text::format(_("--%s=%s: Stelle %d: keine Zahl"), "range", text.c_str(),
                                    position + (i == 1 ? static_cast<int>(colon) + 1 : 0));
            return std::nullopt;
        }
        values[i] = number_text::to_real(bounds[i].c_str());
    }
    if (!(values[0] < values[1])) {
        refusal = number_text::format(_("--range=%s: Startwert muss kleiner als Endwert sein!"),
                                      text.c_str());
        return std::nullopt;
    }
    return std::pair{values[0], values[1]};
}

} // namespace quendra::core
