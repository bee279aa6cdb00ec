// The keys of the main window: the shell's table, the program's rows, and the accel group
// that carries them.
#include "shell/gtk/keys.h"
#include "shell/gtk/open_report.h"
#include "shell/gtk/print.h"
#include "shell/gtk/window.h"
#include "shell/pure/translation.h"

#include <algorithm>
#include <utility>

namespace shell {

namespace {

// The keys every program has, in the order the help and the manual pages list them.
const KeyRow SHELL_KEYS[] = {
    {GDK_Return, GDK_CONTROL_MASK, &calculate_button},
    {GDK_KP_Enter, GDK_CONTROL_MASK, &calculate_button},
    {GDK_s, GDK_CONTROL_MASK, &save_button},
    {GDK_o, GDK_CONTROL_MASK, nullptr, on_open_report, N_("Bericht oeffnen")}, // with a reader only
    {GDK_p, GDK_CONTROL_MASK, nullptr, on_print, N_("Drucken")},               // with a sheet only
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

// A key as the German keyboard labels it: "Strg+S", "Strg+Eingabe" (the Enter key of the
// number pad too), "F1".
std::string key_name(const KeyRow& row) {
    std::string name;
    if ((row.modifiers & GDK_CONTROL_MASK) != 0) {
        name += _("Strg+");
    }
    if ((row.modifiers & GDK_SHIFT_MASK) != 0) {
        name += _("Umschalt+");
    }
    if ((row.modifiers & GDK_MOD1_MASK) != 0) {
        name += "Alt+";
    }
    if (row.key == GDK_Return || row.key == GDK_KP_Enter) {
        return name + _("Eingabe");
    }
    const char* key = gdk_keyval_name(gdk_keyval_to_upper(row.key));
    return name + (key != nullptr ? key : "?");
}

// What a key does: the label of its button, or what the row says.
std::string key_action(const ProgramSettings& settings, const KeyRow& row) {
    if (row.button == nullptr) {
        return _(row.what);
    }
    for (const ActionRow& action : settings.action_rows) {
        if (action.button == row.button) {
            return _(action.label);
        }
    }
    return _(row.what);
}

} // namespace

std::vector<KeyRow> window_keys(const ProgramSettings& settings) {
    std::vector<KeyRow> keys;
    for (const KeyRow& row : SHELL_KEYS) {
        const bool offered =
            (row.handler != on_open_report || settings.report_reader.read != nullptr) &&
            (row.handler != on_print || settings.sheet.current != nullptr);
        if (offered) {
            keys.push_back(row);
        }
    }
    keys.insert(keys.end(), settings.key_rows.begin(), settings.key_rows.end());
    return keys;
}

std::string key_help(const ProgramSettings& settings) {
    // One line per action, its keys in the order of the table; a key named like the one
    // before it (Ctrl+Return, Ctrl+KP_Enter) once.
    std::vector<std::pair<std::string, std::string>> lines; // keys, action
    std::string last_name;
    for (const KeyRow& row : window_keys(settings)) {
        const std::string action = key_action(settings, row);
        const std::string name = key_name(row);
        if (lines.empty() || lines.back().second != action) {
            lines.emplace_back(name, action);
        } else if (name != last_name) {
            lines.back().first += ", " + name;
        }
        last_name = name;
    }
    size_t width = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.first.size());
    }
    std::string help = std::string(_("Tasten im Fenster:")) + "\n";
    for (const auto& [keys, action] : lines) {
        help += "  " + keys + std::string(width - keys.size() + 2, ' ') + action + "\n";
    }
    return help;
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
