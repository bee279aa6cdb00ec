// Pictures of plots as files: the two formats a plot is saved in and the name a picture is
// saved under, chosen from the name typed into the file chooser and the chooser's filter.
// Pure C++, without GTK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell::pure {

enum class PictureFormat { png, svg };

// ".png" or ".svg".
std::string_view picture_extension(PictureFormat format);

// The format a name asks for by its extension, in any case ("Bild.PNG" is a PNG picture);
// none when it ends in neither ".png" nor ".svg".
std::optional<PictureFormat> picture_format_of(std::string_view name);

// A picture's file: its name and the format written into it.
struct PictureFile {
    std::string path;
    PictureFormat format;
    bool operator==(const PictureFile&) const = default;
};

// The file of a picture saved under the name typed into the chooser, with the filter of
// filter_format chosen: a name ending in ".png" or ".svg" (any case) is kept and gives the
// format, whatever the filter; any other name gets the filter's extension appended.
PictureFile picture_file(std::string path, PictureFormat filter_format);

} // namespace shell::pure
