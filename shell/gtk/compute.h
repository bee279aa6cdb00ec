// Computing a report without a window: --compute with --set and --output, and --pdf with the
// drawing option, for scripts and loops. Needs no display and initialises none of GTK's
// widgets.
#pragma once

#include "shell/gtk/command_line.h"
#include "shell/gtk/program_settings.h"

namespace shell {

// The report named on the command line read as "open" reads it, its inputs changed by each
// --set (NAME matched exactly against the program's input names, VALUE checked as the form
// checks a field, then by the core), computed with the program's core, and written whole to
// standard output or, with --output, through the safe writer to that file. Returns the exit
// status: 0, or 1 after a German message on standard error that names the file, the input or
// the value; nothing is written then, and an old output file is left as it was.
//
// With --pdf the report is computed on the same path into the program's sheet (with the
// drawing option as the form would take it), headed as a printed sheet is (sheet_header), and
// written as PDF through the safe writer. With both --compute and --pdf, both are done:
// everything is computed before anything is written, then the report, then the sheet. A
// drawing option that the form would refuse for this report (--mode beyond its count) ends
// the program with a message and EXIT_USAGE, as a wrong command line does.
int compute_report(const ProgramSettings& settings, const CommandLine& line);

} // namespace shell
