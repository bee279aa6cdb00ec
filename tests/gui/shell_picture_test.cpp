// The picture menu of the plots, on wolpex's mode shape and quendra's characteristic alike:
// each test builds the program's window, computes and draws, then makes the same checks. The
// menu from a right click or the menu key, usable only while the area has a plot; the PNG
// pixel for pixel what the screen shows, at the plot's own size, and the SVG with the plot's
// lines; "Bild speichern..." through the real file chooser (format from the extension or the
// filter, the overwrite question, the refusal of names that are no regular file, a failed
// write, cancel); "Bild kopieren" to the clipboard. What clears a program's plot is tested
// with the program (wolpex_handlers_test, quendra_handlers_test).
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
#include "quendra/quendra.h"
#include "shell/gtk/calculator_shell.h"
#include "svg_reading.h"
#include "test_files.h"
#include "wolpex/wolpex.h"

namespace plot = shell::pure::plot;

namespace {

using gui_test::DialogButton;
using gui_test::DialogScript;
using gui_test::DialogSeen;
using gui_test::MenuItemSeen;
using shell::pure::PictureFormat;

// A plot of a program, and how the tests bring it onto the screen.
struct PlotProgram {
    const char* name;
    const shell::ProgramSettings* settings;
    GtkWidget** area;
    GtkWidget** entry; // an entry of the form, which can take the focus from the area
    int width, height; // the plot's own size
    void (*prepare)(); // after the window is built, so that the whole plot shows on the screen
    void (*draw)(int which); // one of the program's drawings, after a calculation
    int drawings;            // how many of them the tests look at
    size_t first_lines;      // the lines of the first drawing
};

// Clicks a button that must bring up no dialog.
void click_quietly(GtkWidget* button) {
    DialogScript none;
    gui_test::click(button);
    gui_test::settle();
    EXPECT_TRUE(none.seen().empty());
}

// The window at the screen's corner and large enough for the whole plot of 1200 pixels: the
// X server keeps no pixels of a window's parts outside the screen.
void show_wolpex_plot() {
    gtk_window_move(GTK_WINDOW(shell::main_window), 0, 0);
    gtk_window_resize(GTK_WINDOW(shell::main_window), 1270, 1000);
}

// The mode shapes of the example chain: 3 to 15, then 1 and 2.
void draw_wolpex_mode(int which) {
    gui_test::set_text(wolpex::mode_entry, std::to_string((which + 2) % 15 + 1));
    click_quietly(shell::draw_button);
}

void show_quendra_plot() {}

// The example spring's characteristic over three ranges: the whole one, a narrow one, one
// past the cone height.
void draw_quendra_range(int which) {
    const char* const ranges[][2] = {{"0", "1"}, {"0.5", "0.6"}, {"0", "1.5"}};
    // A new text may resize the form and repaint the area: done before the drawing.
    gui_test::set_text(quendra::range_entry[0], ranges[which][0]);
    gui_test::set_text(quendra::range_entry[1], ranges[which][1]);
    gui_test::settle();
    click_quietly(shell::draw_button);
}

void PrintTo(const PlotProgram& program, std::ostream* out) { *out << program.name; }

const PlotProgram WOLPEX = {
    .name = "wolpex",
    .settings = &wolpex::settings,
    .area = &wolpex::plot_area,
    .entry = &wolpex::mode_entry,
    .width = 1200,
    .height = 300,
    .prepare = show_wolpex_plot,
    .draw = draw_wolpex_mode,
    .drawings = 15,
    .first_lines = 30, // the zero line, a line per mass, 14 segments of the mode shape
};

const PlotProgram QUENDRA = {
    .name = "quendra",
    .settings = &quendra::settings,
    .area = &quendra::curve_area,
    .entry = &quendra::range_entry[0],
    .width = 800,
    .height = 300,
    .prepare = show_quendra_plot,
    .draw = draw_quendra_range,
    .drawings = 3,
    .first_lines = 52, // the 10 x 10 grid (22 lines) and the 30 segments of the curve
};

const std::vector<MenuItemSeen> USABLE = gui_test::picture_menu_usable(true);
const std::vector<MenuItemSeen> UNUSABLE = gui_test::picture_menu_usable(false);

const std::string OVERWRITE_TEXT =
    "Es ist schon eine Bilddatei vorhanden!\nSoll diese ueberschrieben werden?";

std::string refusal_text(const std::string& path) {
    return "Die Bilddatei\n" + path + "\nist keine gewoehnliche Datei!";
}

class PlotPicture : public testing::TestWithParam<PlotProgram> {
  protected:
    void SetUp() override {
        gui_test::open_program_window(*GetParam().settings);
        GetParam().prepare();
        gui_test::settle(); // the first exposes pass before anything is drawn
    }
    void TearDown() override {
        shell::results_file_calls = {};
        gui_test::close_program_window();
    }

