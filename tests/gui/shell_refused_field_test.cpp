// After the number check refuses a field and its messages are answered, that field has the
// keyboard focus with its whole text selected, and it is in view, also in wolpex's scrolled
// form when it was scrolled out of view: the first, a middle and the last input field of each
// form, and the fields read by the drawing buttons.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "barvilo/barvilo.h"
#include "dialog_script.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "quendra/quendra.h"
#include "shell/gtk/calculator_shell.h"
#include "wolpex/wolpex.h"

namespace {

using gui_test::DialogScript;

struct RefusedField {
    const char* what;
    const shell::ProgramSettings* settings;
    GtkWidget** field;
    GtkWidget** button; // the button whose handler reads it
};

const RefusedField FIELDS[] = {
    {"wolpex J1", &wolpex::settings, &wolpex::inertia_entry[1], &shell::calculate_button},
    {"wolpex J16", &wolpex::settings, &wolpex::inertia_entry[16], &shell::calculate_button},
    {"wolpex Anzahl", &wolpex::settings, &wolpex::stiffness_entry[16], &shell::calculate_button},
    {"wolpex Eigenform", &wolpex::settings, &wolpex::mode_entry, &shell::draw_button},
    {"quendra De", &quendra::settings, &quendra::input_entry[0], &shell::calculate_button},
    {"quendra nue", &quendra::settings, &quendra::input_entry[3], &shell::calculate_button},
    {"quendra s", &quendra::settings, &quendra::input_entry[6], &shell::calculate_button},
    {"quendra s1", &quendra::settings, &quendra::range_entry[0], &shell::draw_button},
    {"quendra s2", &quendra::settings, &quendra::range_entry[1], &shell::draw_button},
    {"barvilo F", &barvilo::settings, &barvilo::input_entry[0], &shell::calculate_button},
    {"barvilo I", &barvilo::settings, &barvilo::input_entry[3], &shell::calculate_button},
    {"barvilo S", &barvilo::settings, &barvilo::input_entry[6], &shell::calculate_button},
};

void PrintTo(const RefusedField& field, std::ostream* out) { *out << field.what; }

const std::string NOT_A_NUMBER =
    "Fehler in einem Eingabefeld\nMindestens ein Feld enthaelt keine gueltige Zahl!";

// Whether all of a widget lies in the visible part of every viewport it is in, and in its
// window.
bool in_view(GtkWidget* widget) {
    const GtkAllocation size = widget->allocation;
    for (GtkWidget* up = gtk_widget_get_parent(widget); up != nullptr;
         up = gtk_widget_get_parent(up)) {
        if (!GTK_IS_VIEWPORT(up)) {
            continue;
        }
        gint x = 0, y = 0;
        gtk_widget_translate_coordinates(widget, gtk_bin_get_child(GTK_BIN(up)), 0, 0, &x, &y);
        GtkAdjustment* across = gtk_viewport_get_hadjustment(GTK_VIEWPORT(up));
        GtkAdjustment* down = gtk_viewport_get_vadjustment(GTK_VIEWPORT(up));
        if (x < across->value || x + size.width > across->value + across->page_size ||
            y < down->value || y + size.height > down->value + down->page_size) {
            return false;
        }
    }
    GtkWidget* window = gtk_widget_get_toplevel(widget);
    gint x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, window, 0, 0, &x, &y);
    return x >= 0 && y >= 0 && x + size.width <= window->allocation.width &&
           y + size.height <= window->allocation.height;
}

// Scrolls every scrolled window of the form to its end (right and down), or back to its start.
void scroll_form(GtkWidget* widget, bool to_end) {
    if (GTK_IS_SCROLLED_WINDOW(widget)) {
        for (GtkAdjustment* adjustment :
             {gtk_scrolled_window_get_hadjustment(GTK_SCROLLED_WINDOW(widget)),
              gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(widget))}) {
            gtk_adjustment_set_value(adjustment, to_end ? adjustment->upper - adjustment->page_size
                                                        : adjustment->lower);
        }
    }
    if (GTK_IS_CONTAINER(widget)) {
        for (GtkWidget* child : gui_test::children(widget)) {
            scroll_form(child, to_end);
        }
    }
}

class RefusedFieldTest : public testing::TestWithParam<RefusedField> {
  protected:
    void SetUp() override {
        gui_test::open_program_window(*GetParam().settings);
        gui_test::settle();
    }
    void TearDown() override { gui_test::close_program_window(); }

    static GtkWidget* field() { return *GetParam().field; }

    // A refusal of the field by its button (a drawing button after a calculation) with its two
    // messages answered; the messages seen.
    static std::vector<std::string> refuse(const std::string& text, bool by_key) {
        if (*GetParam().button == shell::draw_button) {
            if (shell::calculation_done == 0) {
                gui_test::click_quietly(shell::calculate_button);
            }
        } else {
            shell::calculation_done = 0; // no question before the calculation
        }
        gui_test::set_text(field(), text);
        DialogScript script;
        script.answer(GTK_RESPONSE_OK).answer(GTK_RESPONSE_OK);
        if (by_key) {
            gui_test::press_key(
                field(), *GetParam().button == shell::draw_button ? GDK_KEY_d : GDK_KEY_Return,
                GDK_CONTROL_MASK);
        } else {
            gtk_button_clicked(GTK_BUTTON(*GetParam().button));
        }
        gui_test::settle();
        return script.texts();
    }

    static void expect_focused_and_selected(const std::string& text) {
        EXPECT_TRUE(gtk_widget_is_focus(field()));
        gint start = -1, end = -1;
        EXPECT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(field()), &start, &end));
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, static_cast<gint>(text.size()));
        EXPECT_TRUE(in_view(field()));
    }
};

INSTANTIATE_TEST_SUITE_P(Fields, RefusedFieldTest, testing::ValuesIn(FIELDS),
                         [](const testing::TestParamInfo<RefusedField>& field) {
                             std::string name = field.param.what;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// The button clicked while another widget has the focus; the messages are as they were.
TEST_P(RefusedFieldTest, TheRefusedFieldHasTheFocusWithItsTextSelected) {
    gtk_widget_grab_focus(shell::info_button);
    EXPECT_EQ(refuse("1x5", false),
              (std::vector<std::string>{"Stelle 2: keine Zahl\n", NOT_A_NUMBER}));
    expect_focused_and_selected("1x5");
}

// The form scrolled to its far end (in wolpex the field is out of view then), the key pressed
// in the field itself, which keeps the focus: the field is brought into view.
TEST_P(RefusedFieldTest, TheRefusedFieldIsScrolledIntoView) {
    scroll_form(shell::main_window, true);
    gui_test::settle();
    if (GetParam().settings == &wolpex::settings && field() == wolpex::inertia_entry[1]) {
        ASSERT_FALSE(in_view(field())) << "the test did not scroll the field out of view";
    }
    // Focused before the scrolling moves it out of view, as after typing and scrolling.
    gtk_widget_grab_focus(field());
    scroll_form(shell::main_window, true);
    gui_test::settle();
    EXPECT_EQ(refuse("12.a", true).size(), 2u);
    expect_focused_and_selected("12.a");
    // From the start of the form as well.
    scroll_form(shell::main_window, false);
    gui_test::settle();
    gtk_widget_grab_focus(shell::info_button);
    EXPECT_EQ(refuse("-1", false).size(), 2u);
    expect_focused_and_selected("-1");
}

} // namespace
