// The calculator shell with a small program of its own: the action bar built from a table,
// the wiring, the number check's dialog, the message dialogs and the save flow; how the widget
// trees of the GUI tests show a change; and, through the save flow, how the dialog script of
// the GUI tests copes with a file chooser that does not do as scripted.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <glib/gstdio.h>
#include <set>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "shell/gtk/calculator_shell.h"
#include "test_files.h"
#include "widget_tree.h"

namespace {

using gui_test::DialogButton;
using gui_test::DialogScript;
using gui_test::DialogSeen;

std::vector<std::string> clicks;

int on_first(GtkWidget*, gpointer) {
    clicks.push_back("first");
    return 0;
}
int on_second(GtkWidget*, gpointer) {
    clicks.push_back("second");
    return 0;
}
int on_elsewhere(GtkWidget*, gpointer) {
    clicks.push_back("elsewhere");
    return 0;
}

GtkWidget* test_action_box;
GtkWidget* elsewhere_box;

int build_test_layout() {
    GtkWidget* column = gtk_vbox_new(FALSE, 0);
    test_action_box = gtk_vbox_new(FALSE, 0);
    elsewhere_box = gtk_hbox_new(FALSE, 0);
    shell::build_action_bar(test_action_box);
    gtk_box_pack_start(GTK_BOX(elsewhere_box), shell::draw_button, FALSE, FALSE, 3);
    shell::connect_signals();
    gtk_box_pack_start(GTK_BOX(column), test_action_box, FALSE, FALSE, 3);
    gtk_box_pack_start(GTK_BOX(column), elsewhere_box, FALSE, FALSE, 3);
    gtk_container_add(GTK_CONTAINER(shell::main_window), column);
    gtk_widget_show_all(shell::main_window);
    return 0;
}

const shell::ActionRow TEST_ROWS[] = {
    {&shell::calculate_button, "Erster", "missing_first.png", "Der erste", shell::Placement::bar,
     shell::clicked<on_first>},
    {&shell::save_button, "Zweiter", "missing_second.png", nullptr, shell::Placement::bar,
     shell::clicked<on_second>},
    {&shell::draw_button, "Anderswo", "missing_third.png", "Nicht in der Leiste",
     shell::Placement::elsewhere, shell::clicked<on_elsewhere>},
};

const shell::ProgramSettings TEST_PROGRAM = {
    .window_title = "Testprogramm",
    .icon_file = "missing_icon.png",
    .chooser_icon_file = "missing_chooser.png",
    .about_text = "Zeile 1\nZeile 2 mit 100 %",
    .action_rows = TEST_ROWS,
    .build_layout = build_test_layout,
};

class Shell : public gui_test::ProgramWindow<TEST_PROGRAM> {
  protected:
    void SetUp() override {
        clicks.clear();
        ProgramWindow::SetUp();
    }

    // Every dialog of the shell has the main window as parent and goes with it.
    static void expect_message(const DialogSeen& seen, GtkMessageType type, const std::string& text,
                               std::vector<DialogButton> buttons) {
        EXPECT_FALSE(seen.is_chooser);
        EXPECT_EQ(seen.type, type);
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.buttons, buttons);
        EXPECT_EQ(seen.parent, GTK_WINDOW(shell::main_window));
        EXPECT_TRUE(seen.destroy_with_parent);
    }
};

const std::vector<DialogButton> OK = {{"gtk-ok", GTK_RESPONSE_OK}};
const std::vector<DialogButton> YES_NO = {{"gtk-no", GTK_RESPONSE_NO},
                                          {"gtk-yes", GTK_RESPONSE_YES}};

TEST_F(Shell, WindowTitleAndCalculationState) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(shell::main_window)), "Testprogramm");
    EXPECT_EQ(shell::calculation_done, 0);
    EXPECT_TRUE(GTK_CONTAINER(shell::main_window)->reallocate_redraws);
    GtkWindowPosition position;
    g_object_get(shell::main_window, "window-position", &position, nullptr);
    EXPECT_EQ(position, GTK_WIN_POS_CENTER);
}

gui_test::WidgetNames test_program_names() {
    gui_test::WidgetNames names = gui_test::shell_names();
    names.add("test_action_box", test_action_box).add("elsewhere_box", elsewhere_box);
    return names;
}

