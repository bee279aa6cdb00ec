// barvilo's real window, built in-process and driven through its widgets: the widget tree of
// the form, the choice of the buckling case, "Rechnen" with its questions and input errors, and
// "Speichern" with a chosen file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "barvilo/barvilo.h"
#include "barvilo/core/report.h"
#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "test_files.h"
#include "widget_tree.h"

namespace {

using gui_test::DialogScript;

const char* const INPUT_ERROR_TEXT =
    "Fehler in einem Eingabefeld\nMindestens ein Feld enthaelt keine gueltige Zahl!";
const char* const NOT_COMPUTED_TEXT = "Berechnung noch nicht durchgefuert!";
const char* const RECOMPUTE_TEXT = "Berechnung wurde schon durchgefuert!\n\nNeu Rechnen?\n";

// A fresh window per test, as the program builds it at start.
class BarviloWindow : public gui_test::ProgramWindow<barvilo::settings> {
  protected:
    static std::vector<std::string> result_texts() {
        std::vector<std::string> texts;
        for (GtkWidget* entry : barvilo::result_entry) {
            texts.push_back(gui_test::entry_text(entry));
        }
        return texts;
    }

    static std::string verdict() { return gui_test::label_text(barvilo::verdict_label); }

    // "Rechnen" when no question is due; fails on any dialog.
    static void calculate() {
        DialogScript script;
        gui_test::click(shell::calculate_button);
        EXPECT_TRUE(script.seen().empty());
    }
};

// The example member's results in case 1, as the entries show them.
const std::vector<std::string> CASE_1_RESULTS = {"458.00000", "2.49999", "183.20093", "63.76737",
                                                 "44.56328",  "8.65393", "679.67995"};

// The program's widgets by the names of its variables, for the widget trees.
gui_test::WidgetNames form_names() {
    gui_test::WidgetNames names = gui_test::shell_names();
    names.add("main_vbox", barvilo::main_vbox)
        .add("input_box", barvilo::input_box)
        .add("geometry_row", barvilo::geometry_row)
        .add("case_row", barvilo::case_row)
        .add("action_box", barvilo::action_box)
        .add("result_box", barvilo::result_box)
        .add("input_entry", barvilo::input_entry)
        .add("case_buttons", barvilo::case_buttons)
        .add("result_entry", barvilo::result_entry)
        .add("result_label", barvilo::result_label)
        .add("verdict_label", barvilo::verdict_label);
    return names;
}

// The whole form as built, widget by widget: the column of frames around the action bar, the
// inputs with the example member, the case pictures above their buttons with case 1 active,
// and the empty results with the verdict over two columns (tests/gui/forms/barvilo.tree).
TEST_F(BarviloWindow, WidgetTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("barvilo", shell::main_window, form_names());
    // No drawing, so no draw button anywhere.
    EXPECT_EQ(shell::draw_button, nullptr);
}

class BarviloInEnglish : public gui_test::EnglishProgramWindow<barvilo::settings> {};

// The same form in an English locale (tests/gui/forms/barvilo.en.tree): the same tree with every
// text of the window, the frames, labels, buttons and tooltips, in English.
TEST_F(BarviloInEnglish, WidgetTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("barvilo.en", shell::main_window, form_names());
}

TEST_F(BarviloWindow, CasePicturesAreTheirFilesAndNoHandlerRanAtBuild) {
    GtkWidget* table = gtk_widget_get_parent(barvilo::case_buttons[0]);
    // The group that the handlers read is the buttons' group.
    EXPECT_EQ(barvilo::case_group,
              gtk_radio_button_get_group(GTK_RADIO_BUTTON(barvilo::case_buttons[0])));
    for (guint i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The picture above the button is the case's own file, pixel for pixel.
        GtkWidget* picture = gui_test::table_child_at(table, i, 0);
        ASSERT_TRUE(picture != nullptr && GTK_IS_IMAGE(picture));
        ASSERT_EQ(gtk_image_get_storage_type(GTK_IMAGE(picture)), GTK_IMAGE_PIXBUF)
            << "picture missing in the working folder";
        GdkPixbuf* shown = gtk_image_get_pixbuf(GTK_IMAGE(picture));
        const std::string file = "Knickfall" + std::to_string(i + 1) + ".png";
        GdkPixbuf* original = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
        ASSERT_NE(original, nullptr);
        const size_t bytes = static_cast<size_t>(gdk_pixbuf_get_rowstride(original)) *
                             static_cast<size_t>(gdk_pixbuf_get_height(original));
        EXPECT_EQ(gdk_pixbuf_get_width(shown), gdk_pixbuf_get_width(original));
        EXPECT_EQ(gdk_pixbuf_get_height(shown), gdk_pixbuf_get_height(original));
        EXPECT_EQ(gdk_pixbuf_get_rowstride(shown), gdk_pixbuf_get_rowstride(original));
        EXPECT_EQ(
            std::string(reinterpret_cast<const char*>(gdk_pixbuf_get_pixels(shown)), bytes),
            std::string(reinterpret_cast<const char*>(gdk_pixbuf_get_pixels(original)), bytes));
        g_object_unref(original);
    }
    // Selecting case 1 at build time ran no handler.
    EXPECT_EQ(barvilo::buckling_case, 0);
    EXPECT_EQ(shell::calculation_done, 0);
}

TEST_F(BarviloWindow, InfoShowsTheAboutTextOfEightLines) {
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    gui_test::click(shell::info_button);
    ASSERT_EQ(script.seen().size(), 1u);
    const std::string text = script.seen()[0].text;
    gchar** lines = g_strsplit(text.c_str(), "\n", -1);
    ASSERT_EQ(g_strv_length(lines), 8u) << text;
    EXPECT_STREQ(lines[0], "Ein Rechenprogramm fuer Knickung von");
    EXPECT_STREQ(lines[4], "24.8.2010");
    EXPECT_STREQ(lines[5], "");
    EXPECT_STRNE(lines[7], "");
    g_strfreev(lines);
    EXPECT_EQ(script.seen()[0].type, GTK_MESSAGE_INFO);
}

TEST_F(BarviloWindow, EachCaseComputesItsOwnCheck) {
    struct CaseRow {
        int button;
        int code;
        std::vector<std::string> results;
        const char* verdict;
    };
    // Case 4 first, so that every case is reached by a real change of selection.
    const CaseRow rows[] = {
        {3,
         barvilo::core::BUCKLING_CASE_4,
         {"114.50000", "2.49999", "45.80023", "63.76737", "44.56328", "138.46294", "10874.87921"},
         barvilo::core::VERDICT_TETMAJER},
        {1,
         barvilo::core::BUCKLING_CASE_2,
         {"229.00000", "2.49999", "91.60047", "63.76737", "44.56328", "34.61573", "2718.71980"},
         barvilo::core::VERDICT_EULER},
        {2,
         barvilo::core::BUCKLING_CASE_3,
         {"161.92745", "2.49999", "64.77131", "63.76737", "44.56328", "69.23147", "5437.43961"},
         barvilo::core::VERDICT_EULER},
        {0, barvilo::core::BUCKLING_CASE_1, CASE_1_RESULTS, barvilo::core::VERDICT_EULER},
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(row.code);
        gui_test::click(barvilo::case_buttons[row.button]);
        EXPECT_EQ(barvilo::buckling_case, row.code);
        calculate();
        EXPECT_EQ(result_texts(), row.results);
        EXPECT_EQ(verdict(), row.verdict);
    }
}

TEST_F(BarviloWindow, CaseClickAfterCalculationAsksForANewCalculation) {
    // Without a case click, a second "Rechnen" asks first; "No" keeps everything.
    calculate();
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_NO);
        gui_test::set_text(barvilo::input_entry[0], "1");
        gui_test::click(shell::calculate_button);
        EXPECT_EQ(script.texts(), std::vector<std::string>{RECOMPUTE_TEXT});
        EXPECT_EQ(result_texts(), CASE_1_RESULTS);
        EXPECT_EQ(shell::calculation_done, 1);
        gui_test::set_text(barvilo::input_entry[0], "3500");
    }
    // Every case button, the active one too, makes "Speichern" refuse and lets "Rechnen"
    // go on without the question.
    for (int button : {0, 2, 2, 1, 3, 0}) {
        SCOPED_TRACE(button);
        gui_test::click(barvilo::case_buttons[button]);
        EXPECT_EQ(shell::calculation_done, 0);
        EXPECT_EQ(barvilo::buckling_case, barvilo::core::BUCKLING_CASE_1 + button);
        {
            DialogScript script;
            script.answer(GTK_RESPONSE_OK);
            gui_test::click(shell::save_button);
            ASSERT_EQ(script.seen().size(), 1u);
            EXPECT_FALSE(script.seen()[0].is_chooser);
            EXPECT_EQ(script.seen()[0].text, NOT_COMPUTED_TEXT);
            EXPECT_EQ(script.seen()[0].type, GTK_MESSAGE_INFO);
        }
        calculate();
        EXPECT_EQ(shell::calculation_done, 1);
    }
}

