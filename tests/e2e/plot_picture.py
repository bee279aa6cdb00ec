"""wolpex's mode shape leaves the window as a person takes it out: a right click on the plot
opens the picture menu, whose items cannot be used before a mode is drawn; after "Rechnen"
and "Eigenform zeichnen", "Bild speichern..." saves a PNG of the plot's size through the file
chooser, black exactly where the screen is black, and "Bild kopieren" puts the same picture
on the clipboard, where another program (xclip) reads it while wolpex runs. The menu key (Shift+F10) opens the menu too once the plot
has the keyboard focus.

    plot_picture.py WOLPEX [PICTURE]   (PICTURE: where to keep the saved PNG, e.g. for docs/)"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

import pyatspi

from person import Failure, Program, walk, wait_for

ITEMS = ("Bild speichern...", "Bild kopieren")


def png_size(data):
    """Width and height from a PNG's header; None when the bytes are no PNG."""
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def window_of(program):
    """The X window of the program's main window, by its title."""
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "n-Massen Torsionsschwinger"],
                           capture_output=True, text=True, check=True).stdout.split()
    return found[0]


def plot_area(program):
    """The drawing area of "Frequenzplot": 300 pixels high, at least the plot's 1200 wide (the
    window may give it more)."""
    def find():
        for node in walk(program.frame):
            try:
                extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                role = node.getRoleName()
            except Exception:
                continue
            if role in ("drawing area", "unknown") and extents.height == 300 and \
                    extents.width >= 1200:
                return node
        return None
    return wait_for("the plot area", find)


def popup_nodes(program):
    """Everything in the program's windows other than the main window: its popup menus."""
    for i in range(program.app.childCount):
        window = program.app.getChildAtIndex(i)
        if window is not None and window.getRoleName() != "frame":
            yield from walk(window)


def menu_items(program):
    """The picture menu's items that show, by name: {name: (item, usable)}."""
    def find():
        found = {}
        for node in popup_nodes(program):
            try:
                state = node.getState()
                if node.getRoleName() == "menu item" and node.name in ITEMS and \
                        state.contains(pyatspi.STATE_SHOWING):
                    found[node.name] = (node, state.contains(pyatspi.STATE_SENSITIVE))
            except Exception:
                continue
        return found if len(found) == len(ITEMS) else None
    return wait_for("the picture menu", find)


def menu_gone(program):
    wait_for("the menu to close", lambda: not any(
        n.getRoleName() == "menu item" and n.name in ITEMS and
        n.getState().contains(pyatspi.STATE_SHOWING) for n in popup_nodes(program)))


def right_click(area):
    """A real right click into the area. (mousemove --sync waits for the pointer to move, so
    it is left out when the pointer is there already.)"""
    extents = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + 300, extents.y + 200
    where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True,
                           text=True, check=True).stdout.split()
    move = [] if ("X=%d" % x in where and "Y=%d" % y in where) else \
        ["mousemove", "--sync", str(x), str(y)]
    subprocess.run(["xdotool", *move, "click", "3"], check=True)


def pixels(png):
    """The RGB bytes of a PNG, decoded by ImageMagick."""
    return subprocess.run(["convert", "png:-", "rgb:-"], input=png, capture_output=True,
                          check=True).stdout


def screen_rgb(area):
    """The RGB bytes of the screen under the plot's 1200 x 300 pixels."""
    extents = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return subprocess.run(["import", "-window", "root", "-crop",
                           "1200x300+%d+%d" % (extents.x, extents.y), "-depth", "8", "rgb:-"],
                          capture_output=True, check=True).stdout


def black(rgb):
    """The indexes of the black pixels of RGB bytes."""
    return {i // 3 for i in range(0, len(rgb), 3) if rgb[i:i + 3] == b"\0\0\0"}


def usable(items):
    return {name: item[1] for name, item in items.items()}


def clipboard(target):
    return subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                          capture_output=True, timeout=10).stdout


def run(path, keep):
    scratch = tempfile.mkdtemp()
    try:
        with Program(path) as p:
            # The whole plot on the screen (no window manager: the window is moved by hand).
            subprocess.run(["xdotool", "windowmove", "--sync", window_of(p), "0", "0",
                            "windowsize", "--sync", window_of(p), "1270", "1000"], check=True)
            area = plot_area(p)

            right_click(area)
            seen = usable(menu_items(p))
            if seen != {name: False for name in ITEMS}:
                raise Failure("before a drawing the items should be unusable: %r" % seen)
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            menu_gone(p)

            p.press("Rechnen")
            wait_for("the frequencies", lambda: "5.81206" in p.texts())
            mode = wait_for("the mode field", lambda: next(
                (a for a in walk(p.frame) if a.getRoleName() == "text" and
                 a.name == "Eigenform welcher Frequenz zeichnen?"), None))
            mode.queryEditableText().setTextContents("3")
            p.press("Eigenform zeichnen")

            right_click(area)
            items = menu_items(p)
            if usable(items) != {name: True for name in ITEMS}:
                raise Failure("after the drawing the items should be usable: %r" % usable(items))
            items["Bild speichern..."][0].queryAction().doAction(0)
            picture = os.path.join(scratch, "eigenform3.png")
            p.choose(picture)
            # The safe writer renames a complete file into place: once there, it is whole.
            saved = wait_for("the picture", lambda: os.path.exists(picture) and
                             open(picture, "rb").read())
            if png_size(saved) != (1200, 300):
                raise Failure("the saved picture is %r, not 1200 x 300" % (png_size(saved),))
            wait_for("the chooser to close", lambda: not p.open_windows())
            # Black where the screen is black, once the plot is drawn again after the chooser.
            in_picture = black(pixels(saved))
            wait_for("the screen's black pixels to be the picture's",
                     lambda: black(screen_rgb(area)) == in_picture)

            right_click(area)
            menu_items(p)["Bild kopieren"][0].queryAction().doAction(0)
            menu_gone(p)
            wait_for("image/png on the clipboard",
                     lambda: b"image/png" in clipboard("TARGETS").split())
            copied = clipboard("image/png")
            if png_size(copied) != (1200, 300):
                raise Failure("the clipboard holds %r, not a 1200 x 300 PNG" % (copied[:16],))
            # The same pixels (GTK's clipboard compresses them otherwise than the save).
            if pixels(copied) != pixels(saved):
                raise Failure("the clipboard's picture differs from the saved one")

            # The menu key, once the plot has the focus.
            area.queryComponent().grabFocus()
            wait_for("the plot's focus",
                     lambda: area.getState().contains(pyatspi.STATE_FOCUSED))
            subprocess.run(["xdotool", "key", "shift+F10"], check=True)
            if usable(menu_items(p)) != {name: True for name in ITEMS}:
                raise Failure("the menu key did not open the usable menu")
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            menu_gone(p)

            if keep:
                shutil.copy(picture, keep)
            p.press("Beenden")
            status = p.wait_for_exit()
            if status != 0:
                raise Failure("wolpex ended with status %d" % status)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    run(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
    print("wolpex: picture menu unusable before the drawing, a 1200 x 300 PNG saved through "
          "the chooser and read from the clipboard by xclip, the menu key opens the menu")
