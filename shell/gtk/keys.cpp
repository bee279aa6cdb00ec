// The keys of the main window: the shell's table, the program's rows, and the accel group
// that carries them.
#include "shell/gtk/keys.h"
#include "shell/gtk/open_report.h"
#include "shell/gtk/window.h"

namespace shell {

namespace {

// The keys every program has, in the order the help and the manual pages list them.
const KeyRow SHELL_KEYS[] = {
    {GDK_Return, GDK_CONTROL_MASK, &calculate_button},
    {GDK_KP_Enter, GDK_CONTROL_MASK, &calculate_button},
    {GDK_s, GDK_CONTROL_MASK, &save_button},
    {GDK_o, GDK_CONTROL_MASK, nullptr, on_open_report}, // with a report reader only
    // Ctrl+P, printing, comes here: {GDK_p, GDK_CONTROL_MASK, nullptr, <print handler>}.
    {GDK_q, GDK_CONTROL_MASK, &quit_button},
    {GDK_w, GDK_CONTROL_MASK, &quit_button},
    {GDK_F1, static_cast<GdkModifierType>(0), &info_button},
};

// A key pressed in the main window: returns TRUE when it acted, so that the focused field does
// not see it too.
gboolean on_key(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
    const KeyRow* row = static_cast<const KeyRow*>(data);
    if (row->button == nullptr) {
        row->handler(main_window, nullptr);
        return TRUE;
    }
    GtkWidget* button = *row->button;
    if (button == nullptr || !gtk_widget_is_sensitive(button)) {
        return FALSE;
    }
    gtk_button_clicked(GTK_BUTTON(button));
    return TRUE;
}

void delete_row(gpointer data, GClosure*) { delete static_cast<KeyRow*>(data); }

} // namespace

std::vector<KeyRow> window_keys(const ProgramSettings& settings) {
    std::vector<KeyRow> keys;
    for (const KeyRow& row : SHELL_KEYS) {
        if (row.handler != on_open_report || settings.report_reader.read != nullptr) {
            keys.push_back(row);
        }
    }
    keys.insert(keys.end(), settings.key_rows.begin(), settings.key_rows.end());
    return keys;
}

void add_window_keys() {
    GtkAccelGroup* group = gtk_accel_group_new();
    for (const KeyRow& row : window_keys(*program)) {
        // Each closure keeps its own copy of the row, for as long as the group lives.
        GClosure* closure = g_cclosure_new(G_CALLBACK(on_key), new KeyRow(row), delete_row);
        gtk_accel_group_connect(group, row.key, row.modifiers, GTK_ACCEL_VISIBLE, closure);
    }
    gtk_window_add_accel_group(GTK_WINDOW(main_window), group);
    g_object_unref(group); // the window holds it
}

} // namespace shell
