// What makes the shell one program: its settings table (title, pictures, action bar, keys,
// wiring, about text, report reader, command-line texts) and the types of its rows.
#pragma once

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pure/inputs.h"
#include "shell/pure/report_layout.h"
#include "shell/pure/sheet.h"
#include "shell/pure/translation.h"

namespace shell {

enum class Placement {
    bar,      // the button goes into the action bar
    elsewhere // the program's layout packs it (quendra's draw button)
};

// A handler of the suite: it ignores its arguments and returns 0 when it finishes or the user
// declines, -1 when it stops at an input error or a refused step.
using Handler = int (*)(GtkWidget* widget, gpointer data);

// What "clicked" calls: a function of the signal's own signature around a handler.
using ClickedCallback = void (*)(GtkButton* button, gpointer data);
template <Handler handler> void clicked(GtkButton* button, gpointer data) {
    handler(GTK_WIDGET(button), data);
}

// "Beenden": ends the main loop, asking nothing.
void quit_clicked(GtkButton* button, gpointer data);

// One row of a program's action bar, in the order of the bar.
struct ActionRow {
    GtkWidget** button;     // the global that receives the button
    const char* label;      // text beside the picture
    std::string image_file; // picture, loaded by bare file name
    const char* tooltip;    // nullptr: the button has no tooltip
    Placement placement;
    ClickedCallback on_clicked;
};

// The four rows every bar starts with: "Rechnen", "Speichern", "Info" and "Beenden", with the
// pictures <prefix>_rechnen.png, <prefix>_speichern.png, <prefix>_info.png and
// <prefix>_ende.png; "Beenden" shows quit_tooltip (none when it is nullptr).
std::vector<ActionRow> standard_action_rows(const char* prefix, ClickedCallback on_calculate,
                                            ClickedCallback on_save,
                                            const char* quit_tooltip = N_("Programm beenden"));

// A key of the main window (an accelerator): its press clicks the button, or, for a key
// without a button, runs the handler.
struct KeyRow {
    guint key;                 // a GDK key value: GDK_Return, GDK_s, GDK_F1
    GdkModifierType modifiers; // GDK_CONTROL_MASK, or 0
    GtkWidget** button;        // the global that holds the button, or null
    Handler handler = nullptr; // run when there is no button
    const char* what = "";     // what --help says the handler does (a button: its label)
};

// A signal connected after those of the action bar; handler has the signal's own signature.
struct SignalRow {
    GtkWidget** widget;
    const char* signal;
    GCallback handler;
};

// How a program takes its inputs back from a report it saved.
struct ReportReader {
    // The core's reader: the entry texts of the report's inputs, nothing for bytes that are
    // not such a report (then refusal says which line and why).
    std::optional<std::vector<std::string>> (*read)(
        std::string_view bytes, pure::report_layout::Refusal* refusal) = nullptr;
    // Puts the form back to its start state (the program's reset_to_start, keeping what the
    // report does not hold where the program wants it kept) with the texts the reader gave
    // in its input entries.
    void (*fill)(std::span<const std::string> texts) = nullptr;
};

// How a program computes a report anew without a window (--compute, --set).
struct Recomputation {
    // The inputs as the command line names them, in the order of the reader's texts.
    std::span<const char* const> input_names{};
    // The report computed from those texts, or the refusal that names the input.
    pure::inputs::Recomputed (*recompute)(std::span<const std::string> texts) = nullptr;
    // The input that --help's example varies in a loop.
    const char* example_input = "";
};

// How a program fills its calculation sheet (printing, --pdf); the shell adds the header and
// draws it.
struct SheetMaking {
    // The sheet of the last calculation, from the program's numbers as that calculation read
    // them (never the entries' texts): the report "Speichern" would write now, the drawing
    // the window shows, the assessment.
    pure::sheet::Content (*current)() = nullptr;
    // The sheet of a report's texts computed anew (--pdf), with the text of the drawing option
    // (empty when it was not given).
    pure::sheet::Recomputed (*recompute)(std::span<const std::string> texts,
                                         const std::string& option_text) = nullptr;
    // The option of --pdf that chooses the drawing ("mode": --mode=N, "range": --range=VON:BIS)
    // with its value's name and its help text; null: the program takes none.
    const char* option = nullptr;
    const char* option_value = "";
    const char* option_help = "";
    // The option's text checked before anything is read: empty, or the refusal.
    std::string (*option_refusal)(const std::string& text) = nullptr;
};

// Everything that makes the shell one program. Filled with designated initializers, so that
// a member added later has its default in the programs that do not need it.
struct ProgramSettings {
    const char* window_title = "";
    const char* icon_file = "";
    const char* chooser_icon_file = "";
    const char* about_text = "";
    std::span<const ActionRow> action_rows{};
    std::span<const SignalRow> signal_rows{};
    // The program's keys besides the shell's (wolpex and quendra: Ctrl+D draws).
    std::span<const KeyRow> key_rows{};
    int (*build_layout)() = nullptr; // builds the form into main_window and shows it
    // Puts the form and the program's numbers back as they are after start: the example
    // inputs, no results, nothing drawn. Called once the form is built.
    void (*reset_to_start)() = nullptr;
    // The program's name as --version and the messages about the command line show it
    // (empty: the name it was started by).
    const char* program_name = "";
    // One German line under the usage line of --help: what the program computes.
    const char* summary = "";
    // Opening a saved report (from the command line, a drop on the window, the desktop);
    // without a reader the program takes no file.
    ReportReader report_reader{};
    // Computing a report from the command line; without it the program offers no --compute.
    Recomputation recomputation{};
    // The drawing area whose plot gets the picture menu ("Bild speichern...", "Bild
    // kopieren"): the global that holds it once build_layout has run. Null: no menu.
    GtkWidget** picture_area = nullptr;
    // The calculation sheet; without its current the program prints nothing, without its
    // recompute it offers no --pdf.
    SheetMaking sheet{};
};

} // namespace shell
