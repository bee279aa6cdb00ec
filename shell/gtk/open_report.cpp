// Opening a saved report: the file read safely, the program's reader, the form filled or the
// message why not; the chooser of "Bericht oeffnen", the drop target of the main window and
// the messages shown once the main loop runs.
#include "shell/gtk/open_report.h"
#include "shell/files/bounded_read.h"
#include "shell/files/glib_text.h"
#include "shell/gtk/dialogs.h"
#include "shell/gtk/recent_files.h"
#include "shell/gtk/save_flow.h"
#include "shell/gtk/window.h"
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

namespace shell {

namespace {

// "Die Datei", the file's name as shown (in UTF-8 whatever its bytes), what is wrong with it.
std::string file_message(const std::string& shown_name, const std::string& what) {
    return _("Die Datei") + std::string("\n") + shown_name + "\n" + what;
}

// ---- Messages once the main loop runs ----

// A message and the window it is for; the window is forgotten when it is destroyed.
struct LaterMessage {
    std::string text;
    GtkWidget* window;
};

gboolean show_later_message(gpointer data) {
    const LaterMessage* message = static_cast<LaterMessage*>(data);
    if (message->window != nullptr && message->window == main_window) {
        show_message(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, message->text);
    }
    return FALSE;
}

void delete_later_message(gpointer data) {
    LaterMessage* message = static_cast<LaterMessage*>(data);
    if (message->window != nullptr) {
        g_object_remove_weak_pointer(G_OBJECT(message->window),
                                     reinterpret_cast<gpointer*>(&message->window));
    }
    delete message;
}

// ---- Drops ----

GdkAtom uri_list_target() { return gdk_atom_intern_static_string("text/uri-list"); }

// The local file a URI names, or the message why it is refused: a file on another computer,
// or a file: URI that names no file at all (malformed, such as "file:bericht.txt" or a broken
// %-escape).
bool local_file(const char* uri, std::string& path, std::string& refusal) {
    gchar* host = nullptr;
    gchar* name = g_filename_from_uri(uri, &host, nullptr);
    const bool local = name != nullptr && (host == nullptr || g_strcmp0(host, "localhost") == 0 ||
                                           g_strcmp0(host, g_get_host_name()) == 0);
    if (local) {
        path = name;
    } else {
        gchar* scheme = g_uri_parse_scheme(uri);
        const bool file_uri = scheme != nullptr && g_ascii_strcasecmp(scheme, "file") == 0;
        g_free(scheme);
        const char* why =
            name == nullptr && file_uri
                ? _("ist kein gueltiger Dateiname und kann nicht geoeffnet werden!")
                : _("liegt nicht auf diesem Rechner und kann nicht geoeffnet werden!");
        refusal = file_message(files::owned(g_utf8_make_valid(uri, -1)), why);
    }
    g_free(host);
    g_free(name);
    return local;
}

// Opens the one local file of a dropped URI list; false when the drop is refused.
bool open_dropped(GtkSelectionData* data) {
    gchar** uris = gtk_selection_data_get_uris(data);
    const guint count = uris != nullptr ? g_strv_length(uris) : 0;
    std::string path;
    std::string refusal;
    bool taken = false;
    if (count > 1) {
        refusal = _("Es kann nur ein Bericht auf einmal geoeffnet werden!");
    } else if (count == 1 && local_file(uris[0], path, refusal)) {
        taken = open_report(path);
    }
    g_strfreev(uris);
    if (!refusal.empty()) {
        show_message_later(refusal);
    }
    return taken;
}

// The drop itself: ask for the list of files, answered by "drag-data-received".
gboolean on_drag_drop(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time,
                      gpointer) {
    gtk_drag_get_data(widget, context, uri_list_target(), time);
    return TRUE;
}

void on_drag_data_received(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data,
                           guint, guint time, gpointer) {
    // While a dialog runs (a question, the file chooser), a calculation or a save waits for
    // it and reads the form and its numbers afterwards: they must not change under it.
    const bool taken = gtk_grab_get_current() == nullptr && open_dropped(data);
    gtk_drag_finish(context, taken, FALSE, time);
}

bool offers_files(GdkDragContext* context) {
    for (GList* target = context->targets; target != nullptr; target = target->next) {
        if (GDK_POINTER_TO_ATOM(target->data) == uri_list_target()) {
            return true;
        }
    }
    return false;
}

// Every entry answers the motion of any drag over it, and takes a dragged file too (as its
// name, or refused), so that a report dropped on a field never reached the window. Files go
// on to the window: the entry declines their motion (FALSE before the entry's own handler),
// and GTK offers the drag, and then its drop, to the entry's parents. Text still goes into the
// entry.
gboolean pass_files_on(GtkWidget* entry, GdkDragContext* context, gint, gint, guint, gpointer) {
    if (offers_files(context)) {
        g_signal_stop_emission_by_name(entry, "drag-motion");
    }
    return FALSE;
}

void pass_dropped_files_on(GtkWidget* widget, gpointer) {
    if (GTK_IS_ENTRY(widget)) {
        g_signal_connect(widget, "drag-motion", G_CALLBACK(pass_files_on), nullptr);
    }
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), pass_dropped_files_on, nullptr);
    }
}

} // namespace

