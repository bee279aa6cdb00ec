// The keys of the main window in wolpex, quendra and barvilo: each key acts exactly as a click
// on its button (the same handlers, the same dialogs), from whichever field has the focus;
// Ctrl+Q and Ctrl+W end the program; Ctrl+O opens a report through the real file chooser; no
// key acts while a dialog is open. The reports saved and opened are recently used files.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "barvilo/barvilo.h"
#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "quendra/quendra.h"
#include "shell/gtk/calculator_shell.h"
#include "test_files.h"
#include "wolpex/wolpex.h"

namespace {

using gui_test::DialogButton;
using gui_test::DialogScript;
using gui_test::DialogSeen;

struct KeyProgram {
    const char* name;
    const shell::ProgramSettings* settings;
    GtkWidget** input;  // the first input field
    GtkWidget** result; // a result field, which takes the focus but no typing
    const char* value;  // another value for the first input field, as a report gives it back
};

void PrintTo(const KeyProgram& program, std::ostream* out) { *out << program.name; }

const KeyProgram PROGRAMS[] = {
    {"wolpex", &wolpex::settings, &wolpex::inertia_entry[1], &wolpex::frequency_entry[0], "0.5"},
    {"quendra", &quendra::settings, &quendra::input_entry[0], &quendra::result_entry[0], "120"},
    {"barvilo", &barvilo::settings, &barvilo::input_entry[0], &barvilo::result_entry[0], "4000"},
};

constexpr GdkModifierType CTRL = GDK_CONTROL_MASK;
constexpr GdkModifierType NONE = static_cast<GdkModifierType>(0);

struct Key {
    const char* name;
    guint keyval;
    GdkModifierType modifiers;
};

const Key CTRL_RETURN = {"Ctrl+Return", GDK_KEY_Return, CTRL};
const Key CTRL_KP_ENTER = {"Ctrl+KP_Enter", GDK_KEY_KP_Enter, CTRL};
const Key CTRL_S = {"Ctrl+S", GDK_KEY_s, CTRL};
const Key CTRL_O = {"Ctrl+O", GDK_KEY_o, CTRL};
const Key CTRL_Q = {"Ctrl+Q", GDK_KEY_q, CTRL};
const Key CTRL_W = {"Ctrl+W", GDK_KEY_w, CTRL};
const Key F1 = {"F1", GDK_KEY_F1, NONE};
const Key CTRL_D = {"Ctrl+D", GDK_KEY_d, CTRL};

const std::string NOT_COMPUTED = "Berechnung noch nicht durchgefuert!";
const std::string RECOMPUTE = "Berechnung wurde schon durchgefuert!\n\nNeu Rechnen?\n";

// The labels of the buttons clicked, in order, by a click or a key alike.
std::vector<std::string> clicked;

void record_click(GtkButton*, gpointer label) {
    clicked.emplace_back(static_cast<const char*>(label));
}

class Keys : public testing::TestWithParam<KeyProgram> {
  protected:
    void SetUp() override {
        gui_test::open_program_window(*GetParam().settings);
        for (const shell::ActionRow& row : GetParam().settings->action_rows) {
            g_signal_connect(*row.button, "clicked", G_CALLBACK(record_click),
                             const_cast<char*>(row.label));
        }
        clicked.clear();
        shell::last_report_path.clear(); // as in a program just started
    }
    void TearDown() override { gui_test::close_program_window(); }

