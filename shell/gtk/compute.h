// Computing a report without a window: --compute with --set and --output, for scripts and
// loops. Needs no display and initialises none of GTK's widgets.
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
int compute_report(const ProgramSettings& settings, const CommandLine& line);

} // namespace shell
