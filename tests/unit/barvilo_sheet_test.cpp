// barvilo's calculation sheet: the report's own bytes, the picture of the chosen case, and the
// assessment with the core's figures: the force against the allowed force, Euler's range or
// Tetmajer's with Re/S for comparison; and the PDF read back line for line.
#include <gtest/gtest.h>

#include "barvilo/core/buckling.h"
#include "barvilo/core/recompute.h"
#include "barvilo/core/report.h"
#include "barvilo/core/sheet.h"
#include "pdf_reading.h"
#include "report_samples.h"
#include "shell/pictures/sheet.h"
#include "shell/pure/sheet.h"

namespace core = barvilo::core;
namespace sheet = shell::pure::sheet;

namespace {

// The example member (F = 3500 N, L1 = 229 mm, ...) with the force and case given.
std::vector<std::string> member_texts(const std::string& force, const std::string& number) {
    // The texts come from reading the sample report back, so they are the ones a saved example
    // gives; the optional result is dereferenced without a check. Index 0 is F and
    // REPORT_CASE_TEXT holds the case number as text.
    std::vector<std::string> texts = *core::read_report(report_samples::BARVILO_EXAMPLE);
    texts[0] = force;
    texts[core::REPORT_CASE_TEXT] = number;
    return texts;
}

// The member and its results as the core computes them directly, kept together so a test can hold
// the sheet's wording against the core's own numbers.
struct Figures {
    core::Member member;
    core::BucklingResults results;
};

// std::stod throws on a text that is no number, so only number texts may be passed here.
Figures figures_of(const std::vector<std::string>& texts) {
    double values[core::INPUT_COUNT];
    for (int i = 0; i < core::INPUT_COUNT; ++i) {
        values[i] = std::stod(texts[i]);
    }
    // results starts empty and is filled on the next line, because check_buckling needs the member
    // built here.
    Figures f{core::member_from_inputs(values), {}};
    // The first character of the case text picks the case: "1" gives BUCKLING_CASE_1 and "4" gives
    // BUCKLING_CASE_1 + 3, so this relies on the case constants being consecutive.
    f.results = core::check_buckling(f.member, core::BUCKLING_CASE_1 +
                                                   (texts[core::REPORT_CASE_TEXT][0] - '1'));
    return f;
}

// Two decimals, as the sheet writes its figures: 679.67995 gives "679.68".
std::string two(double value) { return sheet::fixed_number(value, 2); }

TEST(BarviloSheet, AssessmentWithTheCoresFigures) {
    struct Case {
        const char* what;
        const char* force;
        const char* number;
        const char* verdict_line;
        bool tetmajer;
    };
    // In the last case F = 679.68 N and F zul = 679.67995 N look equal in two decimals, so the
    // line writes F zul with more decimals and the ">" stays visible.
    const Case cases[] = {
        {"case 1 fails", "3500", "1", "F = 3500 N > F zul = 679.68 N: Nachweis nicht erfuellt",
         false},
        {"a force that passes", "500", "1", "F = 500 N <= F zul = 679.68 N: Nachweis erfuellt",
         false},
        {"case 4 in Tetmajer's range", "3500", "4",
         "F = 3500 N <= F zul = 10874.88 N: Nachweis erfuellt", true},
        {"a force as large as F zul in two decimals", "679.68", "1",
         "F = 679.68 N > F zul = 679.67995 N: Nachweis nicht erfuellt", false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = member_texts(c.force, c.number);
        const sheet::Recomputed recomputed = core::recompute_sheet(texts, "");
        ASSERT_EQ(recomputed.refusal, "") << c.what;
        const Figures f = figures_of(texts);
        // Two lines: the verdict on the force, then the Euler or Tetmajer line.
        ASSERT_EQ(recomputed.content.assessment.size(), 2u) << c.what;
        EXPECT_EQ(recomputed.content.assessment[0], c.verdict_line) << c.what;
        // Only the first six characters are sought, so the check holds whether F zul is printed
        // with two decimals or more: "10874.88" is cut to "10874.", which is found in the line.
        EXPECT_NE(recomputed.content.assessment[0].find(two(f.results.allowed_force).substr(0, 6)),
                  std::string::npos)
            << c.what;
        const std::string slenderness = "Schlankheitsgrad " + two(f.results.slenderness);
        const std::string limit = "Grenzschlankheitsgrad " + two(f.results.limit_slenderness);
        // Tetmajer's range: slenderness below the limit. The line adds Re/S and F/A for
        // comparison.
        if (c.tetmajer) {
            EXPECT_EQ(recomputed.content.assessment[1],
                      slenderness + " < " + limit +
                          ": unelastische Knickung nach Tetmajer. Die zulaessigen Werte oben "
                          "sind nach Euler berechnet und liegen hier auf der unsicheren Seite. "
                          "Zum Vergleich: Re/S = " +
                          two(f.member.yield_strength / f.member.safety) +
                          " N/mm^2, Druckspannung F/A = " + two(f.results.compressive_stress) +
                          " N/mm^2.")
                << c.what;
        } else {
            // Euler's range: slenderness at or above the limit.
            EXPECT_EQ(recomputed.content.assessment[1],
                      slenderness + " >= " + limit + ": elastische Knickung nach Euler.")
                << c.what;
        }
    }
    // The figures of case 4 as a reader checks them.
    EXPECT_EQ(
        core::recompute_sheet(member_texts("3500", "4"), "").content.assessment[1].substr(0, 58),
        "Schlankheitsgrad 45.80 < Grenzschlankheitsgrad 63.77: unel");
    // Case 4: Re/S = 500 / 7 = 71.43 and F/A = 3500 / 78.54 = 44.56. The slenderness 45.80 is
    // 114.5 mm over a radius of gyration of sqrt(490.87 / 78.54) = 2.5 mm.
    EXPECT_NE(core::recompute_sheet(member_texts("3500", "4"), "")
                  .content.assessment[1]
                  .find("Re/S = 71.43 N/mm^2, Druckspannung F/A = 44.56 N/mm^2."),
              std::string::npos);
}

TEST(BarviloSheet, NoVerdictWhenTheAllowedForceIsNoNumber) {
    std::vector<std::string> texts = member_texts("3500", "1");
    texts[2] = "0"; // A = 0: the radius of gyration is not a number
    const sheet::Recomputed recomputed = core::recompute_sheet(texts, "");
    // A = 0 is still a number, so the texts are accepted. Only the verdict on the force is
    // withheld.
    ASSERT_EQ(recomputed.refusal, "");
    EXPECT_EQ(recomputed.content.assessment[0],
              "F = 3500 N, F zul = nan N: kein Nachweis moeglich, F zul ist keine Zahl");
}

TEST(BarviloSheet, PictureAndCaptionOfTheCase) {
    const char* captions[] = {"Knickfall 1 (eingespannt/frei)", "Knickfall 2 (gelenkig/gelenkig)",
                              "Knickfall 3 (eingespannt/gelenkig)",
                              "Knickfall 4 (eingespannt/eingespannt)"};
    // Each case has its own picture file, named Knickfall1.png to Knickfall4.png.
    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i + 1);
        const sheet::Recomputed recomputed =
            core::recompute_sheet(member_texts("3500", number), "");
        EXPECT_EQ(recomputed.content.picture_file, "Knickfall" + number + ".png");
        EXPECT_EQ(recomputed.content.picture_caption, captions[i]);
        // A barvilo sheet carries a picture and no diagram.
        EXPECT_FALSE(recomputed.content.diagram);
    }
    // Case numbers outside 1 to 4 give empty texts, whether just below (0) or far above (884).
    EXPECT_EQ(core::case_picture_file(0), "");
    EXPECT_EQ(core::case_caption(884), "");
}

