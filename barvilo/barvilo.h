// The globals and functions of barvilo: its form with the choice of the buckling case, its
// handlers and the numbers they share.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "barvilo/core/buckling.h"
#include "shell/gtk/calculator_shell.h"

namespace barvilo {

// The program's settings for the shell: title, icon, action bar, wiring, about text, the
// texts of its command line.
extern const shell::ProgramSettings settings;

// Child widgets: inputs F, L1, A, I, E, Re, S; results in display order with their labels
// (result_label[7] is the verdict label, which has no entry); the four case buttons.
extern GtkWidget* input_entry[core::INPUT_COUNT];
extern GtkWidget* result_entry[core::RESULT_COUNT];
extern GtkWidget* result_label[core::RESULT_COUNT + 1];
extern GtkWidget*& verdict_label;
extern GtkWidget* case_buttons[4];
extern GSList* case_group;

// Boxes of the form.
extern GtkWidget *main_vbox, *input_box, *geometry_row, *case_row, *action_box, *result_box;

// The selected case: 0 until the first case click or calculation, then 880..883.
extern int buckling_case;

// Numbers of the latest calculation. input_text holds copies of the texts read.
extern std::string input_text[core::INPUT_COUNT];
extern double input_value[core::INPUT_COUNT];
// The member and its results, each value also under its own name.
extern core::Member member;
extern double &force, &length_l1, &area, &area_moment, &modulus, &yield_strength, &safety;
extern core::BucklingResults results;
extern double &free_length, &gyration_radius, &slenderness, &limit_slenderness, &compressive_stress,
    &allowed_stress, &allowed_force;
extern double result_value[core::RESULT_COUNT];
extern std::string output_text;
// The verdict of the latest completed calculation (VERDICT_UNKNOWN before the first one); the
// verdict label shows it and the report prints it.
extern const char* verdict;

// Form builders.
int build_layout();
int build_input_frame();
int build_case_frame();
int build_results_frame();
// Sets every entry back to its text at start and selects case 1 (a case click may run).
void reset_entries();
// The form and the numbers as after start (reset_to_start) with the entry texts of a report
// (read_report's: F, L1, A, I, E, Re, S, then the case number "1" to "4") in the input
// entries and the case selected (its click runs, as a person's would).
void fill_from_report(std::span<const std::string> texts);

// The form and the numbers as after start: the example member, case 1, no results, the
// verdict "Knickung?", no case recorded.
void reset_to_start();

// Signal handlers.
int on_case_toggled(GtkWidget* widget, gpointer data);
int on_calculate(GtkWidget* widget, gpointer data);
int on_save(GtkWidget* widget, gpointer data);
// The sheet of the last calculation: its report, the picture of its case, the assessment.
shell::pure::sheet::Content current_sheet();

} // namespace barvilo
