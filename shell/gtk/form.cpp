// The conventions the three forms share: packing, field tables, labels that name entries, the
// focus on a field.
#include "shell/gtk/form.h"
#include "shell/gtk/window.h"
#include "shell/pure/translation.h"

namespace shell {

void new_vboxes(std::initializer_list<GtkWidget**> boxes) {
    for (GtkWidget** box : boxes) {
        *box = gtk_vbox_new(FALSE, 0);
    }
}

void new_hboxes(std::initializer_list<GtkWidget**> boxes) {
    for (GtkWidget** box : boxes) {
        *box = gtk_hbox_new(FALSE, 0);
    }
}

void set_border_width(std::initializer_list<GtkWidget*> containers, guint width) {
    for (GtkWidget* container : containers) {
        gtk_container_set_border_width(GTK_CONTAINER(container), width);
    }
}

void pack(GtkWidget* box, GtkWidget* child) {
    gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, 3);
}

void show_form(GtkWidget* outermost_box) {
    gtk_container_add(GTK_CONTAINER(main_window), outermost_box);
    gtk_widget_show_all(main_window);
}

GtkWidget* new_field_table(guint rows, guint columns) {
    GtkWidget* table = gtk_table_new(rows, columns, FALSE);
    gtk_table_set_row_spacings(GTK_TABLE(table), 2);
    gtk_table_set_col_spacings(GTK_TABLE(table), 3);
    gtk_container_set_border_width(GTK_CONTAINER(table), 3);
    return table;
}

namespace {

GtkWidget* new_entry() {
    GtkWidget* entry = gtk_entry_new();
    // GTK looks for a password character the font can show when the entry is made, and again
    // each time the entry gets a style, with a text layout for each character it tries. The
    // fields show their text, so the one found first is kept.
    gtk_entry_set_invisible_char(GTK_ENTRY(entry), gtk_entry_get_invisible_char(GTK_ENTRY(entry)));
    return entry;
}

} // namespace

void name_by_label(GtkWidget* label, GtkWidget* entry) {
    gtk_label_set_mnemonic_widget(GTK_LABEL(label), entry);
    atk_object_set_name(gtk_widget_get_accessible(entry), gtk_label_get_text(GTK_LABEL(label)));
}

void attach_fields(GtkWidget* table, std::span<const Field> fields, std::span<GtkWidget*> entries,
                   bool editable, std::span<GtkWidget*> labels) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        // The label's text in the user's language; a text of no catalogue stays as it is.
        GtkWidget* label = gtk_label_new(_(field.label.c_str()));
        GtkWidget* entry = new_entry();
        entries[i] = entry;
        if (!labels.empty()) {
            labels[i] = label;
        }
        gtk_entry_set_text(GTK_ENTRY(entry), field.text.c_str());
        if (!editable) {
            gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
        }
        name_by_label(label, entry);
        gtk_table_attach_defaults(GTK_TABLE(table), label, field.column - field.label_span,
                                  field.column, field.row, field.row + 1);
        gtk_table_attach_defaults(GTK_TABLE(table), entry, field.column, field.column + 1,
                                  field.row, field.row + 1);
    }
}

void reset_field_texts(std::span<GtkWidget* const> entries, std::span<const Field> fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        gtk_entry_set_text(GTK_ENTRY(entries[i]), fields[i].text.c_str());
    }
}

void focus_field(GtkWidget* entry) {
    gtk_widget_grab_focus(entry);
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
    // Scrolled explicitly: the focus moving there scrolls nothing, and an entry that had the
    // focus already does not move it at all.
    GtkAllocation size;
    gtk_widget_get_allocation(entry, &size);
    for (GtkWidget* up = gtk_widget_get_parent(entry); up != nullptr;
         up = gtk_widget_get_parent(up)) {
        gint x = 0, y = 0;
        if (GTK_IS_VIEWPORT(up) &&
            gtk_widget_translate_coordinates(entry, gtk_bin_get_child(GTK_BIN(up)), 0, 0, &x, &y)) {
            gtk_adjustment_clamp_page(gtk_viewport_get_hadjustment(GTK_VIEWPORT(up)), x,
                                      x + size.width);
            gtk_adjustment_clamp_page(gtk_viewport_get_vadjustment(GTK_VIEWPORT(up)), y,
                                      y + size.height);
        }
    }
}

} // namespace shell
