// Opening a saved report in the shell, with a small program of its own whose reports are
// "TESTBERICHT" and a line of digits: a report fills the form after a reset, anything else
// changes nothing and brings a message once the main loop runs, and the main window takes one
// local file dropped on it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "shell/gtk/calculator_shell.h"
#include "test_files.h"

namespace {

using gui_test::DialogButton;
using gui_test::DialogScript;

GtkWidget* value_entry;
int resets = 0;
std::vector<std::string> filled;

int build_layout() {
    value_entry = gtk_entry_new();
    shell::show_form(value_entry);
    return 0;
}

void reset_to_start() {
    ++resets;
    gtk_entry_set_text(GTK_ENTRY(value_entry), "start");
}

// The test program's reader says why in its own words: the title, then the digits.
std::optional<std::vector<std::string>>
read_test_report(std::string_view bytes, shell::pure::report_layout::Refusal* refusal) {
    const std::string_view title = "TESTBERICHT\n";
    if (!bytes.starts_with(title)) {
        *refusal = {.line = 1, .held = "?", .expected = "\"TESTBERICHT\""};
        return std::nullopt;
    }
    const std::string_view rest = bytes.substr(title.size());
    if (rest.empty() || !rest.ends_with("\n") ||
        rest.find_first_not_of("0123456789") != rest.size() - 1) {
        *refusal = {.line = 2, .held = "?", .expected = "Ziffern"};
        return std::nullopt;
    }
    return std::vector<std::string>{std::string(rest.substr(0, rest.size() - 1))};
}

// Back to the start, then the text; records where the form stood then.
void fill(std::span<const std::string> texts) {
    reset_to_start();
    filled.push_back(std::string(gtk_entry_get_text(GTK_ENTRY(value_entry))) + " -> " + texts[0]);
    gtk_entry_set_text(GTK_ENTRY(value_entry), texts[0].c_str());
}

const shell::ProgramSettings READER_PROGRAM = {
    .window_title = "Lesetest",
    .build_layout = build_layout,
    .reset_to_start = reset_to_start,
    .program_name = "testprogramm",
    .report_reader = {.read = read_test_report, .fill = fill},
};

const shell::ProgramSettings PROGRAM_WITHOUT_READER = {
    .window_title = "Ohne Leser",
    .build_layout = build_layout,
    .reset_to_start = reset_to_start,
};

// The refusal with the reason below it.
std::string not_a_report(const std::string& path, const std::string& reason) {
    return "Die Datei\n" + path + "\nist kein Bericht von testprogramm!\n\n" + reason;
}

const std::string NO_TITLE = "Zeile 1: \"?\"\nerwartet: \"TESTBERICHT\"";
const std::string NO_DIGITS = "Zeile 2: \"?\"\nerwartet: Ziffern";
const std::string TOO_LARGE = "Sie ist groesser als 1 MiB.";
const std::string NOT_REGULAR = "Sie ist keine gewoehnliche Datei.";

std::string unreadable(const std::string& path) {
    return "Die Datei\n" + path + "\nkann nicht gelesen werden!";
}

class OpenReport : public gui_test::ProgramWindow<READER_PROGRAM> {
  protected:
    void SetUp() override {
        ProgramWindow::SetUp();
        folder =
            test_files::scratch_path(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        report = folder + "/bericht.txt";
        test_files::write_file(report, "TESTBERICHT\n42\n");
        // A form in use: typed into and computed.
        gtk_entry_set_text(GTK_ENTRY(value_entry), "getippt");
        shell::calculation_done = 1;
        resets = 0;
        filled.clear();
    }

    // Nothing of the form changed.
    static void expect_unchanged(const std::string& what) {
        EXPECT_EQ(gui_test::entry_text(value_entry), "getippt") << what;
        EXPECT_EQ(shell::calculation_done, 1) << what;
        EXPECT_EQ(resets, 0) << what;
        EXPECT_TRUE(filled.empty()) << what;
    }

    // The one message a refusal brings: information over the main window, with OK.
    static void expect_message(const DialogScript& script, const std::string& text) {
        ASSERT_EQ(script.seen().size(), 1u) << text;
        const gui_test::DialogSeen& seen = script.seen()[0];
        EXPECT_EQ(seen.type, GTK_MESSAGE_INFO);
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.buttons, std::vector<DialogButton>({{"gtk-ok", GTK_RESPONSE_OK}}));
        EXPECT_EQ(seen.parent, GTK_WINDOW(shell::main_window));
        EXPECT_TRUE(seen.destroy_with_parent);
    }