// The action bar follows the table: a frame "Aktionen" with a button box of the rows placed in
// the bar, in their order; the row placed elsewhere is left to the program. Each button holds
// a box of border 2 with the picture (padding 3) and the label (padding 15), and has the row's
// tooltip or none (tests/gui/forms/shell.tree).
TEST_F(Shell, ActionBarTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("shell", shell::main_window, test_program_names());
}

// A change of a widget tree shows as the lines that differ, each with two lines around it: a
// changed line as the line before, then the line after; a widget more (here one not shown) as
// a line more.
TEST(WidgetTree, ChangesShowAsTheLinesThatDiffer) {
    GtkWidget* column = gtk_vbox_new(FALSE, 0);
    g_object_ref_sink(column);
    GtkWidget* lines[8];
    for (int i = 0; i < 8; ++i) {
        lines[i] = gtk_label_new(("Zeile " + std::to_string(i + 1)).c_str());
        gtk_box_pack_start(GTK_BOX(column), lines[i], FALSE, FALSE, 0);
    }
    gtk_widget_show_all(column);
    gui_test::WidgetNames names;
    names.add("column", column);
    const std::string before = gui_test::describe_tree(column, names);
    EXPECT_EQ(gui_test::line_diff(before, before), "");

    gtk_label_set_text(GTK_LABEL(lines[1]), "Zeile \"2\"");
    gtk_box_pack_start(GTK_BOX(column), gtk_label_new("Neu"), TRUE, FALSE, 1);
    const std::string after = gui_test::describe_tree(column, names);
    EXPECT_EQ(gui_test::line_diff(before, after), R"(@@ -1,5 +1,5 @@
 GtkVBox (column) border=0 homogeneous=no spacing=0
   GtkLabel pack=start expand=no fill=no padding=0 text="Zeile 1"
-  GtkLabel pack=start expand=no fill=no padding=0 text="Zeile 2"
+  GtkLabel pack=start expand=no fill=no padding=0 text="Zeile \"2\""
   GtkLabel pack=start expand=no fill=no padding=0 text="Zeile 3"
   GtkLabel pack=start expand=no fill=no padding=0 text="Zeile 4"
@@ -8,2 +8,3 @@
   GtkLabel pack=start expand=no fill=no padding=0 text="Zeile 7"
   GtkLabel pack=start expand=no fill=no padding=0 text="Zeile 8"
+  GtkLabel pack=start expand=yes fill=no padding=1 text="Neu" visible=no
)");
    gtk_widget_destroy(column);
    g_object_unref(column);
}

// A stock button is shown by its stock id, the same in every locale, without GTK's label in
// the user's language.
TEST(WidgetTree, StockButtonShowsItsStockId) {
    GtkWidget* button = gtk_button_new_from_stock(GTK_STOCK_OK);
    g_object_ref_sink(button);
    gtk_widget_show_all(button);
    EXPECT_EQ(gui_test::describe_tree(button, {}),
              "GtkButton border=0 stock=gtk-ok tooltip=none\n");
    gtk_widget_destroy(button);
    g_object_unref(button);
}

// Buttons are at least 85 x 20 pixels and keep 40 pixels between them.
TEST_F(Shell, ButtonsKeepTheirMinimumSizeAndSpacing) {
    gui_test::settle();
    const GtkAllocation first = shell::calculate_button->allocation;
    const GtkAllocation second = shell::save_button->allocation;
    EXPECT_GE(first.width, 85);
    EXPECT_GE(first.height, 20);
    EXPECT_GE(second.width, 85);
    EXPECT_GE(second.x - (first.x + first.width), 40);
}

TEST_F(Shell, SignalsAreWiredInTableOrder) {
    gui_test::click(shell::draw_button);
    gui_test::click(shell::calculate_button);
    gui_test::click(shell::save_button);
    EXPECT_EQ(clicks, (std::vector<std::string>{"elsewhere", "first", "second"}));
}

TEST_F(Shell, NumberCheckShowsThePositionOfTheFirstBadByte) {
    struct Case {
        const char* text;
        int position;
    };
    const Case cases[] = {{"-5", 1},
                          {"1e5", 2},
                          {"3,5", 2},
                          {" 7", 1},
                          {"7 ", 2},
                          {"\xc3\xa4", 1},
                          {"1\xc3\xa4", 2},
                          {"\xc3\xa4\xc3\xb6"
                           "1x",
                           1}};
    for (const Case& c : cases) {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        EXPECT_EQ(shell::validate_number_text(c.text), -1);
        ASSERT_EQ(script.seen().size(), 1u) << c.text;
        expect_message(script.seen()[0], GTK_MESSAGE_INFO,
                       "Stelle " + std::to_string(c.position) + ": keine Zahl\n", OK);
    }
    DialogScript none;
    for (const char* good : {"", ".", "1.2.3", "0.004"}) {
        EXPECT_EQ(shell::validate_number_text(good), 0) << good;
    }
    EXPECT_TRUE(none.seen().empty());
}

