"""Faults as a person meets them, with the built programs: a device and a named pipe as the
report's name, a full disk under an old report, a very long path, a folder that does not
exist, no pictures beside the program, no display, and a thousand quick "Rechnen" and
answers. Each must end in a message or a refusal, never in a crash, a hang or a report lost
without a word; afterwards the program still works and ends with status 0."""

import os
import shutil
import subprocess
import sys
import tempfile

from person import Failure, Program, wait_for

BIN = None


def program(name, folder=None):
    path = os.path.join(BIN, name)
    if folder is not None:
        shutil.copy(path, folder)
        path = os.path.join(folder, name)
    return Program(path)


def expect_alert(p, kind, text_part):
    alert = p.dialog()
    texts = p.dialog_text(alert)
    if alert.name != kind or not any(text_part in t for t in texts):
        raise Failure("expected %s %r, saw %s %r" % (kind, text_part, alert.name, texts))
    return alert


def quit_cleanly(p):
    wait_for("no open dialog", p.no_dialog)
    p.press("Beenden")
    status = p.wait_for_exit()
    if status != 0:
        raise Failure("%s ended with status %d" % (p.name, status))


def device():
    """/dev/full would take no byte: as a device it is no report file, refused at once."""
    with program("wolpex") as p:
        p.press("Rechnen")
        p.press("Speichern")
        p.choose("/dev/full")
        p.answer(expect_alert(
            p, "Error", "Die Ergebnisdatei\n/dev/full\nist keine gewoehnliche Datei!"), "OK")
        quit_cleanly(p)


def named_pipe(scratch):
    """Opening a named pipe waits for its other end: the name alone must bring the refusal."""
    pipe = os.path.join(scratch, "rohr.txt")
    os.mkfifo(pipe)
    with program("barvilo") as p:
        p.press("Rechnen")
        wait_for("the results", lambda: "458.00000" in p.texts())
        p.press("Speichern")
        # choose() presses OK every 0.2 s until the chooser has gone or a message shows.
        p.choose(pipe)
        wait_for("the refusal within a second", lambda: not p.no_dialog(), timeout=1.0)
        p.answer(expect_alert(
            p, "Error", "Die Ergebnisdatei\n" + pipe + "\nist keine gewoehnliche Datei!"), "OK")
        # The window answers: a new calculation runs.
        p.press("Rechnen")
        p.answer(expect_alert(p, "Information", "Neu Rechnen?"), "Yes")
        wait_for("the results again", lambda: "458.00000" in p.texts())
        quit_cleanly(p)


def full_disk(scratch):
    """A real full disk (a tmpfs of 32 KiB) under an old report: the old report stays whole."""
    folder = os.path.join(scratch, "klein")
    os.mkdir(folder)
    mount = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=32k", "tmpfs", folder],
                           capture_output=True, text=True)
    if mount.returncode != 0:
        return "skipped: a tmpfs cannot be mounted here (needs root): " + mount.stderr.strip()
    try:
        path = os.path.join(folder, "bericht.txt")
        old_report = b"Alter Bericht\n"
        with open(path, "wb") as report:
            report.write(old_report)
        filler = os.open(os.path.join(folder, "fueller"), os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            for block in (b"f" * 4096, b"f"):  # whole pages, then the rest of the last one
                try:
                    while True:
                        os.write(filler, block)
                except OSError:
                    pass
        finally:
            os.close(filler)
        with program("wolpex") as p:
            p.press("Rechnen")
            p.press("Speichern")
            p.choose(path)
            p.answer(expect_alert(p, "Information", "Soll diese ueberschrieben werden?"), "Yes")
            p.answer(expect_alert(
                p, "Error", "Die Ergebnisdatei\n" + path +
                "\nkonnte nicht vollstaendig geschrieben werden!"
                "\nDie bisherige Datei ist unveraendert."), "OK")
            with open(path, "rb") as report:
                if report.read() != old_report:
                    raise Failure("the old report changed")
            if sorted(os.listdir(folder)) != ["bericht.txt", "fueller"]:
                raise Failure("files left on the full disk: %r" % os.listdir(folder))
            quit_cleanly(p)
        return "the error message, the old report byte for byte, no file left behind"
    finally:
        subprocess.run(["umount", folder], check=True)


def long_path(scratch):
    folder = scratch
    while len(folder) < 4000:
        folder = os.path.join(folder, "v" * 200)
    os.makedirs(folder)
    path = os.path.join(folder, "bericht.txt")
    with program("quendra") as p:
        p.press("Rechnen")
        p.press("Speichern")
        p.choose(path)
        wait_for("the report", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        with open(path) as report:
            if not report.read().startswith("Ergebnisse der Berechnung von QUENDRA:\n"):
                raise Failure("the report under the long path is not quendra's")
        quit_cleanly(p)


def missing_folder(scratch):
    path = os.path.join(scratch, "fehlt", "bericht.txt")
    with program("barvilo") as p:
        p.press("Rechnen")
        p.press("Speichern")
        p.choose(path)
        # The file chooser itself refuses a folder that does not exist.
        p.answer(expect_alert(p, "Error", "could not be displayed"), "OK")
        p.press("Cancel", p.chooser())
        wait_for("the chooser to close", p.no_dialog)
        if os.path.exists(os.path.dirname(path)):
            raise Failure("a folder was made for the report")
        quit_cleanly(p)


def without_pictures(scratch):
    expected = {"wolpex": "5.81206", "quendra": "130.411989", "barvilo": "458.00000"}
    for name, result in expected.items():
        folder = tempfile.mkdtemp(dir=scratch)
        with program(name, folder) as p:
            p.press("Rechnen")
            wait_for(name + " to show " + result, lambda: result in p.texts())
            quit_cleanly(p)


def without_display():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    for name in ("wolpex", "quendra", "barvilo"):
        run = subprocess.run([os.path.join(BIN, name)], env=env, cwd=BIN, capture_output=True,
                             text=True, timeout=30)
        if run.returncode <= 0 or "cannot open display" not in run.stderr:
            raise Failure("%s without a display: status %d, %r" % (name, run.returncode,
                                                                   run.stderr))


def thousand_cycles():
    with program("wolpex") as p:
        p.press("Rechnen")
        wait_for("the frequencies", lambda: "5.81206" in p.texts())
        for cycle in range(1000):
            p.press("Rechnen")
            question = p.dialog(interval=0.002)
            p.answer(question, "Yes" if cycle % 2 == 0 else "No")
        if "5.81206" not in p.texts() or "2023.29978" not in p.texts():
            raise Failure("the frequencies changed after the cycles")
        quit_cleanly(p)


if __name__ == "__main__":
    BIN = sys.argv[1]
    scratch = tempfile.mkdtemp()
    try:
        device()
        print("a device: refused as no regular file, then the program goes on")
        named_pipe(scratch)
        print("a named pipe: refused within a second, then the program goes on")
        print("a full disk under an old report: " + full_disk(scratch))
        long_path(scratch)
        print("path of over 4000 bytes: the report is written whole")
        missing_folder(scratch)
        print("folder that does not exist: refused by the chooser, nothing written")
        without_pictures(scratch)
        print("no pictures: all three programs compute and end with status 0")
        without_display()
        print("no display: GTK's message and a non-zero status, no crash")
        thousand_cycles()
        print("1000 Rechnen/answer cycles: results unchanged, status 0")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