    static GtkWidget* area() { return *GetParam().area; }
    static GtkWidget* menu() { return shell::picture_menu(area()); }

    static void compute() { click_quietly(shell::calculate_button); }

    // A drawing of the program, computed first if need be.
    static void draw(int which = 0) {
        if (shell::calculation_done == 0) {
            compute();
        }
        GetParam().draw(which);
    }

    static std::string picture(PictureFormat format) {
        const shell::ShownPlot* shown = shell::shown_plot(area());
        return shown != nullptr ? shell::plot_picture(area(), *shown, format) : "";
    }

    // The screen's pixels of the plot, at its own size. (The area may be wider than the
    // screen shows: the X server has no pixels for the part beyond its right edge.)
    static GdkPixbuf* screen() {
        GdkPixbuf* shot = gui_test::grab_pixels(area());
        GdkPixbuf* plot = gdk_pixbuf_new_subpixbuf(shot, 0, 0, GetParam().width, GetParam().height);
        g_object_unref(shot);
        return plot;
    }

    static std::vector<std::string> differences_from_the_screen(GdkPixbuf* png) {
        GdkPixbuf* shot = screen();
        std::vector<std::string> found =
            gui_test::picture_differences(shot, png, area()->style->bg[GTK_STATE_NORMAL]);
        g_object_unref(shot);
        return found;
    }

    // Saves through the menu, with the script's answers.
    static void save_through_the_menu() {
        ASSERT_TRUE(gui_test::use_picture_menu(area(), "Bild speichern..."));
    }

