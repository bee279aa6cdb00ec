// The inputs of a report as the command line names them, and a report computed anew from the
// entry texts of its inputs: what --compute and --set build on. Pure C++, no GTK.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell::pure::inputs {

// A report computed from the entry texts of its inputs, or why it cannot be.
struct Recomputed {
    std::string report;  // the whole report, byte for byte what "Speichern" writes
    std::string refusal; // empty when computed; otherwise the message, which names the input
};

// The report of a program's computed inputs (anything with a refusal and a report()), or
// their refusal.
template <class Computed> Recomputed recomputed(const Computed& computed) {
    if (!computed.refusal.empty()) {
        return {"", computed.refusal};
    }
    return {computed.report(), ""};
}

// The index of the input called name (matched exactly), or nothing.
std::optional<size_t> index_of(std::span<const char* const> names, std::string_view name);

// The names joined for a message: "De, E, Di, nue, t, h0, s".
std::string listed(std::span<const char* const> names);

// Sets the texts of the named inputs from settings "NAME=VALUE" (as --set gives them), in
// order; NAME is matched exactly, VALUE is taken as it stands (the computation checks it).
// Empty, or the message of the first setting that names no input or has no '=' (texts then
// hold the settings before it).
std::string apply_settings(std::span<const char* const> names, std::span<std::string> texts,
                           std::span<const std::string> settings);

// An entry text read as the form reads a field: the number check, then the conversion like
// atof. The value, or nothing and refusal set to the message that names the input and its
// text: "Eingabe t = \"1,5\": Stelle 2: keine Zahl".
std::optional<double> checked_value(std::string_view name, const std::string& text,
                                    std::string& refusal);

// Reads every text in order with checked_value into values (the same length); false at the
// first text the check refuses, with refusal set.
bool checked_values(std::span<const char* const> names, std::span<const std::string> texts,
                    std::span<double> values, std::string& refusal);

// What a writer prints into a stream, as bytes.
std::string written(const std::function<void(std::FILE*)>& write);

} // namespace shell::pure::inputs
