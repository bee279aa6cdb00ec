// Finding the catalogues of the text domain from the program's own place.
#include "shell/pure/translation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace shell::pure {

namespace {

// The folder of the running program, from /proc/self/exe; empty when it cannot be read.
std::string program_folder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) {
        return "";
    }
    path.resize(static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

bool is_folder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

void bind_translations() {
    const std::string folder = program_folder();
    // The build tree keeps the catalogues beside the programs and their pictures.
    std::string catalogues = folder + "/locale";
    if (!is_folder(catalogues)) {
        catalogues = folder + "/" SUITE_LOCALE_FROM_PROGRAM;
    }
    bindtextdomain(SUITE_TEXT_DOMAIN, catalogues.c_str());
    bind_textdomain_codeset(SUITE_TEXT_DOMAIN, "UTF-8");
}

} // namespace shell::pure
