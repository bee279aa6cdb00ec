#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the suite and runs every test:
#   1. the unit, GUI (with the soak runs) and end-to-end tests (with the fault cases) of a
#      warning-free build;
#   2. the benchmarks, once each with short runs (figures are shown, not checked; the
#      figures of record are in bench/README.md);
#   3. each fuzz target for a bounded time (FUZZ_SECONDS, default 20), beside 1 and 2;
#   4. the unit and GUI tests in a build with AddressSanitizer and UndefinedBehaviorSanitizer
#      (float-cast-overflow included);
#   5. the unit and GUI tests again in the German locale de_DE.UTF-8;
#   6. GUI test programs under valgrind's memcheck, beside 4 and 5.
# Each run uses a private X server and a private home folder. The steps use both processors:
# ctest runs the unit, end-to-end and install tests beside the GUI tests (which take the
# shared display one at a time), the fuzz targets and memcheck run beside the test runs.
set -euo pipefail

# Each step says when it starts, with the minutes and seconds since the start of the run.
stage() {
  printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60))
}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh

stage "Formatting"
scripts/check-format.sh

# The private home folders go when the script ends, also when a step fails.
homes=()
remove_homes() {
  if [ ${#homes[@]} -gt 0 ]; then
    rm -rf "${homes[@]}"
  fi
}
trap remove_homes EXIT

# make_home: makes a private home folder and sets home to it.
make_home() {
  home=$(mktemp -d)
  homes+=("$home")
  mkdir -p "$home/.local/share"
}

# run_tests FOLDER LANGUAGE [ctest options...]
run_tests() {
  local folder=$1 language=$2
  shift 2
  local home
  make_home
  (cd "$folder" && unset LANGUAGE && HOME="$home" LANG="$language" LC_ALL="$language" \
    "$root/scripts/with-xvfb.sh" ctest -j3 --output-on-failure --timeout 300 "$@")
  rm -rf "$home"
}

stage "Build (warnings are errors)"
scripts/build.sh build-test -DSUITE_WERROR=ON
# The fuzz targets run one at a time beside the next steps: the end-to-end and GUI tests take
# the shared display one at a time and leave a processor free most of the time.
fuzz_log=$(mktemp)
homes+=("$fuzz_log")
stage "Fuzzing, beside the next steps"
FUZZ_JOBS=1 scripts/fuzz.sh "${FUZZ_SECONDS:-20}" >"$fuzz_log" 2>&1 &
fuzz_pid=$!

stage "Unit, GUI and end-to-end tests"
run_tests build-test C.UTF-8

stage "Benchmarks, short runs"
build-test/bin/wolpex_chain_bench --benchmark_min_time=0.05
bench/response.sh "$root/build-test" --benchmark_repetitions=3 --benchmark_min_time=0.02

stage "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON -DSUITE_BENCHMARKS=OFF

stage "Fuzzing: its end"
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
[ "$fuzz_status" -eq 0 ]

# memcheck runs one program at a time beside the sanitizer and German runs, for the same reason;
# once they are done, the programs left run as many at a time as there are processors.
memcheck_log=$(mktemp)
memcheck_jobs=$(mktemp)
homes+=("$memcheck_log" "$memcheck_jobs")
make_home
stage "GUI tests under valgrind's memcheck, beside the next two steps"
HOME="$home" LANG=C.UTF-8 MEMCHECK_JOBS=1 MEMCHECK_JOBS_FILE="$memcheck_jobs" \
  scripts/memcheck.sh "$root/build-test" >"$memcheck_log" 2>&1 &
memcheck_pid=$!

stage "Unit and GUI tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan C.UTF-8 \
  -L 'unit|gui'

stage "Unit and GUI tests in the German locale"
run_tests build-test de_DE.UTF-8 -L 'unit|gui'

stage "memcheck: its end"
nproc >"$memcheck_jobs"
memcheck_status=0
wait "$memcheck_pid" || memcheck_status=$?
cat "$memcheck_log"
[ "$memcheck_status" -eq 0 ]
stage "Done"
