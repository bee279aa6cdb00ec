"""wolpex started with a report on its command line, as a person starts it in the folder that
holds the report: "wolpex bericht.txt". The window opens with the report's inputs and computes
them without asking; a file that is no report leaves the example in the form and brings a
message over the window; so does a file that is not there.

    open_report.py PATH...

Each PATH is wolpex: the built program or the installed launcher (which changes into the
pictures' folder before it starts the program, so a relative name must still mean the folder
it was started in)."""

import os
import shutil
import sys
import tempfile

from person import Failure, Program, wait_for


def wolpex_report(inertia, stiffness, count):
    """A report as wolpex writes it, with frequencies of 0 (the reader does not read them)."""
    lines = ["Berechnungsergebnisse von WOLPEX:", "", "", "Eingabedaten:", "", "Massen:"]
    lines += [("J%d / kgm^2:" % i).ljust(16) + "%.8f" % inertia[i - 1] for i in range(1, 17)]
    lines += ["", "Steifigkeiten:"]
    lines += [("ct%d / (Nm/rad):" % i).ljust(16) + "%.8f" % stiffness[i - 1]
              for i in range(1, 16)]
    lines += ["", "Anzahl der Massen / 1:  %d" % count, "", "", "", "Ergebnisse:", ""]
    lines += [("F%d / (Hz):" % i).ljust(13) + "0.00000000" for i in range(1, 17)]
    return "\n".join(lines) + "\n"


EXAMPLE_INERTIA = [0.004, 0.001, 0.01, 0.01, 0.01, 0.01, 0.215, 0.00028, 0.00425, 0.0025, 0.0065,
                   0.0024, 0.00237, 0.1241, 4748, 0]
EXAMPLE_STIFFNESS = [20000, 90000, 450000, 450000, 450000, 500000, 1600, 9000, 60000, 9000, 9000,
                     54800, 700, 2900, 0]


def no_message_for_a_while(p):
    """A message would come at once, when the main loop starts: none shows within a second."""
    try:
        wait_for("a message", lambda: not p.no_dialog(), timeout=1.0)
    except Failure:
        return
    raise Failure("a message showed: %r" % p.dialog_text(p.dialog()))


def opens_the_report(path, folder, name):
    with Program(path, name, cwd=folder) as p:
        wait_for("the report's J1", lambda: p.text_of("J1 / kgm^2") == "0.5")
        shown = {label: p.text_of(label) for label in
                 ("J2 / kgm^2", "J15 / kgm^2", "ct1 / (Nm/rad)", "Anzahl der Drehmassen",
                  "F1 / Hz")}
        expected = {"J2 / kgm^2": "0.001", "J15 / kgm^2": "4748", "ct1 / (Nm/rad)": "20000",
                    "Anzahl der Drehmassen": "7", "F1 / Hz": ""}
        if shown != expected:
            raise Failure("%s %s: the form shows %r" % (path, name, shown))
        no_message_for_a_while(p)
        # As after start: "Rechnen" computes at once, for the report's seven masses.
        p.press("Rechnen")
        wait_for("the frequencies", lambda: p.text_of("F2 / Hz") not in ("", "--"))
        if p.text_of("F8 / Hz") != "--":
            raise Failure("not seven masses: F8 shows %r" % p.text_of("F8 / Hz"))
        if not p.no_dialog():
            raise Failure("Rechnen asked: %r" % p.dialog_text(p.dialog()))
        p.press("Beenden")
        if p.wait_for_exit() != 0:
            raise Failure("wolpex ended with a status other than 0")


def refuses(path, folder, name, message):
    with Program(path, name, cwd=folder) as p:
        alert = p.dialog()
        texts = p.dialog_text(alert)
        if alert.name != "Information" or message not in texts:
            raise Failure("%s %s: expected the message %r, saw %s %r" % (
                path, name, message, alert.name, texts))
        # The window stands beneath the message, with the example in the form.
        if not p._showing(p.frame) or p.text_of("J1 / kgm^2") != "0.004":
            raise Failure("%s %s: the window does not show the example" % (path, name))
        p.answer(alert, "OK")
        p.press("Beenden")
        if p.wait_for_exit() != 0:
            raise Failure("wolpex ended with a status other than 0")


def check(path):
    scratch = tempfile.mkdtemp(prefix="wolpex-bericht-")
    try:
        inertia = list(EXAMPLE_INERTIA)
        inertia[0] = 0.5
        with open(os.path.join(scratch, "bericht.txt"), "w") as f:
            f.write(wolpex_report(inertia, EXAMPLE_STIFFNESS, 7))
        with open(os.path.join(scratch, "anders.txt"), "w") as f:
            f.write("Ergebnisse der Berechnung von QUENDRA:\n")
        os.mkdir(os.path.join(scratch, "unter"))

        opens_the_report(path, scratch, "bericht.txt")
        opens_the_report(path, os.path.join(scratch, "unter"), "../bericht.txt")
        refuses(path, scratch, "anders.txt",
                "Die Datei\n%s/anders.txt\nist kein Bericht von wolpex!\n\n"
                'Zeile 1: "Ergebnisse der Berechnung von QUENDRA:"\n'
                'erwartet: "Berechnungsergebnisse von WOLPEX:"' % scratch)
        refuses(path, scratch, "fehlt.txt",
                "Die Datei\n%s/fehlt.txt\nkann nicht gelesen werden!" % scratch)
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    for program_path in sys.argv[1:]:
        check(program_path)
    print("wolpex with a report on its command line: the report's inputs, or the example and "
          "a message")
