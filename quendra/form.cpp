// The form of quendra: the spring's data, the action bar, the results, and the plot frame
// with the deflection range, the draw button and the drawing area, in one column.
#include "quendra/quendra.h"
#include "shell/pure/translation.h"

namespace quendra {

GtkWidget* input_entry[core::INPUT_COUNT];
GtkWidget* result_entry[core::RESULT_COUNT];
GtkWidget* range_entry[2];
GtkWidget* curve_area;
GtkWidget *main_vbox, *input_box, *action_box, *result_box, *plot_box, *plot_vbox, *range_hbox;

const int plot_width = 800;
const int plot_height = 300;
const int plot_margin = 2;

namespace {

// The example spring, in index order of input_entry.
const shell::Field INPUT_FIELDS[core::INPUT_COUNT] = {
    {N_("Aussendurchmesser De / mm"), "100", 1, 0},
    {N_("E-Modul E / (N/mm^2)"), "206000", 3, 0},
    {N_("Innendurchmesser Di / mm"), "50", 1, 1},
    {N_("Querkontraktionszahl nue"), "0.3", 3, 1},
    {N_("Dicke t / mm"), "1", 1, 2},
    {N_("Stuelphoehe h0 / mm"), "1", 3, 2},
    {N_("Federweg s / mm"), "1", 1, 3},
};

// In index order of result_entry; "--" until the first calculation.
const shell::Field RESULT_FIELDS[core::RESULT_COUNT] = {
    {N_("Federkraft F / N"), "--", 1, 0},       {N_("Spannung 1 / (N/mm^2)"), "--", 3, 0},
    {N_("Arbeit W / mJ"), "--", 1, 1},          {N_("Spannung 2 / (N/mm^2)"), "--", 3, 1},
    {N_("Spannung OM / (N/mm^2)"), "--", 1, 2}, {N_("Spannung 3 / (N/mm^2)"), "--", 3, 2},
};

const shell::Field RANGE_FIELDS[2] = {
    {N_("Federweg von s1 / mm"), "0", 1, 0},
    {N_("Federweg bis s2 / mm"), "1", 3, 0},
};

// A table of four columns holding the fields.
GtkWidget* new_fields_table(guint rows, std::span<const shell::Field> fields,
                            std::span<GtkWidget*> entries, bool editable) {
    GtkWidget* table = shell::new_field_table(rows, 4);
    shell::attach_fields(table, fields, entries, editable);
    return table;
}

} // namespace

int build_input_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Geometrie und Werkstoffdaten")));
    GtkWidget* table = new_fields_table(4, INPUT_FIELDS, input_entry, true);
    shell::pack(input_box, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
    return 0;
}

int build_results_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Ergebnisse")));
    GtkWidget* table = new_fields_table(3, RESULT_FIELDS, result_entry, false);
    shell::pack(result_box, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
    return 0;
}

// Needs draw_button (from the action bar) and curve_area.
int build_range_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Federkennlinie zeichnen von - bis")));
    GtkWidget* table = new_fields_table(1, RANGE_FIELDS, range_entry, true);
    shell::pack(range_hbox, table);
    shell::pack(range_hbox, shell::draw_button);
    shell::pack(plot_vbox, range_hbox);
    shell::pack(plot_vbox, curve_area);
    shell::pack(plot_box, frame);
    gtk_container_add(GTK_CONTAINER(frame), plot_vbox);
    return 0;
}

void reset_entries() {
    shell::reset_field_texts(input_entry, INPUT_FIELDS);
    shell::reset_field_texts(result_entry, RESULT_FIELDS);
    shell::reset_field_texts(range_entry, RANGE_FIELDS);
}

void fill_from_report(std::span<const std::string> texts) {
    const std::string range[2] = {gtk_entry_get_text(GTK_ENTRY(range_entry[0])),
                                  gtk_entry_get_text(GTK_ENTRY(range_entry[1]))};
    reset_to_start();
    for (int i = 0; i < 2; ++i) {
        gtk_entry_set_text(GTK_ENTRY(range_entry[i]), range[i].c_str());
    }
    for (int i = 0; i < core::INPUT_COUNT; ++i) {
        gtk_entry_set_text(GTK_ENTRY(input_entry[i]), texts[i].c_str());
    }
}

int build_layout() {
    curve_area = gtk_drawing_area_new();
    gtk_widget_set_size_request(curve_area, plot_width, plot_height);

    shell::new_vboxes({&input_box, &action_box, &result_box});
    shell::new_hboxes({&range_hbox});
    shell::new_vboxes({&plot_vbox, &plot_box, &main_vbox});

    // The action bar's pictures first, while fontconfig is still at work (see
    // shell::start_gtk): the input frame's entries wait for it. The bar also creates
    // draw_button for the range frame.
    shell::build_action_bar(action_box);
    build_input_frame();
    build_results_frame();
    build_range_frame();

    shell::connect_signals();

    // Not plot_vbox: the range row and the area sit right at the frame.
    shell::set_border_width({input_box, action_box, result_box, range_hbox, plot_box, main_vbox},
                            5);
    for (GtkWidget* box : {input_box, action_box, result_box, plot_box}) {
        shell::pack(main_vbox, box);
    }
    shell::show_form(main_vbox);
    return 0;
}

} // namespace quendra
