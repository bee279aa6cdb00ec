// The calculator shell: what wolpex, quendra and barvilo share. Start-up and the main
// window, the action bar and the wiring of its buttons, the number check, the message
// dialogs, the about box and the saving of reports. What differs between the programs is
// handed in as one ProgramSettings table per program.
#pragma once

#include <gtk/gtk.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/files/safe_file.h"
#include "shell/pure/picture_name.h"
#include "shell/pure/plot_drawing.h"

namespace shell {

// ---- Settings of one program ------------------------------------------------------------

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
                                            const char* quit_tooltip = "Programm beenden");

// A signal connected after those of the action bar; handler has the signal's own signature.
struct SignalRow {
    GtkWidget** widget;
    const char* signal;
    GCallback handler;
};

// How a program takes its inputs back from a report it saved.
struct ReportReader {
    // The core's reader: the entry texts of the report's inputs, nothing for bytes that are
    // not such a report.
    std::optional<std::vector<std::string>> (*read)(std::string_view bytes) = nullptr;
    // Puts the form back to its start state (the program's reset_to_start, keeping what the
    // report does not hold where the program wants it kept) with the texts the reader gave
    // in its input entries.
    void (*fill)(std::span<const std::string> texts) = nullptr;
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
    // The drawing area whose plot gets the picture menu ("Bild speichern...", "Bild
    // kopieren"): the global that holds it once build_layout has run. Null: no menu.
    GtkWidget** picture_area = nullptr;
};

// ---- Shell globals, one set per program -------------------------------------------------

extern const ProgramSettings* program;
extern GtkWidget* main_window;
extern int calculation_done;
extern int check_result;
extern int dialog_response;
extern char caption_buffer[256];
extern std::string results_path;     // the last accepted report path, of any length
extern std::FILE* results_file;      // the report's stream while it is written, else null
extern FileCalls results_file_calls; // the system calls reports and pictures are written with
extern std::string start_folder;     // where the file chooser opens: the user's home folder

// The buttons of the action bar (draw_button stays null in barvilo).
extern GtkWidget* calculate_button;
extern GtkWidget* save_button;
extern GtkWidget* info_button;
extern GtkWidget* quit_button;
extern GtkWidget* draw_button;

// ---- Command line and start-up ------------------------------------------------------------

// The suite's version, as project() in CMakeLists.txt sets it.
extern const char* const suite_version;

// The exit status after a command line that the program does not understand.
inline constexpr int EXIT_USAGE = 2;

// What a command line asks of the program, once GLib has read it.
struct CommandLine {
    std::string program_name;  // the settings' name, else the name the program was started by
    bool show_version = false; // --version
    // A German message naming the first option or argument the program does not take, with
    // a hint to --help, ending in a newline; empty when the whole command line was understood.
    std::string error;
    // The report named on the command line (programs with a report reader), made absolute
    // against the working folder; empty when none was named.
    std::string report_path;
};

// Reads the command line with GLib's option parser: the program's own options and GTK's
// (--display, --sync, ...), which it takes out of argc/argv for gtk_init without opening a
// display. GLib's help options (--help, --help-all, --help-gtk) print the help to standard
// output and end the program with status 0, as GLib does. A program with a report reader
// takes one file argument, a relative name taken from the folder that the hidden option
// --working-folder names (the launchers pass the folder they were started in, as they change
// into the pictures' folder), else from the current folder. The help and GLib's and GTK's
// messages are German whatever the locale; the locale (which GTK sets from the environment
// here, when it has not been initialised) and the environment are the user's afterwards.
CommandLine parse_command_line(const ProgramSettings& settings, int* argc, char*** argv);

// The whole life of a program: the command line, GTK start-up, the window and form, the main
// loop. Returns 0, or EXIT_USAGE after a command line it does not understand. Without a
// display GTK ends the program with its own message and status 1.
int run(const ProgramSettings& settings, int argc, char** argv);

