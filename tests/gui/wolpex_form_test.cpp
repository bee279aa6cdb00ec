// The form of wolpex as built: its widget tree, the window's size and scroll bars, and the
// about box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "widget_tree.h"
#include "wolpex/wolpex.h"

namespace {

using namespace wolpex;
using namespace wolpex::core;

using WolpexForm = gui_test::ProgramWindow<wolpex::settings>;

// The program's widgets by the names of its variables, for the widget trees.
gui_test::WidgetNames form_names() {
    gui_test::WidgetNames names = gui_test::shell_names();
    names.add("outer_box", outer_box)
        .add("scroller", scroller)
        .add("content_box", content_box)
        .add("input_box", input_box)
        .add("masses_box", masses_box)
        .add("stiffness_box", stiffness_box)
        .add("action_box", action_box)
        .add("result_box", result_box)
        .add("plot_box", plot_box)
        .add("inertia_entry", inertia_entry, 1)
        .add("stiffness_entry", stiffness_entry, 1)
        .add("frequency_entry", frequency_entry)
        .add("mode_entry", mode_entry)
        .add("plot_area", plot_area);
    return names;
}

// The whole form as built, widget by widget: boxes, frames, the field tables with their
// labels and example texts, the action bar and the plot area (tests/gui/forms/wolpex.tree).
TEST_F(WolpexForm, WidgetTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("wolpex", shell::main_window, form_names());
}

class WolpexInEnglish : public gui_test::EnglishProgramWindow<wolpex::settings> {};

// The same form in an English locale (tests/gui/forms/wolpex.en.tree): the same tree with every
// text of the window, the frames, labels, buttons and tooltips, in English.
TEST_F(WolpexInEnglish, WidgetTreeAsInItsFile) {
    gui_test::expect_tree_as_in_file("wolpex.en", shell::main_window, form_names());
}

// The form asks for 800 x 600 pixels, and the window takes exactly that.
TEST_F(WolpexForm, WindowTakesTheSizeTheFormAsksFor) {
    gui_test::settle();
    GtkAllocation window{};
    gtk_widget_get_allocation(shell::main_window, &window);
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.height, 600);
}

// The plot is wider than the window: only the horizontal bar is needed at first... and the
// form is taller than 600 pixels, so the vertical one too. Each bar shows exactly when its
// direction does not fit.
TEST_F(WolpexForm, ScrollBarsOnlyWhereTheFormDoesNotFit) {
    gui_test::settle();
    GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(scroller));
    const bool too_wide = content_box->requisition.width > viewport->allocation.width;
    const bool too_high = content_box->requisition.height > viewport->allocation.height;
    EXPECT_TRUE(too_wide);
    EXPECT_EQ(gtk_widget_get_visible(GTK_SCROLLED_WINDOW(scroller)->hscrollbar), too_wide);
    EXPECT_EQ(gtk_widget_get_visible(GTK_SCROLLED_WINDOW(scroller)->vscrollbar), too_high);
}

TEST_F(WolpexForm, AboutBox) {
    gui_test::DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    gui_test::click(shell::info_button);
    ASSERT_EQ(script.seen().size(), 1u);
    const gui_test::DialogSeen& about = script.seen()[0];
    EXPECT_EQ(about.type, GTK_MESSAGE_INFO);
    EXPECT_EQ(about.parent, GTK_WINDOW(shell::main_window));
    std::vector<std::string> lines;
    std::string rest = about.text;
    for (size_t at; (at = rest.find('\n')) != std::string::npos; rest.erase(0, at + 1)) {
        lines.push_back(rest.substr(0, at));
    }
    lines.push_back(rest);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Ein Mehrmassen-Torsionsschwinger-Rechenprogramm von");
    EXPECT_NE(lines[1].find(" und "), std::string::npos);
    EXPECT_EQ(lines[2].back(), ',');
    EXPECT_NE(lines[2].find(", "), std::string::npos);
    EXPECT_EQ(lines[3], "18.8.2010");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5].rfind("http://", 0), 0u);
    EXPECT_EQ(lines[6].rfind("http://", 0), 0u);
}

} // namespace
