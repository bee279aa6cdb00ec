#!/usr/bin/env bash
# Runs GUI test programs under valgrind's memcheck: any memory error, or any definite leak
# that tests/valgrind.supp does not explain as a library's one-time allocation, fails.
#   scripts/memcheck.sh BUILD_FOLDER [test program ...]
# Each program runs on a private X server of its own (scripts/with-xvfb.sh), as many at a time
# as there are processors (or MEMCHECK_JOBS): valgrind runs a program on one. A caller that
# runs other work beside memcheck can name a file in MEMCHECK_JOBS_FILE and write a new number
# into it once that work is done: the programs not started yet start that many at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
programs=("$@")
# By default: a GUI test program per program, the save flow through the chooser, every
# failure path of the safe writer, the opening of reports (files of every kind, drops,
# messages), the picture menu (pictures, saving, clipboard), printing (the print dialog, the
# sheet drawn through GTK's print operation) and the keys of the window (the chooser "Bericht
# oeffnen", the recently used files). The picture and key tests run over wolpex only: the other
# programs go through the very same shell code.
[ ${#programs[@]} -gt 0 ] || programs=(shell_picture_test shell_print_test wolpex_handlers_test
  quendra_handlers_test barvilo_form_test shell_save_test shell_safe_file_test
  shell_open_report_test shell_bounded_read_test shell_keys_test)
declare -A filters=([shell_picture_test]='*-*/quendra' [shell_keys_test]='*/wolpex')

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# check PROGRAM: runs it under memcheck and writes its verdict into the logs folder.
check() {
  local program=$1 log="$logs/$1.log"
  if (cd "$build/bin" && "$root/scripts/with-xvfb.sh" valgrind --error-exitcode=99 \
        --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --suppressions="$root/tests/valgrind.supp" --num-callers=100 "./$program" \
        --gtest_filter="${filters[$program]:-*}") >"$log" 2>&1; then
    lost=$(grep -o 'definitely lost: [0-9,]* bytes in [0-9,]* blocks' "$log" || echo "definitely lost: 0 bytes")
    echo "memcheck $program: no errors, $lost" >"$logs/$program.verdict"
  else
    { echo "memcheck $program: FAILED"; grep -E '^==[0-9]+== ' "$log" | tail -n 80; } \
      >"$logs/$program.verdict"
  fi
}

# How many programs may run at once now.
allowed() {
  if [ -n "${MEMCHECK_JOBS_FILE:-}" ] && [ -s "$MEMCHECK_JOBS_FILE" ]; then
    cat "$MEMCHECK_JOBS_FILE"
  else
    echo "${MEMCHECK_JOBS:-$(nproc)}"
  fi
}

for program in "${programs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(allowed)" ]; do
    sleep 0.5
  done
  check "$program" &
done
wait

status=0
for program in "${programs[@]}"; do
  cat "$logs/$program.verdict"
  grep -q ': FAILED$' "$logs/$program.verdict" && status=1
done
exit $status
