// What makes the shell wolpex: title, pictures, action bar, keys, wiring, about text and the
// texts of its command line.
#include "shell/pure/translation.h"
#include "wolpex/core/recompute.h"
#include "wolpex/core/report.h"
#include "wolpex/wolpex.h"

namespace wolpex {

namespace {

// Starts from the shell's standard rows wired to on_calculate and on_save, then adds the draw
// button on the bar with on_draw. Ctrl+D in the key rows reaches on_draw through the same
// draw_button.
const std::vector<shell::ActionRow> ACTION_ROWS = [] {
    std::vector<shell::ActionRow> rows = shell::standard_action_rows(
        "wolpex", shell::clicked<on_calculate>, shell::clicked<on_save>);
    rows.push_back({&shell::draw_button, N_("Eigenform zeichnen"), "wolpex_zeichnen.png",
                    N_("Eigenform der Frequenz plotten"), shell::Placement::bar,
                    shell::clicked<on_draw>});
    return rows;
}();

// Ctrl+D draws, as the draw button does.
const shell::KeyRow KEY_ROWS[] = {
    {GDK_d, GDK_CONTROL_MASK, &shell::draw_button},
};

// The row holds the address of plot_area, not its value, so the widget built later in build_layout
// is the one connected. Each expose then runs on_plot_expose, which redraws the mode from
// mode_entry.
const shell::SignalRow SIGNAL_ROWS[] = {
    {&plot_area, "expose_event", G_CALLBACK(on_plot_expose)},
};

} // namespace

// report_reader passes the 32 texts of read_report on to fill_from_report. The sheet takes
// current_sheet, whose diagram is the mode the plot shows (drawn_mode). The "mode" option supplies
// that mode on the command line when there is no form.
const shell::ProgramSettings settings = {
    .window_title = N_("n-Massen Torsionsschwinger"),
    .icon_file = "wolpex.png",
    .chooser_icon_file = "wolpex_speichern.png",
    .about_text = N_("Ein Mehrmassen-Torsionsschwinger-Rechenprogramm von\n"
                     "Dr.-Ing. N. N. und Dipl.-Ing. N. N.\n"
                     "Lehrstuhl fuer Maschinenelemente, Technische Hochschule Musterstadt,\n"
                     "18.8.2010\n"
                     "\n"
                     "http://www.example.org/maschinenelemente\n"
                     "http://www.example.org/software"),
    .action_rows = ACTION_ROWS,
    .signal_rows = SIGNAL_ROWS,
    .key_rows = KEY_ROWS,
    .build_layout = build_layout,
    .reset_to_start = reset_to_start,
    .program_name = "wolpex",
    .summary =
        N_("Eigenfrequenzen und Eigenformen einer freien Torsionskette mit bis zu 16 Drehmassen"),
    .report_reader = {.read = core::read_report, .fill = fill_from_report},
    .recomputation = {.input_names = core::INPUT_NAMES,
                      .recompute = core::recompute_report,
                      .example_input = "J1"},
    .picture_area = &plot_area,
    .sheet = {.current = current_sheet,
              .recompute = core::recompute_sheet,
              .option = "mode",
              .option_value = "N",
              .option_help =
                  N_("mit --pdf: die Eigenform N der Frequenz FN zeichnen (ohne: keine)"),
              .option_refusal = core::mode_option_refusal},
};

} // namespace wolpex