// Everything of run() between GTK's start-up and the main loop: the main window with its
// title, icon and form, the program at its start state, calculation_done cleared. Returns
// main_window.
GtkWidget* create_main_window(const ProgramSettings& settings);

// Sets a window's icon from a picture file; a missing or unreadable file is passed over.
void set_window_icon(GtkWidget* window, const char* file);

// Keeps the point as decimal separator after GTK has taken over the user's locale.
void use_c_numeric_locale();

// ---- Opening a saved report --------------------------------------------------------------

// More than any report can hold, also with numbers of 300 digits: a larger file is no report
// and is not read further.
inline constexpr size_t REPORT_SIZE_LIMIT = size_t{1} << 20;

// Takes the inputs back from the report in the file at path with the program's reader: the
// file is read only when it is a regular file, without blocking, at most REPORT_SIZE_LIMIT
// bytes. When the reader accepts it, the program's fill puts the form back to its start
// state with the report's inputs, calculation_done 0; otherwise nothing changes.
// Returns the German message that says why the file was refused, empty when it was taken.
std::string load_report(const std::string& path);

// load_report, and its message (info, OK) once the main loop runs, so that the window is
// shown beneath it. True when the form was filled.
bool open_report(const std::string& path);

// An info message over main_window shown once the main loop runs; messages wait in order,
// and those still waiting go with the window.
void show_message_later(const std::string& text);

// Makes main_window take one local file dropped on it (text/uri-list) and open it as a
// report, also where the form's entries are (they pass dragged files on to the window and
// keep taking dragged text). Several files, a file elsewhere than on this computer, and any
// drop while a dialog is open are refused (the first two with a message). create_main_window
// does it for programs with a report reader, once the form is built.
void accept_report_drops();

// ---- Action bar and wiring ---------------------------------------------------------------

// Builds the frame "Aktionen" with the program's buttons and packs it into action_box.
int build_action_bar(GtkWidget* action_box);

// A horizontal box with the picture from image_file and then the label text.
GtkWidget* make_icon_label_box(const char* image_file, const char* label);

// Connects the action bar's "clicked" signals and then the program's signal rows.
int connect_signals();

// Copies a title into caption_buffer (cut to fit) and returns the buffer.
const char* caption(const char* text);

// ---- Form conventions --------------------------------------------------------------------

// Creates boxes as every form does, not homogeneous with spacing 0, into the given globals.
void new_vboxes(std::initializer_list<GtkWidget**> boxes);
void new_hboxes(std::initializer_list<GtkWidget**> boxes);

// Gives each of the containers the same border width.
void set_border_width(std::initializer_list<GtkWidget*> containers, guint width);

// Packs a child at the start of a box, as every form does: no expand, no fill, padding 3.
void pack(GtkWidget* box, GtkWidget* child);

// Puts the form's outermost box into main_window and shows the window with all its children.
void show_form(GtkWidget* outermost_box);

// A table of label/entry fields: not homogeneous, row spacing 2, column spacing 3, border 3.
GtkWidget* new_field_table(guint rows, guint columns);

// Lets a label name its entry for screen readers and tests: the labelled-by relation through
// the mnemonic widget (the label has no mnemonic, so nothing visible changes) and the
// accessible name itself, which GTK 2's accessibility module does not take from the label.
void name_by_label(GtkWidget* label, GtkWidget* entry);

// One label/entry pair of a field table: the label's text, the entry's text at start and the
// cell of the entry. The label stands left of the entry, over label_span columns.
struct Field {
    std::string label;
    std::string text;
    guint column;
    guint row;
    guint label_span = 1;
};

// Makes one entry per field, in field order, with its start text (made non-editable right
// after creation unless editable), and attaches each entry with its label to the table; the
// label also names its entry. entries receives the new entries, and labels, unless it is
// empty, their labels.
void attach_fields(GtkWidget* table, std::span<const Field> fields, std::span<GtkWidget*> entries,
                   bool editable, std::span<GtkWidget*> labels = {});

