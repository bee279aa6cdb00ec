// The buckling case's picture and the assessment in plain words.
#include "barvilo/core/sheet.h"

#include <cmath>
#include <string_view>

#include "barvilo/core/report.h"

namespace barvilo::core {

namespace sheet = shell::pure::sheet;

namespace {

bool is_case(int buckling_case) {
    return buckling_case >= BUCKLING_CASE_1 && buckling_case <= BUCKLING_CASE_4;
}

// Inputs as the report prints them, in their shortest form.
std::string input_text(double value) { return sheet::plain_number(value, INPUT_DECIMALS); }

std::string two_decimals(double value) { return sheet::fixed_number(value, 2); }

} // namespace

// Empty for any code outside 880..883, including the 0 recorded before the first case click or
// calculation. Otherwise the code picks its index, so 882 - 880 = 2 gives "Knickfall3.png".
std::string case_picture_file(int buckling_case) {
    if (!is_case(buckling_case)) {
        return "";
    }
    return CASE_PICTURES[buckling_case - BUCKLING_CASE_1];
}

std::string case_caption(int buckling_case) {
    // CASE_LABELS are only marked for translation, so the sheet's caption stays in the words the
    // code holds, whatever the window's language.
    return is_case(buckling_case) ? CASE_LABELS[buckling_case - BUCKLING_CASE_1] : "";
}

std::vector<std::string> assessment(const Member& member, const BucklingResults& results) {
    std::vector<std::string> lines;
    const double force = member.force;
    const double allowed = results.allowed_force;
    const std::string force_text = input_text(force);
    const std::string allowed_text = sheet::fixed_apart(allowed, force);
    // Checked before comparing, because any comparison with NaN is false and would report "nicht
    // erfuellt". Example: A = 0 with I = 490.87 gives I/A = inf, a slenderness of 0, an allowed
    // stress of inf and an allowed force of inf * 0 = NaN.
    if (std::isnan(allowed) || std::isnan(force)) {
        lines.push_back("F = " + force_text + " N, F zul = " + allowed_text +
                        " N: kein Nachweis moeglich, F zul ist keine Zahl");
    } else if (force <= allowed) {
        lines.push_back("F = " + force_text + " N <= F zul = " + allowed_text +
                        " N: Nachweis erfuellt");
    } else {
        lines.push_back("F = " + force_text + " N > F zul = " + allowed_text +
                        " N: Nachweis nicht erfuellt");
    }

    const std::string slenderness = two_decimals(results.slenderness);
    const std::string limit = two_decimals(results.limit_slenderness);
    // The texts compared, not their addresses: the same literal may lie at two addresses.
    if (std::string_view(verdict_text(results.limit_slenderness, results.slenderness)) ==
        VERDICT_TETMAJER) {
        // The yield bound the comparison names; for the example member 500 / 7 gives 71.43,
        // against F/A = 3500 / 78.54 = 44.56.
        const double bound = member.yield_strength / member.safety;
        lines.push_back("Schlankheitsgrad " + slenderness + " < Grenzschlankheitsgrad " + limit +
                        ": " + VERDICT_TETMAJER +
                        ". Die zulaessigen Werte oben sind nach Euler berechnet und liegen hier "
                        "auf der unsicheren Seite. Zum Vergleich: Re/S = " +
                        two_decimals(bound) + " N/mm^2, Druckspannung F/A = " +
                        two_decimals(results.compressive_stress) + " N/mm^2.");
    } else {
        // Equality and NaN figures also land here, as verdict_text gives Euler for both, so the
        // line reads ">=" even when a figure is not a number.
        lines.push_back("Schlankheitsgrad " + slenderness + " >= Grenzschlankheitsgrad " + limit +
                        ": " + VERDICT_EULER + ".");
    }
    return lines;
}

// The report is taken by value and moved into the content, not copied again.
sheet::Content sheet_content(std::string report, const Member& member, int buckling_case,
                             const BucklingResults& results) {
    sheet::Content content;
    content.report = std::move(report);
    // For a code that is no case, picture and caption are both empty, while the report and
    // assessment are still filled.
    content.picture_file = case_picture_file(buckling_case);
    content.picture_caption = case_caption(buckling_case);
    content.assessment = assessment(member, results);
    return content;
}

} // namespace barvilo::core
