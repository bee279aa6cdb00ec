// Texts that GLib returns for the caller to free, taken over as std::string.
#pragma once

#include <glib.h>

#include <string>

namespace shell::files {

// The text as a std::string; GLib's copy is freed. A null text gives an empty string.
inline std::string owned(gchar* text) {
    std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

// A file's name as messages and GTK show it: in UTF-8 whatever the bytes of the name.
inline std::string display_name(const std::string& path) {
    return owned(g_filename_display_name(path.c_str()));
}

} // namespace shell::files