// Sets every entry back to the start text of its field.
void reset_field_texts(std::span<GtkWidget* const> entries, std::span<const Field> fields);

// ---- Number check and messages -----------------------------------------------------------

inline constexpr int INPUT_ERROR_NOT_A_NUMBER = 4711;
inline constexpr int INPUT_ERROR_RANGE_ORDER = 4712;

// A message dialog over main_window (destroyed with it), run at once and destroyed after
// the answer. The text is shown as it is. Returns the answer.
int show_message(GtkMessageType type, GtkButtonsType buttons, const std::string& text);

// 0 for a text of digits and points only; otherwise shows "Stelle <n>: keine Zahl" with the
// first bad byte's position and returns -1.
int validate_number_text(const char* text);

// Reads one input field as every calculation does: a copy of the entry's text into text, the
// number check (its result in check_result), and on a bad text the input-error dialog (plain
// with error_code 0, else quendra's form with that code) and false; otherwise the text
// converted like atof into value.
bool read_real_field(GtkWidget* entry, std::string& text, double& value, int error_code = 0);

// Reads the entries in order with read_real_field, each into the text and value of the same
// index; false at the first bad text, whose later fields stay unread.
bool read_real_fields(std::span<GtkWidget* const> entries, std::span<std::string> texts,
                      std::span<double> values, int error_code = 0);

// The input-error dialog (wolpex, barvilo).
int show_input_error();
// quendra's form: INPUT_ERROR_NOT_A_NUMBER or INPUT_ERROR_RANGE_ORDER.
int show_input_error(int code);

// "Berechnung noch nicht durchgefuert!"
int show_not_computed();

// The question at the start of every calculation: true when the calculation goes on
// (nothing computed yet, or the user answered Yes; then calculation_done is 0 again).
bool confirm_recompute();

// "Info": the about box with the program's about text.
int on_info(GtkWidget* widget, gpointer data);

// ---- Saving reports ----------------------------------------------------------------------

// The file chooser: 0 and results_path set when a name was accepted, -1 when cancelled.
int choose_results_file();

// Looks at results_path without opening it. 0 when the report may be written there: nothing
// of that name exists, or a regular file (also one the user cannot read, also through a
// symbolic link) and the user answered Yes to the overwrite question. -1 when the user keeps
// the file, or when the name is something else (a folder, a named pipe, a device, a socket):
// then an error dialog says so, and nobody is asked whether to replace what cannot be.
int confirm_overwrite();

// Writes the report with write_file_safely to results_path: the old file stays whole until
// the new one is complete. A failure is reported in an error dialog naming the file. Returns
// 0 when the report is written, -1 otherwise.
int write_results_file(void (*write_report)(std::FILE* file));

// The whole "Speichern" flow around a report: the refusal before any calculation, the
// chooser, the overwrite question (or the refusal of a name that is not a regular file) and
// write_results_file. Returns 0.
int save_results(void (*write_report)(std::FILE* file));

// ---- Drawing -----------------------------------------------------------------------------

// Draws the lines of a drawing with the black graphics context of the area's style and its
// texts with a new graphics context in the given font, on the area's window.
void draw_plot(GtkWidget* area, const plot::Drawing& drawing, const char* font);

// Clears the area's window to its background (nothing when it is not realised yet).
void clear_area(GtkWidget* area);

// ---- Saving files: reports and pictures ------------------------------------------------

// What the save flow says about the kind of file it writes.
struct SavedFileTexts {
    const char* chooser_title;      // "Ergebnisse speichern"
    const char* file_label;         // "Die Ergebnisdatei": the start of every error about it
    const char* overwrite_question; // asked when the chosen name exists
};

// A filter of the save chooser: its name as shown and the pattern of the names it shows.
struct ChooserFilter {
    const char* name;
    const char* pattern;
};

