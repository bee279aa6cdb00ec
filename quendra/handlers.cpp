// The handlers of quendra: the calculation behind "Rechnen", the characteristic behind
// "Kennlinie zeichnen" and the report behind "Speichern".
#include <algorithm>
#include <optional>

#include "quendra/core/report.h"
#include "quendra/core/sheet.h"
#include "quendra/quendra.h"
#include "shell/pure/inputs.h"
#include "shell/pure/number_text.h"

namespace quendra {

std::string input_text[core::INPUT_COUNT];
double input_value[core::INPUT_COUNT];
core::Spring working_spring;
double& outer_diameter = working_spring.outer_diameter;
double& youngs_modulus = working_spring.youngs_modulus;
double& inner_diameter = working_spring.inner_diameter;
double& poisson_ratio = working_spring.poisson_ratio;
double& thickness = working_spring.thickness;
double& cone_height = working_spring.cone_height;
double& deflection = working_spring.deflection;
core::SpringCalculation calculation;
double& modulus_factor = calculation.modulus_factor;
double& diameter_ratio = calculation.diameter_ratio;
double& k1 = calculation.k1;
double& k2 = calculation.k2;
double& k3 = calculation.k3;
std::array<double, core::RESULT_COUNT>& result_value = calculation.result_value;
std::string output_text;

std::string range_text[2];
double range_value[2];
std::optional<std::pair<double, double>> drawn_range;

namespace {

void write_current_report(std::FILE* file) { core::write_report(file, input_value, result_value); }

} // namespace

void reset_to_start() {
    reset_entries();
    std::ranges::fill(input_text, std::string());
    std::ranges::fill(range_text, std::string());
    std::ranges::fill(input_value, 0.0);
    std::ranges::fill(range_value, 0.0);
    drawn_range.reset();
    working_spring = {};
    calculation = {};
    output_text.clear();
    shell::clear_area(curve_area);
    shell::calculation_done = 0;
}

int on_calculate(GtkWidget*, gpointer) {
    if (!shell::confirm_recompute()) {
        return 0;
    }
    shell::calculation_done = 1;
    shell::clear_area(curve_area);

    // input_value takes each field as it passes; a bad field stops the reading there.
    if (!shell::read_real_fields(input_entry, input_text, input_value,
                                 shell::INPUT_ERROR_NOT_A_NUMBER)) {
        return -1;
    }
    working_spring = core::spring_from_inputs(input_value);
    calculation = core::calculate_spring(working_spring);
    for (int i = 0; i < core::RESULT_COUNT; ++i) {
        // Shown in full: a result of any magnitude has room in the string.
        output_text = core::result_text(result_value[i]);
        gtk_entry_set_text(GTK_ENTRY(result_entry[i]), output_text.c_str());
    }
    return 0;
}

// The characteristic of the last complete calculation over the range s1 to s2. Drawn only
// here, on the button: nothing redraws it when the area is exposed.
int on_draw(GtkWidget*, gpointer) {
    if (shell::calculation_done == 0) {
        shell::show_not_computed();
        return 0;
    }
    shell::clear_area(curve_area);
    if (!shell::read_real_fields(range_entry, range_text, range_value,
                                 shell::INPUT_ERROR_NOT_A_NUMBER)) {
        return -1;
    }
    if (!(range_value[0] < range_value[1])) {
        shell::show_input_error(shell::INPUT_ERROR_RANGE_ORDER);
        return -1;
    }
    const core::PlotGeometry geometry{plot_width, plot_height, plot_margin};
    shell::draw_plot(curve_area,
                     core::characteristic_curve(core::curve_spring(working_spring, calculation),
                                                range_value[0], range_value[1], geometry),
                     "Sans 10");
    drawn_range = {range_value[0], range_value[1]};
    return 0;
}

int on_save(GtkWidget*, gpointer) { return shell::save_results(&write_current_report); }

shell::pure::sheet::Content current_sheet() {
    double range[2] = {core::DEFAULT_RANGE_FROM, core::DEFAULT_RANGE_TO};
    if (drawn_range) {
        range[0] = drawn_range->first;
        range[1] = drawn_range->second;
    } else {
        // The fields as the button reads them; a range it would refuse leaves the one at start.
        const std::optional<double> from =
            shell::pure::number_text::read_real(gtk_entry_get_text(GTK_ENTRY(range_entry[0])));
        const std::optional<double> to =
            shell::pure::number_text::read_real(gtk_entry_get_text(GTK_ENTRY(range_entry[1])));
        if (from && to && *from < *to) {
            range[0] = *from;
            range[1] = *to;
        }
    }
    return core::sheet_content(shell::pure::inputs::written(&write_current_report), working_spring,
                               calculation, range[0], range[1]);
}

} // namespace quendra
