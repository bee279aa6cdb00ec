// quendra takes its inputs back from a report: opened or dropped on the window, the form
// stands as after start with the report's spring (the plot range keeps what it holds), and
// "Rechnen" and "Speichern" give the same report again; anything else changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "quendra/core/report.h"
#include "quendra/quendra.h"
#include "report_samples.h"
#include "test_files.h"

namespace {

using gui_test::DialogScript;
using gui_test::set_text;
using namespace quendra;
using namespace quendra::core;

class QuendraOpen : public gui_test::ProgramWindow<quendra::settings> {
  protected:
    void SetUp() override {
        ProgramWindow::SetUp();
        gui_test::settle();
    }

    static void enter_spring(const std::vector<std::string>& inputs) {
        for (int i = 0; i < INPUT_COUNT; ++i) {
            set_text(input_entry[i], inputs[i]);
        }
        gui_test::settle();
    }
};

// A spring of its own (De 80, E 206000, Di 31, nu 0.3, t 3, h0 2.3, s 1.5): saved, then the
// form used for another spring with a drawing, the report dropped on the window: the spring
// is back, computed and saved again the report is the same byte for byte.
TEST_F(QuendraOpen, DropComputeSaveGivesTheSameReport) {
    const std::vector<std::string> spring = {"80", "206000", "31", "0.3", "3", "2.3", "1.5"};
    enter_spring(spring);
    gui_test::click_quietly(shell::calculate_button);
    const std::string original = test_files::scratch_path("feder.txt");
    gui_test::save_through_chooser(original);
    const std::string report = test_files::read_file(original);
    ASSERT_NE(report.find("Innendurchmesser Di / mm:             31.00000\n"), std::string::npos);

    enter_spring({"100", "206000", "50", "0.3", "1", "1", "1"});
    set_text(range_entry[0], "0.5");
    set_text(range_entry[1], "2");
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_YES);
        gui_test::click(shell::calculate_button);
    }
    gui_test::click_quietly(shell::draw_button);
    ASSERT_TRUE(gui_test::has_black(curve_area, plot_width, plot_height));

    {
        DialogScript none;
        gui_test::drop_uri_list(shell::main_window, gui_test::file_uri(original) + "\r\n");
        EXPECT_TRUE(none.seen().empty());
    }
    EXPECT_EQ(gui_test::entry_texts(input_entry), spring);
    EXPECT_EQ(gui_test::entry_texts(result_entry), std::vector<std::string>(RESULT_COUNT, "--"));
    EXPECT_EQ(gui_test::entry_texts(range_entry), (std::vector<std::string>{"0.5", "2"}));
    EXPECT_EQ(shell::calculation_done, 0);
    EXPECT_FALSE(gui_test::has_black(curve_area, plot_width, plot_height));

    gui_test::click_quietly(shell::calculate_button); // no recompute question
    const std::string saved = test_files::scratch_path("feder_wieder.txt");
    gui_test::save_through_chooser(saved);
    EXPECT_EQ(test_files::read_file(saved), report);
}

TEST_F(QuendraOpen, TheExampleReportGivesTheExampleTexts) {
    const std::string path = test_files::scratch_path("beispiel.txt");
    test_files::write_file(path, report_samples::QUENDRA_EXAMPLE);
    enter_spring({"1", "2", "3", "4", "5", "6", "7"});
    ASSERT_TRUE(shell::open_report(path));
    EXPECT_EQ(gui_test::entry_texts(input_entry),
              (std::vector<std::string>{"100", "206000", "50", "0.3", "1", "1", "1"}));
}

TEST_F(QuendraOpen, WhatIsNoReportChangesNothing) {
    const std::string barvilo_report = test_files::scratch_path("knickung.txt");
    test_files::write_file(barvilo_report, report_samples::BARVILO_EXAMPLE);
    gui_test::click_quietly(shell::calculate_button);
    set_text(input_entry[INPUT_THICKNESS], "2");
    const std::vector<std::string> inputs = gui_test::entry_texts(input_entry);
    const std::vector<std::string> results = gui_test::entry_texts(result_entry);
    const std::pair<std::string, std::string> refused[] = {
        {barvilo_report, "Zeile 1: \"Ergebnisse der Berechnung:\"\n"
                         "erwartet: \"Ergebnisse der Berechnung von QUENDRA:\""},
        {test_files::scratch_folder(), "Sie ist keine gewoehnliche Datei."},
    };
    for (const auto& [path, reason] : refused) {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        EXPECT_FALSE(shell::open_report(path));
        gui_test::settle();
        EXPECT_EQ(script.texts(),
                  std::vector<std::string>{"Die Datei\n" + path +
                                           "\nist kein Bericht von quendra!\n\n" + reason});
        EXPECT_EQ(gui_test::entry_texts(input_entry), inputs);
        EXPECT_EQ(gui_test::entry_texts(result_entry), results);
        EXPECT_EQ(shell::calculation_done, 1);
    }
}

// --compute --set t=1.5 of the example report writes what the form saves after
// 1.5 is typed into the field of t and "Rechnen" is pressed.
TEST_F(QuendraOpen, ComputeWithASetInputIsWhatTheFormSaves) {
    const std::string example = test_files::scratch_path("beispiel.txt");
    test_files::write_file(example, report_samples::QUENDRA_EXAMPLE);
    set_text(input_entry[INPUT_THICKNESS], "1.5");
    gui_test::click_quietly(shell::calculate_button);
    const std::string saved = test_files::scratch_path("formular.txt");
    gui_test::save_through_chooser(saved);

    const std::string computed = test_files::scratch_path("gerechnet.txt");
    shell::CommandLine line;
    line.program_name = "quendra";
    line.compute = true;
    line.report_path = example;
    line.settings = {"t=1.5"};
    line.output_path = computed;
    EXPECT_EQ(shell::compute_report(settings, line), 0);
    EXPECT_NE(test_files::read_file(saved), report_samples::QUENDRA_EXAMPLE);
    EXPECT_EQ(test_files::read_file(computed), test_files::read_file(saved));
}

} // namespace