// A name accepted in the save chooser, and the index of the filter chosen at that moment.
struct ChosenName {
    std::string path;
    size_t filter = 0;
};

// The suite's save chooser, for reports and pictures alike: the title, no parent, centred,
// OK then Cancel, opened in start_folder with the program's chooser picture, the filters in
// order (the first chosen). The accepted name, or none when cancelled; the answer is left in
// dialog_response.
std::optional<ChosenName> choose_file_to_save(const char* title,
                                              std::span<const ChooserFilter> filters);

// confirm_overwrite() for any file: looks at path without opening it; 0 when nothing of that
// name exists or the user answered Yes to the texts' question about a regular file, -1 when
// the user keeps the file or when the name is no regular file (then an error dialog says so).
int confirm_overwrite(const std::string& path, const SavedFileTexts& texts);

// 0 when the safe write succeeded; otherwise an error dialog names the file and says which
// step failed, and -1.
int check_written(const WriteResult& written, const std::string& path, const SavedFileTexts& texts);

// ---- Pictures of plots -------------------------------------------------------------------

// A plot as its area shows it: the drawing last drawn on the area with draw_plot (until
// clear_area), its font, and the plot's own size, the size the program asked for the area
// (the window may give the area more).
struct ShownPlot {
    plot::Drawing drawing;
    std::string font;
    int width = 0;
    int height = 0;
};

// The plot the area shows; null when it shows none. In an area whose wipes are followed
// (follow_plot_wipes), a repaint by the toolkit that draws nothing takes the plot back only
// once it has wiped the plot over its whole size: in quendra, which draws only on its
// button, a dialog or the menu over the area wipes part of the characteristic, yet it stays
// the program's current one, and its picture is the whole characteristic as drawn; a larger
// window, which repaints the whole area, leaves no characteristic on the screen.
const ShownPlot* shown_plot(GtkWidget* area);

// Makes the area forget its plot once exposes that draw nothing (the toolkit paints the
// background over what it exposes) have wiped the plot over its whole size. add_picture_menu
// does it for the areas with a picture menu.
void follow_plot_wipes(GtkWidget* area);

// The plot drawn by the same GDK calls as on the screen, onto a white off-screen pixmap of
// the plot's size, and read back: the pixels of the screen, white where the screen shows the
// background. Null when the area is not realised. The caller owns the pixbuf.
GdkPixbuf* plot_pixbuf(GtkWidget* area, const ShownPlot& plot);

// The picture of a plot as the bytes of a file: the PNG of plot_pixbuf, or the SVG of
// plot_svg with the screen's text resolution. Empty when it cannot be made.
std::string plot_picture(GtkWidget* area, const ShownPlot& plot, PictureFormat format);

// Gives a drawing area the picture menu: a right click or the menu key (Shift+F10, Menu)
// opens "Bild speichern..." and "Bild kopieren", which can be used while the area shows a
// plot. The area takes the keyboard focus, also by a left click (without drawing any sign of it),
// and the shell follows what the toolkit wipes of its plot (follow_plot_wipes). Called by
// create_main_window for the settings' picture_area.
void add_picture_menu(GtkWidget* area);

// The picture menu of an area; null when it has none.
GtkWidget* picture_menu(GtkWidget* area);

// "Bild speichern...": the chooser with the filters "PNG-Bild (*.png)" and "SVG-Grafik
// (*.svg)", the name with its extension (picture_file), the overwrite question or the refusal
// of a name that is no regular file, and the picture written with write_file_safely. Returns 0
// when it is written, -1 otherwise (no plot, cancelled, declined, refused, failed).
int save_picture(GtkWidget* area);

// "Bild kopieren": the plot's picture on the clipboard (CLIPBOARD), offered as PNG and the
// other image types GTK converts to. Returns 0, or -1 when the area shows no plot.
int copy_picture(GtkWidget* area);

} // namespace shell
