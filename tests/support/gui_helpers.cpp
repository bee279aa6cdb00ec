// Helpers of the in-process GUI tests.
#include "gui_helpers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/gtk/calculator_shell.h"

namespace gui_test {

// Flushes pending X output first so the server sees every request, then runs main-loop iterations
// until the queue is empty. It returns as soon as nothing is pending, so events that arrive later,
// such as from a timeout or a reply not yet sent, are not waited for.
void drain_events() {
    gdk_flush();
    while (gtk_events_pending()) {
        gtk_main_iteration();
    }
}

void click(GtkWidget* button) {
    // Emitting clicked runs the button's handlers directly; the drain that follows lets any
    // redraws or idles they queued run before the caller looks.
    gtk_button_clicked(GTK_BUTTON(button));
    drain_events();
}

std::string entry_text(GtkWidget* entry) { return gtk_entry_get_text(GTK_ENTRY(entry)); }

// Gives one string per entry, in the order of the span; an empty span gives an empty vector.
std::vector<std::string> entry_texts(std::span<GtkWidget* const> entries) {
    std::vector<std::string> texts;
    for (GtkWidget* entry : entries) {
        texts.push_back(entry_text(entry));
    }
    return texts;
}

void set_text(GtkWidget* entry, const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(entry), text.c_str());
}

std::string label_text(GtkWidget* label) { return gtk_label_get_text(GTK_LABEL(label)); }

// Copies the container's list into a vector and frees the list. No references are taken, so the
// widgets stay valid only while the container holds them.
std::vector<GtkWidget*> children(GtkWidget* container) {
    std::vector<GtkWidget*> found;
    GList* list = gtk_container_get_children(GTK_CONTAINER(container));
    for (GList* item = list; item != nullptr; item = item->next) {
        found.push_back(GTK_WIDGET(item->data));
    }
    g_list_free(list);
    return found;
}

Cell table_cell(GtkWidget* widget) {
    Cell cell{};
    // Reads the attach child properties from the widget's parent, so the parent must be a
    // container with these properties, as a GtkTable has. The variable argument list ends with
    // nullptr.
    gtk_container_child_get(GTK_CONTAINER(gtk_widget_get_parent(widget)), widget, "left-attach",
                            &cell.left, "right-attach", &cell.right, "top-attach", &cell.top,
                            "bottom-attach", &cell.bottom, nullptr);
    return cell;
}

// Returns the first child whose left and top attach match. A child spanning several cells is found
// only at its top-left cell, and nullptr means no child starts there.
GtkWidget* table_child_at(GtkWidget* table, guint column, guint row) {
    for (GtkWidget* child : children(table)) {
        const Cell cell = table_cell(child);
        if (cell.left == column && cell.top == row) {
            return child;
        }
    }
    return nullptr;
}

GdkPixbuf* grab_pixels(GtkWidget* widget) {
    // Raised first because copying from the drawable copies what the screen shows there; a window
    // lying on top would end up in the grab.
    gdk_window_raise(gtk_widget_get_toplevel(widget)->window);
    settle(); // the exposes that the raise and any earlier change bring are drawn
    GtkAllocation a = widget->allocation;
    // The caller owns the returned pixbuf, which covers the widget's allocated width and height,
    // and must unref it.
    return gdk_pixbuf_get_from_drawable(nullptr, widget->window, nullptr, 0, 0, 0, 0, a.width,
                                        a.height);
}

