// wolpex takes its inputs back from a report: opened (as from the command line) or dropped on
// the window, the form stands as after start with the report's inputs, and "Rechnen" and
// "Speichern" give the same report again; anything else changes nothing and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "report_samples.h"
#include "test_files.h"
#include "wolpex/core/report.h"
#include "wolpex/wolpex.h"

namespace {

using gui_test::DialogScript;
using gui_test::entry_text;
using gui_test::set_text;
using namespace wolpex;
using namespace wolpex::core;

class WolpexOpen : public gui_test::ProgramWindow<wolpex::settings> {
  protected:
    void SetUp() override {
        ProgramWindow::SetUp();
        gtk_window_move(GTK_WINDOW(shell::main_window), 0, 0);
        gtk_window_resize(GTK_WINDOW(shell::main_window), 1270, 1000);
        gui_test::settle();
    }

    // The texts of J1..J16, then ct1..ct15 and the count.
    static std::vector<std::string> input_texts() {
        std::vector<std::string> texts = gui_test::entry_texts(from_one(inertia_entry));
        for (const std::string& text : gui_test::entry_texts(from_one(stiffness_entry))) {
            texts.push_back(text);
        }
        return texts;
    }

    // A form in use: other inputs, computed, the second mode drawn.
    static void use_the_form() {
        set_text(inertia_entry[1], "9");
        set_text(stiffness_entry[16], "4");
        gui_test::click_quietly(shell::calculate_button);
        set_text(mode_entry, "2");
        gui_test::click_quietly(shell::draw_button);
        ASSERT_TRUE(gui_test::has_black(plot_area, plot_size.width, plot_size.height));
    }
};

// The example report: opened, computed and saved, it is the same file byte for byte; the
// form stands as after start with the report's inputs.
TEST_F(WolpexOpen, OpenComputeSaveGivesTheSameReport) {
    const std::string original = test_files::scratch_path("wolpex_beispiel.txt");
    test_files::write_file(original, report_samples::WOLPEX_EXAMPLE);
    use_the_form();

    {
        DialogScript none;
        ASSERT_TRUE(shell::open_report(original));
        gui_test::settle();
        EXPECT_TRUE(none.seen().empty());
    }
    EXPECT_EQ(input_texts(), *read_report(report_samples::WOLPEX_EXAMPLE));
    EXPECT_EQ(entry_text(inertia_entry[1]), "0.004");
    EXPECT_EQ(entry_text(inertia_entry[15]), "4748");
    EXPECT_EQ(entry_text(stiffness_entry[16]), "15");
    EXPECT_EQ(gui_test::entry_texts(frequency_entry), std::vector<std::string>(16, ""));
    EXPECT_EQ(entry_text(mode_entry), "0");
    EXPECT_EQ(work_set, nullptr);
    EXPECT_EQ(shell::calculation_done, 0);
    EXPECT_FALSE(gui_test::has_black(plot_area, plot_size.width, plot_size.height));
    // "Speichern" refuses as after start.
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::click(shell::save_button);
        EXPECT_EQ(script.texts(), std::vector<std::string>{"Berechnung noch nicht durchgefuert!"});
    }

    gui_test::click_quietly(shell::calculate_button); // no recompute question
    EXPECT_EQ(gui_test::entry_texts(frequency_entry)[14], "2023.29978");
    const std::string saved = test_files::scratch_path("wolpex_wieder.txt");
    gui_test::save_through_chooser(saved);
    EXPECT_EQ(test_files::read_file(saved), report_samples::WOLPEX_EXAMPLE);
}

