// Saving files, reports and pictures alike: the file chooser (also the one that opens
// files), the overwrite question, the refusal of names that are not regular files, and every
// failure of the safe writer in a dialog.
#pragma once

#include <gtk/gtk.h>

#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "shell/files/safe_file.h"

namespace shell {

extern std::string results_path; // the last accepted report path, of any length
extern std::FILE* results_file;  // the report's stream while it is written, else null
extern files::FileCalls
    results_file_calls;          // the system calls reports and pictures are written with
extern std::string start_folder; // where the file chooser opens: the user's home folder
// The report last saved (written whole) or opened (taken into the form) in this run, which a
// printed sheet names; empty while there is none.
extern std::string last_report_path;

// The file chooser: 0 and results_path set when a name was accepted, -1 when cancelled.
int choose_results_file();

// Looks at results_path without opening it. 0 when the report may be written there: nothing
// of that name exists, or a regular file (also one the user cannot read, also through a
// symbolic link) and the user answered Yes to the overwrite question. -1 when the user keeps
// the file, or when the name is something else (a folder, a named pipe, a device, a socket):
// then an error dialog says so, and nobody is asked whether to replace what cannot be.
int confirm_overwrite();

// Writes the report with files::write_file_safely to results_path: the old file stays whole until
// the new one is complete. A failure is reported in an error dialog naming the file. Returns
// 0 when the report is written (and remembered: remember_report), -1 otherwise.
int write_results_file(void (*write_report)(std::FILE* file));

// The whole "Speichern" flow around a report: the refusal before any calculation, the
// chooser, the overwrite question (or the refusal of a name that is not a regular file) and
// write_results_file. Returns 0.
int save_results(void (*write_report)(std::FILE* file));

// What the save flow says about the kind of file it writes.
struct SavedFileTexts {
    const char* chooser_title;      // "Ergebnisse speichern"
    const char* file_label;         // "Die Ergebnisdatei": the start of every error about it
    const char* overwrite_question; // asked when the chosen name exists
};

// A filter of a file chooser: its name as shown and the pattern of the names it shows.
struct ChooserFilter {
    const char* name;
    const char* pattern;
};

// A name accepted in the save chooser, and the index of the filter chosen at that moment.
struct ChosenName {
    std::string path;
    size_t filter = 0;
};

// The suite's file chooser, to save or to open (action): the title, no parent, centred, OK
// then Cancel, opened in folder with the program's chooser picture, the filters in order (the
// first chosen). The accepted name, or none when cancelled; the answer is left in
// dialog_response.
std::optional<ChosenName> choose_file(GtkFileChooserAction action, const char* title,
                                      std::span<const ChooserFilter> filters,
                                      const std::string& folder);

// The save chooser, for reports and pictures alike: choose_file to save, in start_folder.
std::optional<ChosenName> choose_file_to_save(const char* title,
                                              std::span<const ChooserFilter> filters);

// confirm_overwrite() for any file: looks at path without opening it; 0 when nothing of that
// name exists or the user answered Yes to the texts' question about a regular file, -1 when
// the user keeps the file or when the name is no regular file (then an error dialog says so).
int confirm_overwrite(const std::string& path, const SavedFileTexts& texts);

// What a failed safe write means for the file, below its name: "ist keine gewoehnliche
// Datei!", "konnte nicht zum Schreiben geoeffnet werden!", or "konnte nicht vollstaendig
// geschrieben werden!" with what the name holds now. Empty when the write succeeded. No GTK:
// the command line says it too.
std::string write_failure(const files::WriteResult& written);

// 0 when the safe write succeeded; otherwise an error dialog names the file and says which
// step failed and, for a failure part way, what the name holds now (the old file unchanged, no
// file, or a file written in place that may be incomplete), and -1.
int check_written(const files::WriteResult& written, const std::string& path,
                  const SavedFileTexts& texts);

} // namespace shell