    // A new folder of the program's own.
    static std::string fresh_folder(const std::string& name) {
        const std::string folder =
            test_files::scratch_path(std::string(GetParam().name) + "_" + name);
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Ctrl+O with the script's answers; the chooser as the script saw it.
    static DialogSeen open_with_ctrl_o(DialogScript& script) {
        gui_test::press_key(input(), GDK_KEY_o, CTRL);
        gui_test::settle();
        EXPECT_FALSE(script.seen().empty());
        return script.seen().empty() ? DialogSeen{} : script.seen()[0];
    }

    static GtkWidget* input() { return *GetParam().input; }
    static GtkWidget* result() { return *GetParam().result; }
    // Whether the program has a draw button (shell::draw_button may still name the button of
    // a window that is gone).
    static bool draws() {
        for (const shell::ActionRow& row : GetParam().settings->action_rows) {
            if (row.button == &shell::draw_button) {
                return true;
            }
        }
        return false;
    }

    // Blocks the handlers of every button, so that a click is only recorded.
    static void block_handlers() {
        for (const shell::ActionRow& row : GetParam().settings->action_rows) {
            g_signal_handlers_block_by_func(*row.button, reinterpret_cast<gpointer>(row.on_clicked),
                                            nullptr);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Programs, Keys, testing::ValuesIn(PROGRAMS),
                         [](const testing::TestParamInfo<KeyProgram>& program) {
                             return std::string(program.param.name);
                         });

// What a click or a key brought: the buttons clicked and the texts of the dialogs.
struct Outcome {
    std::vector<std::string> clicked;
    std::vector<std::string> texts;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "clicked " << testing::PrintToString(outcome.clicked) << ", dialogs "
         << testing::PrintToString(outcome.texts);
}

// Each key against a click on its button, from the same state with the same answers: the same
// button clicked once, the same dialogs. Pressed in an input field and in a result field.
TEST_P(Keys, EachKeyActsAsAClickOnItsButton) {
    struct Case {
        Key key;
        GtkWidget** button;
        int calculation_done; // before the click and before the key
        int answer;           // to each dialog
        std::vector<std::string> texts;
    };
    std::vector<Case> cases = {
        {CTRL_RETURN, &shell::calculate_button, 1, GTK_RESPONSE_NO, {RECOMPUTE}},
        {CTRL_KP_ENTER, &shell::calculate_button, 1, GTK_RESPONSE_NO, {RECOMPUTE}},
        {CTRL_S, &shell::save_button, 0, GTK_RESPONSE_OK, {NOT_COMPUTED}},
        {F1, &shell::info_button, 0, GTK_RESPONSE_OK, {GetParam().settings->about_text}},
    };
    if (draws()) {
        // wolpex draws nothing before a calculation, quendra says so.
        cases.push_back({CTRL_D, &shell::draw_button, 0, GTK_RESPONSE_OK,
                         std::string(GetParam().name) == "quendra"
                             ? std::vector<std::string>{NOT_COMPUTED}
                             : std::vector<std::string>{}});
    }
    for (const Case& c : cases) {
        auto run = [&](auto act) {
            shell::calculation_done = c.calculation_done;
            clicked.clear();
            DialogScript script;
            for (size_t i = 0; i < c.texts.size(); ++i) {
                script.answer(c.answer);
            }
            act();
            gui_test::settle();
            return Outcome{clicked, script.texts()};
        };
        const Outcome by_click = run([&] { gtk_button_clicked(GTK_BUTTON(*c.button)); });
        ASSERT_EQ(by_click.clicked.size(), 1u) << c.key.name;
        EXPECT_EQ(by_click.texts, c.texts) << c.key.name;
        for (GtkWidget* field : {input(), result()}) {
            const Outcome by_key =
                run([&] { gui_test::press_key(field, c.key.keyval, c.key.modifiers); });
            EXPECT_EQ(by_key, by_click) << c.key.name;
            EXPECT_EQ(shell::calculation_done, c.calculation_done) << c.key.name;
        }
    }
}

// Ctrl+Return in a fresh form computes, without a question; once more, it asks.
TEST_P(Keys, CtrlReturnComputesAndThenAsks) {
    {
        DialogScript none;
        gui_test::press_key(input(), GDK_KEY_Return, CTRL);
        EXPECT_TRUE(none.seen().empty());
    }
    EXPECT_EQ(shell::calculation_done, 1);
    EXPECT_EQ(clicked, std::vector<std::string>{"Rechnen"});
    DialogScript script;
    script.answer(GTK_RESPONSE_YES);
    gui_test::press_key(input(), GDK_KEY_Return, CTRL);
    EXPECT_EQ(script.texts(), std::vector<std::string>{RECOMPUTE});
    EXPECT_EQ(shell::calculation_done, 1);
}

// "Beenden" ends the main loop: the keys are pressed inside it, which they end.
TEST_P(Keys, CtrlQAndCtrlWEndTheProgram) {
    for (const Key& key : {CTRL_Q, CTRL_W}) {
        struct Run {
            const Key* key;
            GtkWidget* field;
            bool timed_out = false;
        } run{&key, input()};
        clicked.clear();
        g_idle_add(
            [](gpointer data) {
                const Run* r = static_cast<Run*>(data);
                gui_test::press_key(r->field, r->key->keyval, r->key->modifiers);
                return FALSE;
            },
            &run);
        const guint guard = g_timeout_add(
            5000,
            [](gpointer data) {
                static_cast<Run*>(data)->timed_out = true;
                gtk_main_quit();
                return FALSE;
            },
            &run);
        gtk_main();
        EXPECT_FALSE(run.timed_out) << key.name << " did not end the main loop";
        if (!run.timed_out) {
            g_source_remove(guard);
        }
        EXPECT_EQ(clicked, std::vector<std::string>{"Beenden"}) << key.name;
    }
}

// A modal dialog's grab sends the main window's keys to the dialog: no key clicks a button
// or opens anything while a message is open.
TEST_P(Keys, NoKeyActsWhileADialogIsOpen) {
    block_handlers();
    for (const Key& key :
         {CTRL_RETURN, CTRL_KP_ENTER, CTRL_S, CTRL_O, CTRL_Q, CTRL_W, F1, CTRL_D}) {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK,
                      [&] { gui_test::press_key(input(), key.keyval, key.modifiers); });
        shell::show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "Eine Meldung");
        gui_test::settle();
        EXPECT_EQ(script.texts(), std::vector<std::string>{"Eine Meldung"}) << key.name;
        EXPECT_TRUE(clicked.empty()) << key.name;
        clicked.clear();
    }
    // Without the dialog the same keys click.
    gui_test::press_key(input(), GDK_KEY_s, CTRL);
    EXPECT_EQ(clicked, std::vector<std::string>{"Speichern"});
}

// A key clicks only a button that a person could click; barvilo has no drawing key.
TEST_P(Keys, NoKeyForAButtonThatCannotBeClicked) {
    block_handlers();
    gtk_widget_set_sensitive(shell::save_button, FALSE);
    gui_test::press_key(input(), GDK_KEY_s, CTRL);
    EXPECT_TRUE(clicked.empty());
    gtk_widget_set_sensitive(shell::save_button, TRUE);
    gui_test::press_key(input(), GDK_KEY_d, CTRL);
    EXPECT_EQ(clicked, draws() ? std::vector<std::string>{GetParam().name == std::string("wolpex")
                                                              ? "Eigenform zeichnen"
                                                              : "Kennlinie zeichnen"}
                               : std::vector<std::string>{});
}

// ---- "Bericht oeffnen" ----------------------------------------------------------------

// The chooser is the save chooser's kind (no parent, centred, OK then Cancel, the program's
// chooser picture) to open a file; it opens in the home folder before any report. Cancel and
// Escape change nothing.
TEST_P(Keys, CtrlOOpensTheChooserAndCancelChangesNothing) {
    gui_test::set_text(input(), "12");
    shell::calculation_done = 1;
    for (const int answer : {GTK_RESPONSE_CANCEL, GTK_RESPONSE_DELETE_EVENT}) {
        DialogScript script;
        script.answer(answer);
        const DialogSeen chooser = open_with_ctrl_o(script);
        EXPECT_EQ(script.seen().size(), 1u);
        EXPECT_TRUE(chooser.is_chooser);
        EXPECT_EQ(chooser.title, "Bericht oeffnen");
        EXPECT_EQ(chooser.action, GTK_FILE_CHOOSER_ACTION_OPEN);
        EXPECT_EQ(chooser.parent, nullptr);
        EXPECT_EQ(chooser.position, GTK_WIN_POS_CENTER);
        EXPECT_TRUE(chooser.has_icon);
        EXPECT_EQ(chooser.buttons,
                  (std::vector<DialogButton>{{"gtk-ok", GTK_RESPONSE_OK},
                                             {"gtk-cancel", GTK_RESPONSE_CANCEL}}));
        EXPECT_EQ(chooser.filter_names,
                  (std::vector<std::string>{"Berichte (*.txt)", "Alle Dateien"}));
        EXPECT_EQ(chooser.active_filter, "Berichte (*.txt)");
        EXPECT_EQ(chooser.current_folder, g_get_home_dir());
        EXPECT_EQ(gui_test::entry_text(input()), "12");
        EXPECT_EQ(shell::calculation_done, 1);
        EXPECT_TRUE(clicked.empty());
    }
}

// A report saved with Ctrl+S opens again with Ctrl+O: the chooser opens in the folder of the
// report last saved or opened, the form stands as after start with the report's inputs.
TEST_P(Keys, CtrlOOpensAReportIntoTheForm) {
    const std::string folder = fresh_folder("gespeichert");
    const std::string saved = folder + "/bericht.txt";
    gui_test::set_text(input(), GetParam().value);
    gui_test::press_key(input(), GDK_KEY_Return, CTRL);
    ASSERT_EQ(shell::calculation_done, 1);
    {
        DialogScript script;
        script.choose_file(saved);
        gui_test::press_key(input(), GDK_KEY_s, CTRL);
        ASSERT_EQ(script.seen().size(), 1u);
    }
    ASSERT_TRUE(test_files::file_exists(saved));
    // A copy elsewhere, opened from the folder of the saved one.
    const std::string other_folder = fresh_folder("kopiert");
    const std::string copy = other_folder + "/kopie.txt";
    test_files::write_file(copy, test_files::read_file(saved));
    gui_test::set_text(input(), "12");
    {
        DialogScript script;
        script.choose_file(copy);
        const DialogSeen chooser = open_with_ctrl_o(script);
        EXPECT_EQ(chooser.current_folder, folder);
        EXPECT_EQ(script.seen().size(), 1u)
            << "a message: " << testing::PrintToString(script.texts());
    }
    EXPECT_EQ(gui_test::entry_text(input()), GetParam().value);
    EXPECT_EQ(shell::calculation_done, 0);
    // Both reports are recently used files of the program, which opens them again.
    for (const std::string& report : {saved, copy}) {
        const gui_test::RecentFile recent = gui_test::recently_used(report);
        EXPECT_TRUE(recent.listed) << report;
        EXPECT_EQ(recent.mime_type, "text/plain") << report;
        EXPECT_EQ(recent.command_of(GetParam().name), std::string(GetParam().name) + " " + report)
            << report;
    }
    // Next time the chooser opens where the copy was.
    DialogScript script;
    script.answer(GTK_RESPONSE_CANCEL);
    EXPECT_EQ(open_with_ctrl_o(script).current_folder, other_folder);
}

// A chosen file that is no report brings the message a dropped one brings, once the chooser
// is gone, and changes nothing.
TEST_P(Keys, CtrlOWithAFileThatIsNoReport) {
    const std::string folder = fresh_folder("anders");
    const std::string other = folder + "/anders.txt";
    test_files::write_file(other, "Ein anderer Text\n");
    gui_test::set_text(input(), "12");
    shell::calculation_done = 1;
    DialogScript script;
    script.choose_file(other).answer(GTK_RESPONSE_OK);
    open_with_ctrl_o(script);
    ASSERT_EQ(script.seen().size(), 2u);
    const DialogSeen& message = script.seen()[1];
    EXPECT_EQ(message.type, GTK_MESSAGE_INFO);
    EXPECT_EQ(message.parent, GTK_WINDOW(shell::main_window));
    const std::string refusal =
        "Die Datei\n" + other + "\nist kein Bericht von " + GetParam().name + "!\n\nZeile 1: ";
    EXPECT_EQ(message.text.substr(0, refusal.size()), refusal);
    EXPECT_EQ(gui_test::entry_text(input()), "12");
    EXPECT_EQ(shell::calculation_done, 1);
}

// GTK keeps the recently used files in the user's data folder but does not make the folder:
// the program does, so that a new account does not lose its first reports.
TEST_P(Keys, RecentFilesAreKeptAlsoWithoutADataFolder) {
    const std::string data = g_get_user_data_dir();
    ASSERT_EQ(data.rfind(test_files::scratch_folder(), 0), 0u) << "not the tests' own folder";
    std::filesystem::remove_all(data);
    const std::string saved = fresh_folder("ohne_datenordner") + "/bericht.txt";
    gui_test::press_key(input(), GDK_KEY_Return, CTRL);
    DialogScript script;
    script.choose_file(saved);
    gui_test::press_key(input(), GDK_KEY_s, CTRL);
    EXPECT_TRUE(gui_test::recently_used(saved).listed);
}

// GTK's file chooser adds the file it accepted to the list itself, after looking up its type:
// for a file not written by then that is "application/octet-stream", and it may come after
// the program's own entry. The program's type stays.
TEST_P(Keys, TheChoosersLateEntryKeepsTheProgramsType) {
    const std::string report = fresh_folder("spaet") + "/bericht.txt";
    shell::add_recent_file(report, "text/plain");
    gtk_recent_manager_add_item(gtk_recent_manager_get_default(),
                                gui_test::file_uri(report).c_str());
    const gui_test::RecentFile recent = gui_test::recently_used(report);
    EXPECT_EQ(recent.mime_type, "text/plain");
    EXPECT_EQ(recent.command_of(GetParam().name), std::string(GetParam().name) + " " + report);
}

// ---- The keys in --help ------------------------------------------------------------------

TEST_P(Keys, HelpListsTheKeys) {
    const std::string draw =
        std::string(GetParam().name) == "wolpex"    ? "  Strg+D          Eigenform zeichnen\n"
        : std::string(GetParam().name) == "quendra" ? "  Strg+D          Kennlinie zeichnen\n"
                                                    : "";
    EXPECT_EQ(shell::key_help(*GetParam().settings), "Tasten im Fenster:\n"
                                                     "  Strg+Eingabe    Rechnen\n"
                                                     "  Strg+S          Speichern\n"
                                                     "  Strg+O          Bericht oeffnen\n"
                                                     "  Strg+P          Drucken\n"
                                                     "  Strg+Q, Strg+W  Beenden\n"
                                                     "  F1              Info\n" +
                                                         draw);
}

} // namespace
