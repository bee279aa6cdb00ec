// The widget tree of a window as readable text, and its comparison with a file of the tests.
//
// One line per widget, children indented by two spaces below their parent: the widget's type,
// its name in parentheses when the test named it (the program's variable that holds it), then
// its properties as name=value. Where a widget sits in its parent comes first (box packing,
// table attachment), then what it is (border width, box and table layout, frame title, texts,
// tooltips, size requests, ...). Box children follow in packing order, table children in
// reading order of their cells (row, then column), so the text does not depend on the order
// in which the form attached them. A stock button shows its stock id and not its content,
// whose label GTK translates into the user's language. A few properties are shown only when
// they differ from GTK's default (size-request, visible=no, sensitive=no, a table child's
// padding, the tooltip of a widget that is not a button).
//
// The expected trees are the files tests/gui/forms/<name>.tree. After an intended change of a
// form, run its tree test with SUITE_UPDATE_TREES=1 in the environment: the test writes the
// tree it finds into the file instead of comparing (and passes); review the change with git
// diff before committing it. For example:
//   cd build && SUITE_UPDATE_TREES=1 ../scripts/with-xvfb.sh ctest -R TreeAsInItsFile
#pragma once

#include <gtk/gtk.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gui_test {

// Names for the widgets that a program keeps in variables, so that the tree also says which
// widget each variable holds. A null widget is left out.
class WidgetNames {
  public:
    WidgetNames& add(const std::string& name, GtkWidget* widget);
    // name[first], name[first + 1], ... for the widgets of an array.
    WidgetNames& add(const std::string& name, std::span<GtkWidget* const> widgets,
                     size_t first = 0);
    // The name of a widget, or empty.
    std::string of(GtkWidget* widget) const;

  private:
    std::vector<std::pair<GtkWidget*, std::string>> names_;
};

// Names for the shell's widgets: the main window and the buttons of the action rows.
WidgetNames shell_names();

// The tree below a widget (itself included), as described above.
std::string describe_tree(GtkWidget* root, const WidgetNames& names);

// The lines that differ between two texts, as a unified diff with two lines of context
// ("-" the expected line, "+" the actual one); empty when the texts are equal.
std::string line_diff(const std::string& expected, const std::string& actual);

// Compares the tree below root with tests/gui/forms/<name>.tree and fails the test with the
// difference; with SUITE_UPDATE_TREES=1 writes the file instead.
void expect_tree_as_in_file(const std::string& name, GtkWidget* root, const WidgetNames& names);

} // namespace gui_test
