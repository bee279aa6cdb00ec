// The form of wolpex: masses, stiffnesses with the mass count, the action bar, the
// frequencies with the choice of the mode, and the plot, in a scrolled column.
#include <string>
#include <vector>

#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"
#include "wolpex/wolpex.h"

namespace number_text = shell::pure::number_text;

namespace wolpex {

// The input arrays are used from index 1 (element 0 stays unused, see from_one), while
// frequency_entry is used from 0, so F(k) sits in frequency_entry[k-1].
GtkWidget* inertia_entry[17];
GtkWidget* stiffness_entry[17];
GtkWidget* frequency_entry[16];
GtkWidget* mode_entry;
GtkWidget* plot_area;
GtkWidget *outer_box, *scroller, *content_box, *input_box, *masses_box, *stiffness_box, *action_box,
    *result_box, *plot_box;

namespace {

// Field i (counted from 1) of a grid of four label/entry pairs a row.
shell::Field grid_field(int i, std::string label, std::string text) {
    // The pair's column and row come from i: i = 6 gives column 3 and row 1, and i = 16 gives
    // column 7 and row 3, so sixteen fields fill four rows of four.
    return {std::move(label), std::move(text), static_cast<guint>(2 * ((i - 1) % 4) + 1),
            static_cast<guint>((i - 1) / 4)};
}

// The example chain of 15 masses: J1..J16, then ct1..ct15 and the mass count.
const std::vector<shell::Field> MASS_FIELDS = [] {
    // The sixteenth text is J16, set to 0; the example chain has fifteen masses, and its count is
    // the last stiffness text.
    const char* const texts[16] = {"0.004",   "0.001",   "0.01",    "0.01",   "0.01",   "0.01",
                                   "0.215",   "0.00028", "0.00425", "0.0025", "0.0065", "0.0024",
                                   "0.00237", "0.1241",  "4748",    "0"};
    std::vector<shell::Field> fields;
    for (int i = 1; i <= 16; ++i) {
        fields.push_back(grid_field(i, number_text::format("J%d / kgm^2", i), texts[i - 1]));
    }
    return fields;
}();
const std::vector<shell::Field> STIFFNESS_FIELDS = [] {
    const char* const texts[16] = {"20000", "90000", "450000", "450000", "450000", "500000",
                                   "1600",  "9000",  "60000",  "9000",   "9000",   "54800",
                                   "700",   "2900",  "0",      "15"};
    std::vector<shell::Field> fields;
    for (int i = 1; i <= 15; ++i) {
        fields.push_back(grid_field(i, number_text::format("ct%d / (Nm/rad)", i), texts[i - 1]));
    }
    // The sixteenth stiffness field holds the mass count and lands in stiffness_entry[16], which
    // fill_from_report and on_calculate read like any stiffness entry.
    fields.push_back(grid_field(16, N_("Anzahl der Drehmassen"), texts[15]));
    return fields;
}();
// F1..F16, empty until the first analysis; under them the mode to draw.
const std::vector<shell::Field> FREQUENCY_FIELDS = [] {
    std::vector<shell::Field> fields;
    for (int k = 1; k <= 16; ++k) {
        fields.push_back(grid_field(k, number_text::format("F%d / Hz", k), ""));
    }
    return fields;
}();
// Row 4 lies below the four frequency rows (0..3), which is why the results table is made with
// five rows.
const shell::Field MODE_FIELD = {N_("Eigenform welcher Frequenz zeichnen?"), "0", 3, 4, 2};

// A frame of sixteen label/entry pairs, four a row.
void build_input_frame(const char* title, GtkWidget* box, std::span<GtkWidget*> entries,
                       const std::vector<shell::Field>& fields) {
    GtkWidget* frame = gtk_frame_new(shell::caption(title));
    GtkWidget* table = shell::new_field_table(4, 8);
    shell::attach_fields(table, fields, entries, true);
    shell::pack(box, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
}

} // namespace

int build_masses_frame() {
    // from_one drops element 0, so entries 1..16 line up with the sixteen fields in order.
    build_input_frame(_("Massen"), masses_box, from_one(inertia_entry), MASS_FIELDS);
    return 0;
}

int build_stiffness_frame() {
    build_input_frame(_("Steifigkeiten"), stiffness_box, from_one(stiffness_entry),
                      STIFFNESS_FIELDS);
    return 0;
}

int build_results_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Ergebnisse")));
    GtkWidget* table = shell::new_field_table(5, 8);
    // frequency_entry is passed whole, since it is used from index 0 and has exactly one entry per
    // frequency field.
    shell::attach_fields(table, FREQUENCY_FIELDS, frequency_entry, false);
    shell::attach_fields(table, {&MODE_FIELD, 1}, {&mode_entry, 1}, true);
    shell::pack(result_box, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
    return 0;
}

void reset_entries() {
    // The same field vectors that built the form give the start texts back, so the texts at start
    // and after a reset cannot differ.
    shell::reset_field_texts(from_one(inertia_entry), MASS_FIELDS);
    shell::reset_field_texts(from_one(stiffness_entry), STIFFNESS_FIELDS);
    shell::reset_field_texts(frequency_entry, FREQUENCY_FIELDS);
    shell::reset_field_texts({&mode_entry, 1}, {&MODE_FIELD, 1});
}

// texts must hold at least 32 strings in read_report's order. reset_to_start runs first because it
// calls reset_entries; called after the loops, it would put the example texts back over the
// report. The frequency and mode entries keep their start texts.
void fill_from_report(std::span<const std::string> texts) {
    reset_to_start();
    for (int i = 1; i <= 16; ++i) {
        gtk_entry_set_text(GTK_ENTRY(inertia_entry[i]), texts[i - 1].c_str());
    }
    // ct1..ct15 and the count follow one another like the stiffness entries.
    for (int i = 1; i <= 16; ++i) {
        // i = 1 takes texts[16] (ct1) and i = 16 takes texts[31], the mass count, into
        // stiffness_entry[16].
        gtk_entry_set_text(GTK_ENTRY(stiffness_entry[i]), texts[15 + i].c_str());
    }
}

int build_plot_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Frequenzplot")));
    plot_area = gtk_drawing_area_new();
    // The area asks for the size the mode plot is computed for (plot_size, 1200 by 300 pixels).
    gtk_widget_set_size_request(plot_area, plot_size.width, plot_size.height);
    shell::pack(plot_box, frame);
    gtk_container_add(GTK_CONTAINER(frame), plot_area);
    return 0;
}

int build_layout() {
    shell::new_vboxes({&masses_box});
    shell::new_hboxes({&stiffness_box});
    shell::new_vboxes({&input_box, &action_box, &result_box, &plot_box, &content_box, &outer_box});

    // The action bar's pictures first, while fontconfig is still at work (see
    // shell::start_gtk): the frames' entries wait for it.
    shell::build_action_bar(action_box);
    build_masses_frame();
    build_stiffness_frame();
    build_results_frame();
    build_plot_frame();

    scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_container_set_border_width(GTK_CONTAINER(scroller), 5);

    // Called after build_plot_frame, since the signal rows name plot_area, which is only created
    // there.
    shell::connect_signals();

    shell::set_border_width({masses_box, input_box, action_box, result_box, plot_box, content_box},
                            5);
    shell::pack(input_box, masses_box);
    shell::pack(input_box, stiffness_box);
    for (GtkWidget* box : {input_box, action_box, result_box, plot_box}) {
        shell::pack(content_box, box);
    }
    // The whole column, inputs to plot, scrolls inside the scroller when the window is smaller
    // than it.
    gtk_scrolled_window_add_with_viewport(GTK_SCROLLED_WINDOW(scroller), content_box);
    // The outer box asks for at least 800 by 600 pixels; the scroller fills it with a padding of
    // 3.
    gtk_widget_set_size_request(outer_box, 800, 600);
    gtk_box_pack_start(GTK_BOX(outer_box), scroller, TRUE, TRUE, 3);
    shell::show_form(outer_box);
    return 0;
}

} // namespace wolpex
