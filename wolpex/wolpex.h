// The globals and functions of wolpex: its form, its handlers and the numbers they share.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>

#include "shell/gtk/calculator_shell.h"
#include "wolpex/core/chain.h"
#include "wolpex/core/mode_plot.h"

namespace wolpex {

// The program's settings for the shell: title, icon, action bar, wiring, about text, the
// texts of its command line.
extern const shell::ProgramSettings settings;

// Child widgets: inputs 1..16 (stiffness_entry[16] is the mass count), results 0..15.
extern GtkWidget* inertia_entry[17];
extern GtkWidget* stiffness_entry[17];
extern GtkWidget* frequency_entry[16];
extern GtkWidget* mode_entry;
extern GtkWidget* plot_area;

// Elements 1..16 of an array indexed like the entries (element 0 is not used).
template <typename T> std::span<T> from_one(T (&values)[17]) {
    return std::span<T>(values).subspan(1);
}

// Boxes of the form.
extern GtkWidget *outer_box, *scroller, *content_box, *input_box, *masses_box, *stiffness_box,
    *action_box, *result_box, *plot_box;

// Numbers of the last calculation, indexed 1..16 like the entries; the texts are copies of
// what the entries held when they were read.
extern std::string inertia_text[17];
extern std::string stiffness_text[17];
extern double inertia[17];
extern double stiffness[17];
extern int mass_count;
extern double freq_hz[17];
extern int imtql2_error;
extern std::string output_text;

// The work set of the last completed analysis (null before the first one): the plot draws
// its modes, with the count it was made for.
extern std::unique_ptr<core::WorkSet> work_set;

// The plot.
extern const core::PlotSize plot_size;
extern std::string mode_text;
extern int selected_mode;
extern double mode_norm;
extern double grid_step;
// The mode the plot shows (0: none), which the sheet draws.
extern int drawn_mode;

// Form builders.
int build_layout();
int build_masses_frame();
int build_stiffness_frame();
int build_results_frame();
int build_plot_frame();
// Sets every entry back to its text at start.
void reset_entries();
// The form and the numbers as after start (reset_to_start) with the entry texts of a report
// (read_report's: J1..J16, ct1..ct15, the count) in the input entries.
void fill_from_report(std::span<const std::string> texts);

// The form and the numbers as after start: the example chain, no frequencies, nothing drawn.
void reset_to_start();

// Signal handlers.
int on_calculate(GtkWidget* widget, gpointer data);
int on_draw(GtkWidget* widget, gpointer data);
int on_save(GtkWidget* widget, gpointer data);
// The sheet of the last analysis: its report, the mode the plot shows, the assessment.
shell::pure::sheet::Content current_sheet();
// The plot area's "expose_event": the mode shape of the entry drawn again, silently (see
// on_draw); another mode than the one shown, or none that can be drawn, over the whole area.
gboolean on_plot_expose(GtkWidget* widget, GdkEventExpose* event, gpointer data);

} // namespace wolpex
