// Printing the calculation sheet: GTK's print dialog over the main window (printers, "Print to
// File" as PDF, PostScript or SVG, page setup, copies), the sheet of the last calculation
// drawn page by page by the shell's renderer, and the header a sheet carries.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "shell/gtk/program_settings.h"
#include "shell/pure/sheet.h"

namespace shell {

// The header of a sheet printed now: the program's window title, its name and the suite's
// version ("quendra 1.0.0"), the local date and time ("11.12.2026 um 14:03"), and the report
// file (shown in UTF-8 whatever its bytes; empty: none).
pure::sheet::Header sheet_header(const ProgramSettings& settings, const std::string& program_name,
                                 const std::string& report_path);

// The sheet of the last calculation: the program's current content under the header, with
// the report last saved or opened in this run (last_report_path).
pure::sheet::Sheet current_sheet();

// Prints the sheet of the last calculation with GTK's print operation, parent main_window:
// A4 portrait unless the page setup says otherwise, the job named after the program and the
// report, the pages counted at the start of the job on the paper chosen. Before any
// calculation it shows "Berechnung noch nicht durchgefuert!" as "Speichern" does. A print that
// fails brings an error dialog naming the cause; a cancelled one, nothing. The action is GTK's
// (GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, or _EXPORT with export_path, a PDF). Returns 0,
// or -1 after a failure.
int print_sheet(GtkPrintOperationAction action, const std::string& export_path = "");

// Ctrl+P: print_sheet with GTK's print dialog.
int on_print(GtkWidget* widget, gpointer data);

} // namespace shell
