// Printing the calculation sheet in the three programs: the refusal before a calculation, the
// print dialog over the main window (answered by the script), the sheet exported as PDF
// through the same print operation equal in text to the PDF of --pdf, a failed print that
// says why, and what the sheet shows: the numbers of the last calculation (not the entries'
// texts), the report last saved or opened, wolpex's drawn mode and quendra's drawn range.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "barvilo/barvilo.h"
#include "dialog_script.h"
#include "gui_helpers.h"
#include "pdf_reading.h"
#include "program_window.h"
#include "quendra/quendra.h"
#include "report_samples.h"
#include "shell/gtk/calculator_shell.h"
#include "test_files.h"
#include "wolpex/wolpex.h"

namespace {

using gui_test::DialogScript;

// A program, its example report and how its drawing is made after a calculation, with the
// option of --pdf that draws the same.
struct SheetProgram {
    const char* name;
    const shell::ProgramSettings* settings;
    const std::string* report;
    GtkWidget** first_input; // an input entry, to change after the calculation
    void (*draw)();
    const char* option;  // empty: none
    const char* drawing; // the diagram's title or the picture's caption on the sheet
};

// How a failed check names the program.
void PrintTo(const SheetProgram& program, std::ostream* out) { *out << program.name; }

void draw_third_mode() {
    gui_test::set_text(wolpex::mode_entry, "3");
    gui_test::click_quietly(shell::draw_button);
}

void draw_characteristic() { gui_test::click_quietly(shell::draw_button); }

void draw_nothing() {}

const SheetProgram WOLPEX = {
    "wolpex",        &wolpex::settings, &report_samples::WOLPEX_EXAMPLE, &wolpex::inertia_entry[1],
    draw_third_mode, "--mode=3",        "Eigenform 3: f = 25.88 Hz"};
const SheetProgram QUENDRA = {"quendra",
                              &quendra::settings,
                              &report_samples::QUENDRA_EXAMPLE,
                              &quendra::input_entry[0],
                              draw_characteristic,
                              "",
                              "Kennlinie F(s) von s = 0 bis 1 mm"};
const SheetProgram BARVILO = {"barvilo",
                              &barvilo::settings,
                              &report_samples::BARVILO_EXAMPLE,
                              &barvilo::input_entry[0],
                              draw_nothing,
                              "",
                              "Knickfall 1 (eingespannt/frei)"};

class PrintSheet : public testing::TestWithParam<SheetProgram> {
  protected:
    void SetUp() override { gui_test::open_program_window(*GetParam().settings); }
    void TearDown() override {
        gui_test::close_program_window();
        shell::last_report_path.clear();
    }

    // The example report opened as "open" does, computed and drawn.
    std::string open_and_compute() {
        const std::string path = test_files::scratch_path(std::string(GetParam().name) + ".txt");
        test_files::write_file(path, *GetParam().report);
        EXPECT_TRUE(shell::open_report(path));
        gui_test::click_quietly(shell::calculate_button);
        GetParam().draw();
        return path;
    }
};

std::string param_name(const testing::TestParamInfo<SheetProgram>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Programs, PrintSheet, testing::Values(WOLPEX, QUENDRA, BARVILO),
                         param_name);

// The text of a PDF with the time of printing left out.
std::vector<std::string> timeless_text(const std::string& pdf) {
    const std::regex time(R"(\d\d\.\d\d\.\d{4} um \d\d:\d\d)");
    std::vector<std::string> lines;
    for (const std::string& line : test_pdf::text_lines(pdf)) {
        lines.push_back(std::regex_replace(line, time, "(Zeit)"));
    }
    return lines;
}

TEST_P(PrintSheet, BeforeACalculationItIsRefusedAsSaving) {
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    EXPECT_EQ(shell::on_print(nullptr, nullptr), 0);
    gui_test::settle();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].type, GTK_MESSAGE_INFO);
    EXPECT_EQ(script.seen()[0].text, "Berechnung noch nicht durchgefuert!");
    EXPECT_EQ(script.seen()[0].parent, GTK_WINDOW(shell::main_window));
}

