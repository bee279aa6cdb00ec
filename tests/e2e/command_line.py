"""The command line of the programs as a person meets it in a terminal, with no display:
--help and --version answer and end with status 0, an unknown option or a second file
ends with a German message and status 2, no option at all (or one report to open) ends
with GTK's own message. The help's headings, GTK's part of it and GLib's own messages follow
the locale's language as in every GLib program (German in a German locale, English in "C");
the programs' own texts are there, complete, in every locale.

    command_line.py VERSION PATH...

Each PATH is a built program or an installed launcher, named like the program. With a display
(DISPLAY set) it also checks that a refused command line opens no window and that GTK's own
--display option still works."""

import os
import signal
import subprocess
import sys
import time

from Xlib import X, display

# A word of each program's one-line summary in its --help.
SUMMARY_WORD = {"wolpex": "Torsionskette", "quendra": "DIN 2093", "barvilo": "Euler"}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


# Per locale: GLib's heading of the usage line, its and GTK's headings of the help, and GLib's
# complaint about an option without its value.
LANGUAGES = {
    "de_DE.UTF-8": ("Aufruf:", ("Hilfeoptionen:", "Anwendungsoptionen:", "GTK+-Optionen\n"),
                    "F\u00fcr --display wird ein Argument ben\u00f6tigt"),
    "C.UTF-8": ("Usage:", ("Help Options:", "Application Options:", "GTK+ Options\n"),
                "Missing argument for --display"),
    "C": ("Usage:", ("Help Options:", "Application Options:", "GTK+ Options\n"),
          "Missing argument for --display"),
}


def available(lang):
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
    return lang in ("C", "C.UTF-8") or lang.lower().replace("utf-8", "utf8") in listed.split()


def environment(with_display=False, lang="C.UTF-8"):
    env = dict(os.environ, LANG=lang)
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    if not with_display:
        env.pop("DISPLAY", None)
    return env


def run(path, *args, with_display=False, lang="C.UTF-8"):
    # GLib's German texts hold umlauts, which it writes in UTF-8 whatever the locale.
    return subprocess.run([path, *args], env=environment(with_display, lang),
                          capture_output=True, encoding="utf-8", errors="replace", timeout=30,
                          cwd="/")


def hint(name):
    return '"%s --help" zeigt die moeglichen Optionen.\n' % name


def without_display(path, version):
    name = os.path.basename(path)
    where = "%s (%s)" % (name, path)

    for lang, (usage_heading, headings, complaint) in LANGUAGES.items():
        if not available(lang):
            print("%s: the locale %s is missing, its help is not checked" % (where, lang))
            continue
        for option in ("--help", "-h", "--help-all"):
            shown = "%s %s (LANG=%s)" % (where, option, lang)
            r = run(path, option, lang=lang)
            check(r.returncode == 0 and r.stderr == "", "%s: status %d, %r" % (
                shown, r.returncode, r.stderr))
            check(r.stdout.startswith("%s\n  %s [OPTION" % (usage_heading, name)),
                  "%s: usage line %r" % (shown, r.stdout[:80]))
            usage = r.stdout.split("\n")[1]
            check(usage.endswith(" [BERICHT]"), "%s: the usage line %r does not name the report" % (
                shown, usage))
            # The program's own texts, complete in every locale.
            parts = [SUMMARY_WORD.get(name, ""), "--version", "--display=",
                     "Programmname und Version ausgeben und beenden",
                     'BERICHT ist ein mit "Speichern" geschriebener Bericht', "man " + name,
                     "Tasten im Fenster:\n  Strg+Eingabe    Rechnen\n",
                     "  Strg+Q, Strg+W  Beenden\n"]
            parts += headings if option == "--help-all" else headings[:2]
            for part in parts:
                check(part in r.stdout, "%s does not show %r" % (shown, part))

        # GLib's own complaint, framed like the program's.
        r = run(path, "--display", lang=lang)
        expected = "%s: %s\n%s" % (name, complaint, hint(name))
        check((r.returncode, r.stdout, r.stderr) == (2, "", expected),
              "%s --display (LANG=%s): status %d, %r, %r" % (
                  where, lang, r.returncode, r.stdout, r.stderr))

    r = run(path, "--version")
    check((r.returncode, r.stdout, r.stderr) == (0, "%s %s\n" % (name, version), ""),
          "%s --version: status %d, %r, %r" % (where, r.returncode, r.stdout, r.stderr))

    refused = [
        (["--bogus"], 'unbekannte Option "--bogus"'),
        (["-x", "--version"], 'unbekannte Option "-x"'),
        # One report is taken, a second is not; the launcher hands each over whole, spaces and
        # all.
        (["bericht 1.txt", "bericht 2.txt"], 'ueberzaehliges Argument "bericht 2.txt"'),
        (["--", "a.txt", "--version"], 'ueberzaehliges Argument "--version"'),
    ]
    for args, message in refused:
        r = run(path, *args)
        expected = "%s: %s\n%s" % (name, message, hint(name))
        check((r.returncode, r.stdout, r.stderr) == (2, "", expected),
              "%s %s: status %d, %r, %r" % (where, args, r.returncode, r.stdout, r.stderr))

    for args in ([], ["bericht 1.txt"], ["--", "--version"]):
        r = run(path, *args)
        check(r.returncode > 0 and "cannot open display" in r.stderr,
              "%s %s without a display: status %d, %r" % (where, args, r.returncode, r.stderr))


def windows_of(pid):
    """The viewable top-level windows that the process has opened."""
    x = display.Display()
    try:
        pid_atom = x.intern_atom("_NET_WM_PID")
        found = []
        for window in x.screen().root.query_tree().children:
            value = window.get_full_property(pid_atom, X.AnyPropertyType)
            if value is not None and value.value[0] == pid and \
                    window.get_attributes().map_state == X.IsViewable:
                found.append(window)
        return found
    finally:
        x.close()


def with_display(path):
    name = os.path.basename(path)
    # A refused command line ends at once, before any window: the run returns by itself.
    r = run(path, "--bogus", with_display=True)
    check(r.returncode == 2, "%s --bogus with a display: status %d" % (name, r.returncode))

    # GTK's own option names the display when the environment does not.
    process = subprocess.Popen([path, "--display", os.environ["DISPLAY"]], env=environment(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               cwd="/")
    try:
        end = time.monotonic() + 20
        while not windows_of(process.pid) and process.poll() is None and \
                time.monotonic() < end:
            time.sleep(0.05)
        check(windows_of(process.pid) != [], "%s --display: no window" % name)
    finally:
        process.send_signal(signal.SIGTERM)
        _, err = process.communicate(timeout=10)
    check("cannot open display" not in err, "%s --display: %r" % (name, err))


if __name__ == "__main__":
    version = sys.argv[1]
    paths = sys.argv[2:]
    for path in paths:
        without_display(path, version)
        if os.environ.get("DISPLAY"):
            with_display(path)
    if failures:
        sys.exit("%d check(s) of the command line failed" % len(failures))
    print("command line of %s: --help, --version, refusals and no display as expected" %
          ", ".join(os.path.basename(p) for p in paths))
