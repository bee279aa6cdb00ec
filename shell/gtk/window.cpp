// Start-up, the main window, the action bar and the wiring of the signals.
#include "shell/gtk/window.h"
#include "shell/gtk/command_line.h"
#include "shell/gtk/compute.h"
#include "shell/gtk/dialogs.h"
#include "shell/gtk/keys.h"
#include "shell/gtk/open_report.h"
#include "shell/gtk/picture_menu.h"
#include "shell/pure/translation.h"

#include <clocale>
#include <cstdio>
#include <cstring>

namespace shell {

const ProgramSettings* program = nullptr;
GtkWidget* main_window = nullptr;
int calculation_done = 0;
int check_result = 0;
int dialog_response = 0;
char caption_buffer[256] = "";

GtkWidget* calculate_button = nullptr;
GtkWidget* save_button = nullptr;
GtkWidget* info_button = nullptr;
GtkWidget* quit_button = nullptr;
GtkWidget* draw_button = nullptr;

void use_c_numeric_locale() { std::setlocale(LC_NUMERIC, "C"); }

const char* caption(const char* text) {
    g_strlcpy(caption_buffer, text, sizeof caption_buffer);
    return caption_buffer;
}

namespace {

// The picture in the bytes of a whole PNG file, or null when they are none. A file cut short
// lacks the closing IEND chunk: the loader would show the rows it got, where
// gdk_pixbuf_new_from_file refuses the file.
GdkPixbuf* read_png(const gchar* bytes, gsize size) {
    static constexpr char iend[] = "\0\0\0\0IEND\xae\x42\x60\x82";
    constexpr gsize iend_size = sizeof iend - 1;
    if (size < iend_size || std::memcmp(bytes + size - iend_size, iend, iend_size) != 0) {
        return nullptr;
    }
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (loader == nullptr) {
        return nullptr;
    }
    GdkPixbuf* picture = nullptr;
    // A failed write closes the loader itself.
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes), size, nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        picture = gdk_pixbuf_loader_get_pixbuf(loader);
        g_object_ref(picture);
    }
    g_object_unref(loader);
    return picture;
}

} // namespace

GdkPixbuf* load_picture(const char* file) {
    // gdk_pixbuf_new_from_file guesses the type of every file from its first bytes through
    // the whole MIME database; a PNG file goes straight to the PNG loader, and only a file
    // that is no PNG after all is left to that guess.
    GdkPixbuf* picture = nullptr;
    if (g_str_has_suffix(file, ".png")) {
        gchar* bytes = nullptr;
        gsize size = 0;
        if (!g_file_get_contents(file, &bytes, &size, nullptr)) {
            return nullptr;
        }
        picture = read_png(bytes, size);
        g_free(bytes);
    }
    return picture != nullptr ? picture : gdk_pixbuf_new_from_file(file, nullptr);
}

GtkWidget* image_from_file(const char* file) {
    GdkPixbuf* picture = load_picture(file);
    if (picture == nullptr) {
        return gtk_image_new_from_stock(GTK_STOCK_MISSING_IMAGE, GTK_ICON_SIZE_BUTTON);
    }
    GtkWidget* image = gtk_image_new_from_pixbuf(picture);
    g_object_unref(picture);
    return image;
}

const char* program_name() {
    if (program->program_name[0] != '\0') {
        return program->program_name;
    }
    const char* name = g_get_prgname();
    return name != nullptr ? name : "";
}

void set_window_icon(GtkWidget* window, const char* file) {
    // A missing or unreadable file leaves the window without an icon.
    if (GdkPixbuf* icon = load_picture(file)) {
        gtk_window_set_icon(GTK_WINDOW(window), icon);
        g_object_unref(icon);
    }
}

