// Helpers of the in-process GUI tests.
#include "gui_helpers.h"

namespace gui_test {

void drain_events() {
    gdk_flush();
    while (gtk_events_pending()) {
        gtk_main_iteration();
    }
}

void click(GtkWidget* button) {
    gtk_button_clicked(GTK_BUTTON(button));
    drain_events();
}

std::string entry_text(GtkWidget* entry) { return gtk_entry_get_text(GTK_ENTRY(entry)); }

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

std::string frame_title(GtkWidget* frame) {
    const gchar* title = gtk_frame_get_label(GTK_FRAME(frame));
    return title != nullptr ? title : "";
}

std::string label_text(GtkWidget* label) { return gtk_label_get_text(GTK_LABEL(label)); }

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
    gtk_container_child_get(GTK_CONTAINER(gtk_widget_get_parent(widget)), widget, "left-attach",
                            &cell.left, "right-attach", &cell.right, "top-attach", &cell.top,
                            "bottom-attach", &cell.bottom, nullptr);
    return cell;
}

GtkWidget* table_child_at(GtkWidget* table, guint column, guint row) {
    for (GtkWidget* child : children(table)) {
        const Cell cell = table_cell(child);
        if (cell.left == column && cell.top == row) {
            return child;
        }
    }
    return nullptr;
}

Packing packing(GtkWidget* child) {
    Packing p{};
    gtk_box_query_child_packing(GTK_BOX(gtk_widget_get_parent(child)), child, &p.expand, &p.fill,
                                &p.padding, &p.pack_type);
    return p;
}

GdkPixbuf* grab_pixels(GtkWidget* widget) {
    gdk_window_raise(gtk_widget_get_toplevel(widget)->window);
    settle(); // the exposes that the raise and any earlier change bring are drawn
    GtkAllocation a = widget->allocation;
    return gdk_pixbuf_get_from_drawable(nullptr, widget->window, nullptr, 0, 0, 0, 0, a.width,
                                        a.height);
}

bool is_black(GdkPixbuf* pixels, int x, int y) {
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    const guchar* p = gdk_pixbuf_get_pixels(pixels) + y * stride + x * channels;
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

bool has_black(GtkWidget* widget, int width, int height) {
    GdkPixbuf* pixels = grab_pixels(widget);
    bool found = false;
    for (int y = 0; y < height && y < gdk_pixbuf_get_height(pixels) && !found; ++y) {
        for (int x = 0; x < width && x < gdk_pixbuf_get_width(pixels) && !found; ++x) {
            found = is_black(pixels, x, y);
        }
    }
    g_object_unref(pixels);
    return found;
}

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
    std::string copy = uri != nullptr ? uri : "";
    g_free(uri);
    return copy;
}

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
    gtk_selection_data_set(&data, target, 8, reinterpret_cast<const guchar*>(uri_list.data()),
                           static_cast<gint>(uri_list.size()));
    g_signal_emit_by_name(widget, "drag-data-received", context, 10, 10, &data, 0,
                          GDK_CURRENT_TIME);
    g_free(data.data);
    g_object_unref(context);
    settle();
}

} // namespace gui_test
