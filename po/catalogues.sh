#!/usr/bin/env bash
# The template of the interface's texts and the check of the catalogues against it.
#   po/catalogues.sh template PO_FOLDER   writes PO_FOLDER/machine-design-calculators.pot anew
#   po/catalogues.sh check PO_FOLDER      fails when the template is not what the sources mark,
#                                         when a source with marked texts is not in POTFILES,
#                                         or when a catalogue has an untranslated or fuzzy text
#   po/catalogues.sh german PO_FOLDER OUT writes to OUT the German catalogue: every text is its
#                                         own translation, made from the template
set -euo pipefail
mode=$1
po=$(cd "$2" && pwd)
root=$(cd "$po/.." && pwd)
domain=machine-design-calculators
cd "$root"

# extract OUTPUT: the marked texts of the sources in POTFILES, without dates, so that the same
# sources give the same template.
extract() {
  xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --add-comments=TRANSLATORS \
    --package-name="$domain" --msgid-bugs-address="software@example.org" --sort-by-file \
    --files-from="$po/POTFILES" --output=- |
    sed -e '/^"POT-Creation-Date:/d' -e 's/^"Content-Type: text\/plain; charset=CHARSET/"Content-Type: text\/plain; charset=UTF-8/' \
      >"$1"
}

if [ "$mode" = template ]; then
  extract "$po/$domain.pot"
  exit 0
fi

# The message ids are the German texts, so German needs no translation; yet a catalogue of its
# own is what makes a list of languages such as LANGUAGE=de:en give German: without it gettext
# passes over "de" and takes the next language that has one. The header is fixed (no date) so
# that the same template gives the same catalogue.
if [ "$mode" = german ]; then
  msgen --no-wrap "$po/$domain.pot" |
    sed -e '/^#, fuzzy$/d' \
      -e 's/^"PO-Revision-Date: .*/"PO-Revision-Date: 2026-12-13 12:00+0000\\n"/' \
      -e 's/^"Last-Translator: .*/"Last-Translator: The machine-design-calculators developers <software@example.org>\\n"/' \
      -e 's/^"Language-Team: .*/"Language-Team: German\\n"/' \
      -e 's/^"Language: .*/"Language: de\\n"\n"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' \
      >"$3"
  exit 0
fi

status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every source that marks a text is listed.
mapfile -t marking < <(git ls-files '*.cpp' '*.h' | xargs grep -l -E '\bN?_\("' | sort)
mapfile -t listed < <(grep -v -E '^(#|$)' "$po/POTFILES" | sort)
missing=$(comm -23 <(printf '%s\n' "${marking[@]}") <(printf '%s\n' "${listed[@]}"))
if [ -n "$missing" ]; then
  echo "Sources with marked texts that po/POTFILES does not list:"
  echo "$missing"
  status=1
fi

# The template is what the sources mark now.
extract "$work/fresh.pot"
if ! diff -u <(msgcat --no-location --sort-output "$po/$domain.pot") \
  <(msgcat --no-location --sort-output "$work/fresh.pot") >"$work/template.diff"; then
  echo "po/$domain.pot is not what the sources mark (cmake --build <build> --target pot):"
  cat "$work/template.diff"
  status=1
fi

# Every catalogue translates every text of the template, none of them fuzzy.
for catalogue in "$po"/*.po; do
  language=$(basename "$catalogue" .po)
  msgmerge --quiet --no-fuzzy-matching "$catalogue" "$work/fresh.pot" -o "$work/$language.po"
  untranslated=$(msgattrib --untranslated --no-obsolete "$work/$language.po" | grep -c '^msgid ' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$work/$language.po" | grep -c '^msgid ' || true)
  # The header counts as one message in each list that is not empty.
  if [ "$untranslated" -gt 0 ] || [ "$fuzzy" -gt 0 ]; then
    echo "po/$language.po: texts without a translation or fuzzy:"
    msgattrib --untranslated --no-obsolete "$work/$language.po" | grep -A1 '^msgid ' | grep -v '^msgid ""$' || true
    msgattrib --only-fuzzy --no-obsolete "$work/$language.po" | grep -A1 '^msgid ' || true
    status=1
  fi
  if ! msgfmt --check --statistics -o /dev/null "$catalogue" 2>"$work/statistics"; then
    cat "$work/statistics"
    status=1
  fi
  echo "po/$language.po: $(cat "$work/statistics")"
done
exit $status
