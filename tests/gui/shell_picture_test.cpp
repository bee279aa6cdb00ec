// The picture menu of a plot with a small program of its own: the menu from a right click or
// the menu key, usable only while the area shows a plot; "Bild speichern..." through the real
// file chooser (format from the extension or the filter, the overwrite question, the refusal
// of names that are no regular file, a failed write); "Bild kopieren" to the clipboard; the
// picture pixel for pixel what the screen shows, at the plot's own size.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "failing_calls.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "shell/gtk/calculator_shell.h"
#include "svg_reading.h"
#include "test_files.h"

namespace plot = shell::pure::plot;

namespace {

using gui_test::DialogButton;
using gui_test::DialogScript;
using gui_test::DialogSeen;
using gui_test::MenuItemSeen;

constexpr int PLOT_WIDTH = 160;
constexpr int PLOT_HEIGHT = 60;

GtkWidget* plot_area;
GtkWidget* other_entry;
// Whether the area draws its plot again on every expose, as wolpex does; quendra does not.
bool redraw_on_expose = true;

plot::Drawing test_plot();

gboolean on_expose(GtkWidget*, GdkEventExpose*, gpointer) {
    if (redraw_on_expose && shell::shown_plot(plot_area) != nullptr) {
        shell::draw_plot(plot_area, test_plot(), "Arial 12");
    }
    return FALSE;
}

// The area asks for the plot's size and is given more: the window is larger.
int build_layout() {
    GtkWidget* box = gtk_vbox_new(FALSE, 0);
    other_entry = gtk_entry_new();
    plot_area = gtk_drawing_area_new();
    gtk_widget_set_size_request(plot_area, PLOT_WIDTH, PLOT_HEIGHT);
    gtk_box_pack_start(GTK_BOX(box), other_entry, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), plot_area, TRUE, TRUE, 0);
    g_signal_connect(plot_area, "expose-event", G_CALLBACK(on_expose), nullptr);
    gtk_window_set_default_size(GTK_WINDOW(shell::main_window), 300, 200);
    shell::show_form(box);
    return 0;
}

const shell::ProgramSettings PICTURE_PROGRAM = {
    .window_title = "Bildtest",
    .chooser_icon_file = "wolpex_speichern.png",
    .build_layout = build_layout,
    .picture_area = &plot_area,
};

// Lines of every slope the programs draw, a line of one pixel, and a text.
plot::Drawing test_plot() {
    plot::Drawing drawing;
    drawing.line(0, 0, 159, 0);
    drawing.line(0, 59, 159, 59);
    drawing.line(0, 0, 0, 59);
    drawing.line(159, 0, 159, 59);
    drawing.line(2, 30, 157, 30);
    drawing.line(5, 55, 150, 3);   // shallow, rising
    drawing.line(10, 5, 40, 57);   // steep, falling
    drawing.line(60, 50, 61, 10);  // almost upright
    drawing.line(80, 12, 155, 20); // almost flat
    drawing.line(120, 45, 120, 45);
    drawing.text(70, 33, "f3: 5.81 Hz");
    return drawing;
}

const std::vector<MenuItemSeen> USABLE = gui_test::picture_menu_usable(true);
const std::vector<MenuItemSeen> UNUSABLE = gui_test::picture_menu_usable(false);

const std::string OVERWRITE_TEXT =
    "Es ist schon eine Bilddatei vorhanden!\nSoll diese ueberschrieben werden?";

std::string refusal_text(const std::string& path) {
    return "Die Bilddatei\n" + path + "\nist keine gewoehnliche Datei!";
}

class ShellPicture : public gui_test::ProgramWindow<PICTURE_PROGRAM> {
  protected:
    void SetUp() override {
        redraw_on_expose = true;
        ProgramWindow::SetUp();
        gui_test::settle(); // the first exposes pass before anything is drawn
    }
    void TearDown() override {
        shell::results_file_calls = {};
        ProgramWindow::TearDown();
    }

    static GtkWidget* menu() { return shell::picture_menu(plot_area); }

    static void draw() { shell::draw_plot(plot_area, test_plot(), "Arial 12"); }

    static int black_on_screen() {
        GdkPixbuf* shot = gui_test::grab_pixels(plot_area);
        const int black = gui_test::black_pixels(shot);
        g_object_unref(shot);
        return black;
    }