// A message goes with the window it stands over: when that window is destroyed while the
// message runs, the message returns without touching the dialog again.
TEST_F(Shell, MessageWhoseWindowIsDestroyedMeanwhile) {
    GtkWidget* own_window = shell::main_window;
    GtkWidget* parent = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(parent);
    shell::main_window = parent;
    g_idle_add(
        [](gpointer window) -> gboolean {
            gtk_widget_destroy(GTK_WIDGET(window));
            return FALSE;
        },
        parent);
    EXPECT_EQ(shell::show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "Fenster weg"),
              GTK_RESPONSE_NONE);
    shell::main_window = own_window;
}

TEST_F(Shell, MessageDialogs) {
    DialogScript script;
    script.answer(GTK_RESPONSE_OK)
        .answer(GTK_RESPONSE_OK)
        .answer(GTK_RESPONSE_OK)
        .answer(GTK_RESPONSE_OK)
        .answer(GTK_RESPONSE_OK);
    shell::show_input_error();
    shell::show_input_error(shell::INPUT_ERROR_NOT_A_NUMBER);
    shell::show_input_error(shell::INPUT_ERROR_RANGE_ORDER);
    shell::show_not_computed();
    shell::on_info(nullptr, nullptr);
    ASSERT_EQ(script.seen().size(), 5u);
    const std::string not_a_number =
        "Fehler in einem Eingabefeld\nMindestens ein Feld enthaelt keine gueltige Zahl!";
    expect_message(script.seen()[0], GTK_MESSAGE_ERROR, not_a_number, OK);
    expect_message(script.seen()[1], GTK_MESSAGE_ERROR, not_a_number, OK);
    expect_message(script.seen()[2], GTK_MESSAGE_ERROR,
                   "Fehler in einem Eingabefeld\nStartwert muss kleiner als Endwert sein!", OK);
    expect_message(script.seen()[3], GTK_MESSAGE_INFO, "Berechnung noch nicht durchgefuert!", OK);
    // A '%' in a text is shown as it is.
    expect_message(script.seen()[4], GTK_MESSAGE_INFO, "Zeile 1\nZeile 2 mit 100 %", OK);
}

TEST_F(Shell, RecomputeQuestion) {
    EXPECT_TRUE(shell::confirm_recompute()); // nothing computed: no question
    struct Case {
        int answer;
        bool goes_on;
    };
    for (const Case c : {Case{GTK_RESPONSE_YES, true}, Case{GTK_RESPONSE_NO, false},
                         Case{GTK_RESPONSE_DELETE_EVENT, false}}) {
        shell::calculation_done = 1;
        DialogScript script;
        script.answer(c.answer);
        EXPECT_EQ(shell::confirm_recompute(), c.goes_on);
        EXPECT_EQ(shell::calculation_done, c.goes_on ? 0 : 1);
        EXPECT_EQ(shell::dialog_response, c.answer);
        ASSERT_EQ(script.seen().size(), 1u);
        expect_message(script.seen()[0], GTK_MESSAGE_INFO,
                       "Berechnung wurde schon durchgefuert!\n\nNeu Rechnen?\n", YES_NO);
    }
}

// ---- Saving ------------------------------------------------------------------------------

void write_test_report(std::FILE* file) { std::fputs("Bericht\n", file); }

const std::string OVERWRITE_TEXT =
    "Es ist schon eine Ergebnissdatei vorhanden!\nSoll diese ueberschrieben werden?";

TEST_F(Shell, SaveRefusesBeforeAnyCalculation) {
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    EXPECT_EQ(shell::save_results(write_test_report), 0);
    EXPECT_EQ(script.texts(), (std::vector<std::string>{"Berechnung noch nicht durchgefuert!"}));
}

