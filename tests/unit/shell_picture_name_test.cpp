// The file a picture of a plot is saved under: the extension of the typed name picks the
// format in any case; a name with neither extension gets the chosen filter's.
#include <gtest/gtest.h>

#include "shell/pure/picture_name.h"

namespace {

using shell::pure::PictureFile;
using shell::pure::PictureFormat;

constexpr PictureFormat PNG = PictureFormat::png;
constexpr PictureFormat SVG = PictureFormat::svg;

TEST(PictureName, FormatFromTheExtension) {
    struct Case {
        const char* name;
        std::optional<PictureFormat> format;
    };
    const Case cases[] = {
        {"/home/a/bild.png", PNG},
        {"/home/a/bild.PNG", PNG},
        {"/home/a/bild.Svg", SVG},
        {"/home/a/bild.sVG", SVG},
        {"/home/a/Groesse \xc3\xa4.svg", SVG}, // UTF-8 before the extension
        {".png", PNG},                         // a name that is only the extension
        {"/home/a/bild", std::nullopt},
        {"/home/a/bild.svgz", std::nullopt},
        {"/home/a/bild.png ", std::nullopt},
        {"/home/a/bildpng", std::nullopt},
        {"/home/a/bild.jpeg", std::nullopt},
        {"/home/a/bild.png.txt", std::nullopt},
        {"png", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::pure::picture_format_of(c.name), c.format) << c.name;
    }
}

TEST(PictureName, NameAndFormatFromNameAndFilter) {
    struct Case {
        const char* typed;
        PictureFormat filter;
        PictureFile file;
    };
    const Case cases[] = {
        // The extension wins over the filter, and the name is kept as typed.
        {"/h/bild.png", SVG, {"/h/bild.png", PNG}},
        {"/h/bild.SVG", PNG, {"/h/bild.SVG", SVG}},
        {"/h/bild.svg", SVG, {"/h/bild.svg", SVG}},
        // Neither extension: the filter's is appended, in lower case.
        {"/h/bild", PNG, {"/h/bild.png", PNG}},
        {"/h/bild", SVG, {"/h/bild.svg", SVG}},
        {"/h/bild.txt", SVG, {"/h/bild.txt.svg", SVG}},
        {"/h/bild.png.txt", PNG, {"/h/bild.png.txt.png", PNG}},
        {"/h/bild.", PNG, {"/h/bild..png", PNG}},
        {"/h/bildsvg", SVG, {"/h/bildsvg.svg", SVG}},
        // Only the file's own name counts, not a folder's.
        {"/h/alt.svg/bild", PNG, {"/h/alt.svg/bild.png", PNG}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::pure::picture_file(c.typed, c.filter), c.file) << c.typed;
    }
}

} // namespace
