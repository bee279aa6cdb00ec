#!/usr/bin/env bash
# Checks the suite as it is installed:
#   check_install.sh tree|package BUILD SOURCE VERSION PROGRAM...
#
#   tree     installs the build folder into a staging folder (cmake --install) and checks it
#   package  makes the Debian package (cpack -G DEB), checks its control data and file list
#            (dpkg-deb -I, -c), lets lintian check it (no error, no warning), unpacks it and
#            checks the unpacked tree the same way
#
# A tree holds exactly the launchers, the programs, every picture of images/, the desktop
# entries (valid for desktop-file-validate, without even a hint; each opens a text file, its
# report, with "%f"), the icons at each size,
# the manual pages in English and German and the package's copyright file and changelog.
# The manual pages render without a warning, name every long option that --help-all lists,
# and man finds them in the tree; the launchers answer --help and --version and refuse what
# they do not take, without a display (tests/e2e/command_line.py). With a display (ctest under scripts/with-xvfb.sh) each
# launcher is also started from an unrelated folder: the program must run in the data
# folder and show its window icon, a picture it loads by bare name; and wolpex's launcher
# opens a report named relative to the folder it was started in, though it changes folder
# (tests/e2e/open_report.py). Nothing is installed into the system.
set -euo pipefail

mode=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)
version=$4
shift 4
programs=("$@")
data_name=machine-design-calculators
sizes=(16 32 48 64 128)
man_folders=(share/man/man1 share/man/de/man1)
doc_folder=share/doc/$data_name