bool is_black(GdkPixbuf* pixels, int x, int y) {
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    // The row stride can exceed width times channels because of padding, so rows are stepped by
    // the stride. Only the first three channels are read, so any alpha channel is ignored. There
    // is no bounds check: x and y must lie inside the pixbuf.
    const guchar* p = gdk_pixbuf_get_pixels(pixels) + y * stride + x * channels;
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

bool has_black(GtkWidget* widget, int width, int height) {
    GdkPixbuf* pixels = grab_pixels(widget);
    bool found = false;
    // Scans only the top-left width by height area, clipped to the grab's size, and stops at the
    // first black pixel.
    for (int y = 0; y < height && y < gdk_pixbuf_get_height(pixels) && !found; ++y) {
        for (int x = 0; x < width && x < gdk_pixbuf_get_width(pixels) && !found; ++x) {
            found = is_black(pixels, x, y);
        }
    }
    g_object_unref(pixels);
    return found;
}

// Row numbers come out in ascending order; x must lie inside the pixbuf.
std::vector<int> black_rows_in_column(GdkPixbuf* pixels, int x) {
    std::vector<int> rows;
    for (int y = 0; y < gdk_pixbuf_get_height(pixels); ++y) {
        if (is_black(pixels, x, y)) {
            rows.push_back(y);
        }
    }
    return rows;
}

std::vector<int> black_columns_in_row(GdkPixbuf* pixels, int y) {
    std::vector<int> columns;
    for (int x = 0; x < gdk_pixbuf_get_width(pixels); ++x) {
        if (is_black(pixels, x, y)) {
            columns.push_back(x);
        }
    }
    return columns;
}

// Counts every visible toplevel that is a GtkDialog, which takes in message dialogs, file choosers
// and print dialogs alike; hidden dialogs are not counted.
int open_dialogs() {
    int count = 0;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
            ++count;
        }
    }
    g_list_free(toplevels);
    return count;
}

std::string file_uri(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    // The result is empty when the path cannot be turned into a URI; g_filename_to_uri accepts
    // only absolute paths.
    std::string copy = uri != nullptr ? uri : "";
    g_free(uri);
    return copy;
}

// Delivers a drop by emitting drag-data-received directly at (10, 10), with a context built by
// hand, so no drag protocol runs between windows.
void drop_uri_list(GtkWidget* widget, const std::string& uri_list) {
    GdkDragContext* context = GDK_DRAG_CONTEXT(g_object_new(GDK_TYPE_DRAG_CONTEXT, nullptr));
    context->protocol = GDK_DRAG_PROTO_NONE;
    context->is_source = FALSE;
    // The context holds a reference to each window and gives it back when it goes.
    context->source_window = GDK_WINDOW(g_object_ref(widget->window));
    context->dest_window = GDK_WINDOW(g_object_ref(widget->window));
    context->action = GDK_ACTION_COPY;

    const GdkAtom target = gdk_atom_intern_static_string("text/uri-list");
    GtkSelectionData data{};
    data.selection = gdk_atom_intern_static_string("XdndSelection");
    data.target = target;
    data.display = gtk_widget_get_display(widget);
    data.length = -1;
    // The struct starts zeroed with a length of -1, and gtk_selection_data_set copies the URI
    // bytes into freshly allocated memory in data.data.
    gtk_selection_data_set(&data, target, 8, reinterpret_cast<const guchar*>(uri_list.data()),
                           static_cast<gint>(uri_list.size()));
    g_signal_emit_by_name(widget, "drag-data-received", context, 10, 10, &data, 0,
                          GDK_CURRENT_TIME);
    // Only the copied bytes are freed; the struct itself lives on the stack.
    g_free(data.data);
    // Dropping the context also gives back the two window references taken above.
    g_object_unref(context);
    settle();
}

} // namespace gui_test