    std::string folder;
    std::string report;
};

// The program's fill puts the form back to its start, then fills it: nothing computed.
TEST_F(OpenReport, AReportFillsTheFormAfterAReset) {
    DialogScript none;
    EXPECT_EQ(shell::load_report(report), "");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(filled, std::vector<std::string>{"start -> 42"});
    EXPECT_EQ(gui_test::entry_text(value_entry), "42");
    EXPECT_EQ(shell::calculation_done, 0);
    gui_test::settle();
    EXPECT_TRUE(none.seen().empty());
}

TEST_F(OpenReport, WhatIsNoReportChangesNothing) {
    const std::string pipe = folder + "/rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::string huge = "TESTBERICHT\n" + std::string(shell::REPORT_SIZE_LIMIT, '7') + "\n";
    test_files::write_file(folder + "/riesig.txt", huge);
    test_files::write_file(folder + "/leer.txt", "");
    test_files::write_file(folder + "/anders.txt", "Ein anderer Text\n");
    test_files::write_file(folder + "/binaer.bin", std::string("TESTBERICHT\n4\0002\n", 16));
    test_files::write_file(folder + "/abgeschnitten.txt", "TESTBERICHT\n42");
    // A name that is no UTF-8 is shown with a replacement character.
    test_files::write_file(folder + "/bericht-\xff.txt", "nichts");

    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"anders.txt", not_a_report(folder + "/anders.txt", NO_TITLE)},
        {"leer.txt", not_a_report(folder + "/leer.txt", NO_TITLE)},
        {"binaer.bin", not_a_report(folder + "/binaer.bin", NO_DIGITS)},
        {"abgeschnitten.txt", not_a_report(folder + "/abgeschnitten.txt", NO_DIGITS)},
        {"riesig.txt", not_a_report(folder + "/riesig.txt", TOO_LARGE)},
        {"", not_a_report(folder + "/", NOT_REGULAR)},
        {"rohr", not_a_report(folder + "/rohr", NOT_REGULAR)},
        {"fehlt.txt", unreadable(folder + "/fehlt.txt")},
        {"bericht-\xff.txt", not_a_report(folder + "/bericht-\xef\xbf\xbd.txt", NO_TITLE)},
    };
    test_files::PipeGuard guard(pipe, 2000);
    for (const Case& c : cases) {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(shell::open_report(folder + "/" + c.name)) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
        // The message waits for the main loop.
        EXPECT_TRUE(script.seen().empty()) << c.name;
        expect_unchanged(c.name);
        gui_test::settle();
        expect_message(script, c.message);
        expect_unchanged(c.name);
    }
    EXPECT_FALSE(guard.released()) << "opening the pipe blocked";
    // A report just under the bound is read whole.
    test_files::write_file(folder + "/gross.txt",
                           "TESTBERICHT\n" + std::string(shell::REPORT_SIZE_LIMIT - 13, '7') +
                               "\n");
    EXPECT_EQ(shell::load_report(folder + "/gross.txt"), "");
}

// Root reads any file, so the refusal of a file the user may not read is seen as an ordinary
// user only.
TEST_F(OpenReport, AFileTheUserMayNotReadIsRefused) {
    test_files::OrdinaryUser user;
    if (!user.ok()) {
        GTEST_SKIP() << user.reason();
    }
    const std::string file = test_files::shared_folder() + "/gesperrt.txt";
    test_files::write_file(file, "TESTBERICHT\n42\n");
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    EXPECT_FALSE(shell::open_report(file));
    gui_test::settle();
    expect_message(script, unreadable(file));
    expect_unchanged("gesperrt.txt");
}

