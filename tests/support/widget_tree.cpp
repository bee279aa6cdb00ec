// The widget tree of a window as text, read through GTK's functions and properties only.
#include "widget_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

#include "shell/gtk/calculator_shell.h"

namespace gui_test {

// Null widgets are skipped, so a shell widget that was never created adds no name; returning
// itself lets calls be chained.
WidgetNames& WidgetNames::add(const std::string& name, GtkWidget* widget) {
    if (widget != nullptr) {
        names_.emplace_back(widget, name);
    }
    return *this;
}

// Each widget is named by its index in the span: with first = 1 and three widgets, the names are
// name[1] and name[2]. Index 0 is left out, and null entries are skipped by the single add.
WidgetNames& WidgetNames::add(const std::string& name, std::span<GtkWidget* const> widgets,
                              size_t first) {
    for (size_t i = first; i < widgets.size(); ++i) {
        add(name + "[" + std::to_string(i) + "]", widgets[i]);
    }
    return *this;
}

// A widget may have several names, joined with ", " in the order they were added; an empty result
// makes its tree line show no parentheses.
std::string WidgetNames::of(GtkWidget* widget) const {
    std::string found;
    for (const auto& [named, name] : names_) {
        if (named == widget) {
            found += (found.empty() ? "" : ", ") + name;
        }
    }
    return found;
}

WidgetNames shell_names() {
    WidgetNames names;
    names.add("main_window", shell::main_window)
        .add("calculate_button", shell::calculate_button)
        .add("save_button", shell::save_button)
        .add("info_button", shell::info_button)
        .add("quit_button", shell::quit_button)
        .add("draw_button", shell::draw_button);
    return names;
}

namespace {

std::string yes_no(gboolean value) { return value ? "yes" : "no"; }

// A text in double quotes, with backslash escapes for quotes, backslashes and control
// characters, so that every text stays on its line; "none" for no text.
std::string quoted(const char* text) {
    if (text == nullptr) {
        return "none";
    }
    std::string out = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        // Unsigned, so bytes from 0x80 up pass unchanged and UTF-8 letters stay intact; a quote, a
        // tab and a newline become \", \x09 and \n.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            // Room for \x, two hex digits and the terminating zero.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// For texts the caller owns: the text is freed after quoting, and a null text gives "none".
std::string owned_quoted(gchar* text) {
    std::string out = quoted(text);
    g_free(text);
    return out;
}

// GTK's own short name of an enumeration value ("start", "automatic", "spread").
std::string enum_nick(GType type, int value) {
    // Taking a reference creates the class if no code has used the type yet, since the values
    // cannot be looked up without it; a value the class does not know prints as its number.
    GEnumClass* values = G_ENUM_CLASS(g_type_class_ref(type));
    const GEnumValue* found = g_enum_get_value(values, value);
    std::string nick = found != nullptr ? found->value_nick : std::to_string(value);
    g_type_class_unref(values);
    return nick;
}

// The short names of the flags set, joined by '|' ("expand|fill"); "none" for no flag.
std::string flags_nicks(GType type, guint value) {
    GFlagsClass* flags = G_FLAGS_CLASS(g_type_class_ref(type));
    std::string nicks;
    // Each value of the flags class that shares a bit with value is named, in the class's own
    // order; a flag whose value is 0 never matches.
    for (guint i = 0; i < flags->n_values; ++i) {
        if ((value & flags->values[i].value) != 0) {
            nicks += (nicks.empty() ? "" : "|") + std::string(flags->values[i].value_nick);
        }
    }
    g_type_class_unref(flags);
    return nicks.empty() ? "none" : nicks;
}

struct TableCell {
    guint left, right, top, bottom;
};

// Reads the four attach positions as child properties of the table; the argument list ends with
// nullptr.
TableCell cell_of(GtkWidget* table, GtkWidget* child) {
    TableCell cell{};
    gtk_container_child_get(GTK_CONTAINER(table), child, "left-attach", &cell.left, "right-attach",
                            &cell.right, "top-attach", &cell.top, "bottom-attach", &cell.bottom,
                            nullptr);
    return cell;
}

// Writes one line per widget, depth first, and keeps what the walk needs from one widget to the
// next: the text so far and the numbers given to radio groups.
class Describer {
  public:
    explicit Describer(const WidgetNames& names) : names_(names) {}

    // A line is two spaces per depth, the GType name, the names in parentheses if any, then the
    // placement and the properties, each as " key=value"; a button named quit_button one level
    // below the root starts "  GtkButton (quit_button)".
    void widget(GtkWidget* widget, int depth) {
        out_ << std::string(2 * static_cast<size_t>(depth), ' ') << G_OBJECT_TYPE_NAME(widget);
        const std::string name = names_.of(widget);
        if (!name.empty()) {
            out_ << " (" << name << ")";
        }
        placement(widget);
        properties(widget);
        out_ << "\n";
        // children() fixes the order of the children, so the same window gives the same text on
        // every run.
        for (GtkWidget* child : children(widget)) {
            this->widget(child, depth + 1);
        }
    }

    std::string text() const { return out_.str(); }

  private:
    void property(const std::string& name, const std::string& value) {
        out_ << " " << name << "=" << value;
    }

    // Where the widget sits in its parent: packing in a box, attachment in a table.
    void placement(GtkWidget* widget) {
        // The top-level window has no parent and gets no placement; a parent that is neither a box
        // nor a table adds nothing either.
        GtkWidget* parent = gtk_widget_get_parent(widget);
        if (parent != nullptr && GTK_IS_BOX(parent)) {
            gboolean expand = FALSE, fill = FALSE;
            guint padding = 0;
            GtkPackType pack_type = GTK_PACK_START;
            gtk_box_query_child_packing(GTK_BOX(parent), widget, &expand, &fill, &padding,
                                        &pack_type);
            property("pack", enum_nick(GTK_TYPE_PACK_TYPE, pack_type));
            property("expand", yes_no(expand));
            property("fill", yes_no(fill));
            property("padding", std::to_string(padding));
        } else if (parent != nullptr && GTK_IS_TABLE(parent)) {
            const TableCell cell = cell_of(parent, widget);
            guint x_options = 0, y_options = 0, x_padding = 0, y_padding = 0;
            gtk_container_child_get(GTK_CONTAINER(parent), widget, "x-options", &x_options,
                                    "y-options", &y_options, "x-padding", &x_padding, "y-padding",
                                    &y_padding, nullptr);
            // Written as left,right,top,bottom: a child in the second column of the first row
            // reads 1,2,0,1.
            property("attach", std::to_string(cell.left) + "," + std::to_string(cell.right) + "," +
                                   std::to_string(cell.top) + "," + std::to_string(cell.bottom));
            property("x-options", flags_nicks(GTK_TYPE_ATTACH_OPTIONS, x_options));
            property("y-options", flags_nicks(GTK_TYPE_ATTACH_OPTIONS, y_options));
            // Padding is written only when set, so tables without it keep shorter lines.
            if (x_padding != 0 || y_padding != 0) {
                property("padding", std::to_string(x_padding) + "," + std::to_string(y_padding));
            }
        }
    }

    // The checks are independent, so a widget gets every group that matches its type, always in
    // this order: a button box shows border, then homogeneous and spacing, then layout and
    // child-size; a radio button shows active before its group.
    void properties(GtkWidget* widget) {
        if (GTK_IS_WINDOW(widget)) {
            property("title", quoted(gtk_window_get_title(GTK_WINDOW(widget))));
            property("icon", yes_no(gtk_window_get_icon(GTK_WINDOW(widget)) != nullptr));
        }
        if (GTK_IS_CONTAINER(widget)) {
            property("border",
                     std::to_string(gtk_container_get_border_width(GTK_CONTAINER(widget))));
        }
        if (GTK_IS_BOX(widget)) {
            property("homogeneous", yes_no(gtk_box_get_homogeneous(GTK_BOX(widget))));
            property("spacing", std::to_string(gtk_box_get_spacing(GTK_BOX(widget))));
        }
        if (GTK_IS_BUTTON_BOX(widget)) {
            button_box(GTK_BUTTON_BOX(widget));
        }
        if (GTK_IS_TABLE(widget)) {
            table(GTK_TABLE(widget));
        }
        if (GTK_IS_SCROLLED_WINDOW(widget)) {
            GtkPolicyType horizontal = GTK_POLICY_ALWAYS, vertical = GTK_POLICY_ALWAYS;
            gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(widget), &horizontal, &vertical);
            property("hscrollbar-policy", enum_nick(GTK_TYPE_POLICY_TYPE, horizontal));
            property("vscrollbar-policy", enum_nick(GTK_TYPE_POLICY_TYPE, vertical));
        }
        if (GTK_IS_FRAME(widget)) {
            property("label", quoted(gtk_frame_get_label(GTK_FRAME(widget))));
        }
        if (GTK_IS_LABEL(widget)) {
            property("text", quoted(gtk_label_get_text(GTK_LABEL(widget))));
        }
        if (GTK_IS_ENTRY(widget)) {
            property("text", quoted(gtk_entry_get_text(GTK_ENTRY(widget))));
            property("editable", yes_no(gtk_editable_get_editable(GTK_EDITABLE(widget))));
        }
        // Only stock buttons show their label, as a stock id; other buttons show their text in
        // their child label widget.
        if (GTK_IS_BUTTON(widget) && gtk_button_get_use_stock(GTK_BUTTON(widget))) {
            property("stock", gtk_button_get_label(GTK_BUTTON(widget)));
        }
        if (GTK_IS_TOGGLE_BUTTON(widget)) {
            property("active", yes_no(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget))));
        }
        if (GTK_IS_RADIO_BUTTON(widget)) {
            radio_group(GTK_RADIO_BUTTON(widget));
        }
        if (GTK_IS_IMAGE(widget)) {
            image(GTK_IMAGE(widget));
        }
        gint width = -1, height = -1;
        gtk_widget_get_size_request(widget, &width, &height);
        // -1 means not set; the size is written when either side is set, so a width of 120 alone
        // shows as 120x-1.
        if (width != -1 || height != -1) {
            property("size-request", std::to_string(width) + "x" + std::to_string(height));
        }
        // Every button says whether it has a tooltip; other widgets only when they have one.
        gchar* tooltip = gtk_widget_get_tooltip_text(widget);
        if (tooltip != nullptr || GTK_IS_BUTTON(widget)) {
            property("tooltip", owned_quoted(tooltip));
        }
        // Only the unusual states are written, so most lines leave them out.
        if (!gtk_widget_get_sensitive(widget)) {
            property("sensitive", "no");
        }
        if (!gtk_widget_get_visible(widget)) {
            property("visible", "no");
        }
    }

