// The texts of the interface in the user's language, through gettext. Today's German texts are
// the message ids: without a catalogue for the language (C, POSIX, German locales) every text
// is the German one. Reports and the texts drawn into plots are never translated: they are
// files and pictures, the same in every language.
#pragma once

#include <libintl.h>

// The suite's one text domain; its catalogues are po/<language>.po.
#define SUITE_TEXT_DOMAIN "machine-design-calculators"

// A text shown to the user, in the user's language.
#define _(text) dgettext(SUITE_TEXT_DOMAIN, text)
// A text marked for translation where a table defines it; _() translates it where it is shown.
#define N_(text) text

namespace shell::pure {

// Binds the text domain to the catalogues beside the running program, in UTF-8 whatever the
// locale's character set: the build tree's bin/locale/ when the program runs from there,
// else the installed share/locale/, found from the program's own folder so that the suite
// can be installed under any prefix.
void bind_translations();

} // namespace shell::pure