TEST_P(PrintSheet, PrintDialogOpensOverTheMainWindowAndCancelPrintsNothing) {
    open_and_compute();
    DialogScript script;
    script.answer(GTK_RESPONSE_CANCEL);
    EXPECT_EQ(shell::on_print(nullptr, nullptr), 0);
    gui_test::settle();
    ASSERT_EQ(script.seen().size(), 1u) << "a cancelled print says nothing";
    EXPECT_TRUE(script.seen()[0].is_print_dialog);
    EXPECT_EQ(script.seen()[0].parent, GTK_WINDOW(shell::main_window));
}

// Ctrl+P in a field of the form prints as "Drucken" does: before a calculation the refusal,
// after one the print dialog over the main window.
TEST_P(PrintSheet, CtrlPPrints) {
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::press_key(*GetParam().first_input, GDK_KEY_p, GDK_CONTROL_MASK);
        gui_test::settle();
        EXPECT_EQ(script.texts(), std::vector<std::string>{"Berechnung noch nicht durchgefuert!"});
    }
    open_and_compute();
    DialogScript script;
    script.answer(GTK_RESPONSE_CANCEL);
    gui_test::press_key(*GetParam().first_input, GDK_KEY_p, GDK_CONTROL_MASK);
    gui_test::settle();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_TRUE(script.seen()[0].is_print_dialog);
    EXPECT_EQ(script.seen()[0].parent, GTK_WINDOW(shell::main_window));
}

TEST_P(PrintSheet, ExportedSheetEqualsTheSheetOfPdfOption) {
    const std::string report = open_and_compute();
    const std::string printed = test_files::scratch_path(std::string(GetParam().name) + "-d.pdf");
    {
        DialogScript none;
        EXPECT_EQ(shell::print_sheet(GTK_PRINT_OPERATION_ACTION_EXPORT, printed), 0);
        gui_test::settle();
        EXPECT_TRUE(none.seen().empty());
    }
    const std::string written = test_files::scratch_path(std::string(GetParam().name) + "-k.pdf");
    std::vector<std::string> words = {GetParam().name, "--pdf=" + written};
    if (GetParam().option[0] != '\0') {
        words.push_back(GetParam().option);
    }
    words.push_back(report);
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ASSERT_EQ(shell::run(*GetParam().settings, static_cast<int>(words.size()), argv.data()), 0);
    shell::use_c_numeric_locale();

    const std::string printed_pdf = test_files::read_file(printed);
    const std::string written_pdf = test_files::read_file(written);
    ASSERT_TRUE(printed_pdf.starts_with("%PDF-"));
    const std::vector<std::string> lines = timeless_text(printed_pdf);
    EXPECT_EQ(lines, timeless_text(written_pdf));
    const test_pdf::Info info = test_pdf::info(printed_pdf);
    EXPECT_EQ(info.paper, "A4");
    EXPECT_EQ(info.pages, test_pdf::info(written_pdf).pages);
    // The report line for line, under the header that names the report opened.
    std::vector<std::string> wanted = {GetParam().settings->window_title, "Bericht: " + report};
    const std::vector<std::string> report_lines = test_pdf::report_lines(*GetParam().report);
    wanted.insert(wanted.end(), report_lines.begin(), report_lines.end());
    wanted.push_back(GetParam().drawing);
    wanted.push_back("Bewertung");
    std::string missing;
    EXPECT_TRUE(test_pdf::holds_in_order(lines, wanted, &missing)) << "missing: " << missing;
}

