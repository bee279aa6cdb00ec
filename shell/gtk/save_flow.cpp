// Saving files: the file chooser, the overwrite question, the refusal of names that are not
// regular files and each failure of the safe writer in a dialog; shared by the reports
// ("Speichern") and the pictures of plots ("Bild speichern...").
#include "shell/gtk/save_flow.h"
#include "shell/files/glib_text.h"
#include "shell/gtk/dialogs.h"
#include "shell/gtk/recent_files.h"
#include "shell/gtk/window.h"
#include "shell/pure/translation.h"

#include <vector>

namespace shell {

std::string results_path;
std::FILE* results_file = nullptr;
files::FileCalls results_file_calls;
std::string start_folder = g_get_home_dir();
std::string last_report_path;

namespace {

const SavedFileTexts REPORT_TEXTS = {
    .chooser_title = N_("Ergebnisse speichern"),
    .file_label = N_("Die Ergebnisdatei"),
    .overwrite_question =
        N_("Es ist schon eine Ergebnissdatei vorhanden!\nSoll diese ueberschrieben werden?"),
};

const ChooserFilter REPORT_FILTERS[] = {{"*.txt", "*.txt"}};

void report_save_failure(const std::string& path, const SavedFileTexts& texts,
                         const std::string& what) {
    show_message(GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                 std::string(_(texts.file_label)) + "\n" + files::display_name(path) + "\n" + what);
}

constexpr const char* NOT_REGULAR = N_("ist keine gewoehnliche Datei!");

// What the name holds after a write that failed part way: only a file written in place can be
// left incomplete; otherwise the old file is as it was, or no file was made.
const char* left_after_failure(const files::WriteResult& written) {
    if (written.in_place) {
        return _("Die Datei ist jetzt moeglicherweise unvollstaendig.");
    }
    return written.existed ? _("Die bisherige Datei ist unveraendert.")
                           : _("Es wurde keine Datei angelegt.");
}

// results_file names the report's stream for one scope, however the scope ends: a writer that
// throws leaves no name of a stream that is closed by then.
class ResultsFileScope {
  public:
    explicit ResultsFileScope(std::FILE* stream) { results_file = stream; }
    ~ResultsFileScope() { results_file = nullptr; }
    ResultsFileScope(const ResultsFileScope&) = delete;
    ResultsFileScope& operator=(const ResultsFileScope&) = delete;
};

} // namespace

std::optional<ChosenName> choose_file(GtkFileChooserAction action, const char* title,
                                      std::span<const ChooserFilter> filters,
                                      const std::string& folder) {
    // The chooser shows and adds to the recently used files.
    make_user_data_folder();
    GtkWidget* chooser = gtk_file_chooser_dialog_new(
        caption(_(title)), nullptr, action, GTK_STOCK_OK, GTK_RESPONSE_OK, GTK_STOCK_CANCEL,
        GTK_RESPONSE_CANCEL, nullptr);
    // A folder that does not exist leaves the chooser in GTK's default folder.
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    gtk_window_set_position(GTK_WINDOW(chooser), GTK_WIN_POS_CENTER);
    std::vector<GtkFileFilter*> added; // owned by the chooser
    for (const ChooserFilter& f : filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, _(f.name));
        gtk_file_filter_add_pattern(filter, f.pattern);
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);
        added.push_back(filter);
    }
    set_window_icon(chooser, program->chooser_icon_file);

    dialog_response = gtk_dialog_run(GTK_DIALOG(chooser));
    std::optional<ChosenName> chosen;
    if (dialog_response == GTK_RESPONSE_OK) {
        gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
        if (name != nullptr) {
            chosen = ChosenName{name, 0}; // taken whole, whatever its length
            g_free(name);
            GtkFileFilter* active = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(chooser));
            for (size_t i = 0; i < added.size(); ++i) {
                if (added[i] == active) {
                    chosen->filter = i;
                }
            }
        }
    }
    gtk_widget_destroy(chooser);
    return chosen;
}

std::optional<ChosenName> choose_file_to_save(const char* title,
                                              std::span<const ChooserFilter> filters) {
    return choose_file(GTK_FILE_CHOOSER_ACTION_SAVE, title, filters, start_folder);
}

int confirm_overwrite(const std::string& path, const SavedFileTexts& texts) {
    // Only looked at, never opened: opening a named pipe would block the window for good.
    switch (files::file_kind(path)) {
    case files::FileKind::missing:
        return 0;
    case files::FileKind::other:
        // Refused before any question: a folder, a pipe or a device cannot be replaced.
        report_save_failure(path, texts, _(NOT_REGULAR));
        return -1;
    case files::FileKind::regular:
        break;
    }
    dialog_response =
        show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_YES_NO, _(texts.overwrite_question));
    return dialog_response == GTK_RESPONSE_YES ? 0 : -1;
}

std::string write_failure(const files::WriteResult& written) {
    switch (written.failed) {
    case files::FileStep::none:
        return "";
    case files::FileStep::refuse:
        return _(NOT_REGULAR);
    case files::FileStep::create:
        return _("konnte nicht zum Schreiben geoeffnet werden!");
    case files::FileStep::write:
    case files::FileStep::flush:
    case files::FileStep::sync:
    case files::FileStep::close:
    case files::FileStep::rename:
        break;
    }
    return std::string(_("konnte nicht vollstaendig geschrieben werden!")) + "\n" +
           left_after_failure(written);
}

int check_written(const files::WriteResult& written, const std::string& path,
                  const SavedFileTexts& texts) {
    if (written.ok()) {
        return 0;
    }
    report_save_failure(path, texts, write_failure(written));
    return -1;
}

int choose_results_file() {
    std::optional<ChosenName> chosen =
        choose_file_to_save(REPORT_TEXTS.chooser_title, REPORT_FILTERS);
    if (!chosen) {
        return -1;
    }
    results_path = std::move(chosen->path);
    return 0;
}

int confirm_overwrite() { return confirm_overwrite(results_path, REPORT_TEXTS); }

int write_results_file(void (*write_report)(std::FILE* file)) {
    const files::WriteResult written = files::write_file_safely(
        results_path,
        [write_report](std::FILE* file) {
            const ResultsFileScope scope(file);
            write_report(file);
        },
        results_file_calls);
    if (check_written(written, results_path, REPORT_TEXTS) != 0) {
        return -1;
    }
    remember_report(results_path);
    return 0;
}

int save_results(void (*write_report)(std::FILE* file)) {
    if (calculation_done == 0) {
        show_not_computed();
        return 0;
    }
    check_result = choose_results_file();
    if (check_result == -1) {
        return 0;
    }
    check_result = confirm_overwrite();
    if (check_result == -1) {
        return 0;
    }
    write_results_file(write_report);
    return 0;
}

} // namespace shell