// Two refusals in a row: both messages are shown.
TEST_F(OpenReport, TwoRefusalsBringBothMessages) {
    DialogScript script;
    script.answer(GTK_RESPONSE_OK).answer(GTK_RESPONSE_OK);
    shell::open_report(folder + "/eins.txt");
    shell::open_report(folder + "/zwei.txt");
    gui_test::settle();
    std::vector<std::string> texts = script.texts();
    std::ranges::sort(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{unreadable(folder + "/eins.txt"),
                                               unreadable(folder + "/zwei.txt")}));
}

TEST_F(OpenReport, DroppedFiles) {
    test_files::write_file(folder + "/anders.txt", "Ein anderer Text\n");
    const std::string spaced = folder + "/mein Bericht \xc3\xa4.txt";
    test_files::write_file(spaced, "TESTBERICHT\n42\n");
    const std::string local = gui_test::file_uri(report);
    struct Case {
        const char* what;
        std::string uri_list;
        bool taken;
        std::string message; // empty: none
    };
    const Case cases[] = {
        {"one report", local + "\r\n", true, ""},
        {"without the line end", local, true, ""},
        {"with a comment", "# von einem Dateimanager\r\n" + local + "\r\n", true, ""},
        {"on this computer by name", "file://localhost" + report + "\r\n", true, ""},
        {"a name with a blank and an umlaut, escaped", gui_test::file_uri(spaced) + "\r\n", true,
         ""},
        {"another file", gui_test::file_uri(folder + "/anders.txt") + "\r\n", false,
         not_a_report(folder + "/anders.txt", NO_TITLE)},
        {"two files", local + "\r\n" + local + "\r\n", false,
         "Es kann nur ein Bericht auf einmal geoeffnet werden!"},
        {"from the web", "http://example.org/bericht.txt\r\n", false,
         "Die Datei\nhttp://example.org/bericht.txt\n"
         "liegt nicht auf diesem Rechner und kann nicht geoeffnet werden!"},
        {"on another computer", "file://anderswo.example.org/tmp/bericht.txt\r\n", false,
         "Die Datei\nfile://anderswo.example.org/tmp/bericht.txt\n"
         "liegt nicht auf diesem Rechner und kann nicht geoeffnet werden!"},
        {"a file: URI that names no file", "file:bericht.txt\r\n", false,
         "Die Datei\nfile:bericht.txt\n"
         "ist kein gueltiger Dateiname und kann nicht geoeffnet werden!"},
        {"a file: URI with a broken escape", "file:///tmp/bericht%zz.txt\r\n", false,
         "Die Datei\nfile:///tmp/bericht%zz.txt\n"
         "ist kein gueltiger Dateiname und kann nicht geoeffnet werden!"},
        {"nothing", "", false, ""},
    };
    for (const Case& c : cases) {
        gtk_entry_set_text(GTK_ENTRY(value_entry), "getippt");
        shell::calculation_done = 1;
        resets = 0;
        filled.clear();
        DialogScript script;
        if (!c.message.empty()) {
            script.answer(GTK_RESPONSE_OK);
        }
        gui_test::drop_uri_list(shell::main_window, c.uri_list);
        if (c.taken) {
            EXPECT_EQ(gui_test::entry_text(value_entry), "42") << c.what;
            EXPECT_EQ(shell::calculation_done, 0) << c.what;
            EXPECT_TRUE(script.seen().empty()) << c.what;
        } else {
            expect_unchanged(c.what);
            if (c.message.empty()) {
                EXPECT_TRUE(script.seen().empty()) << c.what;
            } else {
                expect_message(script, c.message);
            }
        }
    }
}