    void button_box(GtkButtonBox* box) {
        property("layout", enum_nick(GTK_TYPE_BUTTON_BOX_STYLE, gtk_button_box_get_layout(box)));
        gint width = 0, height = 0;
        gtk_button_box_get_child_size(box, &width, &height);
        property("child-size", std::to_string(width) + "x" + std::to_string(height));
    }

    void table(GtkTable* table) {
        guint rows = 0, columns = 0;
        gtk_table_get_size(table, &rows, &columns);
        property("rows", std::to_string(rows));
        property("columns", std::to_string(columns));
        property("homogeneous", yes_no(gtk_table_get_homogeneous(table)));
        property("row-spacing", std::to_string(gtk_table_get_default_row_spacing(table)));
        property("column-spacing", std::to_string(gtk_table_get_default_col_spacing(table)));
    }

    // The group as a number, counted in the order the groups first appear in the tree, and
    // its size: buttons of one group show the same number.
    void radio_group(GtkRadioButton* button) {
        // Every member of a group shares one list, so its first element identifies the group: the
        // first group met gets 1 and the next new one 2, while emplace leaves a known group's
        // number as it is. A button without a list gets the key null.
        GSList* group = gtk_radio_button_get_group(button);
        const gpointer first = group != nullptr ? group->data : nullptr;
        const auto known = groups_.find(first);
        const size_t number = known != groups_.end() ? known->second : groups_.size() + 1;
        groups_.emplace(first, number);
        property("group", std::to_string(number));
        property("group-size", std::to_string(g_slist_length(group)));
    }