    // A new folder of the program's own (the two programs' tests run in one scratch folder).
    static std::string fresh_folder(const std::string& name) {
        const std::string folder =
            test_files::scratch_path(std::string(GetParam().name) + "_" + name);
        std::filesystem::create_directories(folder);
        return folder;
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

INSTANTIATE_TEST_SUITE_P(Plots, PlotPicture, testing::Values(WOLPEX, QUENDRA),
                         [](const testing::TestParamInfo<PlotProgram>& plot_program) {
                             return std::string(plot_program.param.name);
                         });

// ---- The menu ----------------------------------------------------------------------------

// Not before a calculation, nor after one; from the drawing on. Once the area is cleared, an
// item does nothing, even when it is reached: no chooser, no clipboard.
TEST_P(PlotPicture, ItemsCanBeUsedOnlyWhileThePlotIsShown) {
    EXPECT_EQ(gui_test::picture_menu_items(area()), UNUSABLE);
    compute();
    EXPECT_EQ(gui_test::picture_menu_items(area()), UNUSABLE);
    draw();
    EXPECT_EQ(gui_test::picture_menu_items(area()), USABLE);
    shell::clear_area(area());
    EXPECT_EQ(shell::shown_plot(area()), nullptr);
    DialogScript none;
    EXPECT_EQ(shell::save_picture(area()), -1);
    EXPECT_EQ(shell::copy_picture(area()), -1);
    EXPECT_TRUE(none.seen().empty());
    EXPECT_EQ(gui_test::picture_menu_items(area()), UNUSABLE);
    draw();
    EXPECT_EQ(gui_test::picture_menu_items(area()), USABLE);
}

// Other buttons open nothing; the left one gives the area the focus, for the menu key.
TEST_P(PlotPicture, OnlyTheRightButtonOpensTheMenu) {
    draw();
    gtk_widget_grab_focus(*GetParam().entry);
    GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
    event->button.window = GDK_WINDOW(g_object_ref(area()->window));
    event->button.button = 1;
    event->button.device = gdk_device_get_core_pointer();
    gtk_main_do_event(event);
    gdk_event_free(event);
    gui_test::settle();
    EXPECT_FALSE(gui_test::menu_open(menu()));
    EXPECT_TRUE(gtk_widget_is_focus(area()));
    EXPECT_NE(shell::shown_plot(area()), nullptr);
}

// The key that opens context menus (Shift+F10, Menu) opens it while the area has the focus,
// which the area can take; in an entry the keys open the entry's own menu.
TEST_P(PlotPicture, MenuKeyOpensTheMenuWhenTheAreaHasTheFocus) {
    draw();
    EXPECT_TRUE(gtk_widget_get_can_focus(area()));
    struct Key {
        guint keyval;
        GdkModifierType modifiers;
    };
    for (const Key key :
         {Key{GDK_KEY_F10, GDK_SHIFT_MASK}, Key{GDK_KEY_Menu, GdkModifierType(0)}}) {
        gui_test::press_key(*GetParam().entry, key.keyval, key.modifiers);
        EXPECT_FALSE(gui_test::menu_open(menu())) << key.keyval;
        GtkWidget* entry_menu = gtk_grab_get_current();
        ASSERT_TRUE(GTK_IS_MENU(entry_menu));
        gui_test::close_menu(entry_menu);
        gui_test::press_key(area(), key.keyval, key.modifiers);
        EXPECT_TRUE(gtk_widget_is_focus(area()));
        EXPECT_TRUE(gui_test::menu_open(menu())) << key.keyval;
        EXPECT_EQ(gui_test::menu_items(menu()), USABLE);
        // Opened from the keyboard, the first item is selected for the arrow keys.
        EXPECT_EQ(GTK_MENU_SHELL(menu())->active_menu_item, gui_test::children(menu())[0]);
        gui_test::close_menu(menu());
    }
}

// Taking the focus and giving it up draws nothing over the plot: quendra's, which nothing
// draws again, keeps every pixel.
TEST_P(PlotPicture, FocusLeavesThePlotAsItIs) {
    draw();
    GdkPixbuf* before = screen();
    gtk_widget_grab_focus(area());
    gui_test::settle();
    gtk_widget_grab_focus(*GetParam().entry);
    gui_test::settle();
    GdkPixbuf* after = screen();
    EXPECT_EQ(gui_test::black_pixels(after), gui_test::black_pixels(before));
    EXPECT_GT(gui_test::black_pixels(after), 5000);
    g_object_unref(before);
    g_object_unref(after);
}

// ---- The picture -------------------------------------------------------------------------

// Every drawing looked at, slanted lines and texts included: the PNG has the plot's own size,
// though the window gives the area more room, black exactly where the screen is black, white
// where it shows the background.
TEST_P(PlotPicture, PictureIsWhatTheScreenShowsAtThePlotsSize) {
    compute();
    EXPECT_GT(area()->allocation.width, GetParam().width);
    for (int which = 0; which < GetParam().drawings; ++which) {
        SCOPED_TRACE("drawing " + std::to_string(which));
        draw(which);
        GdkPixbuf* png = gui_test::pixbuf_from_png(picture(PictureFormat::png));
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(gdk_pixbuf_get_width(png), GetParam().width);
        EXPECT_EQ(gdk_pixbuf_get_height(png), GetParam().height);
        EXPECT_EQ(differences_from_the_screen(png), std::vector<std::string>{});
        EXPECT_GT(gui_test::black_pixels(png), 5000);
        g_object_unref(png);
    }
}

// The SVG: the plot's size, one line element per line of the drawing on its pixel centres,
// one glyph per character of the texts; rendered by another renderer, it shows the drawing
// within a pixel.
TEST_P(PlotPicture, SvgHasThePlotsSizeAndItsLinesOnPixelCentres) {
    draw();
    const std::string bytes = picture(PictureFormat::svg);
    const test_svg::SvgDocument svg = test_svg::read_svg(bytes);
    ASSERT_EQ(svg.error, "");
    const std::string width = std::to_string(GetParam().width);
    const std::string height = std::to_string(GetParam().height);
    EXPECT_EQ(svg.root.at("width"), width + "px");
    EXPECT_EQ(svg.root.at("height"), height + "px");
    EXPECT_EQ(svg.root.at("viewBox"), "0 0 " + width + " " + height);
    const plot::Drawing& drawing = shell::shown_plot(area())->drawing;
    const std::vector<plot::Line> lines = drawing.lines();
    EXPECT_EQ(lines.size(), GetParam().first_lines);
    ASSERT_EQ(svg.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(svg.lines[i], (test_svg::PathLine{lines[i].x1 + 0.5, lines[i].y1 + 0.5,
                                                    lines[i].x2 + 0.5, lines[i].y2 + 0.5, ""}))
            << i;
    }
    size_t characters = 0;
    for (const plot::Text& text : drawing.texts()) {
        characters += text.text.size();
    }
    EXPECT_EQ(static_cast<size_t>(svg.glyphs_used), characters);

    std::string reason;
    if (!test_svg::renderer_present(reason)) {
        GTEST_SKIP() << reason;
    }
    const test_svg::Raster rendered = test_svg::render_svg(bytes, GetParam().name);
    ASSERT_EQ(rendered.error, "");
    GdkPixbuf* png = gui_test::pixbuf_from_png(picture(PictureFormat::png));
    EXPECT_EQ(gui_test::rendering_differences(png, rendered), std::vector<std::string>{});
    g_object_unref(png);
}

// ---- "Bild speichern..." -------------------------------------------------------------------

TEST_P(PlotPicture, ChooserAsShownToTheUser) {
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
    EXPECT_TRUE(chooser.has_icon); // the program's chooser picture, as for the report
    EXPECT_EQ(chooser.filter_names,
              (std::vector<std::string>{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)"}));
    EXPECT_EQ(chooser.active_filter, "PNG-Bild (*.png)");
    EXPECT_FALSE(chooser.overwrite_confirmation);
    EXPECT_EQ(chooser.current_folder, shell::start_folder);
    // Compared as truths: a picture's bytes are no reading for a failure message.
    EXPECT_TRUE(test_files::read_file(path) == picture(PictureFormat::png));
}

// The name's extension picks the format in any case; a name with neither gets the extension
// of the filter chosen.
TEST_P(PlotPicture, FormatFromTheExtensionOrTheFilter) {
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
        {"Bild.PNG", "", "Bild.PNG", false},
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
            EXPECT_TRUE(test_svg::same_drawing(bytes, picture(PictureFormat::svg)));
        } else {
            EXPECT_TRUE(bytes == picture(PictureFormat::png));
        }
    }
}

// An existing name brings the question; only Yes replaces the file. (A name that exists only
// with the extension appended cannot be typed here: the chooser completes "alt" to "alt.png"
// itself, as it does for a person.)
TEST_P(PlotPicture, ExistingPictureIsReplacedOnlyOnYes) {
    draw();
    const std::string folder = fresh_folder("vorhanden");
    for (int answer : {GTK_RESPONSE_NO, GTK_RESPONSE_DELETE_EVENT, GTK_RESPONSE_YES}) {
        SCOPED_TRACE(answer);
        test_files::write_file(folder + "/alt.png", "altes Bild");
        DialogScript script;
        script.choose_file(folder + "/alt.png").answer(answer);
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
                    (answer == GTK_RESPONSE_YES ? picture(PictureFormat::png) : "altes Bild"));
        EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"alt.png"});
    }
}

