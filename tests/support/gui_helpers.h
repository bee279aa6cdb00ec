// Small helpers of the in-process GUI tests: driving widgets, reading them, drawn pixels.
#pragma once

#include <gtk/gtk.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "settle.h"
#include "svg_reading.h"

namespace gui_test {

// Lets GTK handle everything that is pending (redraws, signals, timeouts already due).
void drain_events();

// Clicks a button as a person would (the "clicked" signal) and lets the events settle.
void click(GtkWidget* button);

std::string entry_text(GtkWidget* entry);
std::vector<std::string> entry_texts(std::span<GtkWidget* const> entries);
void set_text(GtkWidget* entry, const std::string& text);
std::string label_text(GtkWidget* label);

// The children of a container in packing order.
std::vector<GtkWidget*> children(GtkWidget* container);

// Where a widget is attached in its table (left, right, top, bottom attach).
struct Cell {
    guint left, right, top, bottom;
    bool operator==(const Cell&) const = default;
};
Cell table_cell(GtkWidget* widget);

// The widget attached in a table at (column, row) with the given span start, or null.
GtkWidget* table_child_at(GtkWidget* table, guint column, guint row);

// The on-screen pixels of a widget's window, read after the window is raised and the display
// has settled; the caller owns the pixbuf.
GdkPixbuf* grab_pixels(GtkWidget* widget);

// True when the pixel at (x, y) is black.
bool is_black(GdkPixbuf* pixels, int x, int y);

// Whether any pixel of the widget's window within width x height from its corner is black
// (read as grab_pixels does): what a drawing of that size left.
bool has_black(GtkWidget* widget, int width, int height);

// The (x, y) of every black pixel in a column or row.
std::vector<int> black_rows_in_column(GdkPixbuf* pixels, int x);
std::vector<int> black_columns_in_row(GdkPixbuf* pixels, int y);

// Every toplevel message dialog still open (none should be after a handler returns).
int open_dialogs();

// The file: URI of a local file.
std::string file_uri(const std::string& path);

// What a drop of files on the widget delivers: the drop's data, a text/uri-list of the given
// text, handed to the widget's "drag-data-received" as GTK hands it over after a drop (with a
// drag context of no particular protocol, so that finishing the drop sends nothing). Then lets
// the events settle.
void drop_uri_list(GtkWidget* widget, const std::string& uri_list);

} // namespace gui_test

namespace gui_test {

// ---- Recently used files -----------------------------------------------------------------

// What GTK's list of recently used files, in the user's data folder, says of a file, as a
// GtkRecentManager of its own reads the list.
struct RecentFile {
    bool listed = false;
    std::string mime_type;
    std::vector<std::string> applications; // that used it
    // How an application opens it again (as GTK gives the command: with the file's name or
    // URI in it); empty for an application that did not use it.
    std::string command_of(const std::string& application) const;
    std::vector<std::string> commands; // in the order of applications
};

// The entry of a file in the list. GTK writes the list a moment after a change: the list is
// read again, up to wait_ms, until it lists the file as the process holds it. (GTK's file
// chooser adds the file it accepts too, under the name the process was started by.)
RecentFile recently_used(const std::string& path, int wait_ms = 5000);

// ---- Popup menus -------------------------------------------------------------------------

// A right click at (x, y) of a widget's window, handed to GTK as the X server hands it over.
void right_click(GtkWidget* widget, int x, int y);

// A key pressed and released on a widget that can take the focus: the widget takes it, and X
// key events are sent to its window, which GTK hands to the window's focus widget.
void press_key(GtkWidget* widget, guint keyval, GdkModifierType modifiers);

struct MenuItemSeen {
    std::string label;
    bool sensitive;
    bool operator==(const MenuItemSeen&) const = default;
};

// How a failed check prints an item: its label, and whether it can be used.
inline void PrintTo(const MenuItemSeen& item, std::ostream* out) {
    *out << '"' << item.label << (item.sensitive ? "\" usable" : "\" unusable");
}

// The items of a menu in order.
std::vector<MenuItemSeen> menu_items(GtkWidget* menu);

// Whether the menu is open on the screen.
bool menu_open(GtkWidget* menu);

// Chooses the item of that label as a click does: the menu closes, then the item acts (a
// dialog it opens runs inside). False when there is no such item.
bool choose_menu_item(GtkWidget* menu, const std::string& label);

// Closes an open menu as Escape does.
void close_menu(GtkWidget* menu);

// ---- Pictures of plots -------------------------------------------------------------------

// The items of an area's picture menu as a right click into the area shows them; the menu is
// closed again. Empty when no menu opened.
std::vector<MenuItemSeen> picture_menu_items(GtkWidget* area);

// The picture menu's items, all usable or none.
std::vector<MenuItemSeen> picture_menu_usable(bool usable);

// A right click into the area and the item of that label chosen; false when the menu or the
// item was not there.
bool use_picture_menu(GtkWidget* area, const std::string& label);

// Compares the picture of a plot with the screen's pixels of its area (from grab_pixels),
// over the picture's size: every pixel black on the screen is black in the picture and the
// other way round; every pixel of the background colour on the screen is white in the
// picture; every other pixel (the anti-aliased edges of the glyphs, blended with the
// background) is in the picture what it is on the screen blended with white instead, within
// one step of 255 per channel. Returns the first pixels that differ, described (empty: none).
std::vector<std::string> picture_differences(GdkPixbuf* screen, GdkPixbuf* picture,
                                             const GdkColor& background);

// Compares the PNG picture of a plot with its SVG picture rendered by another renderer (which
// smooths slanted lines and glyphs): within one pixel, each shows ink where the other does.
// Every black pixel of the PNG has a dark pixel of the rendering beside it or under it, and
// every dark pixel of the rendering a pixel of the PNG that is not white. Returns the first
// pixels that differ, described (empty: none).
std::vector<std::string> rendering_differences(GdkPixbuf* png, const test_svg::Raster& rendered);

// The number of black pixels of a pixbuf.
int black_pixels(GdkPixbuf* pixels);

// A pixbuf from the bytes of a PNG file; null when they are none.
GdkPixbuf* pixbuf_from_png(const std::string& bytes);

} // namespace gui_test
