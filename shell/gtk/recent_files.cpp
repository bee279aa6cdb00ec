// The files a program used lately: GTK's recently used files and the report last saved or
// opened.
#include "shell/gtk/recent_files.h"
#include "shell/files/glib_text.h"
#include "shell/gtk/save_flow.h"
#include "shell/gtk/window.h"

#include <map>

namespace shell {

namespace {

// Tidied ("." and ".." taken out), as the list and the chooser show a file.
std::string absolute_name(const std::string& path) {
    return files::owned(g_canonicalize_filename(path.c_str(), nullptr));
}

// The MIME type of each file (by URI) this run added to the list.
std::map<std::string, std::string> added_types;

void add_to_list(GtkRecentManager* list, const std::string& uri, const std::string& mime_type) {
    const std::string name = program_name();
    const std::string command = name + " %f";
    GtkRecentData data{};
    data.mime_type = const_cast<gchar*>(mime_type.c_str());
    data.app_name = const_cast<gchar*>(name.c_str());
    data.app_exec = const_cast<gchar*>(command.c_str());
    gtk_recent_manager_add_full(list, uri.c_str(), &data);
}

// GTK's file chooser adds the file it accepts to the list too, a moment after it closes, with
// the type it finds the file to have then: a file not written yet is "application/octet-stream".
// When the list has changed (it has been written), a file of this run that shows another type
// than the run gave it is added again with its own. A file that was taken off the list stays
// off.
void on_list_changed(GtkRecentManager* list, gpointer) {
    for (const auto& [uri, mime_type] : added_types) {
        GtkRecentInfo* info = gtk_recent_manager_lookup_item(list, uri.c_str(), nullptr);
        if (info == nullptr) {
            continue;
        }
        const bool other_type = mime_type != gtk_recent_info_get_mime_type(info);
        gtk_recent_info_unref(info);
        if (other_type) {
            add_to_list(list, uri, mime_type);
        }
    }
}

} // namespace

void make_user_data_folder() { g_mkdir_with_parents(g_get_user_data_dir(), 0700); }

void add_recent_file(const std::string& path, const char* mime_type) {
    gchar* uri = g_filename_to_uri(absolute_name(path).c_str(), nullptr, nullptr);
    if (uri == nullptr) {
        return;
    }
    make_user_data_folder();
    GtkRecentManager* list = gtk_recent_manager_get_default();
    static const gulong watch =
        g_signal_connect(list, "changed", G_CALLBACK(on_list_changed), nullptr);
    (void)watch;
    added_types[uri] = mime_type;
    add_to_list(list, uri, mime_type);
    g_free(uri);
}

void remember_report(const std::string& path) {
    last_report_path = absolute_name(path);
    add_recent_file(path, "text/plain");
}

} // namespace shell
