// Start-up and the main window: the shell's globals, the action bar and the wiring of its
// buttons.
#pragma once

#include <gtk/gtk.h>

#include "shell/gtk/program_settings.h"

namespace shell {

// The shell's globals, one set per program.
extern const ProgramSettings* program;
extern GtkWidget* main_window;
extern int calculation_done;
extern int check_result;
extern int dialog_response;
extern char caption_buffer[256];

// The buttons of the action bar (draw_button stays null in barvilo).
extern GtkWidget* calculate_button;
extern GtkWidget* save_button;
extern GtkWidget* info_button;
extern GtkWidget* quit_button;
extern GtkWidget* draw_button;

// The whole life of a program: the command line, GTK start-up, the window and form, the main
// loop. Returns 0, or EXIT_USAGE after a command line it does not understand. Without a
// display GTK ends the program with its own message and status 1.
int run(const ProgramSettings& settings, int argc, char** argv);

// GTK's start-up in run(), once the command line is read: numbers keep the point, Pango's font
// map begins to read the fonts, and the display is opened (without one GTK ends the program
// with its own message and status 1).
void start_gtk(int* argc, char*** argv);

// Everything of run() between GTK's start-up and the main loop: the main window with its
// title, icon, form and keys, the program at its start state, calculation_done cleared.
// Returns main_window.
GtkWidget* create_main_window(const ProgramSettings& settings);

// The picture in a file, as gdk_pixbuf_new_from_file reads it, or null when it cannot be
// read. A file named *.png goes to the PNG loader first, without a guess of its type.
GdkPixbuf* load_picture(const char* file);

// A GtkImage of the (still) picture in a file, as gtk_image_new_from_file shows it: GTK's
// missing-image picture at button size when the file cannot be read.
GtkWidget* image_from_file(const char* file);

// The program's name as its messages and the recently used files give it: the settings'
// program_name, else the name it was started by.
const char* program_name();

// Sets a window's icon from a picture file; a missing or unreadable file is passed over.
void set_window_icon(GtkWidget* window, const char* file);

// Keeps the point as decimal separator after GTK has taken over the user's locale.
void use_c_numeric_locale();

// Builds the frame "Aktionen" with the program's buttons and packs it into action_box.
int build_action_bar(GtkWidget* action_box);

// A horizontal box with the picture from image_file and then the label text.
GtkWidget* make_icon_label_box(const char* image_file, const char* label);

// Connects the action bar's "clicked" signals and then the program's signal rows.
int connect_signals();

// Copies a title into caption_buffer (cut to fit) and returns the buffer.
const char* caption(const char* text);

} // namespace shell