TEST_P(PrintSheet, FailedPrintSaysWhy) {
    open_and_compute();
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    EXPECT_EQ(shell::print_sheet(GTK_PRINT_OPERATION_ACTION_EXPORT,
                                 test_files::scratch_path("fehlt/blatt.pdf")),
              -1);
    gui_test::settle();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].type, GTK_MESSAGE_ERROR);
    const std::string intro = "Das Rechenblatt konnte nicht gedruckt werden!\n";
    EXPECT_TRUE(script.seen()[0].text.starts_with(intro)) << script.seen()[0].text;
    EXPECT_GT(script.seen()[0].text.size(), intro.size()) << "the cause is named";
    EXPECT_EQ(script.seen()[0].parent, GTK_WINDOW(shell::main_window));
}

TEST_P(PrintSheet, SheetShowsTheLastCalculationNotTheEntries) {
    open_and_compute();
    gui_test::set_text(*GetParam().first_input, "7");
    const shell::pure::sheet::Sheet sheet = shell::current_sheet();
    EXPECT_EQ(sheet.content.report, *GetParam().report);
    EXPECT_EQ(sheet.header.window_title, GetParam().settings->window_title);
    EXPECT_EQ(sheet.header.program, std::string(GetParam().name) + " " + shell::suite_version);
}

TEST_P(PrintSheet, HeaderNamesTheReportLastSavedOrOpened) {
    gui_test::click_quietly(shell::calculate_button);
    EXPECT_EQ(shell::current_sheet().header.report_file, "");
    const std::string saved = test_files::scratch_path(std::string(GetParam().name) + "-s.txt");
    gui_test::save_through_chooser(saved);
    EXPECT_EQ(shell::current_sheet().header.report_file, saved);
    const std::string opened = open_and_compute();
    EXPECT_EQ(shell::current_sheet().header.report_file, opened);
}

// wolpex draws the mode its plot shows, none when it shows none.
class WolpexSheet : public gui_test::ProgramWindow<wolpex::settings> {};

TEST_F(WolpexSheet, DiagramIsTheModeThePlotShows) {
    gui_test::click_quietly(shell::calculate_button);
    EXPECT_FALSE(shell::current_sheet().content.diagram);
    draw_third_mode();
    ASSERT_TRUE(shell::current_sheet().content.diagram);
    EXPECT_EQ(shell::current_sheet().content.diagram->title, "Eigenform 3: f = 25.88 Hz");
    // A mode the button refuses leaves the plot, and so the sheet, as it was.
    gui_test::set_text(wolpex::mode_entry, "99");
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        gui_test::click(shell::draw_button);
        gui_test::settle();
    }
    gui_test::set_text(wolpex::mode_entry, "3");
    EXPECT_EQ(shell::current_sheet().content.diagram->title, "Eigenform 3: f = 25.88 Hz");
    // "Rechnen" clears the plot.
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_YES);
        gui_test::click(shell::calculate_button);
        gui_test::settle();
    }
    gui_test::set_text(wolpex::mode_entry, "0");
    gui_test::settle();
    EXPECT_FALSE(shell::current_sheet().content.diagram);
}

// quendra draws its characteristic over the range of the last drawing, or the form's.
class QuendraSheet : public gui_test::ProgramWindow<quendra::settings> {};

TEST_F(QuendraSheet, CharacteristicOverTheRangeOfTheLastDrawingOrTheForm) {
    gui_test::click_quietly(shell::calculate_button);
    gui_test::set_text(quendra::range_entry[1], "0.5");
    EXPECT_EQ(shell::current_sheet().content.diagram->title, "Kennlinie F(s) von s = 0 bis 0.5 mm");
    // A range the button would refuse: the form's range at start.
    gui_test::set_text(quendra::range_entry[1], "x");
    EXPECT_EQ(shell::current_sheet().content.diagram->title, "Kennlinie F(s) von s = 0 bis 1 mm");
    gui_test::set_text(quendra::range_entry[1], "2");
    draw_characteristic();
    gui_test::set_text(quendra::range_entry[1], "3");
    EXPECT_EQ(shell::current_sheet().content.diagram->title, "Kennlinie F(s) von s = 0 bis 2 mm");
}

} // namespace