namespace gui_test {

namespace {

// A URI that is not in the list gives a default RecentFile with listed false. For each application
// the name and its command go into two vectors at the same index, and the command is copied before
// the info is unreferenced because the string belongs to the info.
RecentFile read_recent(GtkRecentManager* reader, const std::string& uri) {
    RecentFile file;
    GtkRecentInfo* info = gtk_recent_manager_lookup_item(reader, uri.c_str(), nullptr);
    if (info != nullptr) {
        file.listed = true;
        file.mime_type = gtk_recent_info_get_mime_type(info);
        gsize count = 0;
        gchar** applications = gtk_recent_info_get_applications(info, &count);
        for (gsize i = 0; i < count; ++i) {
            const gchar* command = nullptr;
            guint registered = 0;
            time_t stamp = 0;
            gtk_recent_info_get_application_info(info, applications[i], &command, &registered,
                                                 &stamp);
            file.applications.emplace_back(applications[i]);
            file.commands.emplace_back(command != nullptr ? command : "");
        }
        g_strfreev(applications);
        gtk_recent_info_unref(info);
    }
    return file;
}

// The list as another program reads it from the file.
RecentFile read_recent_file(const std::string& list, const std::string& uri) {
    // A separate manager with its own filename reads the list file afresh, rather than the state
    // the default manager keeps in this process.
    GtkRecentManager* reader = GTK_RECENT_MANAGER(
        g_object_new(GTK_TYPE_RECENT_MANAGER, "filename", list.c_str(), nullptr));
    RecentFile file = read_recent(reader, uri);
    g_object_unref(reader);
    return file;
}

// The applications and commands are compared in order, so the same entries in another order count
// as different.
bool same_entry(const RecentFile& a, const RecentFile& b) {
    return a.listed == b.listed && a.mime_type == b.mime_type && a.applications == b.applications &&
           a.commands == b.commands;
}

} // namespace

// Returns the command of the first matching application, or an empty string when the application
// is not listed. Relies on the two vectors having equal lengths, as read_recent fills them.
std::string RecentFile::command_of(const std::string& application) const {
    for (size_t i = 0; i < applications.size(); ++i) {
        if (applications[i] == application) {
            return commands[i];
        }
    }
    return "";
}

// Polls until the file on disk lists the URI exactly as the process's default manager holds it, or
// until wait_ms has passed, and returns the last read. That read may be unlisted when time ran
// out. A wait_ms of 0 still makes one read.
RecentFile recently_used(const std::string& path, int wait_ms) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gchar* list = g_build_filename(g_get_user_data_dir(), "recently-used.xbel", nullptr);
    // Widened before the multiplication so that a large wait_ms cannot overflow an int. For
    // example, 500 ms puts the end 500000 microseconds from now.
    const gint64 end = g_get_monotonic_time() + gint64{wait_ms} * 1000;
    RecentFile file;
    for (;;) {
        settle();
        file = read_recent_file(list, uri);
        // Written: the file lists it as the process holds it.
        if ((file.listed && same_entry(file, read_recent(gtk_recent_manager_get_default(), uri))) ||
            g_get_monotonic_time() >= end) {
            break;
        }
        // Pause for 20 ms between reads. With 500 ms of waiting, that allows at most about 25
        // reads.
        g_usleep(20 * 1000);
    }
    g_free(list);
    g_free(uri);
    return file;
}

void right_click(GtkWidget* widget, int x, int y) {
    // Synthesizes a single button-3 press, with no release, at window coordinates x and y. The
    // root coordinates come from the window's origin so that a menu popped up at the pointer
    // appears there. The event owns its window reference, and gdk_event_free gives it back.
    GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
    event->button.window = GDK_WINDOW(g_object_ref(widget->window));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.button = 3;
    event->button.device = gdk_device_get_core_pointer();
    gint origin_x = 0, origin_y = 0;
    gdk_window_get_origin(widget->window, &origin_x, &origin_y);
    event->button.x_root = origin_x + x;
    event->button.y_root = origin_y + y;
    gtk_main_do_event(event);
    gdk_event_free(event);
    settle();
}

void press_key(GtkWidget* widget, guint keyval, GdkModifierType modifiers) {
    // Focus is set first so the keys go to this widget. Passing -1 for both coordinates lets
    // gdk_test_simulate_key place the key at the window's centre.
    gtk_widget_grab_focus(widget);
    // What gtk_test_widget_send_key does, without the list it loses each time.
    gdk_test_simulate_key(widget->window, -1, -1, keyval, modifiers, GDK_KEY_PRESS);
    gdk_test_simulate_key(widget->window, -1, -1, keyval, modifiers, GDK_KEY_RELEASE);
    settle();
}

// An item whose child is not a label, such as a separator, gets an empty label. Sensitivity takes
// the item's parents into account.
std::vector<MenuItemSeen> menu_items(GtkWidget* menu) {
    std::vector<MenuItemSeen> items;
    for (GtkWidget* item : children(menu)) {
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
        items.push_back(
            {GTK_IS_LABEL(label) ? label_text(label) : "", gtk_widget_is_sensitive(item) != FALSE});
    }
    return items;
}

