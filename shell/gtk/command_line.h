// The command line of the three programs: their options, GTK's own ones and the help GLib
// writes from them.
#pragma once

#include <string>
#include <vector>

#include "shell/gtk/program_settings.h"

namespace shell {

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
    // --compute: the report is computed without a window (programs with a recomputation).
    bool compute = false;
    // --set NAME=VALUE, in the order given; each holds a '='.
    std::vector<std::string> settings;
    // --output=FILE, made absolute like the report; empty: standard output.
    std::string output_path;
    // --pdf=FILE, made absolute like the report: the sheet of the report is written there
    // (programs with a sheet); empty: no sheet.
    std::string pdf_path;
    // The text of the program's drawing option (--mode, --range), empty when not given.
    std::string sheet_option;
};

// Reads the command line with GLib's option parser: the program's own options and GTK's
// (--display, --sync, ...), which it takes out of argc/argv for gtk_init without opening a
// display. GLib's help options (--help, --help-all, --help-gtk) print the help to standard
// output and end the program with status 0, as GLib does. A program with a report reader
// takes one file argument, a relative name taken from the folder that the hidden option
// --working-folder names (the launchers pass the folder they were started in, as they change
// into the pictures' folder), else from the current folder. The locale is set from the
// environment (numbers keep the point): the help's headings, GTK's part of it and GLib's own
// messages follow the user's language. A program with a recomputation takes --compute,
// --set and --output: --output only with --compute, which needs the report, and every --set
// as NAME=VALUE; anything else is a wrong command line. A program with a sheet also takes
// --pdf=FILE, which needs the report, and its drawing option (--mode, --range) only with
// --pdf, refused when the program's check refuses its text; --set goes with --compute or
// --pdf, and --compute and --pdf go together (both are done).
CommandLine parse_command_line(const ProgramSettings& settings, int* argc, char*** argv);

} // namespace shell
