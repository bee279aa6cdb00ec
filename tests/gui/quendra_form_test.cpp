// quendra's real window, built in-process: its widget tree, the drawing area left to the draw
// button, keys in read-only and editable entries, and the about box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gdk/gdkkeysyms.h>

#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "quendra/quendra.h"
#include "widget_tree.h"

namespace {

using gui_test::DialogScript;

using QuendraForm = gui_test::ProgramWindow<quendra::settings>;

// The program's widgets by the names of its variables, for the widget trees.
gui_test::WidgetNames form_names() {
    gui_test::WidgetNames names = gui_test::shell_names();
    names.add("main_vbox", quendra::main_vbox)
        .add("input_box", quendra::input_box)
        .add("action_box", quendra::action_box)
        .add("result_box", quendra::result_box)
        .add("plot_box", quendra::plot_box)
        .add("plot_vbox", quendra::plot_vbox)
        .add("range_hbox", quendra::range_hbox)
        .add("input_entry", quendra::input_entry)
        .add("result_entry", quendra::result_entry)
        .add("range_entry", quendra::range_entry)
        .add("curve_area", quendra::curve_area);
    return names;
}

// The whole form as built, widget by widget: the column of frames, the three tables with
// their labels and example texts, the action bar without the draw button, and the plot frame
// with the range row and the drawing area (tests/gui/forms/quendra.tree).
TEST_F(QuendraForm, WidgetTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("quendra", shell::main_window, form_names());
}

class QuendraInEnglish : public gui_test::EnglishProgramWindow<quendra::settings> {};

// The same form in an English locale (tests/gui/forms/quendra.en.tree): the same tree with every
// text of the window, the frames, labels, buttons and tooltips, in English.
TEST_F(QuendraInEnglish, WidgetTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("quendra.en", shell::main_window, form_names());
}

// Painted only by the draw button: nothing is connected to the area's exposes.
TEST_F(QuendraForm, CurveAreaHasNoExposeHandler) {
    EXPECT_FALSE(g_signal_has_handler_pending(
        quendra::curve_area, g_signal_lookup("expose-event", GTK_TYPE_WIDGET), 0, FALSE));
}

// Presses and releases the key "7" in the entry, with the focus on it, and returns its text.
std::string type_key(GtkWidget* entry) {
    gtk_widget_grab_focus(entry);
    gtk_editable_set_position(GTK_EDITABLE(entry), -1);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(entry->window));
        event->key.keyval = GDK_7;
        event->key.string = g_strdup("7");
        event->key.length = 1;
        event->key.time = GDK_CURRENT_TIME;
        gtk_widget_event(entry, event);
        gdk_event_free(event);
    }
    gui_test::drain_events();
    return gui_test::entry_text(entry);
}

// A key typed into a result entry changes nothing; the same key reaches an input.
TEST_F(QuendraForm, KeysReachTheInputsButNotTheResults) {
    EXPECT_EQ(type_key(quendra::result_entry[0]), "--");
    EXPECT_EQ(type_key(quendra::input_entry[0]), "1007");
}

TEST_F(QuendraForm, InfoShowsTheAboutTextOfEightLines) {
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    gui_test::click(shell::info_button);
    ASSERT_EQ(script.seen().size(), 1u);
    const gui_test::DialogSeen& about = script.seen()[0];
    EXPECT_EQ(about.type, GTK_MESSAGE_INFO);
    EXPECT_EQ(about.buttons, (std::vector<gui_test::DialogButton>{{"gtk-ok", GTK_RESPONSE_OK}}));
    EXPECT_EQ(about.parent, GTK_WINDOW(shell::main_window));
    EXPECT_TRUE(about.destroy_with_parent);
    EXPECT_EQ(about.text, "Ein Rechenprogramm fuer Tellerfedern nach DIN 2093\n"
                          "von Dr.-Ing. N. N. und Dipl.-Ing. N. N.\n"
                          "Lehrstuhl fuer Maschinenelemente\n"
                          "Technische Hochschule Musterstadt\n"
                          "16.8.2010\n"
                          "\n"
                          "http://www.example.org/maschinenelemente\n"
                          "http://www.example.org/software");
}

} // namespace