ReportFile read_report_file(const std::string& path, const ReportReader& reader,
                            const std::string& program_name) {
    const files::ReadOutcome file = files::read_regular_file(path, REPORT_SIZE_LIMIT);
    ReportFile report;
    switch (file.status) {
    case files::ReadStatus::unreadable:
        report.refusal = _("kann nicht gelesen werden!");
        return report;
    case files::ReadStatus::too_large:
        report.reason = _("Sie ist groesser als 1 MiB.");
        break;
    case files::ReadStatus::not_regular:
        report.reason = _("Sie ist keine gewoehnliche Datei.");
        break;
    case files::ReadStatus::ok:
        pure::report_layout::Refusal why;
        report.texts = reader.read(file.bytes, &why);
        if (!report.texts) {
            report.reason = pure::report_layout::refusal_text(why);
        }
        break;
    }
    if (!report.texts) {
        report.refusal =
            pure::number_text::format(_("ist kein Bericht von %s!"), program_name.c_str());
    }
    return report;
}

std::string report_file_message(const std::string& path, const ReportFile& file) {
    std::string message = file_message(files::display_name(path), file.refusal);
    if (!file.reason.empty()) {
        message += "\n\n" + file.reason;
    }
    return message;
}

std::string load_report(const std::string& path) {
    const ReportFile file = read_report_file(path, program->report_reader, program_name());
    if (!file.texts) {
        return report_file_message(path, file);
    }
    program->report_reader.fill(*file.texts);
    calculation_done = 0;
    remember_report(path);
    return "";
}

bool open_report(const std::string& path) {
    const std::string refusal = load_report(path);
    if (refusal.empty()) {
        return true;
    }
    show_message_later(refusal);
    return false;
}

int on_open_report(GtkWidget*, gpointer) {
    // The patterns take the extension in any case.
    static const ChooserFilter filters[] = {
        {N_("Berichte (*.txt)"), "*.[tT][xX][tT]"},
        {N_("Alle Dateien"), "*"},
    };
    const std::optional<ChosenName> chosen = choose_file(
        GTK_FILE_CHOOSER_ACTION_OPEN, N_("Bericht oeffnen"), filters,
        last_report_path.empty() ? start_folder
                                 : files::owned(g_path_get_dirname(last_report_path.c_str())));
    if (!chosen) {
        return 0;
    }
    return open_report(chosen->path) ? 0 : -1;
}

void show_message_later(const std::string& text) {
    LaterMessage* message = new LaterMessage{text, main_window};
    g_object_add_weak_pointer(G_OBJECT(main_window), reinterpret_cast<gpointer*>(&message->window));
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, show_later_message, message, delete_later_message);
}

void accept_report_drops() {
    const GtkTargetEntry targets[] = {
        {const_cast<gchar*>("text/uri-list"), 0, 0},
    };
    // Motion and highlight by GTK; the drop itself is ours, so that its success is the
    // report's.
    gtk_drag_dest_set(
        main_window,
        static_cast<GtkDestDefaults>(GTK_DEST_DEFAULT_MOTION | GTK_DEST_DEFAULT_HIGHLIGHT), targets,
        G_N_ELEMENTS(targets), GDK_ACTION_COPY);
    g_signal_connect(main_window, "drag-drop", G_CALLBACK(on_drag_drop), nullptr);
    g_signal_connect(main_window, "drag-data-received", G_CALLBACK(on_drag_data_received), nullptr);
    pass_dropped_files_on(main_window, nullptr);
}

} // namespace shell
