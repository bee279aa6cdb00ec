// The format and name of a picture file.
#include "shell/pure/picture_name.h"

#include <algorithm>

namespace shell::pure {

namespace {

// Only ASCII A–Z is folded; other bytes, including non-ASCII letters, are compared as they are.
char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ends_with_ignoring_case(std::string_view name, std::string_view ending) {
    // The size check comes first, so substr is never given an offset past the end; "a.PnG"
    // compares its last four bytes with ".png".
    return name.size() >= ending.size() &&
           std::ranges::equal(name.substr(name.size() - ending.size()), ending,
                              [](char a, char b) { return lower_ascii(a) == lower_ascii(b); });
}

} // namespace

std::string_view picture_extension(PictureFormat format) {
    // Every value other than svg gives ".png".
    return format == PictureFormat::svg ? ".svg" : ".png";
}

std::optional<PictureFormat> picture_format_of(std::string_view name) {
    for (PictureFormat format : {PictureFormat::png, PictureFormat::svg}) {
        if (ends_with_ignoring_case(name, picture_extension(format))) {
            return format;
        }
    }
    return std::nullopt;
}

PictureFile picture_file(std::string path, PictureFormat filter_format) {
    if (const std::optional<PictureFormat> format = picture_format_of(path)) {
        return {std::move(path), *format};
    }
    // "Plot" with the SVG filter becomes "Plot.svg"; "Bild.jpg" with the PNG filter becomes
    // "Bild.jpg.png".
    path += picture_extension(filter_format);
    return {std::move(path), filter_format};
}

} // namespace shell::pure
