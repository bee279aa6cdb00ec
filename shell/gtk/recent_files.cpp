// The files a program used lately.
#include "shell/gtk/recent_files.h"

#include <glib.h>

namespace shell {

std::string report_folder;

namespace {

std::string owned(gchar* text) {
    std::string copy = text;
    g_free(text);
    return copy;
}

} // namespace

void remember_report(const std::string& path) {
    // Tidied ("." and ".." taken out), as a folder to show in the chooser.
    const std::string absolute = owned(g_canonicalize_filename(path.c_str(), nullptr));
    report_folder = owned(g_path_get_dirname(absolute.c_str()));
}

} // namespace shell
