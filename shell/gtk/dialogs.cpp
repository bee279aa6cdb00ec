// The number check, the message dialogs, the recompute question and the about box.
#include "shell/gtk/dialogs.h"
#include "shell/gtk/form.h"
#include "shell/gtk/window.h"

#include <optional>

#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

namespace shell {

int show_message(GtkMessageType type, GtkButtonsType buttons, const std::string& text) {
    // The text is data, never a format: a '%' in it is shown as it is.
    GtkWidget* dialog = gtk_message_dialog_new(
        GTK_WINDOW(main_window), GTK_DIALOG_DESTROY_WITH_PARENT, type, buttons, "%s", text.c_str());
    // Destroyed with its parent: when main_window goes while the dialog runs, the dialog is
    // gone once the run returns and must not be destroyed again.
    g_object_add_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&dialog));
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    if (dialog != nullptr) {
        g_object_remove_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&dialog));
        gtk_widget_destroy(dialog);
    }
    return response;
}

int validate_number_text(const char* text) {
    const int position = pure::number_text::first_bad_position(text);
    if (position == 0) {
        return 0;
    }
    show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, pure::number_text::position_message(position));
    return -1;
}

namespace {
constexpr const char* NOT_A_NUMBER_TEXT =
    N_("Fehler in einem Eingabefeld\nMindestens ein Feld enthaelt keine gueltige Zahl!");
constexpr const char* RANGE_ORDER_TEXT =
    N_("Fehler in einem Eingabefeld\nStartwert muss kleiner als Endwert sein!");
} // namespace

int show_input_error() {
    show_message(GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, _(NOT_A_NUMBER_TEXT));
    return 0;
}

int show_input_error(int code) {
    caption(_(code == INPUT_ERROR_RANGE_ORDER ? RANGE_ORDER_TEXT : NOT_A_NUMBER_TEXT));
    show_message(GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, caption_buffer);
    return 0;
}

int show_not_computed() {
    show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, _("Berechnung noch nicht durchgefuert!"));
    return 0;
}

bool read_real_field(GtkWidget* entry, std::string& text, double& value, int error_code) {
    // A copy: the entry's own text changes with the next edit.
    text = gtk_entry_get_text(GTK_ENTRY(entry));
    const std::optional<double> number = pure::number_text::read_real(text.c_str());
    if (number) {
        check_result = 0;
        value = *number;
        return true;
    }
    check_result = validate_number_text(text.c_str()); // says where the text goes wrong
    if (error_code == 0) {
        show_input_error();
    } else {
        show_input_error(error_code);
    }
    focus_field(entry);
    return false;
}

bool read_real_fields(std::span<GtkWidget* const> entries, std::span<std::string> texts,
                      std::span<double> values, int error_code) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!read_real_field(entries[i], texts[i], values[i], error_code)) {
            return false;
        }
    }
    return true;
}

bool confirm_recompute() {
    if (calculation_done != 1) {
        return true;
    }
    dialog_response = show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_YES_NO,
                                   _("Berechnung wurde schon durchgefuert!\n\nNeu Rechnen?\n"));
    if (dialog_response != GTK_RESPONSE_YES) {
        return false;
    }
    calculation_done = 0;
    return true;
}

int on_info(GtkWidget*, gpointer) {
    show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, _(program->about_text));
    return 0;
}

} // namespace shell
