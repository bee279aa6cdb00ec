#!/usr/bin/env python3
"""The cost of one --compute run beside --version and /bin/true: each program's example
report computed RUNS times (default 1000), interleaved run by run with its --version and with
/bin/true, without a display. Prints per program the median wall time of each, and the
medians of the ratios --compute/--version and --compute//bin/true of the interleaved triples.

    bench/compute.py BUILD_FOLDER [RUNS]

Each run is a posix_spawn and a wait from this process, timed with a monotonic clock: the
spawn's own cost is in all three alike, and /bin/true shows it."""

import os
import statistics
import sys
import time

EXAMPLES = {"wolpex": "wolpex_report/example_chain", "quendra": "quendra_report/example_spring",
            "barvilo": "barvilo_report/case1"}


def timed(argv, env):
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 1)]
    start = time.monotonic_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.monotonic_ns() - start
    os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s ended with status %d" % (" ".join(argv), os.waitstatus_to_exitcode(status)))
    return elapsed / 1e6


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    env = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "HOME": os.environ.get("HOME", "/tmp")}
    print("%-8s %12s %12s %12s %18s %18s" % ("program", "--compute", "--version", "/bin/true",
                                             "compute/version", "compute/true"))
    for program, example in EXAMPLES.items():
        path = os.path.join(build, "bin", program)
        if not os.path.exists(path):
            continue
        report = os.path.join(root, "fuzz", "corpus", example)
        commands = {"compute": [path, "--compute", report], "version": [path, "--version"],
                    "true": ["/bin/true"]}
        times = {name: [] for name in commands}
        for run in range(runs):
            # The order turns from run to run, so that no side always follows the same one.
            order = list(commands)
            order = order[run % 3:] + order[:run % 3]
            for name in order:
                times[name].append(timed(commands[name], env))
        medians = {name: statistics.median(values) for name, values in times.items()}
        to_version = statistics.median(c / v for c, v in zip(times["compute"], times["version"]))
        to_true = statistics.median(c / t for c, t in zip(times["compute"], times["true"]))
        print("%-8s %9.2f ms %9.2f ms %9.2f ms %17.2fx %17.2fx" % (
            program, medians["compute"], medians["version"], medians["true"], to_version, to_true))


if __name__ == "__main__":
    main()