TEST_F(BarviloWindow, BadFieldShowsItsPositionThenTheInputError) {
    struct BadRow {
        int field;
        const char* text;
        const char* message;
    };
    const BadRow rows[] = {
        {0, "-5", "Stelle 1: keine Zahl\n"},         {2, "78,54", "Stelle 3: keine Zahl\n"},
        {4, "2.06e5", "Stelle 5: keine Zahl\n"},     {6, "7 ", "Stelle 2: keine Zahl\n"},
        {3, "49\xc3\xa4", "Stelle 3: keine Zahl\n"}, // an umlaut: its first byte counts
    };
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.text);
        gui_test::set_text(barvilo::input_entry[row.field], row.text);
        shell::calculation_done = 0;
        DialogScript script;
        script.answer(GTK_RESPONSE_OK).answer(GTK_RESPONSE_OK);
        EXPECT_EQ(barvilo::on_calculate(nullptr, nullptr), -1);
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_EQ(script.texts(), (std::vector<std::string>{row.message, INPUT_ERROR_TEXT}));
        EXPECT_EQ(script.seen()[0].type, GTK_MESSAGE_INFO);
        EXPECT_EQ(script.seen()[1].type, GTK_MESSAGE_ERROR);
        for (const gui_test::DialogSeen& seen : script.seen()) {
            EXPECT_EQ(seen.parent, GTK_WINDOW(shell::main_window));
            EXPECT_TRUE(seen.destroy_with_parent);
        }
        // Started, but nothing shown: the calculation counts as done.
        EXPECT_EQ(shell::calculation_done, 1);
        EXPECT_EQ(result_texts(), std::vector<std::string>(barvilo::core::RESULT_COUNT, ""));
        EXPECT_EQ(verdict(), "Knickung?");
        gui_test::set_text(barvilo::input_entry[row.field], "1");
    }
}