// A chain of 16 masses, dropped on the window: all sixteen of each come back, and the
// analysis of them gives sixteen frequencies.
TEST_F(WolpexOpen, ADroppedReportFillsTheForm) {
    double inertia_values[17], stiffness_values[17];
    const double freq[17] = {};
    for (int i = 1; i <= 16; ++i) {
        inertia_values[i] = 0.25 * i;
        stiffness_values[i] = 1000.0 * i;
    }
    const std::string path = test_files::scratch_path("sechzehn.txt");
    test_files::write_file(path, test_files::capture([&](std::FILE* f) {
                               write_report(f, inertia_values, stiffness_values, 16, freq);
                           }));
    use_the_form();
    gui_test::drop_uri_list(shell::main_window, gui_test::file_uri(path) + "\r\n");
    EXPECT_EQ(entry_text(inertia_entry[1]), "0.25");
    EXPECT_EQ(entry_text(inertia_entry[16]), "4");
    EXPECT_EQ(entry_text(stiffness_entry[15]), "15000");
    EXPECT_EQ(entry_text(stiffness_entry[16]), "16");
    EXPECT_EQ(shell::calculation_done, 0);
    EXPECT_FALSE(gui_test::has_black(plot_area, plot_size.width, plot_size.height));
    gui_test::click_quietly(shell::calculate_button);
    for (const std::string& f : gui_test::entry_texts(frequency_entry)) {
        EXPECT_NE(f, "--");
    }
}

// Another program's report and a spoilt one change nothing, and the message names the file.
TEST_F(WolpexOpen, WhatIsNoReportChangesNothing) {
    std::string spoilt = report_samples::WOLPEX_EXAMPLE;
    spoilt[spoilt.find("0.21500000")] = 'O';
    const std::string quendra_report = test_files::scratch_path("tellerfeder.txt");
    const std::string spoilt_report = test_files::scratch_path("verdorben.txt");
    test_files::write_file(quendra_report, report_samples::QUENDRA_EXAMPLE);
    test_files::write_file(spoilt_report, spoilt);
    use_the_form();
    const std::vector<std::string> inputs = input_texts();
    const std::vector<std::string> results = gui_test::entry_texts(frequency_entry);
    const std::pair<std::string, std::string> refused[] = {
        {quendra_report, "Zeile 1: \"Ergebnisse der Berechnung von QUENDRA:\"\n"
                         "erwartet: \"Berechnungsergebnisse von WOLPEX:\""},
        {spoilt_report, "Zeile 13: \"J7 / kgm^2:     O.21500000\"\n"
                        "erwartet: eine Zahl mit 8 Nachkommastellen nach \"J7 / kgm^2:\""},
    };
    for (const auto& [path, reason] : refused) {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::drop_uri_list(shell::main_window, gui_test::file_uri(path));
        ASSERT_EQ(script.seen().size(), 1u) << path;
        EXPECT_EQ(script.seen()[0].type, GTK_MESSAGE_INFO);
        EXPECT_EQ(script.seen()[0].text,
                  "Die Datei\n" + path + "\nist kein Bericht von wolpex!\n\n" + reason);
        EXPECT_EQ(input_texts(), inputs);
        EXPECT_EQ(gui_test::entry_texts(frequency_entry), results);
        EXPECT_EQ(shell::calculation_done, 1);
        EXPECT_NE(work_set, nullptr);
        EXPECT_TRUE(gui_test::has_black(plot_area, plot_size.width, plot_size.height));
    }
}

// --compute --set J7=0.3 of the example report writes what the form saves after
// 0.3 is typed into the field of J7 and "Rechnen" is pressed.
TEST_F(WolpexOpen, ComputeWithASetInputIsWhatTheFormSaves) {
    const std::string example = test_files::scratch_path("beispiel.txt");
    test_files::write_file(example, report_samples::WOLPEX_EXAMPLE);
    set_text(inertia_entry[7], "0.3");
    gui_test::click_quietly(shell::calculate_button);
    const std::string saved = test_files::scratch_path("formular.txt");
    gui_test::save_through_chooser(saved);

    const std::string computed = test_files::scratch_path("gerechnet.txt");
    shell::CommandLine line;
    line.program_name = "wolpex";
    line.compute = true;
    line.report_path = example;
    line.settings = {"J7=0.3"};
    line.output_path = computed;
    EXPECT_EQ(shell::compute_report(settings, line), 0);
    EXPECT_NE(test_files::read_file(saved), report_samples::WOLPEX_EXAMPLE);
    EXPECT_EQ(test_files::read_file(computed), test_files::read_file(saved));
}

} // namespace
