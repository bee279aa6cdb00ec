// quendra's calculation sheet: the report's own bytes, the characteristic for paper (the
// core's samples, s / mm against F / N with ticks that cover them, the operating point s
// marked), the assessment of s against h0 with the core's figures, --range as "Kennlinie
// zeichnen" takes its range, and the PDF read back line for line.
#include <gtest/gtest.h>

#include "pdf_reading.h"
#include "quendra/core/characteristic_curve.h"
#include "quendra/core/recompute.h"
#include "quendra/core/report.h"
#include "quendra/core/sheet.h"
#include "report_samples.h"
#include "shell/pictures/sheet.h"
#include "shell/pure/sheet.h"

namespace core = quendra::core;
namespace sheet = shell::pure::sheet;

namespace {

// The example spring with deflection s and cone height h0 (form's texts).
std::vector<std::string> spring_texts(const std::string& s, const std::string& h0 = "1") {
    // The texts are in the form's order, so s and h0 are replaced at their input indices.
    std::vector<std::string> texts = *core::read_report(report_samples::QUENDRA_EXAMPLE);
    texts[core::INPUT_DEFLECTION] = s;
    texts[core::INPUT_CONE_HEIGHT] = h0;
    return texts;
}

// std::stod throws on a text that is no number, so only number texts may be passed here.
core::Spring spring_of(const std::vector<std::string>& texts) {
    double values[core::INPUT_COUNT];
    for (int i = 0; i < core::INPUT_COUNT; ++i) {
        values[i] = std::stod(texts[i]);
    }
    return core::spring_from_inputs(values);
}

TEST(QuendraSheet, AssessmentOfSAgainstH0WithTheCoresFigures) {
    struct Case {
        const char* s;
        const char* h0;
        const char* ratio_line;
    };
    // The ratio has two decimals unless these would hide the side of 1: 1.001 would round to 1.00
    // and 0.99999 to 1.00, so both keep their own digits. With h0 = 0 no ratio is given.
    const Case cases[] = {
        {"1", "1", "s / h0 = 1 / 1 = 1.00: die Feder ist plan gedrueckt (s = h0)."},
        {"0.5", "1", "s / h0 = 0.5 / 1 = 0.50: der Federweg liegt vor der Planlage (s < h0)."},
        {"1.5", "1",
         "s / h0 = 1.5 / 1 = 1.50: Warnung: s > h0, der Federweg geht ueber die Planlage "
         "(s = h0) hinaus."},
        // Just beyond: the ratio shows as many decimals as it takes to tell it from 1.
        {"1.001", "1",
         "s / h0 = 1.001 / 1 = 1.001: Warnung: s > h0, der Federweg geht ueber die Planlage "
         "(s = h0) hinaus."},
        {"0.99999", "1",
         "s / h0 = 0.99999 / 1 = 0.99999: der Federweg liegt vor der Planlage (s < h0)."},
        {"1", "0", "s / h0 ist nicht bestimmt (h0 = 0 mm)."},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = spring_texts(c.s, c.h0);
        const sheet::Recomputed recomputed = core::recompute_sheet(texts, "");
        ASSERT_EQ(recomputed.refusal, "") << c.s;
        const core::Spring spring = spring_of(texts);
        const core::SpringCalculation calculation = core::calculate_spring(spring);
        // The force is the core's, as the report prints it with two decimals.
        const std::string force = sheet::fixed_number(calculation.result_value[0], 2);
        // The sheet has two lines: the operating point, with s as the form's text, then the s / h0
        // line.
        EXPECT_EQ(recomputed.content.assessment,
                  (std::vector<std::string>{"Betriebspunkt: s = " + std::string(c.s) +
                                                " mm, F = " + force + " N.",
                                            c.ratio_line}))
            << c.s << " / " << c.h0;
    }
    // The example spring at s = 1 mm gives 130.41 N.
    EXPECT_EQ(core::recompute_sheet(spring_texts("1"), "").content.assessment[0],
              "Betriebspunkt: s = 1 mm, F = 130.41 N.");
}

TEST(QuendraSheet, CharacteristicOfTheCoresSamplesWithSMarked) {
    struct Case {
        const char* range; // --range, empty for the form's range at start
        double from, to;
        const char* s;
        const char* title;
        bool marked;
    };
    // An empty range takes the form's starting range of 0 to 1 mm. In the last case s = 1 lies
    // outside 0 to 0.5, so no marker is set.
    const Case cases[] = {
        {"", 0.0, 1.0, "1", "Kennlinie F(s) von s = 0 bis 1 mm", true},
        {"0:1", 0.0, 1.0, "0.25", "Kennlinie F(s) von s = 0 bis 1 mm", true},
        {"0.5:2", 0.5, 2.0, "1.5", "Kennlinie F(s) von s = 0.5 bis 2 mm", true},
        {"0:0.5", 0.0, 0.5, "1", "Kennlinie F(s) von s = 0 bis 0.5 mm", false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = spring_texts(c.s);
        const sheet::Recomputed recomputed = core::recompute_sheet(texts, c.range);
        ASSERT_EQ(recomputed.refusal, "") << c.range;
        ASSERT_TRUE(recomputed.content.diagram) << c.range;
        const sheet::Diagram& d = *recomputed.content.diagram;
        EXPECT_EQ(d.title, c.title);
        EXPECT_EQ(d.x.label, "s / mm");
        EXPECT_EQ(d.y.label, "F / N");
        const core::Spring spring = spring_of(texts);
        const core::SpringCalculation calculation = core::calculate_spring(spring);
        // The core's samples over the same range. The diagram's only polyline must equal them
        // point for point.
        const core::CurvePoints points =
            core::characteristic_points(core::curve_spring(spring, calculation), c.from, c.to);
        ASSERT_EQ(d.polylines.size(), 1u);
        ASSERT_EQ(d.polylines[0].size(), points.force.size());
        // The lowest and highest force, to check that the y axis covers them.
        double low = points.force[0];
        double high = points.force[0];
        for (size_t i = 0; i < points.force.size(); ++i) {
            EXPECT_EQ(d.polylines[0][i], (sheet::Point{points.deflection[i], points.force[i]}));
            low = std::min(low, points.force[i]);
            high = std::max(high, points.force[i]);
        }
        // The ticks cover the data, and their texts are their values.
        EXPECT_LE(d.x.from, c.from);
        EXPECT_GE(d.x.to, c.to);
        EXPECT_LE(d.y.from, low);
        EXPECT_GE(d.y.to, high);
        // The y tick texts are those that nice_axis gives for the axis's own bounds.
        EXPECT_EQ(d.y.tick_texts, sheet::nice_axis("F / N", d.y.from, d.y.to).tick_texts);
        EXPECT_EQ(d.marker.has_value(), c.marked) << c.range;
        if (c.marked) {
            // The marker sits at the operating point (s, F), and its label repeats the
            // assessment's figures.
            EXPECT_EQ(d.marker->at, (sheet::Point{spring.deflection, calculation.result_value[0]}));
            EXPECT_EQ(d.marker->label,
                      "s = " + std::string(c.s) +
                          " mm, F = " + sheet::fixed_number(calculation.result_value[0], 2) + " N");
        }
    }
    // The example over 0..1 mm: forces 0..130.41 N.
    const sheet::Diagram example = *core::recompute_sheet(spring_texts("1"), "").content.diagram;
    // Over 0 to 1 mm the x ticks step by 0.2 with one decimal. The y ticks step by 50 up to 150,
    // which covers 130.41 N.
    EXPECT_EQ(example.x.tick_texts,
              (std::vector<std::string>{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    EXPECT_EQ(example.y.tick_texts, (std::vector<std::string>{"0", "50", "100", "150"}));
}

TEST(QuendraSheet, RangeOptionAsTheRangeFieldsTakeIt) {
    // Positions count within the option text: the ',' of "0:1,5" and the second ':' of "0:1:2" are
    // both character 4. A minus sign is refused as no number, and equal bounds are refused like
    // reversed ones.
    const std::pair<const char*, const char*> refused[] = {
        {"2:1", "--range=2:1: Startwert muss kleiner als Endwert sein!"},
        {"1:1", "--range=1:1: Startwert muss kleiner als Endwert sein!"},
        {"a:1", "--range=a:1: Stelle 1: keine Zahl"},
        {"0:1,5", "--range=0:1,5: Stelle 4: keine Zahl"},
        {"0:-1", "--range=0:-1: Stelle 3: keine Zahl"},
        {"1", "--range=1: erwartet VON:BIS, etwa 0:1"},
        {"0:1:2", "--range=0:1:2: Stelle 4: keine Zahl"},
    };
    for (const auto& [text, refusal] : refused) {
        EXPECT_EQ(core::range_option_refusal(text), refusal);
        const sheet::Recomputed sheet = core::recompute_sheet(spring_texts("1"), text);
        EXPECT_EQ(sheet.refusal, refusal);
        // The refusal is marked as one of the option, not of the spring's inputs.
        EXPECT_TRUE(sheet.option_refused) << text;
    }
    // As the fields: an empty bound is 0.
    EXPECT_EQ(core::range_option_refusal(":1"), "");
    EXPECT_EQ(core::recompute_sheet(spring_texts("1"), ":1").content.diagram->title,
              "Kennlinie F(s) von s = 0 bis 1 mm");
}

// With t = 0 the forces are undefined, so the sheet has no diagram but is not refused.
TEST(QuendraSheet, NoDiagramForASpringWithoutFiniteForces) {
    std::vector<std::string> texts = spring_texts("1");
    texts[core::INPUT_THICKNESS] = "0";
    const sheet::Recomputed sheet = core::recompute_sheet(texts, "");
    EXPECT_EQ(sheet.refusal, "");
    EXPECT_FALSE(sheet.content.diagram);
}

TEST(QuendraSheet, PdfHoldsTheReportLineForLineOnOneA4Page) {
    // With s = 1.5 the assessment carries the longer warning line, which may wrap on the page.
    for (const char* s : {"1", "1.5"}) {
        const sheet::Recomputed recomputed = core::recompute_sheet(spring_texts(s), "");
        // Here the fourth header field holds a file path.
        const sheet::Sheet page = {{"Berechung von Tellerfedern nach DIN 2093", "quendra 1.0.0",
                                    "11.12.2026 um 14:03", "/tmp/feder.txt"},
                                   recomputed.content};
        const std::string pdf = shell::pictures::sheet_pdf(page);
        const test_pdf::Info info = test_pdf::info(pdf);
        EXPECT_EQ(info.pages, 1);
        EXPECT_EQ(info.paper, "A4");
        const std::vector<std::vector<std::string>> pages = test_pdf::page_lines(pdf);
        ASSERT_EQ(pages.size(), 1u);
        std::string why;
        EXPECT_TRUE(test_pdf::holds_report(pages[0], recomputed.content.report, &why)) << why;
        std::vector<std::string> wanted = {recomputed.content.diagram->title};
        wanted.insert(wanted.end(), recomputed.content.assessment.begin(),
                      recomputed.content.assessment.end());
        // An assessment may wrap: its words in order, whatever the blanks between them.
        const std::string text = test_pdf::words(pages[0]);
        for (const std::string& want : wanted) {
            EXPECT_NE(text.find(test_pdf::words({want})), std::string::npos) << want;
        }
        // Each y tick text must appear as a word of its own, between blanks, in the page's text.
        for (const std::string& tick : recomputed.content.diagram->y.tick_texts) {
            EXPECT_NE(text.find(" " + tick + " "), std::string::npos) << tick;
        }
    }
}

} // namespace
