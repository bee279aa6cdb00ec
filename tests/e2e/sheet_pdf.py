"""--pdf as a script uses it, without a display: each program's example report becomes its
calculation sheet, an A4 PDF whose text holds the report line for line (read with pdftotext
told the report's pitch), with the drawing its option asks for; barvilo's holds the picture
of its case when started in the pictures' folder, and an empty place without it. Every refusal
ends with its status and a German message on standard error naming what is refused, and an
old file at the target stays as it was.

    sheet_pdf.py CORPUS PATH...

CORPUS is the folder of the fuzz seeds, which hold each program's example report; each PATH
is a built program, named like the program, in the folder of the pictures."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

EXAMPLES = {"wolpex": "wolpex_report/example_chain", "quendra": "quendra_report/example_spring",
            "barvilo": "barvilo_report/case1"}
# The option that draws, and what the sheet then shows.
DRAWINGS = {"wolpex": (["--mode=3"], "Eigenform 3: f = 25.88 Hz"),
            "quendra": (["--range=0:2"], "Kennlinie F(s) von s = 0 bis 2 mm"),
            "barvilo": ([], "Knickfall 1 (eingespannt/frei)")}
ASSESSMENTS = {"wolpex": "Niedrigste Eigenfrequenz der elastischen Schwingung: F2 = 5.81 Hz",
               "quendra": "Betriebspunkt: s = 1 mm, F = 130.41 N.",
               "barvilo": "F = 3500 N > F zul = 679.68 N: Nachweis nicht erfuellt"}
# Refused drawing options: a wrong command line, status 2.
OPTION_REFUSALS = {
    "wolpex": [(["--mode=99"], "--mode=99: Falscher Wert bei gewuenschter Eigenform! "
                               "Nur 1 bis 15 erlaubt!"),
               (["--mode=x"], "--mode=x: Stelle 1: keine Zahl"),
               (["--range=0:1"], 'unbekannte Option "--range=0:1"')],
    "quendra": [(["--range=2:1"], "--range=2:1: Startwert muss kleiner als Endwert sein!"),
                (["--range=1"], "--range=1: erwartet VON:BIS"),
                (["--mode=3"], 'unbekannte Option "--mode=3"')],
    "barvilo": [(["--mode=3"], 'unbekannte Option "--mode=3"'),
                (["--range=0:1"], 'unbekannte Option "--range=0:1"')],
}
REPORT_PITCH = "5.4"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def run(path, *args, cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "LC_ALL", "LANGUAGE")}
    env["LANG"] = "C.UTF-8"
    path = os.path.abspath(path)
    return subprocess.run([path, *args], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60, cwd=cwd or os.path.dirname(path))


def pdf_text(pdf):
    r = subprocess.run(["pdftotext", "-layout", "-fixed", REPORT_PITCH, pdf, "-"],
                       capture_output=True, timeout=30)
    return r.stdout.decode("utf-8", "replace")


def pdf_info(pdf):
    r = subprocess.run(["pdfinfo", pdf], capture_output=True, timeout=30)
    return dict(line.split(":", 1) for line in r.stdout.decode().splitlines() if ":" in line)


def image_count(pdf):
    r = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, timeout=30)
    return len(r.stdout.decode().splitlines()) - 2


def holds_report(text, report):
    """The report's lines follow one another in the text, behind one indent."""
    lines = [line.rstrip() for line in text.replace("\f", "\n").split("\n")]
    wanted = report.rstrip("\n").split("\n")
    for start, line in enumerate(lines):
        if line.strip() != wanted[0] or not line.endswith(wanted[0]):
            continue
        indent = len(line) - len(wanted[0])
        block = lines[start:start + len(wanted)]
        if block == [(" " * indent + w).rstrip() if w else "" for w in wanted]:
            return True
    return False