work=$(mktemp -d)
started=""
cleanup() {
    if [ -n "$started" ]; then kill "$started" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expected_files() {
    local p s folder picture
    for p in "${programs[@]}"; do
        echo "bin/$p"
        echo "libexec/$data_name/$p"
        echo "share/applications/$p.desktop"
        for s in "${sizes[@]}"; do
            echo "share/icons/hicolor/${s}x${s}/apps/$p.png"
        done
        for folder in "${man_folders[@]}"; do
            echo "$folder/$p.1.gz"
        done
    done
    echo "$doc_folder/copyright"
    echo "$doc_folder/changelog.gz"
    for picture in "$source"/images/*.png; do
        echo "share/$data_name/$(basename "$picture")"
    done
    for catalogue in "$source"/po/*.po de.po; do
        echo "share/locale/$(basename "$catalogue" .po)/LC_MESSAGES/$data_name.mo"
    done
}

desktop_value() { # desktop_value FILE KEY
    sed -n "s/^$2=//p" "$1"
}

# Starts a launcher from an unrelated folder and checks where the program runs and that it
# shows its window icon.
# With a language (LANGUAGE LANG), also that the window's title is the expected one.
check_start() {
    local root=$1 p=$2 language=${3:-} lang=${4:-} title=${5:-}
    local elsewhere="$work/elsewhere" log="$work/$p.log" window="" pid
    mkdir -p "$elsewhere" "$work/home"
    (cd "$elsewhere" && export HOME="$work/home" &&
        { [ -z "$lang" ] || { unset LC_ALL LC_MESSAGES && export LANG="$lang"; }; } &&
        { [ -z "$language" ] || export LANGUAGE="$language"; } && exec "$root/bin/$p" >"$log" 2>&1) &
    pid=$!
    started=$pid
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        fail "$p: no window after starting $root/bin/$p: $(cat "$log")"
    else
        [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$root/libexec/$data_name/$p")" ] ||
            fail "$p: the launcher did not start the installed program"
        [ "$(readlink -f "/proc/$pid/cwd")" = "$(readlink -f "$root/share/$data_name")" ] ||
            fail "$p: runs in $(readlink -f "/proc/$pid/cwd"), not in the data folder"
        xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) =' ||
            fail "$p: the window has no icon: its picture was not found"
        if [ -n "$title" ]; then
            [ "$(xdotool getwindowname "$window")" = "$title" ] ||
                fail "$p (LANGUAGE=$language LANG=$lang): the window is titled" \
                    "\"$(xdotool getwindowname "$window")\", not \"$title\""
        fi
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    started=""
    if grep -E 'WARNING|CRITICAL' "$log" >/dev/null; then
        fail "$p: warnings at start: $(cat "$log")"
    fi
}

# Compressed as Debian wants it (gzip -9n): no file name and no time stamp in the header
# (flags and time zero), and the mark of the best compression.
is_gzip_9n() {
    [ "$(od -An -tx1 -N9 "$1" | tr -d ' \n')" = "1f8b08000000000002" ]
}

# The English interface through the launchers: in an English locale, or through LANGUAGE in
# another, --help and the window speak English (the catalogue is found in the installed tree).
# A list of languages that puts German first gives German, also in an English locale.
english_title() {
    case "$1" in
    wolpex) echo "n-Mass Torsional Oscillator" ;;
    quendra) echo "Disc Springs to DIN 2093" ;;
    barvilo) echo "Buckling of Structural Members" ;;
    esac
}
german_title() {
    case "$1" in
    wolpex) echo "n-Massen Torsionsschwinger" ;;
    quendra) echo "Berechung von Tellerfedern nach DIN 2093" ;;
    barvilo) echo "Knickung von Bauteilen" ;;
    esac
}
check_english() {
    local root=$1 p help setting
    for p in "${programs[@]}"; do
        for setting in "LANGUAGE=en LANG=de_DE.UTF-8" "LANG=en_GB.UTF-8" "LANGUAGE=en_US:de LANG=de_DE.UTF-8"; do
            help=$(env -u DISPLAY -u LC_ALL -u LANGUAGE $setting "$root/bin/$p" --help 2>&1) || true
            grep -q "^Without options $p opens its window.$" <<<"$help" &&
                grep -q "^Keys in the window:$" <<<"$help" ||
                fail "$p --help ($setting) is not English: $help"
        done
        for setting in "LANGUAGE=de:en LANG=en_GB.UTF-8" "LANGUAGE=de_DE:en LANG=en_US.UTF-8"; do
            help=$(env -u DISPLAY -u LC_ALL -u LANGUAGE $setting "$root/bin/$p" --help 2>&1) || true
            grep -q "^Tasten im Fenster:$" <<<"$help" ||
                fail "$p --help ($setting) is not German: $help"
        done
        if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
            check_start "$root" "$p" en de_DE.UTF-8 "$(english_title "$p")"
            check_start "$root" "$p" "" en_GB.UTF-8 "$(english_title "$p")"
            check_start "$root" "$p" de:en en_GB.UTF-8 "$(german_title "$p")"
        fi
    done
}

# The long options that a program's --help-all lists, asked without a display.
listed_options() { # listed_options LAUNCHER
    env -u DISPLAY LC_ALL=C.UTF-8 "$1" --help-all |
        sed -nE 's/^ +(-[A-Za-z], )?(--[a-z0-9-]+).*/\2/p'
}

# The manual pages render without a warning, as lintian renders them and with every warning
# of groff on, show this version and the other programs, and man finds them in the tree: the
# German one for a German reader. Their options are written by hand: the section of the
# options names every long option that the program's --help-all lists.
check_manual_pages() {
    local root=$1 p other folder page name warnings found options option
    for p in "${programs[@]}"; do
        options=$(listed_options "$root/bin/$p") || true
        [[ $'\n'$options$'\n' == *$'\n--version\n'* ]] ||
            fail "$p --help-all lists no --version: $options"
        for folder in "${man_folders[@]}"; do
            page="$root/$folder/$p.1.gz"
            name="$folder/$p.1.gz"
            [ -f "$page" ] || continue
            is_gzip_9n "$page" || fail "$name is not compressed with gzip -9n"
            warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
                man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
            [ -z "$warnings" ] || fail "$name renders with warnings: $warnings"
            # man shows only some of groff's warnings; -ww turns on all of them. The pages are
            # UTF-8 (the German ones may hold umlauts), read so by preconv (-K).
            warnings=$(gzip -dc "$page" | groff -man -ww -z -K utf8 2>&1) || true
            [ -z "$warnings" ] || fail "$name: groff -ww warns: $warnings"
            LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" >"$work/page.txt" 2>/dev/null ||
                fail "$name does not render"
            lexgrog "$page" | grep -qF ": \"$p - " || fail "$name: no whatis entry for $p"
            grep -q "machine-design-calculators $version" "$work/page.txt" ||
                fail "$name does not show version $version"
            grep -q -- "--version" "$work/page.txt" || fail "$name does not show --version"
            for other in "${programs[@]}"; do
                [ "$other" = "$p" ] || grep -q "$other(1)" "$work/page.txt" ||
                    fail "$name does not refer to $other(1)"
            done
            # The section runs from its heading to the next heading; wide, so that no option
            # is broken across lines.
            LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null |
                awk '/^(OPTIONS|OPTIONEN)$/ { inside = 1; next } /^[^ ]/ { inside = 0 } inside' \
                    >"$work/options.txt"
            for option in $options; do
                grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|\$)" "$work/options.txt" ||
                    fail "$name: $option, which $p --help-all lists, is not among its options"
            done
        done
        found=$(MANPATH="$root/share/man" LC_ALL=C.UTF-8 man -w "$p" 2>&1) || true
        [ "$found" = "$root/share/man/man1/$p.1.gz" ] || fail "man -w $p: $found"
        found=$(MANPATH="$root/share/man" LC_ALL=C.UTF-8 man -L de -w "$p" 2>&1) || true
        [ "$found" = "$root/share/man/de/man1/$p.1.gz" ] || fail "man -L de -w $p: $found"
    done
}