    static std::vector<MenuItemSeen> items_on_right_click() {
        return gui_test::picture_menu_items(plot_area);
    }

    // Saves through the menu, with the script's answers.
    static void save_through_the_menu() {
        ASSERT_TRUE(gui_test::use_picture_menu(plot_area, "Bild speichern..."));
    }

    static std::string fresh_folder(const std::string& name) {
        const std::string folder = test_files::scratch_path(name);
        std::filesystem::create_directories(folder);
        return folder;
    }

    static std::string png_of_the_plot() {
        return shell::plot_picture(plot_area, *shell::shown_plot(plot_area),
                                   shell::pure::PictureFormat::png);
    }

    static void expect_error(const DialogSeen& seen, const std::string& text) {
        EXPECT_FALSE(seen.is_chooser);
        EXPECT_EQ(seen.type, GTK_MESSAGE_ERROR);
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.buttons, (std::vector<DialogButton>{{"gtk-ok", GTK_RESPONSE_OK}}));
        EXPECT_EQ(seen.parent, GTK_WINDOW(shell::main_window));
        EXPECT_TRUE(seen.destroy_with_parent);
    }
};

// ---- The menu ----------------------------------------------------------------------------

TEST_F(ShellPicture, ItemsCanBeUsedOnlyWhileThePlotIsShown) {
    EXPECT_EQ(items_on_right_click(), UNUSABLE);
    draw();
    EXPECT_EQ(items_on_right_click(), USABLE);
    shell::clear_area(plot_area);
    EXPECT_EQ(items_on_right_click(), UNUSABLE);
    EXPECT_EQ(shell::shown_plot(plot_area), nullptr);
    draw();
    EXPECT_EQ(items_on_right_click(), USABLE);
    // An unusable item does nothing, even when it is reached: no chooser, no clipboard.
    shell::clear_area(plot_area);
    DialogScript none;
    EXPECT_EQ(shell::save_picture(plot_area), -1);
    EXPECT_EQ(shell::copy_picture(plot_area), -1);
    EXPECT_TRUE(none.seen().empty());
}

// Other buttons open nothing; the left one gives the area the focus, for the menu key.
TEST_F(ShellPicture, OnlyTheRightButtonOpensTheMenu) {
    draw();
    gtk_widget_grab_focus(other_entry);
    GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
    event->button.window = GDK_WINDOW(g_object_ref(plot_area->window));
    event->button.button = 1;
    event->button.device = gdk_device_get_core_pointer();
    gtk_main_do_event(event);
    gdk_event_free(event);
    gui_test::settle();
    EXPECT_FALSE(gui_test::menu_open(menu()));
    EXPECT_TRUE(gtk_widget_is_focus(plot_area));
    EXPECT_NE(shell::shown_plot(plot_area), nullptr);
}

// The toolkit paints the background over what it exposes. An area that nothing redraws
// keeps its plot through every repaint, in part or whole: the menu can be used, and the
// picture is the whole plot as drawn, until the program clears the area.
TEST_F(ShellPicture, PlotStaysTheAreasPlotThroughRepaints) {
    redraw_on_expose = false;
    draw();
    const std::string drawn = png_of_the_plot();
    const GdkRectangle left = {0, 0, PLOT_WIDTH / 2, PLOT_HEIGHT};
    for (const GdkRectangle* exposed : {&left, static_cast<const GdkRectangle*>(nullptr)}) {
        gdk_window_invalidate_rect(plot_area->window, exposed, FALSE);
        gui_test::settle();
        ASSERT_NE(shell::shown_plot(plot_area), nullptr);
        EXPECT_EQ(items_on_right_click(), USABLE);
        EXPECT_TRUE(png_of_the_plot() == drawn);
    }
    EXPECT_EQ(black_on_screen(), 0); // the whole area was repainted
    shell::clear_area(plot_area);
    EXPECT_EQ(items_on_right_click(), UNUSABLE);
}

