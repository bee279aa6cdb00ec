// The handlers of wolpex: the analysis behind "Rechnen", the mode-shape plot behind
// "Eigenform zeichnen" and every expose of the plot, and the report behind "Speichern".
#include <algorithm>
#include <optional>

#include "shell/pure/inputs.h"
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"
#include "wolpex/core/report.h"
#include "wolpex/core/sheet.h"
#include "wolpex/wolpex.h"

namespace number_text = shell::pure::number_text;

namespace wolpex {

std::string inertia_text[17];
std::string stiffness_text[17];
double inertia[17];
double stiffness[17];
int mass_count;
double freq_hz[17];
int imtql2_error;
std::string output_text;
std::unique_ptr<core::WorkSet> work_set;

const core::PlotSize plot_size{1200, 300, 2};
std::string mode_text;
int selected_mode;
double mode_norm;
double grid_step;
int drawn_mode;

namespace {

int show_info(const std::string& text) {
    shell::dialog_response = shell::show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, text);
    return shell::dialog_response;
}

void write_current_report(std::FILE* file) {
    core::write_report(file, inertia, stiffness, mass_count, freq_hz);
}

constexpr const char* PLOT_FONT = "Arial 12";

// The mode shape of mode_entry's mode; none when there is no mode that can be drawn. Only
// the button speaks: an expose with a bad mode text says nothing, so that a message
// covering the area cannot bring itself back again and again.
std::optional<core::ModePlot> mode_shape(bool from_button, int& status) {
    status = 0;
    if (shell::calculation_done == 0) {
        return std::nullopt;
    }
    mode_text = gtk_entry_get_text(GTK_ENTRY(mode_entry));
    if (from_button) {
        shell::check_result = shell::validate_number_text(mode_text.c_str());
        if (shell::check_result == -1) {
            shell::show_input_error();
            shell::focus_field(mode_entry);
            status = -1;
            return std::nullopt;
        }
    } else if (number_text::first_bad_position(mode_text.c_str()) != 0) {
        return std::nullopt;
    }
    selected_mode = number_text::to_int(mode_text.c_str());
    if (selected_mode == 0 || work_set == nullptr) {
        return std::nullopt;
    }
    // The modes are those of the last completed analysis, whatever count was typed since.
    if (selected_mode < 1 || selected_mode > work_set->n) {
        if (from_button) {
            output_text = number_text::format(
                _("Falscher Wert bei gewuenschter Eigenform!\nNur 1 bis %d erlaubt!"), work_set->n);
            show_info(output_text);
        }
        return std::nullopt;
    }
    core::ModePlot shape =
        core::mode_plot(*work_set, selected_mode, freq_hz[selected_mode], plot_size);
    mode_norm = shape.mode_norm;
    grid_step = shape.grid_step;
    return shape;
}

} // namespace

void reset_to_start() {
    reset_entries();
    std::ranges::fill(inertia_text, std::string());
    std::ranges::fill(stiffness_text, std::string());
    std::ranges::fill(inertia, 0.0);
    std::ranges::fill(stiffness, 0.0);
    std::ranges::fill(freq_hz, 0.0);
    mass_count = 0;
    imtql2_error = 0;
    output_text.clear();
    work_set.reset();
    mode_text.clear();
    selected_mode = 0;
    mode_norm = 0.0;
    grid_step = 0.0;
    drawn_mode = 0;
    shell::clear_area(plot_area);
    shell::calculation_done = 0;
}

int on_calculate(GtkWidget*, gpointer) {
    if (!shell::confirm_recompute()) {
        return 0;
    }
    shell::calculation_done = 1;
    shell::clear_area(plot_area);
    drawn_mode = 0;

    // All sixteen masses and all sixteen stiffness fields are checked, whatever the count.
    if (!shell::read_real_fields(from_one(inertia_entry), from_one(inertia_text),
                                 from_one(inertia)) ||
        !shell::read_real_fields(from_one(stiffness_entry), from_one(stiffness_text),
                                 from_one(stiffness))) {
        return -1;
    }
    core::ChainAnalysis chain = core::analyse_chain(inertia, stiffness);
    mass_count = chain.mass_count;
    if (chain.outcome != core::Outcome::completed) {
        if (chain.outcome == core::Outcome::not_converged) {
            imtql2_error = 1;
        }
        show_info(chain.refusal);
        return 0;
    }
    imtql2_error = 0;
    work_set = std::move(chain.work);
    std::ranges::copy(chain.freq_hz, freq_hz);

    for (GtkWidget* entry : frequency_entry) {
        gtk_entry_set_text(GTK_ENTRY(entry), "--");
    }
    for (int i = 1; i <= mass_count; ++i) {
        output_text = number_text::format("%7.5lf", freq_hz[i]);
        gtk_entry_set_text(GTK_ENTRY(frequency_entry[i - 1]), output_text.c_str());
    }
    return 0;
}

// The button draws the mode anew over the whole area; a mode that cannot be drawn leaves the
// area as it is.
int on_draw(GtkWidget*, gpointer) {
    int status = 0;
    const std::optional<core::ModePlot> shape = mode_shape(true, status);
    if (shape) {
        shell::clear_area(plot_area);
        shell::draw_plot(plot_area, shape->drawing, PLOT_FONT);
        drawn_mode = selected_mode;
    }
    return status;
}

// Every expose draws the mode of the entry again; without one that can be drawn, the area
// shows no plot. Another mode than the one on the screen is drawn over the whole area.
gboolean on_plot_expose(GtkWidget*, GdkEventExpose*, gpointer) {
    int status = 0;
    const std::optional<core::ModePlot> shape = mode_shape(false, status);
    shell::draw_plot_on_expose(plot_area, shape ? &shape->drawing : nullptr, PLOT_FONT);
    drawn_mode = shape ? selected_mode : 0;
    return FALSE; // other handlers may paint too
}

int on_save(GtkWidget*, gpointer) { return shell::save_results(&write_current_report); }

shell::pure::sheet::Content current_sheet() {
    return core::sheet_content(shell::pure::inputs::written(&write_current_report), work_set.get(),
                               drawn_mode, freq_hz, mass_count);
}

} // namespace wolpex