    // What the image shows: "pixbuf" for a picture loaded from its file, "stock:<id>" for a
    // stock image (GTK's missing-image picture when the file was not found).
    void image(GtkImage* image) {
        const GtkImageType type = gtk_image_get_storage_type(image);
        std::string shown = enum_nick(GTK_TYPE_IMAGE_TYPE, type);
        // Only stock images add an id; every other storage type is shown by its nick alone.
        if (type == GTK_IMAGE_STOCK) {
            gchar* stock_id = nullptr;
            gtk_image_get_stock(image, &stock_id, nullptr);
            shown += std::string(":") + (stock_id != nullptr ? stock_id : "");
        }
        property("image", shown);
    }

    // The children in a stable order: packing order in boxes, reading order of the cells in
    // tables; a frame's label widget is its label property. A stock button's content is
    // GTK's own, its label in the user's language: the button shows its stock id instead.
    static std::vector<GtkWidget*> children(GtkWidget* widget) {
        std::vector<GtkWidget*> found;
        // A widget that is not a container has no children, and a stock button's own children are
        // not listed.
        if (!GTK_IS_CONTAINER(widget) ||
            (GTK_IS_BUTTON(widget) && gtk_button_get_use_stock(GTK_BUTTON(widget)))) {
            return found;
        }
        GtkWidget* frame_label =
            GTK_IS_FRAME(widget) ? gtk_frame_get_label_widget(GTK_FRAME(widget)) : nullptr;
        // The list is new and freed by the caller; the widgets in it are not referenced, so only
        // the list itself is freed.
        GList* list = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* item = list; item != nullptr; item = item->next) {
            // The frame's label widget is left out of the children.
            if (item->data != frame_label) {
                found.push_back(GTK_WIDGET(item->data));
            }
        }
        g_list_free(list);
        if (GTK_IS_TABLE(widget)) {
            // Table children are sorted by top, left, bottom, right, that is row by row and then
            // by column; stable_sort keeps the container's order for children with the same
            // attachment.
            std::stable_sort(found.begin(), found.end(), [widget](GtkWidget* a, GtkWidget* b) {
                const TableCell x = cell_of(widget, a);
                const TableCell y = cell_of(widget, b);
                return std::tie(x.top, x.left, x.bottom, x.right) <
                       std::tie(y.top, y.left, y.bottom, y.right);
            });
        }
        return found;
    }

    // A reference, so the WidgetNames passed in must outlive the Describer.
    const WidgetNames& names_;
    // Maps a group's first member to its number; it lives as long as one Describer, and
    // describe_tree makes a fresh one for each call, so numbering starts at 1 for each tree.
    std::map<gpointer, size_t> groups_;
    std::ostringstream out_;
};

