// The keys of the main window: one table of accelerators for the three programs, on one
// GtkAccelGroup of the window, so that they work whichever field has the focus.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "shell/gtk/program_settings.h"

namespace shell {

// The keys of a program's main window: the shell's (Ctrl+Return "Rechnen", Ctrl+S
// "Speichern", Ctrl+O "Bericht oeffnen" for a program that reads reports, Ctrl+P "Drucken" for
// a program with a calculation sheet, Ctrl+Q and Ctrl+W "Beenden", F1 "Info"), then the
// program's key_rows.
std::vector<KeyRow> window_keys(const ProgramSettings& settings);

// The keys of window_keys(settings) as --help lists them, in the user's language: a
// heading, then a line for each action with its keys ("Strg+Q, Strg+W  Beenden").
std::string key_help(const ProgramSettings& settings);

// Puts window_keys(*program) on an accel group of main_window. A key that names a button acts
// exactly as a click on it (its "clicked" signal, with every handler of a click), and only
// while the button could be clicked (sensitive). While a dialog runs, its grab keeps every
// key from the main window, so that no key acts under a dialog. Called by create_main_window
// once the form is built.
void add_window_keys();

} // namespace shell
