// The sheet printed through GtkPrintOperation: "begin-print" counts the pages on the context's
// paper, "draw-page" hands each page to the shell's renderer.
#include "shell/gtk/print.h"

#include "shell/files/glib_text.h"
#include "shell/gtk/command_line.h"
#include "shell/gtk/dialogs.h"
#include "shell/gtk/save_flow.h"
#include "shell/gtk/window.h"
#include "shell/pictures/sheet.h"
#include "shell/pure/translation.h"

namespace shell {

namespace {

// The settings of the last print in this run (printer, copies), offered again by the next.
GtkPrintSettings* last_print_settings = nullptr;

pictures::PageSize context_size(GtkPrintContext* context) {
    return {gtk_print_context_get_width(context), gtk_print_context_get_height(context)};
}

void on_begin_print(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data) {
    const pure::sheet::Sheet* sheet = static_cast<const pure::sheet::Sheet*>(data);
    gtk_print_operation_set_n_pages(operation,
                                    pictures::sheet_page_count(*sheet, context_size(context)));
}

void on_draw_page(GtkPrintOperation*, GtkPrintContext* context, gint page, gpointer data) {
    const pure::sheet::Sheet* sheet = static_cast<const pure::sheet::Sheet*>(data);
    pictures::draw_sheet_page(gtk_print_context_get_cairo_context(context), *sheet,
                              context_size(context), page);
}

// "quendra - bericht.txt", or with the window title while no report was saved or opened.
std::string job_name(const std::string& name) {
    if (last_report_path.empty()) {
        return name + " - " + _(program->window_title);
    }
    return name + " - " + files::owned(g_filename_display_basename(last_report_path.c_str()));
}

// A4 portrait: the sheet's paper unless the dialog's page setup chooses another.
GtkPageSetup* a4_portrait() {
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size_and_default_margins(setup, a4);
    gtk_paper_size_free(a4);
    gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
    return setup;
}

} // namespace

pure::sheet::Header sheet_header(const ProgramSettings& settings, const std::string& name,
                                 const std::string& report_path) {
    pure::sheet::Header header;
    header.window_title = settings.window_title;
    header.program = name + " " + suite_version;
    GDateTime* now = g_date_time_new_now_local();
    header.printed_at = files::owned(g_date_time_format(now, "%d.%m.%Y um %H:%M"));
    g_date_time_unref(now);
    if (!report_path.empty()) {
        header.report_file = files::display_name(report_path);
    }
    return header;
}

pure::sheet::Sheet current_sheet() {
    return {sheet_header(*program, program_name(), last_report_path), program->sheet.current()};
}

int print_sheet(GtkPrintOperationAction action, const std::string& export_path) {
    if (calculation_done == 0) {
        show_not_computed();
        return 0;
    }
    if (program->sheet.current == nullptr) {
        return 0;
    }
    const pure::sheet::Sheet sheet = current_sheet();
    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_job_name(operation, job_name(program_name()).c_str());
    GtkPageSetup* setup = a4_portrait();
    gtk_print_operation_set_default_page_setup(operation, setup);
    g_object_unref(setup);
    if (last_print_settings != nullptr) {
        gtk_print_operation_set_print_settings(operation, last_print_settings);
    }
    // The sheet keeps its own margins on the whole sheet of paper, in points: the printed
    // page and the PDF of --pdf are the same page.
    gtk_print_operation_set_use_full_page(operation, TRUE);
    gtk_print_operation_set_unit(operation, GTK_UNIT_POINTS);
    if (!export_path.empty()) {
        gtk_print_operation_set_export_filename(operation, export_path.c_str());
    }
    g_signal_connect(operation, "begin-print", G_CALLBACK(on_begin_print),
                     const_cast<pure::sheet::Sheet*>(&sheet));
    g_signal_connect(operation, "draw-page", G_CALLBACK(on_draw_page),
                     const_cast<pure::sheet::Sheet*>(&sheet));

    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, action, GTK_WINDOW(main_window), &error);
    int status = 0;
    if (result == GTK_PRINT_OPERATION_RESULT_ERROR) {
        show_message(GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                     std::string(_("Das Rechenblatt konnte nicht gedruckt werden!")) + "\n" +
                         (error != nullptr ? error->message : ""));
        status = -1;
    } else if (result == GTK_PRINT_OPERATION_RESULT_APPLY) {
        if (last_print_settings != nullptr) {
            g_object_unref(last_print_settings);
        }
        last_print_settings =
            GTK_PRINT_SETTINGS(g_object_ref(gtk_print_operation_get_print_settings(operation)));
    }
    g_clear_error(&error);
    g_object_unref(operation);
    return status;
}

int on_print(GtkWidget*, gpointer) { return print_sheet(GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG); }

} // namespace shell
