// The handlers of barvilo: the choice of the buckling case, the check behind "Rechnen" and
// the report behind "Speichern".
#include <algorithm>

#include "barvilo/barvilo.h"
#include "barvilo/core/report.h"
#include "barvilo/core/sheet.h"
#include "shell/pure/inputs.h"
#include "shell/pure/translation.h"

namespace barvilo {

int buckling_case;
std::string input_text[core::INPUT_COUNT];
double input_value[core::INPUT_COUNT];
core::Member member;
double& force = member.force;
double& length_l1 = member.length_l1;
double& area = member.area;
double& area_moment = member.area_moment;
double& modulus = member.modulus;
double& yield_strength = member.yield_strength;
double& safety = member.safety;
core::BucklingResults results;
double& free_length = results.free_length;
double& gyration_radius = results.gyration_radius;
double& slenderness = results.slenderness;
double& limit_slenderness = results.limit_slenderness;
double& compressive_stress = results.compressive_stress;
double& allowed_stress = results.allowed_stress;
double& allowed_force = results.allowed_force;
double result_value[core::RESULT_COUNT];
std::string output_text;
const char* verdict = core::VERDICT_UNKNOWN;

namespace {

// The report of the latest calculation: the stored numbers, not the entries' texts.
void write_current_report(std::FILE* file) {
    core::write_report(file, input_value, buckling_case, result_value, verdict);
}

void show_verdict() { gtk_label_set_text(GTK_LABEL(verdict_label), _(verdict)); }

} // namespace

void reset_to_start() {
    reset_entries();
    buckling_case = 0;
    std::ranges::fill(input_text, std::string());
    std::ranges::fill(input_value, 0.0);
    std::ranges::fill(result_value, 0.0);
    member = {};
    results = {};
    output_text.clear();
    verdict = core::VERDICT_UNKNOWN;
    show_verdict();
    shell::calculation_done = 0;
}

// GTK has already moved the selection when "clicked" arrives, and it also sends "clicked"
// to the button that lost it; each run records the button that is active now.
int on_case_toggled(GtkWidget*, gpointer) {
    shell::calculation_done = 0;
    for (int index = 0; index < 4; ++index) {
        if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(case_buttons[index]))) {
            buckling_case = core::BUCKLING_CASE_1 + index;
        }
    }
    return 0;
}

int on_calculate(GtkWidget*, gpointer) {
    if (!shell::confirm_recompute()) {
        return 0;
    }
    on_case_toggled(nullptr, nullptr);
    // Set before reading: a rejected input leaves the calculation counted as started.
    shell::calculation_done = 1;
    if (!shell::read_real_fields(input_entry, input_text, input_value)) {
        return -1;
    }
    member = core::member_from_inputs(input_value);
    results = core::check_buckling(member, buckling_case);
    std::ranges::copy(results.in_display_order(), result_value);

    verdict = core::verdict_text(limit_slenderness, slenderness);
    show_verdict();
    for (int k = 0; k < core::RESULT_COUNT; ++k) {
        output_text = core::result_text(result_value[k]);
        gtk_entry_set_text(GTK_ENTRY(result_entry[k]), output_text.c_str());
    }
    return 0;
}

int on_save(GtkWidget*, gpointer) { return shell::save_results(&write_current_report); }

shell::pure::sheet::Content current_sheet() {
    return core::sheet_content(shell::pure::inputs::written(&write_current_report), member,
                               buckling_case, results);
}

} // namespace barvilo
