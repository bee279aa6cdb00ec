// The form of barvilo, one column: the inputs with the four buckling cases, the action bar,
// and the results with the verdict.
#include "barvilo/barvilo.h"
#include "barvilo/core/report.h"
#include "shell/pure/translation.h"

namespace barvilo {

GtkWidget* input_entry[core::INPUT_COUNT];
GtkWidget* result_entry[core::RESULT_COUNT];
GtkWidget* result_label[core::RESULT_COUNT + 1];
GtkWidget*& verdict_label = result_label[core::RESULT_COUNT];
GtkWidget* case_buttons[4];
GSList* case_group;
GtkWidget *main_vbox, *input_box, *geometry_row, *case_row, *action_box, *result_box;

namespace {

// The inputs in the order in which they are read: F, L1, A, I, E, Re, S; F, L1, A down the
// left, I, E, Re down the right, S alone in the last row. The example member is a round steel
// bar of 10 mm diameter, 229 mm long.
const shell::Field INPUT_FIELDS[core::INPUT_COUNT] = {
    {N_("Kraft F / N"), "3500", 1, 0},
    {N_("Knicklaenge L1 / mm"), "229", 1, 1},
    {N_("Flaeche A / mm^2"), "78.54", 1, 2},
    {N_("Flaechentraegheitsmoment I / mm^4"), "490.87", 3, 0},
    {N_("E-Modul E / (N/mm^2)"), "206000", 3, 1},
    {N_("Streckgrenze Re / (N/mm^2)"), "500", 3, 2},
    {N_("Sicherheit / 1"), "7", 1, 3},
};

// The results in display order, empty until the first calculation: 0-3 down the left, 4-6
// down the right; the verdict stands under them.
const shell::Field RESULT_FIELDS[core::RESULT_COUNT] = {
    {N_("freie Knicklaenge / mm"), "", 1, 0},   {N_("Traegheitsradius / mm"), "", 1, 1},
    {N_("Schlankheitsgrad / 1"), "", 1, 2},     {N_("Grenzschlankheitsgrad / 1"), "", 1, 3},
    {N_("Druckspannung / (N/mm^2)"), "", 3, 0}, {N_("zul. Druckspannung / (N/mm^2)"), "", 3, 1},
    {N_("zul. Maximalkraft / N"), "", 3, 2},
};

// What each picture shows, for screen readers.
const char* const CASE_PICTURE_NAMES[4] = {N_("Bild Knickfall 1"), N_("Bild Knickfall 2"),
                                           N_("Bild Knickfall 3"), N_("Bild Knickfall 4")};
const char* const CASE_PICTURE_DESCRIPTIONS[4] = {
    N_("Stab unten eingespannt, oben frei, Kraft F am freien Ende; freie Knicklaenge s_k = 2 l"),
    N_("Stab an beiden Enden gelenkig gelagert, Kraft F oben; freie Knicklaenge s_k = l"),
    N_("Stab unten eingespannt, oben gelenkig gelagert, Kraft F oben; freie Knicklaenge "
       "s_k = 0.7 l"),
    N_("Stab an beiden Enden eingespannt, Kraft F oben; freie Knicklaenge s_k = 0.5 l"),
};

void attach(GtkWidget* table, GtkWidget* child, guint column, guint row, guint span = 1) {
    gtk_table_attach_defaults(GTK_TABLE(table), child, column, column + span, row, row + 1);
}

} // namespace

int build_input_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Geometrie")));
    GtkWidget* table = shell::new_field_table(4, 4);
    shell::attach_fields(table, INPUT_FIELDS, input_entry, true);
    shell::pack(geometry_row, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
    return 0;
}

int build_case_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Auswahl")));
    // The first button starts a new group (also when a form is built again).
    case_group = nullptr;
    for (int i = 0; i < 4; ++i) {
        case_buttons[i] = gtk_radio_button_new_with_label(case_group, _(core::CASE_LABELS[i]));
        case_group = gtk_radio_button_get_group(GTK_RADIO_BUTTON(case_buttons[i]));
    }
    // No handler is connected yet, so this selects case 1 without clearing anything.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(case_buttons[0]), TRUE);
    GtkWidget* pictures[4];
    for (int i = 0; i < 4; ++i) {
        // A missing picture shows GTK's broken-image placeholder.
        pictures[i] = shell::image_from_file(core::CASE_PICTURES[i]);
        AtkObject* accessible = gtk_widget_get_accessible(pictures[i]);
        atk_object_set_name(accessible, _(CASE_PICTURE_NAMES[i]));
        atk_object_set_description(accessible, _(CASE_PICTURE_DESCRIPTIONS[i]));
    }
    GtkWidget* table = shell::new_field_table(2, 4);
    for (guint i = 0; i < 4; ++i) {
        attach(table, pictures[i], i, 0);
        attach(table, case_buttons[i], i, 1);
    }
    shell::pack(case_row, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
    return 0;
}

int build_results_frame() {
    GtkWidget* frame = gtk_frame_new(shell::caption(_("Ergebnisse")));
    GtkWidget* table = shell::new_field_table(4, 4);
    shell::attach_fields(table, RESULT_FIELDS, result_entry, false,
                         std::span(result_label).first<core::RESULT_COUNT>());
    // The verdict over both columns of the right pair, under the results.
    verdict_label = gtk_label_new(_(core::VERDICT_UNKNOWN));
    attach(table, verdict_label, 2, 3, 2);
    shell::pack(result_box, frame);
    gtk_container_add(GTK_CONTAINER(frame), table);
    return 0;
}

void reset_entries() {
    shell::reset_field_texts(input_entry, INPUT_FIELDS);
    shell::reset_field_texts(result_entry, RESULT_FIELDS);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(case_buttons[0]), TRUE);
}

void fill_from_report(std::span<const std::string> texts) {
    reset_to_start();
    for (int i = 0; i < core::INPUT_COUNT; ++i) {
        gtk_entry_set_text(GTK_ENTRY(input_entry[i]), texts[i].c_str());
    }
    if (const std::optional<int> chosen = core::case_from_number(texts[core::REPORT_CASE_TEXT])) {
        gtk_toggle_button_set_active(
            GTK_TOGGLE_BUTTON(case_buttons[*chosen - core::BUCKLING_CASE_1]), TRUE);
    }
}

int build_layout() {
    GtkWidget* input_frame = gtk_frame_new(shell::caption(_("Eingabedaten")));
    shell::new_hboxes({&geometry_row, &case_row});
    shell::new_vboxes({&input_box, &action_box, &result_box, &main_vbox});

    // The pictures first, while fontconfig is still at work (see shell::start_gtk): the input
    // frame's entries wait for it.
    build_case_frame();
    shell::build_action_bar(action_box);
    build_input_frame();
    build_results_frame();
    shell::connect_signals();

    shell::set_border_width({main_vbox, action_box, result_box}, 5);
    shell::pack(input_box, geometry_row);
    shell::pack(input_box, case_row);
    shell::pack(main_vbox, input_frame);
    gtk_container_add(GTK_CONTAINER(input_frame), input_box);
    shell::pack(main_vbox, action_box);
    shell::pack(main_vbox, result_box);
    shell::show_form(main_vbox);
    return 0;
}

} // namespace barvilo