namespace drag {

std::vector<std::string> motions; // the widgets that answered a drag's motion, by name

gboolean record(GtkWidget* widget, GdkDragContext*, gint, gint, guint, gpointer) {
    motions.push_back(widget == shell::main_window ? "window" : "entry");
    return FALSE;
}

// A drag from another program offering the targets, moved over the middle of a widget as
// the X server reports it to the window; the widgets that answered its motion.
std::vector<std::string> moved_over(GtkWidget* widget, std::initializer_list<const char*> offered) {
    GdkDragContext* context = GDK_DRAG_CONTEXT(g_object_new(GDK_TYPE_DRAG_CONTEXT, nullptr));
    context->protocol = GDK_DRAG_PROTO_NONE;
    context->source_window = GDK_WINDOW(g_object_ref(shell::main_window->window));
    context->dest_window = GDK_WINDOW(g_object_ref(shell::main_window->window));
    context->actions = GDK_ACTION_COPY;
    context->suggested_action = GDK_ACTION_COPY;
    for (const char* target : offered) {
        context->targets =
            g_list_append(context->targets, GDK_ATOM_TO_POINTER(gdk_atom_intern(target, FALSE)));
    }
    gint x = 0, y = 0, origin_x = 0, origin_y = 0;
    gtk_widget_translate_coordinates(widget, shell::main_window, widget->allocation.width / 2,
                                     widget->allocation.height / 2, &x, &y);
    gdk_window_get_origin(shell::main_window->window, &origin_x, &origin_y);
    motions.clear();
    for (GdkEventType type : {GDK_DRAG_MOTION, GDK_DRAG_LEAVE}) {
        GdkEvent* event = gdk_event_new(type);
        event->dnd.window = GDK_WINDOW(g_object_ref(shell::main_window->window));
        event->dnd.context = GDK_DRAG_CONTEXT(g_object_ref(context));
        event->dnd.x_root = static_cast<gshort>(origin_x + x);
        event->dnd.y_root = static_cast<gshort>(origin_y + y);
        event->dnd.time = GDK_CURRENT_TIME;
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    g_object_unref(context);
    return motions;
}

} // namespace drag

// The form's entry fills the window: a file dragged over it goes on to the window, which opens
// it, while dragged text still goes into the entry.
TEST_F(OpenReport, FilesDraggedOverAnEntryGoToTheWindow) {
    for (GtkWidget* widget : {value_entry, shell::main_window}) {
        g_signal_connect(widget, "drag-motion", G_CALLBACK(drag::record), nullptr);
    }
    EXPECT_EQ(drag::moved_over(value_entry, {"text/uri-list", "text/plain", "UTF8_STRING"}),
              std::vector<std::string>{"window"});
    EXPECT_EQ(drag::moved_over(value_entry, {"text/uri-list"}), std::vector<std::string>{"window"});
    EXPECT_EQ(drag::moved_over(value_entry, {"text/plain", "UTF8_STRING"}),
              std::vector<std::string>{"entry"});
    expect_unchanged("dragged over the entry");
}

// While a dialog runs, a calculation or a save waits for it and reads the form afterwards:
// a drop then is refused without a word.
TEST_F(OpenReport, NoDropWhileADialogIsOpen) {
    GtkWidget* dialog = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(dialog);
    gtk_grab_add(dialog);
    DialogScript none;
    gui_test::drop_uri_list(shell::main_window, gui_test::file_uri(report));
    gtk_grab_remove(dialog);
    gtk_widget_destroy(dialog);
    expect_unchanged("a drop under a dialog");
    EXPECT_TRUE(none.seen().empty());
}

// The window takes file drops, and only files.
TEST_F(OpenReport, TheWindowIsADropTargetForFiles) {
    GtkTargetList* targets = gtk_drag_dest_get_target_list(shell::main_window);
    ASSERT_NE(targets, nullptr);
    guint info = 0;
    EXPECT_TRUE(gtk_target_list_find(targets, gdk_atom_intern("text/uri-list", FALSE), &info));
    EXPECT_FALSE(gtk_target_list_find(targets, gdk_atom_intern("text/plain", FALSE), &info));
}

// A message still waiting goes with its window: it is shown neither after the window is gone
// nor over the next window. main_window forgets the window it named.
TEST_F(OpenReport, AWaitingMessageGoesWithTheWindow) {
    shell::open_report(folder + "/fehlt.txt");
    DialogScript none;
    g_signal_handlers_disconnect_by_func(shell::main_window,
                                         reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
    gtk_widget_destroy(shell::main_window);
    EXPECT_EQ(shell::main_window, nullptr);
    shell::create_main_window(READER_PROGRAM); // also for the fixture to take down
    gui_test::drain_events();
    EXPECT_TRUE(none.seen().empty());
}

class WithoutReader : public gui_test::ProgramWindow<PROGRAM_WITHOUT_READER> {};

TEST_F(WithoutReader, TakesNoDrops) {
    EXPECT_EQ(gtk_drag_dest_get_target_list(shell::main_window), nullptr);
}

} // namespace
