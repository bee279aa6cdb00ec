// barvilo takes its inputs and its case back from a report: opened or dropped on the window,
// the form stands as after start with the report's member and case, and "Rechnen" and
// "Speichern" give the same report again; anything else changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barvilo/barvilo.h"
#include "barvilo/core/report.h"
#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "report_samples.h"
#include "test_files.h"

namespace {

using gui_test::DialogScript;
using gui_test::set_text;
using namespace barvilo;
using namespace barvilo::core;

class BarviloOpen : public gui_test::ProgramWindow<barvilo::settings> {
  protected:
    // The number of the active case button, 0 for none.
    static int active_case() {
        for (int i = 0; i < 4; ++i) {
            if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(case_buttons[i]))) {
                return i + 1;
            }
        }
        return 0;
    }

    static void select_case(int number) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(case_buttons[number - 1]), TRUE);
        gui_test::settle();
    }
};

// Case 4 saved; then case 2 and another force computed; the report dropped on the window
// brings back case 4 and the member, and computed and saved again it is the same file.
TEST_F(BarviloOpen, DropComputeSaveGivesTheSameReport) {
    select_case(4);
    set_text(input_entry[0], "2750.5");
    gui_test::click_quietly(shell::calculate_button);
    const std::string original = test_files::scratch_path("fall4.txt");
    gui_test::save_through_chooser(original);
    const std::string report = test_files::read_file(original);
    ASSERT_NE(report.find("Knickfall: 4\n"), std::string::npos);

    select_case(2);
    set_text(input_entry[0], "100");
    gui_test::click_quietly(shell::calculate_button);
    ASSERT_EQ(buckling_case, BUCKLING_CASE_2);

    {
        DialogScript none;
        gui_test::drop_uri_list(shell::main_window, gui_test::file_uri(original));
        EXPECT_TRUE(none.seen().empty());
    }
    EXPECT_EQ(gui_test::entry_texts(input_entry),
              (std::vector<std::string>{"2750.5", "229", "78.54", "490.87", "206000", "500", "7"}));
    EXPECT_EQ(active_case(), 4);
    EXPECT_EQ(buckling_case, BUCKLING_CASE_4);
    EXPECT_EQ(gui_test::entry_texts(result_entry), std::vector<std::string>(RESULT_COUNT, ""));
    EXPECT_EQ(gui_test::label_text(verdict_label), VERDICT_UNKNOWN);
    EXPECT_EQ(shell::calculation_done, 0);

    gui_test::click_quietly(shell::calculate_button); // no recompute question
    const std::string saved = test_files::scratch_path("fall4_wieder.txt");
    gui_test::save_through_chooser(saved);
    EXPECT_EQ(test_files::read_file(saved), report);
}

// Each case of a report selects its button, whichever was selected before.
TEST_F(BarviloOpen, EachCaseComesBack) {
    for (int number = 1; number <= 4; ++number) {
        std::string report = report_samples::BARVILO_EXAMPLE;
        report.replace(report.find("Knickfall: 1"), 12, "Knickfall: " + std::to_string(number));
        const std::string path = test_files::scratch_path("fall" + std::to_string(number));
        test_files::write_file(path, report);
        select_case(number % 4 + 1); // neither this case nor the one opened before
        gui_test::click_quietly(shell::calculate_button);
        DialogScript none;
        ASSERT_TRUE(shell::open_report(path)) << number;
        EXPECT_EQ(active_case(), number);
        EXPECT_EQ(shell::calculation_done, 0);
        // As after a click on the case: computed, the report names the case.
        gui_test::click_quietly(shell::calculate_button);
        EXPECT_EQ(buckling_case, BUCKLING_CASE_1 + number - 1);
    }
}

TEST_F(BarviloOpen, WhatIsNoReportChangesNothing) {
    const std::string wolpex_report = test_files::scratch_path("kette.txt");
    test_files::write_file(wolpex_report, report_samples::WOLPEX_EXAMPLE);
    select_case(3);
    gui_test::click_quietly(shell::calculate_button);
    const std::vector<std::string> inputs = gui_test::entry_texts(input_entry);
    const std::vector<std::string> results = gui_test::entry_texts(result_entry);
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    gui_test::drop_uri_list(shell::main_window, gui_test::file_uri(wolpex_report));
    EXPECT_EQ(script.texts(),
              std::vector<std::string>{
                  "Die Datei\n" + wolpex_report +
                  "\nist kein Bericht von barvilo!\n\nZeile 1: \"Berechnungsergebnisse "
                  "von WOLPEX:\"\nerwartet: \"Ergebnisse der Berechnung:\""});
    EXPECT_EQ(gui_test::entry_texts(input_entry), inputs);
    EXPECT_EQ(gui_test::entry_texts(result_entry), results);
    EXPECT_EQ(active_case(), 3);
    EXPECT_EQ(shell::calculation_done, 1);
}

// --compute --set L1=300 of the example report writes what the form saves after
// 300 is typed into the field of L1 and "Rechnen" is pressed.
TEST_F(BarviloOpen, ComputeWithASetInputIsWhatTheFormSaves) {
    const std::string example = test_files::scratch_path("beispiel.txt");
    test_files::write_file(example, report_samples::BARVILO_EXAMPLE);
    set_text(input_entry[1], "300");
    gui_test::click_quietly(shell::calculate_button);
    const std::string saved = test_files::scratch_path("formular.txt");
    gui_test::save_through_chooser(saved);

    const std::string computed = test_files::scratch_path("gerechnet.txt");
    shell::CommandLine line;
    line.program_name = "barvilo";
    line.compute = true;
    line.report_path = example;
    line.settings = {"L1=300"};
    line.output_path = computed;
    EXPECT_EQ(shell::compute_report(settings, line), 0);
    EXPECT_NE(test_files::read_file(saved), report_samples::BARVILO_EXAMPLE);
    EXPECT_EQ(test_files::read_file(computed), test_files::read_file(saved));
}

} // namespace
