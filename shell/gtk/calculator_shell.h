// The calculator shell: what wolpex, quendra and barvilo share, and the one header a program
// includes. Start-up and the main window with its action bar and keys, the form conventions,
// the message dialogs and the number check, saving and opening files, plots and their
// pictures, the calculation sheet (printed, or written as PDF), the command line. What differs
// between the programs is handed in as one ProgramSettings table per program.
#pragma once

#include "shell/gtk/command_line.h"
#include "shell/gtk/compute.h"
#include "shell/gtk/dialogs.h"
#include "shell/gtk/drawing.h"
#include "shell/gtk/form.h"
#include "shell/gtk/keys.h"
#include "shell/gtk/open_report.h"
#include "shell/gtk/picture_menu.h"
#include "shell/gtk/print.h"
#include "shell/gtk/program_settings.h"
#include "shell/gtk/recent_files.h"
#include "shell/gtk/save_flow.h"
#include "shell/gtk/window.h"
