// The conventions the three forms share: boxes, packing, field tables, labels that name
// their entries, the focus on a field.
#pragma once

#include <gtk/gtk.h>

#include <initializer_list>
#include <span>
#include <string>

namespace shell {

// Creates boxes as every form does, not homogeneous with spacing 0, into the given globals.
void new_vboxes(std::initializer_list<GtkWidget**> boxes);
void new_hboxes(std::initializer_list<GtkWidget**> boxes);

// Gives each of the containers the same border width.
void set_border_width(std::initializer_list<GtkWidget*> containers, guint width);

// Packs a child at the start of a box, as every form does: no expand, no fill, padding 3.
void pack(GtkWidget* box, GtkWidget* child);

// Puts the form's outermost box into main_window and shows the window with all its children.
void show_form(GtkWidget* outermost_box);

// A table of label/entry fields: not homogeneous, row spacing 2, column spacing 3, border 3.
GtkWidget* new_field_table(guint rows, guint columns);

// Lets a label name its entry for screen readers and tests: the labelled-by relation through
// the mnemonic widget (the label has no mnemonic, so nothing visible changes) and the
// accessible name itself, which GTK 2's accessibility module does not take from the label.
void name_by_label(GtkWidget* label, GtkWidget* entry);

// One label/entry pair of a field table: the label's text (a German text, shown translated
// into the user's language), the entry's text at start and the cell of the entry. The label
// stands left of the entry, over label_span columns.
struct Field {
    std::string label;
    std::string text;
    guint column;
    guint row;
    guint label_span = 1;
};

// Makes one entry per field, in field order, with its start text (made non-editable right
// after creation unless editable), and attaches each entry with its label to the table; the
// label also names its entry. entries receives the new entries, and labels, unless it is
// empty, their labels.
void attach_fields(GtkWidget* table, std::span<const Field> fields, std::span<GtkWidget*> entries,
                   bool editable, std::span<GtkWidget*> labels = {});

// Gives an entry the keyboard focus with its whole text selected, and scrolls every viewport
// it lies in (wolpex's scrolled form) so that it is in view: where a refused field leaves the
// user.
void focus_field(GtkWidget* entry);

// Sets every entry back to the start text of its field.
void reset_field_texts(std::span<GtkWidget* const> entries, std::span<const Field> fields);

} // namespace shell
