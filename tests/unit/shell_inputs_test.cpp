// The inputs of a report by name, as --set changes them, and their number check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/pure/inputs.h"

namespace inputs = shell::pure::inputs;

namespace {

// NAMES[i] names texts[i]; the seven follow the form order De, E, Di, nue, t, h0, s.
const char* const NAMES[] = {"De", "E", "Di", "nue", "t", "h0", "s"};

// apply_settings returns an empty string when every setting is taken, otherwise the message for
// the first refused one.
TEST(Inputs, SettingsChangeTheNamedTextsInOrder) {
    struct Case {
        std::vector<std::string> settings;
        std::string message; // empty: taken
        std::vector<std::string> texts;
    };
    const std::vector<std::string> start = {"100", "206000", "50", "0.3", "1", "1", "1"};
    // A setting splits at its first '=': "s=a=b" gives the text "a=b" and "h0=" an empty text, and
    // only the name before it must match exactly.
    const Case cases[] = {
        {{}, "", start},
        {{"t=1.5"}, "", {"100", "206000", "50", "0.3", "1.5", "1", "1"}},
        {{"t=1.5", "s=0.25", "t=2"}, "", {"100", "206000", "50", "0.3", "2", "1", "0.25"}},
        // The value is taken as it stands; the computation checks it.
        {{"E=2,1e5"}, "", {"100", "2,1e5", "50", "0.3", "1", "1", "1"}},
        {{"h0="}, "", {"100", "206000", "50", "0.3", "1", "", "1"}},
        {{"s=a=b"}, "", {"100", "206000", "50", "0.3", "1", "1", "a=b"}},
        // Names are matched exactly.
        {{"T=1"},
         "--set T=1: keine Eingabe namens \"T\"; die Namen: De, E, Di, nue, t, h0, s",
         start},
        {{"t =1"},
         "--set t =1: keine Eingabe namens \"t \"; die Namen: De, E, Di, nue, t, h0, s",
         start},
        {{"=1"}, "--set =1: keine Eingabe namens \"\"; die Namen: De, E, Di, nue, t, h0, s", start},
        {{"t"}, "--set t: erwartet NAME=WERT", start},
        // The settings before a refused one are made.
        {{"t=3", "x=1", "s=2"},
         "--set x=1: keine Eingabe namens \"x\"; die Namen: De, E, Di, nue, t, h0, s",
         {"100", "206000", "50", "0.3", "3", "1", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts = start;
        // Only the first setting labels a failure, which is enough to tell the cases apart.
        const std::string shown = c.settings.empty() ? "(none)" : c.settings[0];
        EXPECT_EQ(inputs::apply_settings(NAMES, texts, c.settings), c.message) << shown;
        EXPECT_EQ(texts, c.texts) << shown;
    }
}

// The number check of the form, with the input and its text named.
TEST(Inputs, TextsAreCheckedAsTheFormChecksAField) {
    // value is nullopt exactly when refusal holds a message; an accepted text leaves refusal
    // empty.
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* refusal;
    };
    // The check passes digits and points only: "" reads as 0 and "1.2.3" as 1.2, while a refusal
    // names the 1-based byte of the first other character, as "Stelle 2" for the comma of "1,5".
    const Case cases[] = {
        {"1.5", 1.5, ""},
        {"", 0.0, ""},
        {"1.2.3", 1.2, ""},
        {"007", 7.0, ""},
        {"1,5", std::nullopt, "Eingabe t = \"1,5\": Stelle 2: keine Zahl"},
        {"-1", std::nullopt, "Eingabe t = \"-1\": Stelle 1: keine Zahl"},
        {"1e3", std::nullopt, "Eingabe t = \"1e3\": Stelle 2: keine Zahl"},
        {" 1", std::nullopt, "Eingabe t = \" 1\": Stelle 1: keine Zahl"},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_EQ(inputs::checked_value("t", c.text, refusal), c.value) << c.text;
        EXPECT_EQ(refusal, c.refusal) << c.text;
    }
}

// index_of is case sensitive, so "de" and "S" find nothing; listed joins the names with ", ".
TEST(Inputs, NamesAreFoundExactly) {
    EXPECT_EQ(inputs::index_of(NAMES, "De"), 0u);
    EXPECT_EQ(inputs::index_of(NAMES, "s"), 6u);
    EXPECT_EQ(inputs::index_of(NAMES, "de"), std::nullopt);
    EXPECT_EQ(inputs::index_of(NAMES, "S"), std::nullopt);
    EXPECT_EQ(inputs::listed(NAMES), "De, E, Di, nue, t, h0, s");
}

} // namespace
