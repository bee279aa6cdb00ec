// Opening a saved report: from the command line, a drop on the window, the desktop, the file
// chooser of "Bericht oeffnen".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/gtk/program_settings.h"

namespace shell {

// More than any report can hold, also with numbers of 300 digits: a larger file is no report
// and is not read further.
inline constexpr size_t REPORT_SIZE_LIMIT = size_t{1} << 20;

// A report file as a program reads it: the entry texts of its inputs, or why it is none.
struct ReportFile {
    std::optional<std::vector<std::string>> texts;
    std::string refusal; // "kann nicht gelesen werden!", "ist kein Bericht von wolpex!"
    std::string reason;  // below the refusal: the line and what belongs there; may be empty
};

// Reads the file at path (only a regular file, without blocking, at most REPORT_SIZE_LIMIT
// bytes) with the reader; program_name names the program in the refusal. No GTK: the
// command line reads reports without a window.
ReportFile read_report_file(const std::string& path, const ReportReader& reader,
                            const std::string& program_name);

// The refusal of a report file as the window shows it: "Die Datei", the name, the refusal,
// then the reason after a blank line.
std::string report_file_message(const std::string& path, const ReportFile& file);

// Takes the inputs back from the report in the file at path with the program's reader: the
// file is read only when it is a regular file, without blocking, at most REPORT_SIZE_LIMIT
// bytes. When the reader accepts it, the program's fill puts the form back to its start
// state with the report's inputs, calculation_done 0; otherwise nothing changes.
// Returns the German message that says why the file was refused, empty when it was taken.
std::string load_report(const std::string& path);

// load_report, and its message (info, OK) once the main loop runs, so that the window is
// shown beneath it. True when the form was filled; then the report is remembered
// (remember_report).
bool open_report(const std::string& path);

// "Bericht oeffnen" (Ctrl+O): the file chooser titled so, to open a file, with the filters
// "Berichte (*.txt)" and "Alle Dateien", in the folder of the report last saved or opened
// (report_folder), else in start_folder; the chosen file is opened with open_report, as a
// file named on the command line or dropped, once the chooser is gone. Returns 0 when the
// form was filled or nothing was chosen, -1 when the file was refused.
int on_open_report(GtkWidget* widget, gpointer data);

// An info message over main_window shown once the main loop runs (an idle callback with its
// text); a message whose window has been destroyed by then is dropped.
void show_message_later(const std::string& text);

// Makes main_window take one local file dropped on it (text/uri-list) and open it as a
// report, also where the form's entries are (they pass dragged files on to the window and
// keep taking dragged text). Several files, a file elsewhere than on this computer, and any
// drop while a dialog is open are refused (the first two with a message). create_main_window
// does it for programs with a report reader, once the form is built.
void accept_report_drops();

} // namespace shell