TEST_F(Shell, ChooserAsShownToTheUser) {
    shell::calculation_done = 1;
    const std::string path = test_files::scratch_path("ohne_endung");
    DialogScript script;
    script.choose_file(path);
    shell::save_results(write_test_report);
    ASSERT_EQ(script.seen().size(), 1u);
    const DialogSeen& chooser = script.seen()[0];
    EXPECT_TRUE(chooser.is_chooser);
    EXPECT_EQ(chooser.title, "Ergebnisse speichern");
    EXPECT_EQ(chooser.action, GTK_FILE_CHOOSER_ACTION_SAVE);
    EXPECT_EQ(chooser.buttons, (std::vector<DialogButton>{{"gtk-ok", GTK_RESPONSE_OK},
                                                          {"gtk-cancel", GTK_RESPONSE_CANCEL}}));
    EXPECT_EQ(chooser.parent, nullptr);
    EXPECT_EQ(chooser.position, GTK_WIN_POS_CENTER);
    EXPECT_EQ(chooser.filter_names, (std::vector<std::string>{"*.txt"}));
    EXPECT_EQ(chooser.active_filter, "*.txt");
    EXPECT_FALSE(chooser.overwrite_confirmation);
    EXPECT_EQ(chooser.current_folder, g_get_home_dir());
    // The name is taken as typed: no extension added.
    EXPECT_EQ(shell::results_path, path);
    EXPECT_EQ(test_files::read_file(path), "Bericht\n");
}

TEST_F(Shell, CancelledChooserKeepsTheLastPath) {
    shell::calculation_done = 1;
    shell::results_path = "/vorher/gewaehlt.txt";
    for (int answer : {GTK_RESPONSE_CANCEL, GTK_RESPONSE_DELETE_EVENT}) {
        DialogScript script;
        script.answer(answer);
        EXPECT_EQ(shell::choose_results_file(), -1);
        EXPECT_EQ(shell::results_path, "/vorher/gewaehlt.txt");
    }
}

TEST_F(Shell, ExistingFileIsReplacedOnlyOnYes) {
    shell::calculation_done = 1;
    const std::string path = test_files::scratch_path("vorhanden.txt");
    for (int answer : {GTK_RESPONSE_NO, GTK_RESPONSE_DELETE_EVENT, GTK_RESPONSE_YES}) {
        test_files::write_file(path, "alt");
        DialogScript script;
        script.choose_file(path).answer(answer);
        shell::save_results(write_test_report);
        ASSERT_EQ(script.seen().size(), 2u);
        expect_message(script.seen()[1], GTK_MESSAGE_INFO, OVERWRITE_TEXT, YES_NO);
        EXPECT_EQ(test_files::read_file(path), answer == GTK_RESPONSE_YES ? "Bericht\n" : "alt");
        EXPECT_EQ(shell::results_file, nullptr);
    }
}

TEST_F(Shell, SavingTwiceAsksTheSecondTime) {
    shell::calculation_done = 1;
    const std::string path = test_files::scratch_path("zweimal.txt");
    DialogScript script;
    script.choose_file(path).choose_file(path).answer(GTK_RESPONSE_YES);
    shell::save_results(write_test_report);
    shell::save_results(write_test_report);
    EXPECT_EQ(script.texts(), (std::vector<std::string>{OVERWRITE_TEXT}));
    EXPECT_EQ(shell::calculation_done, 1);
}

// A report that cannot be written is reported, never passed over in silence.
TEST_F(Shell, FailedSavesAreReported) {
    shell::calculation_done = 1;
    struct Case {
        std::string path;
        bool asked; // the overwrite question comes first
        std::string message;
    };
    // /proc takes no new files, not even from root.
    const std::string missing = "/proc/bericht.txt";
    const Case cases[] = {
        // A device is no report file: refused before any question, nothing written.
        {"/dev/full", false, "Die Ergebnisdatei\n/dev/full\nist keine gewoehnliche Datei!"},
        {missing, false,
         "Die Ergebnisdatei\n" + missing + "\nkonnte nicht zum Schreiben geoeffnet werden!"},
        // An existing regular file that cannot be written: asked first, then reported.
        {"/proc/version", true,
         "Die Ergebnisdatei\n/proc/version\nkonnte nicht zum Schreiben geoeffnet werden!"},
    };
    for (const Case& c : cases) {
        DialogScript script;
        script.choose_file(c.path);
        if (c.asked) {
            script.answer(GTK_RESPONSE_YES);
        }
        script.answer(GTK_RESPONSE_OK);
        shell::save_results(write_test_report);
        ASSERT_FALSE(script.seen().empty());
        expect_message(script.seen().back(), GTK_MESSAGE_ERROR, c.message, OK);
        EXPECT_TRUE(script.all_answered());
    }
}

