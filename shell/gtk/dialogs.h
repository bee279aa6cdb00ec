// The message dialogs, the number check of the input fields with its messages, the
// recompute question and the about box.
#pragma once

#include <gtk/gtk.h>

#include <span>
#include <string>

namespace shell {

inline constexpr int INPUT_ERROR_NOT_A_NUMBER = 4711;
inline constexpr int INPUT_ERROR_RANGE_ORDER = 4712;

// A message dialog over main_window (destroyed with it), run at once and destroyed after
// the answer. The text is shown as it is. Returns the answer.
int show_message(GtkMessageType type, GtkButtonsType buttons, const std::string& text);

// 0 for a text of digits and points only; otherwise shows "Stelle <n>: keine Zahl" with the
// first bad byte's position and returns -1.
int validate_number_text(const char* text);

// Reads one input field as every calculation does: a copy of the entry's text into text, the
// number check (its result in check_result), and on a bad text the input-error dialog (plain
// with error_code 0, else quendra's form with that code), the field focused (focus_field) and
// false; otherwise the text converted like atof into value.
bool read_real_field(GtkWidget* entry, std::string& text, double& value, int error_code = 0);

// Reads the entries in order with read_real_field, each into the text and value of the same
// index; false at the first bad text, whose later fields stay unread.
bool read_real_fields(std::span<GtkWidget* const> entries, std::span<std::string> texts,
                      std::span<double> values, int error_code = 0);

// The input-error dialog (wolpex, barvilo).
int show_input_error();
// quendra's form: INPUT_ERROR_NOT_A_NUMBER or INPUT_ERROR_RANGE_ORDER.
int show_input_error(int code);

// "Berechnung noch nicht durchgefuert!"
int show_not_computed();

// The question at the start of every calculation: true when the calculation goes on
// (nothing computed yet, or the user answered Yes; then calculation_done is 0 again).
bool confirm_recompute();

// "Info": the about box with the program's about text.
int on_info(GtkWidget* widget, gpointer data);

} // namespace shell