// The key that opens context menus (Shift+F10, Menu) opens it while the area has the focus,
// which the area can take; elsewhere the keys do not open it.
TEST_F(ShellPicture, MenuKeyOpensTheMenuWhenTheAreaHasTheFocus) {
    draw();
    EXPECT_TRUE(gtk_widget_get_can_focus(plot_area));
    struct Key {
        guint keyval;
        GdkModifierType modifiers;
    };
    for (const Key key :
         {Key{GDK_KEY_F10, GDK_SHIFT_MASK}, Key{GDK_KEY_Menu, GdkModifierType(0)}}) {
        // In the entry the key opens the entry's own menu.
        gui_test::press_key(other_entry, key.keyval, key.modifiers);
        EXPECT_FALSE(gui_test::menu_open(menu())) << key.keyval;
        GtkWidget* entry_menu = gtk_grab_get_current();
        ASSERT_TRUE(GTK_IS_MENU(entry_menu));
        gui_test::close_menu(entry_menu);
        gui_test::press_key(plot_area, key.keyval, key.modifiers);
        EXPECT_TRUE(gtk_widget_is_focus(plot_area));
        EXPECT_TRUE(gui_test::menu_open(menu())) << key.keyval;
        EXPECT_EQ(gui_test::menu_items(menu()), USABLE);
        // Opened from the keyboard, the first item is selected for the arrow keys.
        EXPECT_EQ(GTK_MENU_SHELL(menu())->active_menu_item, gui_test::children(menu())[0]);
        gui_test::close_menu(menu());
    }
}

// Taking the focus and giving it up draws nothing over the plot: an area that nothing redraws
// keeps every pixel.
TEST_F(ShellPicture, FocusLeavesThePlotAsItIs) {
    redraw_on_expose = false;
    draw();
    GdkPixbuf* before = gui_test::grab_pixels(plot_area);
    gtk_widget_grab_focus(plot_area);
    gui_test::settle();
    gtk_widget_grab_focus(other_entry);
    gui_test::settle();
    GdkPixbuf* after = gui_test::grab_pixels(plot_area);
    EXPECT_EQ(gui_test::black_pixels(after), gui_test::black_pixels(before));
    EXPECT_GT(gui_test::black_pixels(after), 500);
    g_object_unref(before);
    g_object_unref(after);
}

// ---- The picture -------------------------------------------------------------------------

// The PNG has the screen's pixels at the plot's own size, white where the screen shows the
// background, though the window gives the area more room.
TEST_F(ShellPicture, PictureIsWhatTheScreenShowsAtThePlotsSize) {
    ASSERT_GT(plot_area->allocation.width, PLOT_WIDTH);
    ASSERT_GT(plot_area->allocation.height, PLOT_HEIGHT);
    draw();
    GdkPixbuf* screen = gui_test::grab_pixels(plot_area);
    GdkPixbuf* picture = gui_test::pixbuf_from_png(png_of_the_plot());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(picture), PLOT_WIDTH);
    EXPECT_EQ(gdk_pixbuf_get_height(picture), PLOT_HEIGHT);
    EXPECT_EQ(
        gui_test::picture_differences(screen, picture, plot_area->style->bg[GTK_STATE_NORMAL]),
        std::vector<std::string>{});
    EXPECT_GT(gui_test::black_pixels(picture), 500);
    g_object_unref(screen);
    g_object_unref(picture);
}

TEST_F(ShellPicture, SvgHasThePlotsSizeAndOneLinePerLine) {
    draw();
    const test_svg::SvgDocument svg = test_svg::read_svg(shell::plot_picture(
        plot_area, *shell::shown_plot(plot_area), shell::pure::PictureFormat::svg));
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.root.at("width"), "160px");
    EXPECT_EQ(svg.root.at("height"), "60px");
    EXPECT_EQ(svg.root.at("viewBox"), "0 0 160 60");
    EXPECT_EQ(svg.lines.size(), test_plot().lines().size());
    EXPECT_EQ(svg.glyphs_used, 11);
}

// ---- "Bild speichern..." -------------------------------------------------------------------