// A chosen path of any length is used whole.
TEST_F(Shell, LongPathsAreUsedWhole) {
    shell::calculation_done = 1;
    std::string folder = test_files::scratch_folder();
    while (folder.size() < 1200) {
        folder += "/" + std::string(200, 'v');
        ASSERT_EQ(g_mkdir(folder.c_str(), 0700), 0);
    }
    const std::string path = folder + "/bericht.txt";
    DialogScript script;
    script.choose_file(path);
    shell::save_results(write_test_report);
    EXPECT_EQ(shell::results_path, path);
    EXPECT_EQ(test_files::read_file(path), "Bericht\n");
}

// ---- The dialog script with a chooser that does not do as scripted ----------------------

using ScriptedChooser = Shell;

// Runs a function on every file chooser dialog as it is shown, while it lives.
class WhenChooserShown {
  public:
    explicit WhenChooserShown(void (*prepare)(GtkFileChooser*)) : prepare_(prepare) {
        hook_ = g_signal_add_emission_hook(show_signal(), 0, &on_show, this, nullptr);
    }
    ~WhenChooserShown() { g_signal_remove_emission_hook(show_signal(), hook_); }
    WhenChooserShown(const WhenChooserShown&) = delete;
    WhenChooserShown& operator=(const WhenChooserShown&) = delete;

  private:
    static guint show_signal() { return g_signal_lookup("show", GTK_TYPE_WIDGET); }
    static gboolean on_show(GSignalInvocationHint*, guint, const GValue* values, gpointer self) {
        GObject* widget = G_OBJECT(g_value_get_object(&values[0]));
        if (GTK_IS_FILE_CHOOSER_DIALOG(widget)) {
            static_cast<WhenChooserShown*>(self)->prepare_(GTK_FILE_CHOOSER(widget));
        }
        return TRUE;
    }
    void (*prepare_)(GtkFileChooser*);
    gulong hook_;
};

// GTK's own question before it replaces a file: a message dialog of the chooser's.
void ask_before_replacing(GtkFileChooser* chooser) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
}

// A chooser that never lets OK through for an existing file, and says nothing.
void never_replace(GtkFileChooser* chooser) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    g_signal_connect(chooser, "confirm-overwrite", G_CALLBACK(+[](GtkFileChooser*, gpointer) {
                         return GTK_FILE_CHOOSER_CONFIRMATION_SELECT_AGAIN;
                     }),
                     nullptr);
}

// Every file below a folder, with its bytes.
std::set<std::pair<std::string, std::string>> files_below(const std::string& folder) {
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            found.insert({entry.path().string(), test_files::read_file(entry.path().string())});
        }
    }
    return found;
}

// The failures that a statement reports, caught instead of failing the test.
template <typename Statement> std::vector<std::string> failures_of(Statement statement) {
    testing::TestPartResultArray caught;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        statement();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < caught.size(); ++i) {
        messages.push_back(caught.GetTestPartResult(i).message());
    }
    return messages;
}

// A path in a folder that does not exist: the chooser moves to the nearest folder that does.
// The script must not press OK there (the report would go beside the missing folder): it
// cancels the chooser and fails the test.
TEST_F(ScriptedChooser, CancelledWhenItCannotTakeThePath) {
    shell::calculation_done = 1;
    shell::results_path = "/vorher/gewaehlt.txt";
    const std::string missing = test_files::scratch_path("fehlt");
    const std::string path = missing + "/bericht.txt";
    const auto before = files_below(test_files::scratch_folder());
    const std::string in_home = std::string(g_get_home_dir()) + "/bericht.txt";
    const bool home_had_one = test_files::file_exists(in_home);
    DialogScript script;
    script.choose_file(path);
    EXPECT_NONFATAL_FAILURE(shell::save_results(write_test_report), "did not take " + path);
    EXPECT_EQ(shell::dialog_response, GTK_RESPONSE_CANCEL);
    EXPECT_EQ(shell::results_path, "/vorher/gewaehlt.txt");
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_TRUE(script.seen()[0].is_chooser);
    EXPECT_FALSE(test_files::file_exists(missing));
    EXPECT_EQ(files_below(test_files::scratch_folder()), before);
    EXPECT_EQ(test_files::file_exists(in_home), home_had_one);
}

