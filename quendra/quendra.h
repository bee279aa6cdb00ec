// The globals and functions of quendra: its form, its handlers and the numbers they share.
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <utility>

#include "quendra/core/characteristic_curve.h"
#include "quendra/core/disc_spring.h"
#include "shell/gtk/calculator_shell.h"

namespace quendra {

// The program's settings for the shell: title, icon, action bar, wiring, about text, the
// texts of its command line.
extern const shell::ProgramSettings settings;

// Child widgets: inputs De, E, Di, nu, t, h0, s; results F, stress 1, W, stress 2,
// stress OM, stress 3; the deflection range s1, s2; the drawing area of the characteristic.
extern GtkWidget* input_entry[core::INPUT_COUNT];
extern GtkWidget* result_entry[core::RESULT_COUNT];
extern GtkWidget* range_entry[2];
extern GtkWidget* curve_area;

// Boxes of the form.
extern GtkWidget *main_vbox, *input_box, *action_box, *result_box, *plot_box, *plot_vbox,
    *range_hbox;

// Size of the drawing area and margin of the curve inside it, in pixels.
extern const int plot_width;
extern const int plot_height;
extern const int plot_margin;

// Numbers of the latest calculation. input_text holds copies of the texts read; input_value
// is written field by field, the working values only when all seven fields have passed.
extern std::string input_text[core::INPUT_COUNT];
extern double input_value[core::INPUT_COUNT];
// The spring and what its calculation left, each value also under its own name.
extern core::Spring working_spring;
extern double &outer_diameter, &youngs_modulus, &inner_diameter, &poisson_ratio, &thickness,
    &cone_height, &deflection;
extern core::SpringCalculation calculation;
extern double &modulus_factor, &diameter_ratio, &k1, &k2, &k3;
extern std::array<double, core::RESULT_COUNT>& result_value;
extern std::string output_text;

// The deflection range of the latest drawing.
extern std::string range_text[2];
extern double range_value[2];
// The range of the characteristic last drawn since start or the last report opened (none
// when none was drawn): the sheet draws it over that range.
extern std::optional<std::pair<double, double>> drawn_range;

// Form builders.
int build_layout();
int build_input_frame();
int build_results_frame();
int build_range_frame();
// Sets every entry back to its text at start.
void reset_entries();
// The form and the numbers as after start (reset_to_start) with the seven entry texts of a
// report (read_report's, in the form's order) in the input entries; the range entries keep
// what they hold, as the report has no range.
void fill_from_report(std::span<const std::string> texts);

// The form and the numbers as after start: the example spring, results "--", nothing drawn.
void reset_to_start();

// Signal handlers.
int on_calculate(GtkWidget* widget, gpointer data);
int on_draw(GtkWidget* widget, gpointer data);
int on_save(GtkWidget* widget, gpointer data);
// The sheet of the last calculation: its report, the characteristic over the range of the last
// drawing (or, with none, the range fields as "Kennlinie zeichnen" would read them, else the
// range at start), the assessment.
shell::pure::sheet::Content current_sheet();

} // namespace quendra