// A final newline gives no empty last line: "a\nb\n" gives two lines, "a\n\nb" gives three.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string read_text_file(const std::string& path, bool* found) {
    gchar* contents = nullptr;
    gsize length = 0;
    *found = g_file_get_contents(path.c_str(), &contents, &length, nullptr);
    // found tells a missing or unreadable file apart from an empty one; in both cases the text is
    // empty.
    std::string text = *found ? std::string(contents, length) : "";
    g_free(contents);
    return text;
}

} // namespace

std::string describe_tree(GtkWidget* root, const WidgetNames& names) {
    Describer describer(names);
    describer.widget(root, 0);
    return describer.text();
}

std::string line_diff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = lines_of(expected);
    const std::vector<std::string> b = lines_of(actual);
    // common[i][j]: the length of the longest common subsequence of a[i..] and b[j..].
    std::vector<std::vector<size_t>> common(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    // Filled from the last lines backwards, with the extra row and column staying 0 for an empty
    // rest. For expected {x, y} and actual {y}: common[1][0] = 1 because y matches, then
    // common[0][0] = max(1, 0) = 1. The table holds (n+1)(m+1) entries.
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    // The edit script: ' ' kept, '-' only expected, '+' only actual, with line numbers.
    struct Step {
        char kind;
        size_t a_line, b_line; // where the step stands in each text (0-based)
    };
    std::vector<Step> steps;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Equal lines are kept; otherwise the side whose step leaves the longer common rest wins,
        // and a tie takes the expected line, so removals come before additions. In the example, x
        // is not y and common[1][0] = 1 is at least common[0][1] = 0, so x is removed and then y
        // is kept.
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            steps.push_back({' ', i++, j++});
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({'-', i++, j});
        } else {
            steps.push_back({'+', i, j++});
        }
    }
    // Every change is shown with up to two kept lines before and after it; changes whose
    // shown lines meet form one hunk.
    constexpr size_t CONTEXT = 2;
    std::vector<bool> shown(steps.size(), false);
    for (size_t s = 0; s < steps.size(); ++s) {
        if (steps[s].kind != ' ') {
            // Step s marks s-2 through s+2; from stops at 0, and the loop bound stops at the last
            // step.
            const size_t from = s >= CONTEXT ? s - CONTEXT : 0;
            for (size_t t = from; t < steps.size() && t <= s + CONTEXT; ++t) {
                shown[t] = true;
            }
        }
    }
    std::string out;
    // A hunk is a run of consecutive shown steps: two changes with up to four kept lines between
    // them have touching ranges and share one hunk, while five or more kept lines split them.
    for (size_t begin = 0; begin < steps.size();) {
        if (!shown[begin]) {
            ++begin;
            continue;
        }
        size_t end = begin;
        size_t a_count = 0, b_count = 0;
        for (; end < steps.size() && shown[end]; ++end) {
            // Kept and removed lines count for the expected side, kept and added lines for the
            // actual side, and the start lines are the first step's positions, 1-based; the
            // example gives "@@ -1,2 +1,1 @@", then "-x" and " y".
            a_count += steps[end].kind != '+';
            b_count += steps[end].kind != '-';
        }
        out += "@@ -" + std::to_string(steps[begin].a_line + 1) + "," + std::to_string(a_count) +
               " +" + std::to_string(steps[begin].b_line + 1) + "," + std::to_string(b_count) +
               " @@\n";
        for (size_t s = begin; s < end; ++s) {
            const Step& step = steps[s];
            // Kept lines are equal in both texts, so only removed lines need to be taken from the
            // expected text.
            out += step.kind + (step.kind == '-' ? a[step.a_line] : b[step.b_line]) + "\n";
        }
        begin = end;
    }
    return out;
}

