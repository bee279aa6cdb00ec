// What makes the shell barvilo: title, pictures, action bar, wiring, about text and the
// texts of its command line.
#include "barvilo/barvilo.h"
#include "barvilo/core/recompute.h"
#include "barvilo/core/report.h"
#include "shell/pure/translation.h"

namespace barvilo {

namespace {

const std::vector<shell::ActionRow> ACTION_ROWS =
    shell::standard_action_rows("barvilo", shell::clicked<on_calculate>, shell::clicked<on_save>);

// Every click on a case button, also on the active one, records the case and asks for a
// new calculation.
const shell::SignalRow SIGNAL_ROWS[] = {
    {&case_buttons[0], "clicked", G_CALLBACK(shell::clicked<on_case_toggled>)},
    {&case_buttons[1], "clicked", G_CALLBACK(shell::clicked<on_case_toggled>)},
    {&case_buttons[2], "clicked", G_CALLBACK(shell::clicked<on_case_toggled>)},
    {&case_buttons[3], "clicked", G_CALLBACK(shell::clicked<on_case_toggled>)},
};

} // namespace

const shell::ProgramSettings settings = {
    .window_title = N_("Knickung von Bauteilen"),
    .icon_file = "barvilo.png",
    .chooser_icon_file = "barvilo_speichern.png",
    .about_text = N_("Ein Rechenprogramm fuer Knickung von\n"
                     "Dr.-Ing. N. N. und Dipl.-Ing. N. N.\n"
                     "Lehrstuhl fuer Maschinenelemente\n"
                     "Technische Hochschule Musterstadt\n"
                     "24.8.2010\n"
                     "\n"
                     "http://www.example.org/maschinenelemente\n"
                     "http://www.example.org/software"),
    .action_rows = ACTION_ROWS,
    .signal_rows = SIGNAL_ROWS,
    .build_layout = build_layout,
    .reset_to_start = reset_to_start,
    .program_name = "barvilo",
    .summary =
        N_("Knicknachweis eines Druckstabs fuer die vier Euler-Faelle (Euler oder Tetmajer)"),
    .report_reader = {.read = core::read_report, .fill = fill_from_report},
    .recomputation = {.input_names = core::INPUT_NAMES,
                      .recompute = core::recompute_report,
                      .example_input = "L1"},
    .sheet = {.current = current_sheet, .recompute = core::recompute_sheet},
};

} // namespace barvilo