TEST_F(ShellPicture, ChooserAsShownToTheUser) {
    draw();
    const std::string path = fresh_folder("aussehen") + "/bild.png";
    DialogScript script;
    script.choose_file(path);
    save_through_the_menu();
    ASSERT_EQ(script.seen().size(), 1u);
    const DialogSeen& chooser = script.seen()[0];
    EXPECT_TRUE(chooser.is_chooser);
    EXPECT_EQ(chooser.title, "Bild speichern");
    EXPECT_EQ(chooser.action, GTK_FILE_CHOOSER_ACTION_SAVE);
    EXPECT_EQ(chooser.buttons, (std::vector<DialogButton>{{"gtk-ok", GTK_RESPONSE_OK},
                                                          {"gtk-cancel", GTK_RESPONSE_CANCEL}}));
    EXPECT_EQ(chooser.parent, nullptr);
    EXPECT_EQ(chooser.position, GTK_WIN_POS_CENTER);
    EXPECT_TRUE(chooser.has_icon);
    EXPECT_EQ(chooser.filter_names,
              (std::vector<std::string>{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)"}));
    EXPECT_EQ(chooser.active_filter, "PNG-Bild (*.png)");
    EXPECT_FALSE(chooser.overwrite_confirmation);
    EXPECT_EQ(chooser.current_folder, shell::start_folder);
    EXPECT_TRUE(test_files::read_file(path) == png_of_the_plot());
}

// The name's extension picks the format in any case; a name with neither gets the extension
// of the filter chosen.
TEST_F(ShellPicture, FormatFromTheExtensionOrTheFilter) {
    draw();
    struct Case {
        const char* typed;
        const char* filter; // "": the chooser's first, PNG
        const char* written;
        bool svg;
    };
    const Case cases[] = {
        {"bild.png", "", "bild.png", false},
        {"bild.svg", "", "bild.svg", true},
        {"BILD.SVG", "", "BILD.SVG", true},
        {"bild.PNG", "SVG-Grafik (*.svg)", "bild.PNG", false},
        {"bild", "", "bild.png", false},
        {"bild", "SVG-Grafik (*.svg)", "bild.svg", true},
        {"bild", "PNG-Bild (*.png)", "bild.png", false},
        {"bild.txt", "SVG-Grafik (*.svg)", "bild.txt.svg", true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with " + c.filter);
        const std::string folder = fresh_folder("format" + std::to_string(++number));
        DialogScript script;
        if (*c.filter != '\0') {
            script.choose_file(folder + "/" + c.typed, c.filter);
        } else {
            script.choose_file(folder + "/" + c.typed);
        }
        save_through_the_menu();
        EXPECT_TRUE(script.all_answered());
        EXPECT_EQ(script.seen().size(), 1u);
        ASSERT_EQ(test_files::folder_entries(folder), std::vector<std::string>{c.written});
        const std::string bytes = test_files::read_file(folder + "/" + c.written);
        if (c.svg) {
            const test_svg::SvgDocument svg = test_svg::read_svg(bytes);
            EXPECT_EQ(svg.error, "");
            EXPECT_EQ(svg.lines.size(), test_plot().lines().size());
        } else {
            EXPECT_TRUE(bytes == png_of_the_plot());
        }
    }
}

// An existing name brings the question; only Yes replaces the file. (A name that exists only
// with the extension appended cannot be typed here: the chooser completes "alt" to "alt.png"
// itself, as it does for a person.)
TEST_F(ShellPicture, ExistingPictureIsReplacedOnlyOnYes) {
    draw();
    const std::string folder = fresh_folder("vorhanden");
    for (const char* typed : {"alt.png"}) {
        for (int answer : {GTK_RESPONSE_NO, GTK_RESPONSE_DELETE_EVENT, GTK_RESPONSE_YES}) {
            SCOPED_TRACE(std::string(typed) + " " + std::to_string(answer));
            test_files::write_file(folder + "/alt.png", "altes Bild");
            DialogScript script;
            script.choose_file(folder + "/" + typed).answer(answer);
            save_through_the_menu();
            EXPECT_TRUE(script.all_answered());
            ASSERT_EQ(script.seen().size(), 2u);
            const DialogSeen& question = script.seen()[1];
            EXPECT_EQ(question.type, GTK_MESSAGE_INFO);
            EXPECT_EQ(question.text, OVERWRITE_TEXT);
            EXPECT_EQ(question.buttons, (std::vector<DialogButton>{{"gtk-no", GTK_RESPONSE_NO},
                                                                   {"gtk-yes", GTK_RESPONSE_YES}}));
            EXPECT_EQ(question.parent, GTK_WINDOW(shell::main_window));
            EXPECT_TRUE(test_files::read_file(folder + "/alt.png") ==
                        (answer == GTK_RESPONSE_YES ? png_of_the_plot() : "altes Bild"));
            EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"alt.png"});
        }
    }
}

// A named pipe and a link to a device are refused at once, without the question.
TEST_F(ShellPicture, WhatIsNoRegularFileIsRefused) {
    draw();
    const std::string folder = fresh_folder("keine_dateien");
    const std::string pipe = folder + "/rohr.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string device_link = folder + "/geraet.svg";
    ASSERT_EQ(symlink("/dev/full", device_link.c_str()), 0);
    test_files::PipeGuard guard(pipe, 10000);
    for (const std::string& name : {pipe, device_link}) {
        DialogScript script;
        script.choose_file(name).answer(GTK_RESPONSE_OK);
        save_through_the_menu();
        EXPECT_TRUE(script.all_answered()) << name;
        ASSERT_EQ(script.seen().size(), 2u) << name;
        expect_error(script.seen()[1], refusal_text(name));
    }
    EXPECT_FALSE(guard.released()) << "the save blocked on the pipe";
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"geraet.svg", "rohr.png"}));
}