TEST_F(BarviloWindow, EmptyFieldAndHugeResultAreShown) {
    // An empty A reads as 0; a force of 1e300 N on 1 mm^2 is shown with all 301 digits.
    gui_test::set_text(barvilo::input_entry[2], "");
    calculate();
    EXPECT_EQ(gui_test::entry_text(barvilo::result_entry[4]), "    inf");
    EXPECT_EQ(verdict(), barvilo::core::VERDICT_TETMAJER);

    gui_test::click(barvilo::case_buttons[0]);
    gui_test::set_text(barvilo::input_entry[0], "1" + std::string(300, '0'));
    gui_test::set_text(barvilo::input_entry[2], "1");
    calculate();
    const std::string shown = gui_test::entry_text(barvilo::result_entry[4]);
    EXPECT_EQ(shown.size(), 301u + 6u);
    EXPECT_EQ(std::strtod(shown.c_str(), nullptr), 1e300);
}

// The report of the example member in case 1, as the core writes it.
std::string example_case_1_report() {
    const double inputs[barvilo::core::INPUT_COUNT] = {3500, 229, 78.54, 490.87, 206000, 500, 7};
    const barvilo::core::BucklingResults results = barvilo::core::check_buckling(
        barvilo::core::member_from_inputs(inputs), barvilo::core::BUCKLING_CASE_1);
    const auto values = results.in_display_order();
    return test_files::capture([&](std::FILE* file) {
        barvilo::core::write_report(file, inputs, barvilo::core::BUCKLING_CASE_1, values,
                                    barvilo::core::VERDICT_EULER);
    });
}