# The copyright file (DEP-5) carries LICENSE's holder and text word for word; the changelog
# is NEWS as a Debian changelog of this version, every version with its date and items.
check_documents() {
    local doc="$1/$doc_folder"
    if [ -f "$doc/copyright" ]; then
        [ "$(head -n 1 "$doc/copyright")" = \
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
            fail "copyright is not in the machine-readable format"
        grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" "$doc/copyright" ||
            fail "copyright does not name the holder of LICENSE"
        # The licence text is the only one indented; a lone point stands for an empty line.
        diff <(sed -n '/^Permission/,$p' "$source/LICENSE") \
            <(sed -n 's/^ \.$//p; s/^ //p' "$doc/copyright") >"$work/license.diff" ||
            { fail "copyright does not carry the text of LICENSE:"; cat "$work/license.diff" >&2; }
    fi
    if [ -f "$doc/changelog.gz" ]; then
        is_gzip_9n "$doc/changelog.gz" || fail "changelog.gz is not compressed with gzip -9n"
        gzip -dc "$doc/changelog.gz" >"$work/changelog"
        [ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = "$data_name" ] &&
            [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
            fail "changelog.gz is not the changelog of $data_name $version"
        # What NEWS says from its first version on (without its empty lines), against the
        # changelog as dpkg reads it, entry by entry: the version, its date, every item line.
        awk '/^[0-9]+(\.[0-9]+)* \([0-9-]+\)$/ { started = 1 } started && $0 != ""' \
            "$source/NEWS" >"$work/news.expected"
        local entry=0 entry_version entry_time
        : >"$work/news.packaged"
        while entry_version=$(dpkg-parsechangelog -l "$work/changelog" --offset "$entry" \
            --count 1 -S Version) && [ -n "$entry_version" ]; do
            entry_time=$(dpkg-parsechangelog -l "$work/changelog" --offset "$entry" --count 1 \
                -S Timestamp)
            echo "$entry_version ($(date -u -d "@$entry_time" +%F))"
            # The changes: an empty line, the entry's first line, then its text, in which a
            # lone point is an empty line.
            dpkg-parsechangelog -l "$work/changelog" --offset "$entry" --count 1 -S Changes |
                sed '1,2d; /^\.$/d'
            entry=$((entry + 1))
        done >>"$work/news.packaged"
        diff "$work/news.expected" "$work/news.packaged" >"$work/news.diff" || {
            fail "changelog.gz does not say what NEWS says (< NEWS, > changelog.gz):"
            cat "$work/news.diff" >&2
        }
    fi
}

# check_tree ROOT: ROOT is the installation prefix (the staging folder, or usr/ of the
# unpacked package).
check_tree() {
    local root=$1 p s picture entry icon
    if ! diff <(expected_files | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) \
        >"$work/files.diff"; then
        fail "installed files differ from the expected ones (< missing, > unexpected):"
        cat "$work/files.diff" >&2
    fi
    for p in "${programs[@]}"; do
        [ -x "$root/bin/$p" ] && [ "$(head -c 2 "$root/bin/$p")" = "#!" ] ||
            fail "$p: bin/$p is not an executable launcher script"
        [ -x "$root/libexec/$data_name/$p" ] &&
            [ "$(head -c 4 "$root/libexec/$data_name/$p" | tail -c 3)" = "ELF" ] ||
            fail "$p: libexec/$data_name/$p is not an executable program"

        entry="$root/share/applications/$p.desktop"
        if [ -f "$entry" ]; then
            local report
            report=$(desktop-file-validate "$entry" 2>&1) || true
            [ -z "$report" ] || fail "$p.desktop: $report"
            # "Oeffnen mit" hands over one local file: a report, which is plain text.
            [ "$(desktop_value "$entry" Exec)" = "$p %f" ] || fail "$p.desktop: Exec is not $p %f"
            [ "$(desktop_value "$entry" MimeType)" = "text/plain;" ] ||
                fail "$p.desktop: MimeType is not text/plain;"
            [ "$(desktop_value "$entry" Icon)" = "$p" ] || fail "$p.desktop: Icon is not $p"
            for key in Name GenericName Comment Categories; do
                [ -n "$(desktop_value "$entry" "$key")" ] || fail "$p.desktop: no $key"
            done
        fi
        for s in "${sizes[@]}"; do
            icon="$root/share/icons/hicolor/${s}x${s}/apps/$p.png"
            [ -f "$icon" ] || continue
            [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${s}x${s}" ] ||
                fail "$p: icon $icon is not a ${s}x${s} PNG"
        done
    done
    for picture in "$source"/images/*.png; do
        cmp -s "$picture" "$root/share/$data_name/$(basename "$picture")" ||
            fail "picture $(basename "$picture") differs from images/ or is missing"
    done
    check_manual_pages "$root"
    check_documents "$root"
    # The options through the launchers, without a display (and with one, when there is).
    local launchers=()
    for p in "${programs[@]}"; do launchers+=("$root/bin/$p"); done
    /usr/bin/python3 "$source/tests/e2e/command_line.py" "$version" "${launchers[@]}" ||
        fail "the launchers' command line"
    check_english "$root"
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
        for p in "${programs[@]}"; do
            check_start "$root" "$p"
        done
        if [[ " ${programs[*]} " == *" wolpex "* ]]; then
            dbus-run-session -- /usr/bin/python3 "$source/tests/e2e/open_report.py" \
                "$root/bin/wolpex" || fail "wolpex's launcher with a report"
        fi
    else
        echo "No display: the launchers were not started (run under scripts/with-xvfb.sh)"
    fi
}

case "$mode" in
tree)
    cmake --install "$build" --prefix "$work/stage" >"$work/install.log" ||
        { cat "$work/install.log" >&2; exit 1; }
    check_tree "$work/stage"
    ;;
package)
    (cd "$build" && cpack --config CPackConfig.cmake -G DEB -B "$work/package") \
        >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
    debs=("$work"/package/*.deb)
    [ ${#debs[@]} -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages" >&2; exit 1; }
    deb=${debs[0]}
    dpkg-deb -I "$deb"
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = "$data_name" ] || fail "package name $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "package version $(field Version), not $version"
    grep -Eq '(^|, )libgtk2\.0-0( |,|$)' <<<"$(field Depends)" ||
        fail "libgtk2.0-0 is not among the dependencies: $(field Depends)"
    # The names of the recommended packages, without their versions.
    for recommended in fonts-liberation libglib2.0-data; do
        tr ',' '\n' <<<"$(field Recommends)" | sed 's/^ *//; s/ .*//' |
            grep -qxF "$recommended" || fail "$recommended is not recommended: $(field Recommends)"
    done
    grep -Eq '<[^>]+@example\.org>$' <<<"$(field Maintainer)" ||
        fail "maintainer without an address under example.org: $(field Maintainer)"
    [ -n "$(field Description)" ] || fail "no description"
    # Every entry lies under /usr and belongs to root.
    dpkg-deb -c "$deb" >"$work/contents"
    awk '$2 != "root/root" || $6 !~ /^\.\/usr\// && $6 != "./" && $6 != "./usr/"' \
        "$work/contents" >"$work/strays"
    [ ! -s "$work/strays" ] || { fail "entries not under /usr or not root's:"; cat "$work/strays" >&2; }
    # lintian as Debian checks a package: any error or warning fails (its notes are shown).
    status=0
    lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
    cat "$work/lintian.log"
    # Status 2: tags of the levels of --fail-on; any other but 0: lintian itself failed.
    if [ "$status" -eq 2 ] || grep -qE '^[EW]: ' "$work/lintian.log"; then
        fail "lintian reports errors or warnings"
    elif [ "$status" -ne 0 ]; then
        fail "lintian did not run (status $status)"
    fi
    dpkg-deb -x "$deb" "$work/unpacked"
    check_tree "$work/unpacked/usr"
    ;;
*)
    echo "usage: $0 tree|package BUILD SOURCE VERSION PROGRAM..." >&2
    exit 2
    ;;
esac

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the installed $mode holds ${programs[*]} as expected"