void expect_tree_as_in_file(const std::string& name, GtkWidget* root, const WidgetNames& names) {
    const std::string path = std::string(SUITE_TREE_DIR) + "/" + name + ".tree";
    const std::string actual = describe_tree(root, names);
    const char* update = std::getenv("SUITE_UPDATE_TREES");
    // Only the exact value 1 writes the file; the test then compares nothing and passes, unless
    // the write fails.
    if (update != nullptr && std::string(update) == "1") {
        GError* error = nullptr;
        // A length of -1 takes the text up to its terminating zero.
        if (!g_file_set_contents(path.c_str(), actual.c_str(), -1, &error)) {
            ADD_FAILURE() << "Could not write " << path << ": " << error->message;
            g_error_free(error);
            return;
        }
        std::printf("Wrote the widget tree into %s\n", path.c_str());
        return;
    }
    bool found = false;
    const std::string expected = read_text_file(path, &found);
    // A missing file fails the test and prints the whole tree, so it can be checked before it is
    // written.
    if (!found) {
        ADD_FAILURE() << "There is no tree file " << path
                      << "; SUITE_UPDATE_TREES=1 writes it. The tree is:\n"
                      << actual;
        return;
    }
    // ADD_FAILURE does not stop the test, so later checks in it still run.
    if (expected != actual) {
        ADD_FAILURE() << "The widget tree differs from " << path
                      << " (-: the file, +: the window):\n"
                      << line_diff(expected, actual)
                      << "After an intended change, SUITE_UPDATE_TREES=1 writes the file anew.";
    }
}

} // namespace gui_test
