#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, run and be tested, and makes the
# German and English locales that the tests use. Installs only what is missing.
set -euo pipefail

packages=(
  # building; gettext's msgfmt and xgettext for the catalogues of the interface's texts
  build-essential cmake pkg-config libgtk2.0-dev gettext
  # GLib's German texts, which the programs' --help and command-line messages use
  libglib2.0-data
  # the formatting check
  git clang-format
  # the tests and benchmarks
  googletest libgtest-dev libbenchmark-dev liblapack-dev
  # a display without a screen, screenshots, a font metric-compatible with Arial
  xvfb xauth x11-utils xdotool imagemagick fonts-liberation
  # the end-to-end runs: the programs driven through the accessibility bus; xclip reads the
  # clipboard as another program would
  dbus at-spi2-core libatk-adaptor libgail-common python3 python3-pyatspi python3-xlib xclip
  # the SVG pictures of plots rendered by another renderer than the one that wrote them
  librsvg2-bin
  # the calculation sheets read back as PDF: their text (pdftotext), pages and paper
  # (pdfinfo), pictures (pdfimages), a page as PNG (pdftoppm)
  poppler-utils
  # the locale runs
  locales
  # the reliability runs: fuzz targets (clang's libFuzzer) and memcheck
  clang libclang-rt-14-dev valgrind
  # the install tests: desktop entries checked with desktop-file-validate, the package with
  # lintian, the manual pages rendered by man (groff), the changelog read by dpkg-parsechangelog
  desktop-file-utils lintian man-db groff-base dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The locales of the locale runs and the English interface's tests.
wanted=(de_DE.UTF-8 en_US.UTF-8 en_GB.UTF-8)
missing_locales=()
for locale in "${wanted[@]}"; do
  if ! locale -a 2>/dev/null | grep -qi "^${locale%.UTF-8}\.utf-\?8$"; then
    missing_locales+=("$locale")
  fi
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating the locales ${missing_locales[*]}"
  for locale in "${missing_locales[@]}"; do
    as_root sed -i "s/^# *\(${locale} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${locale} UTF-8" /etc/locale.gen || echo "${locale} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
fi
