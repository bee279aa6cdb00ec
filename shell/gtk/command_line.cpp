// The command line of the three programs: their options, GTK's own ones and the help GLib
// writes from them.
#include "shell/gtk/command_line.h"
#include "shell/gtk/keys.h"
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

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
    return name + ": " + what + "\n" +
           pure::number_text::format(_("\"%s --help\" zeigt die moeglichen Optionen."),
                                     name.c_str()) +
           "\n";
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
            return usage_error(name,
                               pure::number_text::format(_("unbekannte Option \"%s\""), word));
        }
        return usage_error(name,
                           pure::number_text::format(_("ueberzaehliges Argument \"%s\""), word));
    }
    return "";
}

// What the options of --compute and --pdf leave wrong: --set without either, --output
// without --compute, either without a report, the drawing option without --pdf or with a
// text the program refuses, a --set without its '='.
std::string compute_error(const std::string& name, const CommandLine& line, bool prints,
                          const SheetMaking& sheet, bool option_given) {
    const bool pdf = !line.pdf_path.empty();
    if (!line.compute && !pdf && !line.settings.empty()) {
        return usage_error(name, prints ? _("--set nur zusammen mit --compute oder --pdf")
                                        : _("--set nur zusammen mit --compute"));
    }
    if (!line.compute && !line.output_path.empty()) {
        return usage_error(name, _("--output nur zusammen mit --compute"));
    }
    if (line.compute && line.report_path.empty()) {
        return usage_error(name, _("--compute braucht einen BERICHT"));
    }
    if (pdf && line.report_path.empty()) {
        return usage_error(name, _("--pdf braucht einen BERICHT"));
    }
    if (option_given && !pdf) {
        return usage_error(
            name, pure::number_text::format(_("--%s nur zusammen mit --pdf"), sheet.option));
    }
    if (option_given && sheet.option_refusal != nullptr) {
        const std::string refusal = sheet.option_refusal(line.sheet_option);
        if (!refusal.empty()) {
            return usage_error(name, refusal);
        }
    }
    for (const std::string& setting : line.settings) {
        if (setting.find('=') == std::string::npos) {
            return usage_error(
                name, pure::number_text::format(_("--set erwartet NAME=WERT, nicht \"%s\""),
                                                setting.c_str()));
        }
    }
    return "";
}

