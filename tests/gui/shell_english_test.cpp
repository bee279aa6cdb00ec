// The three programs in an English locale: every dialog they show, the choosers and the
// picture menu speak English, while a report saved in English is byte for byte the German
// report of the same inputs and opens again in every locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barvilo/barvilo.h"
#include "dialog_script.h"
#include "gui_helpers.h"
#include "locale_scope.h"
#include "program_window.h"
#include "quendra/quendra.h"
#include "report_samples.h"
#include "test_files.h"
#include "wolpex/wolpex.h"

namespace {

using gui_test::DialogScript;

struct EnglishProgram {
    const char* name;
    const shell::ProgramSettings* settings;
    GtkWidget** first_input;
    const std::string* example; // the report of the form as it starts
    const char* about_start;    // the first line of the about box
};

void PrintTo(const EnglishProgram& program, std::ostream* out) { *out << program.name; }

const EnglishProgram PROGRAMS[] = {
    {"wolpex", &wolpex::settings, &wolpex::inertia_entry[1], &report_samples::WOLPEX_EXAMPLE,
     "A calculation program for torsional oscillators of several masses by\n"},
    {"quendra", &quendra::settings, &quendra::input_entry[0], &report_samples::QUENDRA_EXAMPLE,
     "A calculation program for disc springs to DIN 2093\n"},
    {"barvilo", &barvilo::settings, &barvilo::input_entry[0], &report_samples::BARVILO_EXAMPLE,
     "A calculation program for buckling by\n"},
};

class English : public testing::TestWithParam<EnglishProgram> {
  protected:
    void SetUp() override {
        if (!locale_.available()) {
            GTEST_SKIP() << "the locale en_US.UTF-8 is missing";
        }
        gui_test::open_program_window(*GetParam().settings);
    }
    void TearDown() override {
        if (shell::main_window != nullptr) {
            gui_test::close_program_window();
        }
        shell::last_report_path.clear();
    }

    gui_test::LocaleScope locale_{"en_US.UTF-8"};
};

INSTANTIATE_TEST_SUITE_P(Programs, English, testing::ValuesIn(PROGRAMS),
                         [](const testing::TestParamInfo<EnglishProgram>& program) {
                             return std::string(program.param.name);
                         });

// The message dialogs of the calculation, in the order a person meets them.
TEST_P(English, MessagesAreEnglish) {
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::click(shell::info_button);
        ASSERT_EQ(script.texts().size(), 1u);
        EXPECT_TRUE(script.texts()[0].starts_with(GetParam().about_start)) << script.texts()[0];
    }
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::click(shell::save_button);
        EXPECT_EQ(script.texts(), std::vector<std::string>{"Calculation not yet carried out!"});
    }
    const std::string typed = gui_test::entry_text(*GetParam().first_input);
    gui_test::set_text(*GetParam().first_input, "1,5");
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK).answer(GTK_RESPONSE_OK);
        gui_test::click(shell::calculate_button);
        EXPECT_EQ(
            script.texts(),
            (std::vector<std::string>{
                "Position 2: not a number\n",
                "Error in an input field\nAt least one field does not hold a valid number!"}));
    }
    gui_test::set_text(*GetParam().first_input, typed);
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_YES);
        gui_test::click(shell::calculate_button);
        EXPECT_EQ(script.texts(),
                  std::vector<std::string>{"The calculation has already been carried out!\n\n"
                                           "Calculate again?\n"});
    }
}

// The save chooser and the overwrite question in English; the report is the German one, byte
// for byte, and opens again in the C locale.
TEST_P(English, SavedReportIsTheGermanReport) {
    gui_test::click_quietly(shell::calculate_button);
    const std::string path = test_files::scratch_path(std::string(GetParam().name) + "-en.txt");
    test_files::write_file(path, "alt\n");
    {
        DialogScript script;
        script.choose_file(path).answer(GTK_RESPONSE_YES);
        gui_test::click(shell::save_button);
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_EQ(script.seen()[0].title, "Save results");
        EXPECT_EQ(script.seen()[1].text,
                  "A results file of this name exists already!\nShall it be overwritten?");
    }
    EXPECT_EQ(test_files::read_file(path), *GetParam().example);
    gui_test::LocaleScope c("C.UTF-8");
    DialogScript none;
    EXPECT_EQ(shell::load_report(path), "");
}

// "Open report" (Ctrl+O) in English, and a refused file's message with its reason.
TEST_P(English, OpenReportAndItsRefusalAreEnglish) {
    const std::string other = test_files::scratch_path(std::string(GetParam().name) + "-x.txt");
    test_files::write_file(other, "Ein anderer Text\n");
    DialogScript script;
    script.choose_file(other).answer(GTK_RESPONSE_OK);
    EXPECT_EQ(shell::on_open_report(nullptr, nullptr), -1);
    gui_test::settle();
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[0].title, "Open report");
    EXPECT_EQ(script.seen()[0].filter_names,
              (std::vector<std::string>{"Reports (*.txt)", "All files"}));
    const std::string text = script.seen()[1].text;
    EXPECT_TRUE(text.starts_with("The file\n" + other + "\nis not a report of " + GetParam().name +
                                 "!\n\nLine 1: \"Ein anderer Text\"\nexpected: "))
        << text;
}

// The picture menu of the plots in English.
TEST(EnglishPictureMenu, ItemsAreEnglish) {
    gui_test::LocaleScope locale("en_US.UTF-8");
    if (!locale.available()) {
        GTEST_SKIP() << "the locale en_US.UTF-8 is missing";
    }
    for (const shell::ProgramSettings* settings : {&wolpex::settings, &quendra::settings}) {
        gui_test::open_program_window(*settings);
        // Opened by a right click into the area, which shows no plot yet.
        const std::vector<gui_test::MenuItemSeen> items =
            gui_test::picture_menu_items(*settings->picture_area);
        EXPECT_EQ(items, (std::vector<gui_test::MenuItemSeen>{{"Save picture...", false},
                                                              {"Copy picture", false}}))
            << settings->program_name;
        gui_test::close_program_window();
    }
}

// quendra's range and wolpex's mode refused in English.
TEST(EnglishRefusals, RangeAndModeAreEnglish) {
    gui_test::LocaleScope locale("en_US.UTF-8");
    if (!locale.available()) {
        GTEST_SKIP() << "the locale en_US.UTF-8 is missing";
    }
    gui_test::open_program_window(quendra::settings);
    gui_test::click_quietly(shell::calculate_button);
    gui_test::set_text(quendra::range_entry[0], "2");
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::click(shell::draw_button);
        EXPECT_EQ(script.texts(), std::vector<std::string>{"Error in an input field\nThe start "
                                                           "value must be less than the end "
                                                           "value!"});
    }
    gui_test::close_program_window();
    gui_test::open_program_window(wolpex::settings);
    gui_test::click_quietly(shell::calculate_button);
    gui_test::set_text(wolpex::mode_entry, "99");
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::click(shell::draw_button);
        EXPECT_EQ(script.texts(),
                  std::vector<std::string>{"Invalid mode shape!\nOnly 1 to 15 allowed!"});
    }
    gui_test::close_program_window();
}

} // namespace
