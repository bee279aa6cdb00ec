"""--compute as a script uses it, without a display: each program's example report computed
anew is the same file byte for byte, on standard output and through --output; --set changes
one input; every refusal ends with its status and a message on standard error, and nothing on
standard output or in the output file. Also a loop as in --help, and standard output that is
full or closed.

    compute.py CORPUS PATH...

CORPUS is the folder of the fuzz seeds, which hold each program's example report; each PATH
is a built program, named like the program."""

import os
import shutil
import subprocess
import sys
import tempfile

EXAMPLES = {"wolpex": "wolpex_report/example_chain", "quendra": "quendra_report/example_spring",
            "barvilo": "barvilo_report/case1"}
# One input a set changes, the value, and the line of the report that then holds it.
SETS = {"wolpex": ("J7=0.3", "J7 / kgm^2:     0.30000000\n"),
        "quendra": ("t=1.5", "Dicke t / mm:                         1.50000\n"),
        "barvilo": ("L1=300", "Knicklaenge l1 / mm:                     300.00000\n")}
# A value the form refuses after the number check: the program's own refusal.
CORE_REFUSALS = {"wolpex": ("n=17", "Falscher Wert bei Anzahl Drehmassen! Min.: 1, Max.: 16"),
                 "quendra": None,
                 "barvilo": ("Knickfall=5", 'Eingabe Knickfall = "5": nur 1 bis 4 erlaubt')}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def run(path, *args, stdout=subprocess.PIPE, lang="C.UTF-8"):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "LC_ALL", "LANGUAGE")}
    env["LANG"] = lang
    return subprocess.run([path, *args], env=env, stdout=stdout, stderr=subprocess.PIPE,
                          timeout=30)


def check_program(path, corpus, scratch):
    name = os.path.basename(path)
    example = os.path.join(scratch, name + ".txt")
    shutil.copy(os.path.join(corpus, EXAMPLES[name]), example)
    with open(example, "rb") as f:
        report = f.read()

    r = run(path, "--compute", example)
    check((r.returncode, r.stdout, r.stderr) == (0, report, b""),
          "%s --compute: status %d, %d bytes, %r" % (name, r.returncode, len(r.stdout), r.stderr))
    # In a German locale, whose numbers have a comma, the report keeps its points.
    r = run(path, "--compute", example, lang="de_DE.UTF-8")
    check((r.returncode, r.stdout) == (0, report),
          "%s --compute in de_DE.UTF-8: status %d, %r" % (name, r.returncode, r.stderr))

    output = os.path.join(scratch, name + "-neu.txt")
    r = run(path, "--compute", example, "--output", output)
    with open(output, "rb") as f:
        check((r.returncode, r.stdout, f.read()) == (0, b"", report),
              "%s --output: status %d" % (name, r.returncode))

    setting, line = SETS[name]
    r = run(path, "--compute", example, "--set", setting)
    check(r.returncode == 0 and line.encode() in r.stdout and r.stdout != report,
          "%s --set %s: status %d, %r" % (name, setting, r.returncode, r.stderr))

    # The loop of --help: each run one report.
    variable = setting.split("=")[0]
    loop = "for %s in 1.0 1.1 1.2; do %s --compute %s --set %s=$%s; done" % (
        variable, path, example, variable, variable)
    r = subprocess.run(["sh", "-c", loop], capture_output=True, timeout=60,
                       env=dict(os.environ, LANG="C.UTF-8"))
    check(r.returncode == 0 and r.stdout.count(report.split(b"\n")[0]) == 3,
          "%s in a loop: status %d, %r" % (name, r.returncode, r.stderr))

    # Refusals: status, message, nothing written.
    other = os.path.join(corpus, EXAMPLES["quendra" if name != "quendra" else "wolpex"])
    refusals = [
        (["--compute", other], 1, "Die Datei %s ist kein Bericht von %s!\nZeile 1: " % (other, name)),
        (["--compute", example, "--set", "x=1"], 1, '--set x=1: keine Eingabe namens "x"'),
        (["--compute", example, "--set", setting.replace(".", ",") if "." in setting
          else setting + ",5"], 1, ": Stelle "),
        (["--compute", example, "--output", scratch], 1,
         "Die Datei %s ist keine gewoehnliche Datei!" % scratch),
        (["--compute", example, "--output", os.path.join(scratch, "fehlt", "a.txt")], 1,
         "konnte nicht zum Schreiben geoeffnet werden!"),
        (["--compute"], 2, "--compute braucht einen BERICHT"),
        (["--set", setting, example], 2, "--set nur zusammen mit --compute"),
    ]
    if CORE_REFUSALS[name]:
        core_setting, message = CORE_REFUSALS[name]
        refusals.append((["--compute", example, "--set", core_setting], 1,
                         "%s: %s: %s" % (name, example, message)))
    for args, status, message in refusals:
        with open(output, "wb") as f:
            f.write(b"alt\n")
        r = run(path, *args + (["--output", output] if status == 1 and "--output" not in args
                                else []))
        err = r.stderr.decode("utf-8", "replace")
        with open(output, "rb") as f:
            kept = f.read()
        check(r.returncode == status and r.stdout == b"" and message in err and
              err.startswith(name + ": ") and kept == b"alt\n",
              "%s %s: status %d, %r, output file %r" % (name, args, r.returncode, err, kept[:20]))

    # Standard output full, or closed: never a silent success.
    with open("/dev/full", "wb") as full:
        r = run(path, "--compute", example, stdout=full)
    check(r.returncode == 1 and b"Standardausgabe" in r.stderr,
          "%s > /dev/full: status %d, %r" % (name, r.returncode, r.stderr))
    r = subprocess.run("exec %s --compute %s >&-" % (path, example), shell=True,
                       capture_output=True, timeout=30, env=dict(os.environ, LANG="C.UTF-8"))
    check(r.returncode == 1 and b"Standardausgabe" in r.stderr,
          "%s with standard output closed: status %d, %r" % (name, r.returncode, r.stderr))


if __name__ == "__main__":
    corpus = sys.argv[1]
    scratch = tempfile.mkdtemp(prefix="rechnen-")
    try:
        for program_path in sys.argv[2:]:
            check_program(program_path, corpus, scratch)
    finally:
        shutil.rmtree(scratch)
    if failures:
        sys.exit("%d check(s) of --compute failed" % len(failures))
    print("--compute of %s: reports, settings, refusals and full or closed output as expected" %
          ", ".join(os.path.basename(p) for p in sys.argv[2:]))
