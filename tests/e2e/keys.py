"""The keys of a built program pressed as real keys (xdotool), as a person works from the
keyboard: Ctrl+Return computes, Ctrl+S saves through the file chooser, Ctrl+O opens the
chooser "Bericht oeffnen" (Escape closes it, changing nothing) and opens the saved report into
the form, Ctrl+Q ends the program with status 0. The report saved and opened is then in GTK's
list of recently used files, with the program's name.

    keys.py PATH

PATH is a built program; it runs with a data folder of its own (XDG_DATA_HOME) that does not
exist yet."""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import pyatspi

from person import Failure, Program, wait_for, walk

BOOKMARK = "{http://www.freedesktop.org/standards/desktop-bookmarks}"


def type_text(text):
    """Typed as real keys into the widget that has the keyboard focus."""
    subprocess.run(["xdotool", "type", "--delay", "20", "--", text], check=True)


def first_focusable(root):
    """A widget of a window that can take the keyboard focus, to send the window keys."""
    for a in walk(root):
        try:
            state = a.getState()
            if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING):
                return a
        except Exception:
            continue
    raise Failure("nothing in %s takes the focus" % root.name)


def chooser_titled(p, title):
    return wait_for("the chooser " + title, lambda: next(
        (w for w in p.open_windows() if w.getRoleName() == "dialog" and w.name == title), None))


def recently_used(data_folder):
    """The files in GTK's list: URI -> (MIME type, names of the applications)."""
    tree = ElementTree.parse(os.path.join(data_folder, "recently-used.xbel"))
    listed = {}
    for bookmark in tree.getroot().iter("bookmark"):
        mime = bookmark.find(".//{http://www.freedesktop.org/standards/shared-mime-info}mime-type")
        applications = [a.get("name") for a in bookmark.iter(BOOKMARK + "application")]
        listed[bookmark.get("href")] = (mime.get("type") if mime is not None else None,
                                        applications)
    return listed


def check(path, scratch):
    name = os.path.basename(path)
    data_folder = os.path.join(scratch, "daten")
    os.environ["XDG_DATA_HOME"] = data_folder
    report = os.path.join(scratch, "bericht.txt")
    with Program(path) as p:
        j1 = p.field("J1 / kgm^2")
        p.focus(j1)
        p.keys("ctrl+a")
        type_text("0.5")
        wait_for("J1 typed", lambda: p.text_of("J1 / kgm^2") == "0.5")

        p.keys("ctrl+Return")
        wait_for("the frequencies", lambda: p.text_of("F2 / Hz") not in ("", "--"))

        p.keys("ctrl+s")
        chooser_titled(p, "Ergebnisse speichern")
        p.choose(report)
        wait_for("the report", lambda: os.path.exists(report))
        if "J1 / kgm^2:     0.50000000" not in open(report).read():
            raise Failure("the report does not hold J1 = 0.5")

        # Another value, then Ctrl+O: Escape changes nothing, the report brings J1 back.
        p.focus(j1)
        p.keys("ctrl+a")
        type_text("0.7")
        wait_for("J1 typed", lambda: p.text_of("J1 / kgm^2") == "0.7")
        p.keys("ctrl+o")
        chooser = chooser_titled(p, "Bericht oeffnen")
        p.focus(first_focusable(chooser))
        p.keys("Escape")
        wait_for("the chooser to close", lambda: not p._showing(chooser))
        if p.text_of("J1 / kgm^2") != "0.7" or not p.no_dialog():
            raise Failure("Escape in the chooser changed the form or brought a message")

        p.focus(j1)
        p.keys("ctrl+o")
        chooser = chooser_titled(p, "Bericht oeffnen")
        # The location field opens with Ctrl+L; the path typed there and Return.
        p.focus(first_focusable(chooser))
        p.keys("ctrl+l")
        type_text(report)
        p.keys("Return")
        wait_for("the chooser to close", lambda: not p._showing(chooser))
        wait_for("the report's J1", lambda: p.text_of("J1 / kgm^2") == "0.5")
        if p.text_of("F2 / Hz") != "" or not p.no_dialog():
            raise Failure("the form does not stand as after start, or a message showed")

        p.focus(j1)
        p.keys("ctrl+q")
        status = p.wait_for_exit()
        if status != 0:
            raise Failure("Ctrl+Q ended %s with status %d" % (name, status))

    uri = "file://" + report
    listed = recently_used(data_folder)
    if uri not in listed:
        raise Failure("%s is not among the recently used files: %r" % (uri, listed))
    mime, applications = listed[uri]
    if mime != "text/plain" or name not in applications:
        raise Failure("%s is listed as %s by %r" % (uri, mime, applications))


if __name__ == "__main__":
    scratch = tempfile.mkdtemp(prefix="tasten-")
    try:
        check(sys.argv[1], scratch)
    finally:
        shutil.rmtree(scratch)
    print("%s from the keyboard: Ctrl+Return, Ctrl+S, Ctrl+O (Escape, then the report), "
          "Ctrl+Q; the report is a recently used file" % os.path.basename(sys.argv[1]))