// A named pipe and a link to a device are refused at once, without the question.
TEST_P(PlotPicture, WhatIsNoRegularFileIsRefused) {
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
TEST_P(PlotPicture, FailedWriteKeepsTheOldPictureAndSaysSo) {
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
        expect_error(script.seen()[2], "Die Bilddatei\n" + path +
                                           "\nkonnte nicht vollstaendig geschrieben werden!\n"
                                           "Die bisherige Datei ist unveraendert.");
        EXPECT_EQ(test_files::read_file(path), "altes Bild") << name;
    }
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"bild.png", "bild.svg"}));
}

// A picture saved is a recently used file of the program, with its type; one whose write
// failed is not the program's.
TEST_P(PlotPicture, SavedPicturesAreRecentlyUsedFiles) {
    draw();
    const std::string folder = fresh_folder("zuletzt");
    const std::string failed = folder + "/fehler.png";
    fail::bytes_until_failure = 0;
    shell::results_file_calls = {.write = fail::write_part_way};
    {
        DialogScript script;
        script.choose_file(failed).answer(GTK_RESPONSE_OK);
        save_through_the_menu();
    }
    shell::results_file_calls = {};
    for (const char* name : {"bild.png", "bild.svg"}) {
        DialogScript script;
        script.choose_file(folder + "/" + name);
        save_through_the_menu();
    }
    for (const auto& [name, type] :
         {std::pair{"bild.png", "image/png"}, std::pair{"bild.svg", "image/svg+xml"}}) {
        const gui_test::RecentFile recent = gui_test::recently_used(folder + "/" + name);
        EXPECT_TRUE(recent.listed) << name;
        EXPECT_EQ(recent.mime_type, type) << name;
        EXPECT_EQ(recent.command_of(GetParam().name),
                  std::string(GetParam().name) + " " + folder + "/" + name)
            << name;
    }
    // GTK's chooser lists the name it accepted, but not as the program's file.
    EXPECT_EQ(gui_test::recently_used(failed, 0).command_of(GetParam().name), "");
}