namespace fail = failing_calls;

// A failed write keeps the old picture whole, leaves nothing behind and says so.
TEST_F(ShellPicture, FailedWriteKeepsTheOldPictureAndSaysSo) {
    draw();
    const std::string folder = fresh_folder("fehler");
    for (const char* name : {"bild.png", "bild.svg"}) {
        const std::string path = folder + "/" + name;
        test_files::write_file(path, "altes Bild");
        fail::bytes_until_failure = 0;
        shell::results_file_calls = {.write = fail::write_part_way};
        DialogScript script;
        script.choose_file(path).answer(GTK_RESPONSE_YES).answer(GTK_RESPONSE_OK);
        save_through_the_menu();
        EXPECT_TRUE(script.all_answered()) << name;
        ASSERT_EQ(script.seen().size(), 3u) << name;
        expect_error(script.seen()[2],
                     "Die Bilddatei\n" + path + "\nkonnte nicht vollstaendig geschrieben werden!");
        EXPECT_EQ(test_files::read_file(path), "altes Bild") << name;
    }
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"bild.png", "bild.svg"}));
}

TEST_F(ShellPicture, CancelWritesNothing) {
    draw();
    const std::string folder = fresh_folder("abbruch");
    shell::start_folder = folder;
    for (int answer : {GTK_RESPONSE_CANCEL, GTK_RESPONSE_DELETE_EVENT}) {
        DialogScript script;
        script.answer(answer);
        save_through_the_menu();
        EXPECT_TRUE(script.all_answered());
    }
    shell::start_folder = g_get_home_dir();
    EXPECT_TRUE(test_files::folder_entries(folder).empty());
}

// ---- "Bild kopieren" -----------------------------------------------------------------------

// The clipboard holds the picture: the plot's size and pixels, offered as PNG.
TEST_F(ShellPicture, CopyPutsThePictureOnTheClipboard) {
    draw();
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_clear(clipboard);
    ASSERT_TRUE(gui_test::use_picture_menu(plot_area, "Bild kopieren"));
    EXPECT_FALSE(gui_test::menu_open(menu()));
    GdkAtom* targets = nullptr;
    gint count = 0;
    ASSERT_TRUE(gtk_clipboard_wait_for_targets(clipboard, &targets, &count));
    bool png = false;
    for (gint i = 0; i < count; ++i) {
        gchar* name = gdk_atom_name(targets[i]);
        png = png || std::string(name) == "image/png";
        g_free(name);
    }
    g_free(targets);
    EXPECT_TRUE(png);
    GdkPixbuf* copied = gtk_clipboard_wait_for_image(clipboard);
    ASSERT_NE(copied, nullptr);
    GdkPixbuf* picture = gui_test::pixbuf_from_png(png_of_the_plot());
    EXPECT_EQ(gdk_pixbuf_get_width(copied), PLOT_WIDTH);
    EXPECT_EQ(gdk_pixbuf_get_height(copied), PLOT_HEIGHT);
    const GdkColor white = {0, 0xffff, 0xffff, 0xffff};
    EXPECT_EQ(gui_test::picture_differences(picture, copied, white), std::vector<std::string>{});
    g_object_unref(copied);
    g_object_unref(picture);
}

} // namespace