def check_program(path, corpus, scratch):
    name = os.path.basename(path)
    example = os.path.join(scratch, name + ".txt")
    shutil.copy(os.path.join(corpus, EXAMPLES[name]), example)
    with open(example) as f:
        report = f.read()
    pdf = os.path.join(scratch, name + ".pdf")
    option, drawing = DRAWINGS[name]

    r = run(path, "--pdf=" + pdf, *option, example)
    check((r.returncode, r.stdout, r.stderr) == (0, b"", b""),
          "%s --pdf: status %d, %r" % (name, r.returncode, r.stderr))
    info = pdf_info(pdf)
    check("A4" in info.get("Page size", ""), "%s: page size %r" % (name, info.get("Page size")))
    text = pdf_text(pdf)
    words = " ".join(text.split())
    check(holds_report(text, report) or (name == "wolpex" and holds_report(
        text.split("\f")[0], report)), "%s: the report is not line for line in the sheet" % name)
    for shown in (drawing, ASSESSMENTS[name], "Bericht: " + example, "Seite 1 von"):
        check(" ".join(shown.split()) in words, "%s: %r not on the sheet" % (name, shown))
    check(re.search(r"gedruckt am \d\d\.\d\d\.\d{4} um \d\d:\d\d", words) is not None,
          "%s: no time of printing" % name)
    if name == "wolpex":
        check(info.get("Pages", "").strip() == "2", "wolpex: %r pages" % info.get("Pages"))
        r = run(path, "--pdf=" + pdf, example)
        check(r.returncode == 0 and "Eigenform" not in pdf_text(pdf),
              "wolpex without --mode draws a mode")
    if name == "barvilo":
        check(image_count(pdf) == 1, "barvilo: %d pictures on the sheet" % image_count(pdf))
        # Started elsewhere, without the pictures: the place stays empty.
        r = run(path, "--pdf=" + pdf, example, cwd=scratch)
        check(r.returncode == 0 and image_count(pdf) == 0 and "Knickfall 1" in pdf_text(pdf),
              "barvilo without its pictures: status %d, %d pictures" %
              (r.returncode, image_count(pdf)))

    # --compute and --pdf together: both.
    r = run(path, "--compute", "--pdf=" + pdf, example)
    check(r.returncode == 0 and r.stdout.decode() == report and holds_report(
        pdf_text(pdf).split("\f")[0], report),
        "%s --compute --pdf: status %d, %r" % (name, r.returncode, r.stderr))

    # Refusals: status, message naming what is refused, the old file kept.
    other = os.path.join(corpus, EXAMPLES["quendra" if name != "quendra" else "wolpex"])
    refusals = [
        ([other], 1, "Die Datei %s ist kein Bericht von %s!" % (other, name)),
        ([os.path.join(scratch, "fehlt.txt")], 1, "kann nicht gelesen werden!"),
        ([example], 1, "Die Datei %s ist keine gewoehnliche Datei!" % scratch, scratch),
        ([example], 1, "Die Datei %s konnte nicht zum Schreiben geoeffnet werden!" %
         os.path.join(scratch, "fehlt", "b.pdf"), os.path.join(scratch, "fehlt", "b.pdf")),
        ([], 2, "--pdf braucht einen BERICHT"),
    ] + [(words + [example], 2, message) for words, message in OPTION_REFUSALS[name]]
    for refusal in refusals:
        args, status, message = refusal[:3]
        target = refusal[3] if len(refusal) > 3 else pdf
        with open(pdf, "wb") as f:
            f.write(b"alt\n")
        r = run(path, "--pdf=" + target, *args)
        err = r.stderr.decode("utf-8", "replace")
        with open(pdf, "rb") as f:
            kept = f.read()
        check(r.returncode == status and r.stdout == b"" and message in err and
              err.startswith(name + ": ") and kept == b"alt\n",
              "%s --pdf %s: status %d, %r, old file %r" % (name, args, r.returncode, err,
                                                          kept[:20]))


if __name__ == "__main__":
    corpus = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="blatt-")
    try:
        for program_path in sys.argv[2:]:
            check_program(program_path, corpus, scratch)
    finally:
        shutil.rmtree(scratch)
    if failures:
        sys.exit("%d check(s) of --pdf failed" % len(failures))
    print("--pdf of %s: sheets and refusals as expected" %
          ", ".join(os.path.basename(p) for p in sys.argv[2:]))
