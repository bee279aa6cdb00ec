// The fuzz input as the form would hand it over: field texts, one per line. Fields that the
// input does not reach are empty, as a cleared entry would be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pure/number_text.h"

namespace fuzz {

inline std::vector<std::string> split_fields(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> fields(count);
    size_t field = 0;
    for (size_t i = 0; i < size && field < count; ++i) {
        if (data[i] == '\n') {
            ++field;
        } else if (data[i] != '\0') { // a GTK entry text ends at its first zero byte
            fields[field].push_back(static_cast<char>(data[i]));
        }
    }
    return fields;
}

// Reads fields as a calculation does, with the shell's reader: false at the first text the
// number check refuses.
inline bool read_fields(const std::vector<std::string>& fields, size_t first, size_t count,
                        double* values) {
    for (size_t i = 0; i < count; ++i) {
        const std::optional<double> value =
            shell::pure::number_text::read_real(fields[first + i].c_str());
        if (!value) {
            return false;
        }
        values[i] = *value;
    }
    return true;
}

// The entry texts a report reader gave, converted as a calculation converts them; a text that
// the number check refuses is a fault of the reader.
inline std::vector<double> values_of(const std::vector<std::string>& texts, size_t count) {
    std::vector<double> values;
    for (size_t i = 0; i < count; ++i) {
        const std::optional<double> value = shell::pure::number_text::read_real(texts[i].c_str());
        if (!value) {
            __builtin_trap();
        }
        values.push_back(*value);
    }
    return values;
}

// Settings "NAME=VALUE" as --set gives them, one a line.
inline std::vector<std::string> settings(std::string_view lines) {
    std::vector<std::string> found;
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        found.emplace_back(lines.substr(0, end));
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
    return found;
}

template <typename Writer> size_t report_size(Writer write) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    write(stream);
    std::fclose(stream);
    std::free(buffer);
    return size;
}

} // namespace fuzz