// Words joined into lines of at most width characters, each indented.
std::string wrapped(const std::string& words, size_t indent, size_t width) {
    std::string text;
    std::string line(indent, ' ');
    size_t start = 0;
    while (start < words.size()) {
        size_t end = words.find(' ', start);
        if (end == std::string::npos) {
            end = words.size();
        }
        const std::string word = words.substr(start, end - start);
        if (line.size() > indent && line.size() + 1 + word.size() > width) {
            text += line + "\n";
            line = std::string(indent, ' ');
        }
        line += (line.size() > indent ? " " : "") + word;
        start = end + 1;
    }
    return text + line + "\n";
}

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
    // GLib writes the headings of the help and its own messages, GTK the heading and the
    // descriptions of its options, in the user's language as every GLib program does, and so do the
    // program's own texts: the locale is taken from the environment before any text is made
    // (GTK's group translates its heading at once). Numbers keep the point.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const std::string name = command_name(settings, *argc, *argv);
    const bool takes_report = settings.report_reader.read != nullptr;
    const bool computes = takes_report && settings.recomputation.recompute != nullptr;
    gboolean show_version = FALSE;
    gchar** files = nullptr;
    gchar* working_folder = nullptr;
    gboolean compute = FALSE;
    gchar** set = nullptr;
    gchar* output = nullptr;
    const SheetMaking& sheet = settings.sheet;
    const bool prints = takes_report && sheet.recompute != nullptr;
    gchar* pdf = nullptr;
    gchar* sheet_option = nullptr;
    std::vector<GOptionEntry> entries = {
        {"version", 0, 0, G_OPTION_ARG_NONE, &show_version,
         N_("Programmname und Version ausgeben und beenden"), nullptr},
    };
    if (takes_report) {
        // Not in the help: the launchers pass the folder they were started in.
        entries.push_back({"working-folder", 0, G_OPTION_FLAG_HIDDEN, G_OPTION_ARG_FILENAME,
                           &working_folder, N_("Ordner, von dem aus BERICHT gemeint ist"),
                           N_("ORDNER")});
        if (computes) {
            entries.push_back({"compute", 0, 0, G_OPTION_ARG_NONE, &compute,
                               N_("BERICHT ohne Fenster neu rechnen und den neuen Bericht "
                                  "ausgeben"),
                               nullptr});
            entries.push_back({"set", 0, 0, G_OPTION_ARG_STRING_ARRAY, &set,
                               N_("vor dem Rechnen eine Eingabe aendern (mehrfach)"),
                               N_("NAME=WERT")});
            entries.push_back({"output", 0, 0, G_OPTION_ARG_FILENAME, &output,
                               N_("den Bericht in DATEI statt auf die Standardausgabe schreiben"),
                               N_("DATEI")});
        }
        if (prints) {
            entries.push_back({"pdf", 0, 0, G_OPTION_ARG_FILENAME, &pdf,
                               N_("BERICHT ohne Fenster rechnen und sein Rechenblatt als PDF in "
                                  "DATEI schreiben"),
                               N_("DATEI")});
            if (sheet.option != nullptr) {
                entries.push_back({sheet.option, 0, 0, G_OPTION_ARG_STRING, &sheet_option,
                                   sheet.option_help, sheet.option_value});
            }
        }
        // Every word that is no option; the usage line shows its description.
        entries.push_back({G_OPTION_REMAINING, 0, 0, G_OPTION_ARG_FILENAME_ARRAY, &files, nullptr,
                           N_("[BERICHT]")});
    }
    entries.push_back({});
    using pure::number_text::format;
    std::string description = format(_("Ohne Optionen oeffnet %s sein Fenster."), name.c_str());
    description += "\n";
    if (takes_report) {
        description += _("BERICHT ist ein mit \"Speichern\" geschriebener Bericht; das Formular\n"
                         "uebernimmt seine Eingaben.");
        description += "\n";
    }
    description += "\n" + key_help(settings);
    if (computes) {
        const char* example = settings.recomputation.example_input;
        description +=
            "\n" +
            format(_("Mit --compute rechnet %s den BERICHT ohne Fenster neu und schreibt "
                     "den\nneuen Bericht auf die Standardausgabe (mit --output in "
                     "DATEI);\n--set NAME=WERT aendert vorher eine Eingabe. Die "
                     "Namen:"),
                   name.c_str()) +
            "\n" + wrapped(pure::inputs::listed(settings.recomputation.input_names), 2, 72) + "\n" +
            _("Beispiel:") + "\n" +
            format("  for %s in 1.0 1.1 1.2; do %s --compute bericht.txt --set %s=$%s; "
                   "done",
                   example, name.c_str(), example, example) +
            "\n\n";
    }
    if (prints) {
        description += sheet.option != nullptr
                           ? format(_("Mit --pdf=DATEI rechnet %s den BERICHT ohne Fenster und "
                                      "schreibt sein\nRechenblatt (Bericht, Diagramm und "
                                      "Bewertung) als PDF in DATEI;\n--%s=%s waehlt, was es "
                                      "zeichnet."),
                                    name.c_str(), sheet.option, _(sheet.option_value))
                           : format(_("Mit --pdf=DATEI rechnet %s den BERICHT ohne Fenster und "
                                      "schreibt sein\nRechenblatt (Bericht, Bild und Bewertung) "
                                      "als PDF in DATEI."),
                                    name.c_str());
        description += "\n\n";
    }
    description += format(_("Mehr im Handbuch: man %s"), name.c_str());

    GOptionContext* context = g_option_context_new(nullptr);
    g_option_context_set_summary(context, _(settings.summary));
    g_option_context_set_description(context, description.c_str());
    // GLib translates the options' descriptions in the suite's text domain.
    g_option_context_add_main_entries(context, entries.data(), SUITE_TEXT_DOMAIN);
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
        line.error = usage_error(
            name, pure::number_text::format(_("ueberzaehliges Argument \"%s\""), files[1]));
    }
    if (line.error.empty() && file_count == 1) {
        line.report_path = absolute_path(files[0], working_folder);
    }
    line.compute = compute != FALSE;
    for (gchar** setting = set; setting != nullptr && *setting != nullptr; ++setting) {
        line.settings.emplace_back(*setting);
    }
    if (output != nullptr) {
        line.output_path = absolute_path(output, working_folder);
    }
    if (pdf != nullptr) {
        line.pdf_path = absolute_path(pdf, working_folder);
    }
    if (sheet_option != nullptr) {
        line.sheet_option = sheet_option;
    }
    if (line.error.empty()) {
        line.error = compute_error(name, line, prints, sheet, sheet_option != nullptr);
    }
    g_strfreev(files);
    g_free(working_folder);
    g_strfreev(set);
    g_free(output);
    g_free(pdf);
    g_free(sheet_option);
    g_option_context_free(context);
    line.show_version = show_version != FALSE;
    return line;
}

} // namespace shell
