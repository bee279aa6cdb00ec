// The inputs of a report by name and their number check.
#include "shell/pure/inputs.h"

#include <cstdlib>

#include "shell/pure/number_text.h"

namespace shell::pure::inputs {

// Linear scan with exact byte comparison, so the first of two equal names wins and "T" never
// matches "t".
std::optional<size_t> index_of(std::span<const char* const> names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) {
            return i;
        }
    }
    return std::nullopt;
}

std::string listed(std::span<const char* const> names) {
    std::string list;
    for (const char* name : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

std::string apply_settings(std::span<const char* const> names, std::span<std::string> texts,
                           std::span<const std::string> settings) {
    // Settings are applied in order, so a later setting for the same name overwrites an earlier
    // one; on an error the texts already set stay changed.
    for (const std::string& setting : settings) {
        // Splits at the first '=', so "t=1=2" names "t" with the value "1=2".
        const size_t equals = setting.find('=');
        if (equals == std::string::npos) {
            return "--set " + setting + ": erwartet NAME=WERT";
        }
        const std::string name = setting.substr(0, equals);
        const std::optional<size_t> index = index_of(names, name);
        if (!index) {
            return "--set " + setting + ": keine Eingabe namens \"" + name +
                   "\"; die Namen: " + listed(names);
        }
        // The index comes from names, so texts must be at least as long as names.
        texts[*index] = setting.substr(equals + 1);
    }
    return "";
}

std::optional<double> checked_value(std::string_view name, const std::string& text,
                                    std::string& refusal) {
    // The position is 1-based, so "1,5" gives 2; 0 means the text passed.
    const int position = number_text::first_bad_position(text.c_str());
    if (position != 0) {
        refusal =
            number_text::format("Eingabe %.*s = \"%s\": Stelle %d: keine Zahl",
                                static_cast<int>(name.size()), name.data(), text.c_str(), position);
        return std::nullopt;
    }
    // Only reached for texts of digits and points, so the empty text gives 0.0 and "1.2.3" gives
    // 1.2.
    return number_text::to_real(text.c_str());
}

bool checked_values(std::span<const char* const> names, std::span<const std::string> texts,
                    std::span<double> values, std::string& refusal) {
    // names and values are indexed by the texts' positions, so both must be at least as long as
    // texts; on a refusal, values before it are already written.
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::optional<double> value = checked_value(names[i], texts[i], refusal);
        if (!value) {
            return false;
        }
        values[i] = *value;
    }
    return true;
}

std::string written(const std::function<void(std::FILE*)>& write) {
    char* buffer = nullptr;
    size_t size = 0;
    // On failure the writer is never called and the result is empty.
    std::FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr) {
        return {};
    }
    write(stream);
    // fclose flushes the stream and fixes buffer and size, so both are read only after it; size
    // counts the bytes without the closing null.
    std::fclose(stream);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

} // namespace shell::pure::inputs