TEST_P(PlotPicture, CancelWritesNothing) {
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
TEST_P(PlotPicture, CopyPutsThePictureOnTheClipboard) {
    draw();
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_clear(clipboard);
    ASSERT_TRUE(gui_test::use_picture_menu(area(), "Bild kopieren"));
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
    GdkPixbuf* drawn = gui_test::pixbuf_from_png(picture(PictureFormat::png));
    EXPECT_EQ(gdk_pixbuf_get_width(copied), GetParam().width);
    EXPECT_EQ(gdk_pixbuf_get_height(copied), GetParam().height);
    const GdkColor white = {0, 0xffff, 0xffff, 0xffff};
    EXPECT_EQ(gui_test::picture_differences(drawn, copied, white), std::vector<std::string>{});
    g_object_unref(copied);
    g_object_unref(drawn);
}

// ---- Every kind of line ------------------------------------------------------------------

class ShellDrawing : public gui_test::ProgramWindow<quendra::settings> {};

// Lines of every slope, a line of one pixel and a text, drawn by the shell on quendra's area
// (which nothing draws on its own): the PNG black exactly where the screen is black, the SVG
// with a line per line and a glyph per character.
TEST_F(ShellDrawing, EveryKindOfLineIsInThePictureAsOnTheScreen) {
    gui_test::settle();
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
    GtkWidget* area = quendra::curve_area;
    shell::draw_plot(area, drawing, "Arial 12");
    const shell::ShownPlot& shown = *shell::shown_plot(area);

    GdkPixbuf* screen = gui_test::grab_pixels(area);
    GdkPixbuf* png =
        gui_test::pixbuf_from_png(shell::plot_picture(area, shown, PictureFormat::png));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(gui_test::picture_differences(screen, png, area->style->bg[GTK_STATE_NORMAL]),
              std::vector<std::string>{});
    EXPECT_GT(gui_test::black_pixels(png), 500);
    g_object_unref(screen);
    g_object_unref(png);

    const test_svg::SvgDocument svg =
        test_svg::read_svg(shell::plot_picture(area, shown, PictureFormat::svg));
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.lines.size(), 10u);
    EXPECT_EQ(svg.glyphs_used, 11);
}

} // namespace