bool menu_open(GtkWidget* menu) {
    // A popped-up menu is mapped inside a popup window of its own, so it is that toplevel's state
    // that tells whether the menu is showing.
    return gtk_widget_get_mapped(gtk_widget_get_toplevel(menu)) != FALSE;
}

// Matches the label text as displayed, without mnemonic underscores, and activates the first item
// that matches. Activating with force-deactivate closes the menu. When nothing matches, the menu
// is left as it was and false is returned.
bool choose_menu_item(GtkWidget* menu, const std::string& label) {
    for (GtkWidget* item : children(menu)) {
        GtkWidget* text = gtk_bin_get_child(GTK_BIN(item));
        if (GTK_IS_LABEL(text) && label_text(text) == label) {
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
            settle();
            return true;
        }
    }
    return false;
}

void close_menu(GtkWidget* menu) {
    gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
    settle();
}

// The result is empty both when the area has no menu and when the right click did not open it, so
// these cases cannot be told apart from a menu with no items.
std::vector<MenuItemSeen> picture_menu_items(GtkWidget* area) {
    GtkWidget* menu = shell::picture_menu(area);
    if (menu == nullptr) {
        return {};
    }
    right_click(area, 20, 20);
    if (!menu_open(menu)) {
        return {};
    }
    std::vector<MenuItemSeen> items = menu_items(menu);
    close_menu(menu);
    return items;
}

// The expected items for comparison with picture_menu_items, with both items sharing one state.
std::vector<MenuItemSeen> picture_menu_usable(bool usable) {
    return {{"Bild speichern...", usable}, {"Bild kopieren", usable}};
}

// On success the activation has closed the menu; an unknown label closes it here; a menu that
// never opened needs no closing.
bool use_picture_menu(GtkWidget* area, const std::string& label) {
    GtkWidget* menu = shell::picture_menu(area);
    if (menu == nullptr) {
        return false;
    }
    right_click(area, 20, 20);
    if (!menu_open(menu)) {
        return false;
    }
    if (!choose_menu_item(menu, label)) {
        close_menu(menu);
        return false;
    }
    return true;
}

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel_at(GdkPixbuf* pixels, int x, int y) {
    const guchar* p = gdk_pixbuf_get_pixels(pixels) + y * gdk_pixbuf_get_rowstride(pixels) +
                      x * gdk_pixbuf_get_n_channels(pixels);
    return {p[0], p[1], p[2]};
}

// 160 bytes holds the longest possible line, and snprintf would cut off anything longer. A sample
// line is "(3, 4): screen 0,0,0 picture 255,255,255".
std::string describe(int x, int y, Rgb screen, Rgb picture) {
    char text[160];
    std::snprintf(text, sizeof text, "(%d, %d): screen %d,%d,%d picture %d,%d,%d", x, y, screen.r,
                  screen.g, screen.b, picture.r, picture.g, picture.b);
    return text;
}

} // namespace

// Compares the on-screen picture, painted over the background colour, with the saved picture,
// painted over white, across the saved picture's size. Black must match black, the background must
// be white in the picture, and any other colour must equal the screen colour rescaled channel by
// channel from the background to white, within 1. At most 10 differences are listed.
std::vector<std::string> picture_differences(GdkPixbuf* screen, GdkPixbuf* picture,
                                             const GdkColor& background) {
    // GdkColor channels are 16-bit, so the shift keeps the high byte; for example 0xC000 becomes
    // 192.
    const Rgb back = {background.red >> 8, background.green >> 8, background.blue >> 8};
    const auto blended_with_white = [](int on_screen, int back_channel) {
        // With a background channel of 192, a screen value of 96 gives 96 * 255 / 192 = 127, so
        // the picture may hold 126 to 128. A zero channel cannot be scaled and maps to white.
        return back_channel == 0 ? 255 : on_screen * 255 / back_channel;
    };
    std::vector<std::string> found;
    const int width = gdk_pixbuf_get_width(picture);
    const int height = gdk_pixbuf_get_height(picture);
    // A larger screen grab is fine, because only the picture's area is compared.
    if (gdk_pixbuf_get_width(screen) < width || gdk_pixbuf_get_height(screen) < height) {
        return {"the screen shows less than the picture"};
    }
    for (int y = 0; y < height && found.size() < 10; ++y) {
        for (int x = 0; x < width && found.size() < 10; ++x) {
            const Rgb s = pixel_at(screen, x, y);
            const Rgb p = pixel_at(picture, x, y);
            const bool screen_black = s.r == 0 && s.g == 0 && s.b == 0;
            const bool picture_black = p.r == 0 && p.g == 0 && p.b == 0;
            const bool screen_background = s.r == back.r && s.g == back.g && s.b == back.b;
            const bool picture_white = p.r == 255 && p.g == 255 && p.b == 255;
            bool same = screen_black == picture_black;
            if (screen_background) {
                same = same && picture_white;
            } else if (!screen_black) {
                same = same && std::abs(p.r - blended_with_white(s.r, back.r)) <= 1 &&
                       std::abs(p.g - blended_with_white(s.g, back.g)) <= 1 &&
                       std::abs(p.b - blended_with_white(s.b, back.b)) <= 1;
            }
            if (!same) {
                found.push_back(describe(x, y, s, p));
            }
        }
    }
    return found;
}

