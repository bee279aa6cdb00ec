// The command line of the three programs: their options, GTK's own ones and the help GLib
// writes from them.
#include "shell/gtk/command_line.h"

#include <libintl.h>

#include <clocale>
#include <cstring>
#include <vector>

namespace shell {

const char* const suite_version = SUITE_VERSION;

namespace {

std::string command_name(const ProgramSettings& settings, int argc, char** argv) {
    if (settings.program_name[0] != '\0' || argc < 1 || argv[0] == nullptr) {
        return settings.program_name;
    }
    gchar* base = g_path_get_basename(argv[0]);
    std::string name = base;
    g_free(base);
    return name;
}

std::string usage_error(const std::string& name, const std::string& what) {
    return name + ": " + what + "\n\"" + name + " --help\" zeigt die moeglichen Optionen.\n";
}

// The first of the words GLib left in argv: an option it does not know (it was told to leave
// them), or an argument. After "--" every word is an argument, also one that starts with "-".
std::string leftover_error(const std::string& name, int argc, char** argv) {
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (!options_ended && std::strcmp(word, "--") == 0) {
            options_ended = true;
            continue;
        }
        if (!options_ended && word[0] == '-' && word[1] != '\0') {
            return usage_error(name, std::string("unbekannte Option \"") + word + "\"");
        }
        return usage_error(name, std::string("ueberzaehliges Argument \"") + word + "\"");
    }
    return "";
}

// GLib writes the headings of the help and its own messages, GTK the descriptions of its
// options, in the message language of the locale; the programs speak German whatever the
// locale, so while the command line is read their catalogues are asked for German: "de" goes
// first in LANGUAGE, and where the message locale is "C" or "POSIX", in which gettext ignores
// LANGUAGE, LC_MESSAGES becomes "C.UTF-8" (LC_CTYPE, the character set, stays the user's).
// Both are put back when the command line has been read, so that GTK's texts afterwards (the
// labels of stock buttons) follow the user's locale.
class GermanWhileParsing {
  public:
    GermanWhileParsing() {
        const char* language = g_getenv("LANGUAGE");
        had_language_ = language != nullptr;
        if (had_language_) {
            old_language_ = language;
        }
        const std::string german = old_language_.empty() ? "de" : "de:" + old_language_;
        g_setenv("LANGUAGE", german.c_str(), TRUE);
        const char* messages = std::setlocale(LC_MESSAGES, nullptr);
        if (messages != nullptr &&
            (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)) {
            old_messages_ = messages;
            std::setlocale(LC_MESSAGES, "C.UTF-8");
        }
        languages_changed();
    }
    ~GermanWhileParsing() {
        if (had_language_) {
            g_setenv("LANGUAGE", old_language_.c_str(), TRUE);
        } else {
            g_unsetenv("LANGUAGE");
        }
        if (!old_messages_.empty()) {
            std::setlocale(LC_MESSAGES, old_messages_.c_str());
        }
        languages_changed();
    }
    GermanWhileParsing(const GermanWhileParsing&) = delete;
    GermanWhileParsing& operator=(const GermanWhileParsing&) = delete;

  private:
    // gettext keeps the texts it has found and reads LANGUAGE anew only when told that
    // something changed; setting the default domain to itself tells it.
    static void languages_changed() { textdomain(textdomain(nullptr)); }

    bool had_language_ = false;
    std::string old_language_;
    std::string old_messages_; // "C" or "POSIX" when it was replaced during the parse
};

// A name as the program opens it: a relative one taken from the folder (itself taken from
// the current folder when it is relative). Not tidied: "a/../b" stays as it is, so that the
// system resolves it as it would have from that folder, symbolic links and all.
std::string absolute_path(const std::string& path, const char* folder) {
    if (g_path_is_absolute(path.c_str())) {
        return path;
    }
    gchar* current = g_get_current_dir();
    const char* base = folder != nullptr ? folder : "";
    gchar* joined = g_path_is_absolute(base)
                        ? g_build_filename(base, path.c_str(), nullptr)
                        : g_build_filename(current, base, path.c_str(), nullptr);
    std::string result = joined;
    g_free(joined);
    g_free(current);
    return result;
}

} // namespace

CommandLine parse_command_line(const ProgramSettings& settings, int* argc, char*** argv) {
    const std::string name = command_name(settings, *argc, *argv);
    const bool takes_report = settings.report_reader.read != nullptr;
    gboolean show_version = FALSE;
    gchar** files = nullptr;
    gchar* working_folder = nullptr;
    std::vector<GOptionEntry> entries = {
        {"version", 0, 0, G_OPTION_ARG_NONE, &show_version,
         "Programmname und Version ausgeben und beenden", nullptr},
    };
    if (takes_report) {
        // Not in the help: the launchers pass the folder they were started in.
        entries.push_back({"working-folder", 0, G_OPTION_FLAG_HIDDEN, G_OPTION_ARG_FILENAME,
                           &working_folder, "Ordner, von dem aus BERICHT gemeint ist", "ORDNER"});
        // Every word that is no option; the usage line shows its description.
        entries.push_back(
            {G_OPTION_REMAINING, 0, 0, G_OPTION_ARG_FILENAME_ARRAY, &files, nullptr, "[BERICHT]"});
    }
    entries.push_back({});
    std::string description = "Ohne Optionen oeffnet " + name + " sein Fenster.\n";
    if (takes_report) {
        description += "BERICHT ist ein mit \"Speichern\" geschriebener Bericht; das Formular\n"
                       "uebernimmt seine Eingaben.\n";
    }
    description += "Mehr im Handbuch: man " + name;

    // GTK sets the locale from the environment the first time it is asked for its options, and
    // translates the heading of their group at once: asked once for the locale, so that the
    // group added below gets its German heading.
    g_option_group_unref(gtk_get_option_group(FALSE));
    GermanWhileParsing german;
    GOptionContext* context = g_option_context_new(nullptr);
    g_option_context_set_summary(context, settings.summary);
    g_option_context_set_description(context, description.c_str());
    // No translation domain: the texts are German already.
    g_option_context_add_main_entries(context, entries.data(), nullptr);
    // GTK's options without opening the display, so that --version needs none; gtk_init
    // opens it afterwards.
    g_option_context_add_group(context, gtk_get_option_group(FALSE));
    // Unknown options stay in argv, so that the message can name them in German.
    g_option_context_set_ignore_unknown_options(context, TRUE);

    CommandLine line;
    line.program_name = name;
    GError* error = nullptr;
    if (!g_option_context_parse(context, argc, argv, &error)) {
        line.error = usage_error(name, error->message);
        g_error_free(error);
    } else {
        line.error = leftover_error(name, *argc, *argv);
    }
    const guint file_count = files != nullptr ? g_strv_length(files) : 0;
    if (line.error.empty() && file_count > 1) {
        line.error = usage_error(name, std::string("ueberzaehliges Argument \"") + files[1] + "\"");
    }
    if (line.error.empty() && file_count == 1) {
        line.report_path = absolute_path(files[0], working_folder);
    }
    g_strfreev(files);
    g_free(working_folder);
    g_option_context_free(context);
    line.show_version = show_version != FALSE;
    return line;
}

} // namespace shell