TEST(BarviloSheet, PdfHoldsTheReportLineForLineOnOneA4Page) {
    const sheet::Recomputed recomputed = core::recompute_sheet(member_texts("3500", "1"), "");
    // The sheet's report is the sample byte for byte, so the PDF is checked against known text.
    ASSERT_EQ(recomputed.content.report, report_samples::BARVILO_EXAMPLE);
    // Header: the title, the program name, a date text and an empty fourth field.
    const sheet::Sheet page = {
        {"Knickung von Bauteilen", "barvilo 1.0.0", "11.12.2026 um 14:03", ""}, recomputed.content};
    const std::string pdf = shell::pictures::sheet_pdf(page);
    const test_pdf::Info info = test_pdf::info(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.paper, "A4");
    const std::vector<std::vector<std::string>> pages = test_pdf::page_lines(pdf);
    ASSERT_EQ(pages.size(), 1u);
    std::string why;
    // holds_report compares the page with the report line by line and puts the first mismatch into
    // why.
    EXPECT_TRUE(test_pdf::holds_report(pages[0], recomputed.content.report, &why)) << why;
    const std::string text = test_pdf::words(pages[0]);
    for (const std::string& want :
         {std::string("Knickfall 1 (eingespannt/frei)"), recomputed.content.assessment[0],
          recomputed.content.assessment[1], std::string("Seite 1 von 1")}) {
        // Both sides are reduced to their words, so a line that wraps on the page still matches.
        EXPECT_NE(text.find(test_pdf::words({want})), std::string::npos) << want;
    }
}

} // namespace