GtkWidget* create_main_window(const ProgramSettings& settings) {
    program = &settings;
    main_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // Null once the window is destroyed, so that nothing names a window that is gone.
    g_object_add_weak_pointer(G_OBJECT(main_window), reinterpret_cast<gpointer*>(&main_window));
    gtk_window_set_title(GTK_WINDOW(main_window), _(settings.window_title));
    gtk_window_set_position(GTK_WINDOW(main_window), GTK_WIN_POS_CENTER);
    set_window_icon(main_window, settings.icon_file);
    g_signal_connect(main_window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_container_set_reallocate_redraws(GTK_CONTAINER(main_window), TRUE);
    check_result = settings.build_layout();
    if (settings.picture_area != nullptr && *settings.picture_area != nullptr) {
        add_picture_menu(*settings.picture_area);
    }
    if (settings.reset_to_start != nullptr) {
        settings.reset_to_start();
    }
    calculation_done = 0;
    if (settings.report_reader.read != nullptr) {
        accept_report_drops();
    }
    add_window_keys();
    return main_window;
}

void start_gtk(int* argc, char*** argv) {
    // GTK took the user's locale when its options were read; numbers keep the point.
    use_c_numeric_locale();
    // Pango's font map reads fontconfig's configuration and font caches on a thread of its
    // own from the moment it is made. Made here, after the last change of the locale, it
    // reads them while GTK opens the display and the window is built, instead of holding up
    // the first text of the form.
    pango_cairo_font_map_get_default();
    // GTK has read its options already: this opens the display, or ends the program with
    // GTK's own message when there is none.
    gtk_init(argc, argv);
}

int run(const ProgramSettings& settings, int argc, char** argv) {
    pure::bind_translations();
    const CommandLine command_line = parse_command_line(settings, &argc, &argv);
    if (!command_line.error.empty()) {
        std::fputs(command_line.error.c_str(), stderr);
        return EXIT_USAGE;
    }
    if (command_line.show_version) {
        std::printf("%s %s\n", command_line.program_name.c_str(), suite_version);
        return 0;
    }
    // Numbers keep the point: GTK's options took the user's locale when they were read.
    use_c_numeric_locale();
    if (command_line.compute || !command_line.pdf_path.empty()) {
        return compute_report(settings, command_line);
    }
    start_gtk(&argc, &argv);
    create_main_window(settings);
    if (!command_line.report_path.empty()) {
        open_report(command_line.report_path);
    }
    gtk_main();
    return 0;
}

GtkWidget* make_icon_label_box(const char* image_file, const char* label) {
    GtkWidget* box = gtk_hbox_new(FALSE, 0);
    gtk_container_set_border_width(GTK_CONTAINER(box), 2);
    GtkWidget* image = image_from_file(image_file);
    GtkWidget* text = gtk_label_new(label);
    gtk_box_pack_start(GTK_BOX(box), image, FALSE, FALSE, 3);
    gtk_box_pack_start(GTK_BOX(box), text, FALSE, FALSE, 15);
    gtk_widget_show(image);
    gtk_widget_show(text);
    return box;
}

int build_action_bar(GtkWidget* action_box) {
    GtkWidget* frame = gtk_frame_new(caption(_("Aktionen")));
    GtkWidget* button_box = gtk_hbutton_box_new();
    gtk_button_box_set_layout(GTK_BUTTON_BOX(button_box), GTK_BUTTONBOX_SPREAD);
    gtk_box_set_spacing(GTK_BOX(button_box), 40);
    gtk_button_box_set_child_size(GTK_BUTTON_BOX(button_box), 85, 20);
    gtk_container_set_border_width(GTK_CONTAINER(button_box), 5);

    // The frame is packed right after the last button that goes into the bar; buttons
    // placed elsewhere may follow it.
    size_t last_in_bar = 0;
    for (size_t i = 0; i < program->action_rows.size(); ++i) {
        if (program->action_rows[i].placement == Placement::bar) {
            last_in_bar = i;
        }
    }
    for (size_t i = 0; i < program->action_rows.size(); ++i) {
        const ActionRow& row = program->action_rows[i];
        GtkWidget* button = gtk_button_new();
        *row.button = button;
        gtk_container_add(GTK_CONTAINER(button),
                          make_icon_label_box(row.image_file.c_str(), _(row.label)));
        if (row.tooltip != nullptr) {
            gtk_widget_set_tooltip_text(button, caption(_(row.tooltip)));
        }
        if (row.placement == Placement::bar) {
            gtk_container_add(GTK_CONTAINER(button_box), button);
        }
        if (i == last_in_bar) {
            gtk_box_pack_start(GTK_BOX(action_box), frame, FALSE, FALSE, 3);
            gtk_container_add(GTK_CONTAINER(frame), button_box);
        }
    }
    return 0;
}

void quit_clicked(GtkButton*, gpointer) { gtk_main_quit(); }

std::vector<ActionRow> standard_action_rows(const char* prefix, ClickedCallback on_calculate,
                                            ClickedCallback on_save, const char* quit_tooltip) {
    const std::string p = prefix;
    return {
        {&calculate_button, N_("Rechnen"), p + "_rechnen.png", N_("Berechnung starten"),
         Placement::bar, on_calculate},
        {&save_button, N_("Speichern"), p + "_speichern.png", N_("Speichern der Ergebnisse"),
         Placement::bar, on_save},
        {&info_button, N_("Info"), p + "_info.png", N_("Informationen anzeigen"), Placement::bar,
         clicked<on_info>},
        {&quit_button, N_("Beenden"), p + "_ende.png", quit_tooltip, Placement::bar, quit_clicked},
    };
}

int connect_signals() {
    for (const ActionRow& row : program->action_rows) {
        g_signal_connect(*row.button, "clicked", G_CALLBACK(row.on_clicked), nullptr);
    }
    for (const SignalRow& row : program->signal_rows) {
        g_signal_connect(*row.widget, row.signal, row.handler, nullptr);
    }
    return 0;
}

} // namespace shell