// Compares a PNG with a separate rendering while tolerating a one-pixel shift. Each black PNG
// pixel needs a dark rendered pixel within its 3 by 3 neighbourhood, and each dark rendered pixel
// needs a non-white PNG pixel within its neighbourhood. Dark means every channel of the packed
// 0xRRGGBB value is below 128. The sizes must match exactly, and at most 10 messages are listed.
std::vector<std::string> rendering_differences(GdkPixbuf* png, const test_svg::Raster& rendered) {
    const int width = gdk_pixbuf_get_width(png);
    const int height = gdk_pixbuf_get_height(png);
    if (rendered.width != width || rendered.height != height) {
        return {"the rendering has another size"};
    }
    const auto dark = [&](int x, int y) {
        const std::uint32_t rgb = rendered.rgb(x, y);
        return ((rgb >> 16) & 0xff) < 128 && ((rgb >> 8) & 0xff) < 128 && (rgb & 0xff) < 128;
    };
    const auto inked = [&](int x, int y) {
        const Rgb p = pixel_at(png, x, y);
        return p.r != 255 || p.g != 255 || p.b != 255;
    };
    // Whether test holds for (x, y) or a pixel next to it.
    const auto near = [&](int x, int y, const auto& test) {
        // The neighbourhood is clipped at the edges; at (0, 0) only the 2 by 2 corner is checked.
        for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                if (test(nx, ny)) {
                    return true;
                }
            }
        }
        return false;
    };
    std::vector<std::string> found;
    for (int y = 0; y < height && found.size() < 10; ++y) {
        for (int x = 0; x < width && found.size() < 10; ++x) {
            // Because of the else, a pixel already reported for the first reason is not checked
            // for the second.
            if (is_black(png, x, y) && !near(x, y, dark)) {
                found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) +
                                "): black in the PNG, nothing dark near it in the rendering");
            } else if (dark(x, y) && !near(x, y, inked)) {
                found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) +
                                "): dark in the rendering, white around it in the PNG");
            }
        }
    }
    return found;
}

int black_pixels(GdkPixbuf* pixels) {
    int count = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(pixels); ++y) {
        for (int x = 0; x < gdk_pixbuf_get_width(pixels); ++x) {
            // Only exact black counts; the bool adds as 0 or 1.
            count += is_black(pixels, x, y);
        }
    }
    return count;
}

// Decodes the bytes as PNG and gives nullptr when the write or the close fails, as with data that
// is not PNG or is cut short.
GdkPixbuf* pixbuf_from_png(const std::string& bytes) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    const bool written = gdk_pixbuf_loader_write(
        loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr); // once, whatever happened
    GdkPixbuf* pixels = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixels != nullptr) {
        // The loader owns its pixbuf, so a reference is taken before the loader goes; the caller
        // owns that reference and must unref it.
        g_object_ref(pixels);
    }
    g_object_unref(loader);
    return pixels;
}

} // namespace gui_test
