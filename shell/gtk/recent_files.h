// The files a program used lately: GTK's recently used files, which the file choosers show
// under "Zuletzt verwendet" and the desktop lists, and the report last saved or opened.
#pragma once

#include <string>

namespace shell {

// Adds a file (a name relative to the current folder, or absolute) to GTK's recently used
// files with its MIME type and the program as the application that used it ("wolpex %f" to
// open it again). GTK writes the list into the user's data folder a moment later, or when the
// main loop ends; make_user_data_folder comes first.
void add_recent_file(const std::string& path, const char* mime_type);

// Makes the user's data folder, where GTK keeps the list, when it is missing: GTK does not
// make it, and would lose the list with a warning (its file chooser writes the list too).
void make_user_data_folder();

// Notes a report that was saved or opened: it becomes last_report_path (absolute), which the
// sheet names and in whose folder "Bericht oeffnen" opens, and a recently used file
// (text/plain).
void remember_report(const std::string& path);

} // namespace shell