// A chooser that stays open however often OK is pressed (here it refuses to replace the
// existing file without a word) is cancelled after a bounded number of presses.
TEST_F(ScriptedChooser, CancelledWhenItStaysOpenAfterOk) {
    shell::calculation_done = 1;
    shell::results_path = "/vorher/gewaehlt.txt";
    const std::string path = test_files::scratch_path("bleibt.txt");
    test_files::write_file(path, "alt");
    WhenChooserShown refusing(never_replace);
    DialogScript script;
    script.choose_file(path);
    EXPECT_NONFATAL_FAILURE(shell::save_results(write_test_report),
                            "stayed open after 4 presses of OK on " + path);
    EXPECT_EQ(shell::dialog_response, GTK_RESPONSE_CANCEL);
    EXPECT_EQ(shell::results_path, "/vorher/gewaehlt.txt");
    EXPECT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(test_files::read_file(path), "alt");
}

// A dialog the chooser opens itself while the script works on it is recorded and answered
// from the script like any other: here GTK's question before replacing a file, then the
// shell's own question.
TEST_F(ScriptedChooser, ItsOwnDialogIsAnsweredFromTheScript) {
    shell::calculation_done = 1;
    const std::string path = test_files::scratch_path("ersetzen.txt");
    test_files::write_file(path, "alt");
    WhenChooserShown asking(ask_before_replacing);
    DialogScript script;
    script.choose_file(path).answer(GTK_RESPONSE_ACCEPT).answer(GTK_RESPONSE_YES);
    shell::save_results(write_test_report);
    ASSERT_EQ(script.seen().size(), 3u);
    const DialogSeen& question = script.seen()[1];
    EXPECT_FALSE(question.is_chooser);
    EXPECT_EQ(question.type, GTK_MESSAGE_QUESTION);
    EXPECT_NE(question.text.find("ersetzen.txt"), std::string::npos) << question.text;
    EXPECT_NE(question.parent, nullptr);
    EXPECT_NE(question.parent, GTK_WINDOW(shell::main_window)); // the chooser's
    std::set<int> responses;
    for (const DialogButton& button : question.buttons) {
        responses.insert(button.response);
    }
    EXPECT_EQ(responses, (std::set<int>{GTK_RESPONSE_CANCEL, GTK_RESPONSE_ACCEPT}));
    expect_message(script.seen()[2], GTK_MESSAGE_INFO, OVERWRITE_TEXT, YES_NO);
    EXPECT_TRUE(script.all_answered());
    EXPECT_EQ(shell::results_path, path);
    EXPECT_EQ(test_files::read_file(path), "Bericht\n");
}

// A chooser that stays open after a dialog of its own (here GTK's question answered with
// Cancel) has refused the file: the script cancels it rather than press OK again.
TEST_F(ScriptedChooser, CancelledWhenItRefusesWithItsOwnDialog) {
    shell::calculation_done = 1;
    shell::results_path = "/vorher/gewaehlt.txt";
    const std::string path = test_files::scratch_path("nicht_ersetzen.txt");
    test_files::write_file(path, "alt");
    WhenChooserShown asking(ask_before_replacing);
    DialogScript script;
    script.choose_file(path).answer(GTK_RESPONSE_CANCEL);
    EXPECT_NONFATAL_FAILURE(shell::save_results(write_test_report),
                            "refused " + path + " with a dialog of its own");
    EXPECT_EQ(shell::dialog_response, GTK_RESPONSE_CANCEL);
    EXPECT_EQ(script.seen().size(), 2u);
    EXPECT_TRUE(script.all_answered());
    EXPECT_EQ(shell::results_path, "/vorher/gewaehlt.txt");
    EXPECT_EQ(test_files::read_file(path), "alt");
}

// A dialog of the chooser's that the script has no answer for fails the test and is closed,
// and so is the chooser that it leaves open: nothing hangs.
TEST_F(ScriptedChooser, ItsUnexpectedDialogIsClosed) {
    shell::calculation_done = 1;
    const std::string path = test_files::scratch_path("ungefragt.txt");
    test_files::write_file(path, "alt");
    WhenChooserShown asking(ask_before_replacing);
    DialogScript script;
    script.choose_file(path);
    const std::vector<std::string> failures =
        failures_of([] { shell::save_results(write_test_report); });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("A dialog appeared that the test did not expect"), std::string::npos)
        << failures[0];
    EXPECT_NE(failures[1].find("refused " + path), std::string::npos) << failures[1];
    EXPECT_EQ(shell::dialog_response, GTK_RESPONSE_CANCEL);
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].type, GTK_MESSAGE_QUESTION);
    EXPECT_EQ(test_files::read_file(path), "alt");
}

} // namespace
