// What makes the shell quendra: title, pictures, action bar, keys, wiring, about text and the
// texts of its command line.
#include "quendra/core/recompute.h"
#include "quendra/core/report.h"
#include "quendra/quendra.h"
#include "shell/pure/translation.h"

namespace quendra {

namespace {

// "Beenden" has no tooltip. The draw button gets its picture and tooltip here like the
// others, but the range row of the plot frame holds it, not the bar.
const std::vector<shell::ActionRow> ACTION_ROWS = [] {
    std::vector<shell::ActionRow> rows = shell::standard_action_rows(
        "quendra", shell::clicked<on_calculate>, shell::clicked<on_save>, nullptr);
    rows.push_back({&shell::draw_button, N_("Kennlinie zeichnen"), "quendra_zeichnen.png",
                    N_("Federkennline zeichnen"), shell::Placement::elsewhere,
                    shell::clicked<on_draw>});
    return rows;
}();

// Ctrl+D draws, as the draw button does.
const shell::KeyRow KEY_ROWS[] = {
    {GDK_d, GDK_CONTROL_MASK, &shell::draw_button},
};

} // namespace

// The drawing area has no expose handler: the characteristic is drawn on the button only.
const shell::ProgramSettings settings = {
    .window_title = N_("Berechung von Tellerfedern nach DIN 2093"),
    .icon_file = "quendra.png",
    .chooser_icon_file = "quendra_speichern.png",
    .about_text = N_("Ein Rechenprogramm fuer Tellerfedern nach DIN 2093\n"
                     "von Dr.-Ing. N. N. und Dipl.-Ing. N. N.\n"
                     "Lehrstuhl fuer Maschinenelemente\n"
                     "Technische Hochschule Musterstadt\n"
                     "16.8.2010\n"
                     "\n"
                     "http://www.example.org/maschinenelemente\n"
                     "http://www.example.org/software"),
    .action_rows = ACTION_ROWS,
    .key_rows = KEY_ROWS,
    .build_layout = build_layout,
    .reset_to_start = reset_to_start,
    .program_name = "quendra",
    .summary = N_("Tellerfeder nach DIN 2093: Federkraft, Federarbeit, Spannungen und Kennlinie"),
    .report_reader = {.read = core::read_report, .fill = fill_from_report},
    .recomputation = {.input_names = core::INPUT_NAMES,
                      .recompute = core::recompute_report,
                      .example_input = "t"},
    .picture_area = &curve_area,
    .sheet = {.current = current_sheet,
              .recompute = core::recompute_sheet,
              .option = "range",
              .option_value = N_("VON:BIS"),
              .option_help = N_("mit --pdf: die Kennlinie von s = VON bis BIS mm zeichnen "
                                "(ohne: 0:1)"),
              .option_refusal = core::range_option_refusal},
};

} // namespace quendra