TEST_F(BarviloWindow, SaveWritesTheCalculationNotTheEditedEntries) {
    calculate();
    // Edits after the calculation do not reach the report.
    gui_test::set_text(barvilo::input_entry[0], "9999");
    const std::string path = test_files::scratch_path("knickung_fall1");
    {
        DialogScript script;
        script.choose_file(path);
        gui_test::click(shell::save_button);
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_TRUE(script.seen()[0].is_chooser);
    }
    const std::string report = test_files::read_file(path);
    EXPECT_EQ(report, example_case_1_report());
    EXPECT_NE(report.find("Kraft F / N:                             3500.00000\n"),
              std::string::npos);
    EXPECT_EQ(shell::calculation_done, 1);

    // The same results again into the same file: asked first, then written again.
    {
        DialogScript script;
        script.choose_file(path).answer(GTK_RESPONSE_YES);
        gui_test::click(shell::save_button);
        ASSERT_EQ(script.seen().size(), 2u);
    }
    EXPECT_EQ(test_files::read_file(path), report);
}

TEST_F(BarviloWindow, RejectedInputLeavesOldResultsAndNewlyReadInputs) {
    calculate();
    // F and L1 are read anew, A is rejected; the rest of the report is the first check.
    gui_test::set_text(barvilo::input_entry[0], "4000");
    gui_test::set_text(barvilo::input_entry[1], "300");
    gui_test::set_text(barvilo::input_entry[2], "78.5x");
    gui_test::click(barvilo::case_buttons[3]);
    gui_test::click(barvilo::case_buttons[3]);
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK).answer(GTK_RESPONSE_OK);
        gui_test::click(shell::calculate_button);
        EXPECT_EQ(script.texts(),
                  (std::vector<std::string>{"Stelle 5: keine Zahl\n", INPUT_ERROR_TEXT}));
    }
    EXPECT_EQ(result_texts(), CASE_1_RESULTS);
    EXPECT_EQ(verdict(), barvilo::core::VERDICT_EULER);

    const std::string path = test_files::scratch_path("nach_fehler.txt");
    {
        DialogScript script;
        script.choose_file(path);
        gui_test::click(shell::save_button);
    }
    std::string expected = example_case_1_report();
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        const size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("3500.00000", "4000.00000");
    replace("Knicklaenge l1 / mm:                     229.00000",
            "Knicklaenge l1 / mm:                     300.00000");
    replace("Knickfall: 1", "Knickfall: 4");
    EXPECT_EQ(test_files::read_file(path), expected);
}

// Back to the start: the example member, case 1 without a recorded case, no results, the
// verdict "Knickung?" and nothing computed.
TEST_F(BarviloWindow, ResetToStartForgetsEverything) {
    gui_test::click(barvilo::case_buttons[3]);
    gui_test::set_text(barvilo::input_entry[0], "4000");
    calculate();
    ASSERT_EQ(verdict(), barvilo::core::VERDICT_TETMAJER);

    barvilo::reset_to_start();
    EXPECT_EQ(gui_test::entry_text(barvilo::input_entry[0]), "3500");
    EXPECT_EQ(gui_test::entry_text(barvilo::input_entry[6]), "7");
    EXPECT_EQ(result_texts(), std::vector<std::string>(barvilo::core::RESULT_COUNT, ""));
    EXPECT_EQ(verdict(), "Knickung?");
    EXPECT_STREQ(barvilo::verdict, "Knickung?");
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(barvilo::case_buttons[0])));
    EXPECT_EQ(barvilo::buckling_case, 0);
    EXPECT_EQ(barvilo::input_value[0], 0.0);
    EXPECT_EQ(barvilo::result_value[0], 0.0);
    EXPECT_EQ(shell::calculation_done, 0);

    calculate();
    EXPECT_EQ(result_texts(), CASE_1_RESULTS);
    EXPECT_EQ(verdict(), barvilo::core::VERDICT_EULER);
}

} // namespace
