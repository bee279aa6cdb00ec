// The chain of a report analysed anew, on the same path as the form's calculation; its report
// and its sheet.
#include "wolpex/core/recompute.h"

#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"
#include "wolpex/core/sheet.h"

namespace wolpex::core {

namespace inputs = shell::pure::inputs;
namespace number_text = shell::pure::number_text;

const std::array<const char*, REPORT_TEXT_COUNT> INPUT_NAMES = {
    "J1",  "J2",  "J3",  "J4",   "J5",   "J6",   "J7",   "J8",   "J9",   "J10", "J11",
    "J12", "J13", "J14", "J15",  "J16",  "ct1",  "ct2",  "ct3",  "ct4",  "ct5", "ct6",
    "ct7", "ct8", "ct9", "ct10", "ct11", "ct12", "ct13", "ct14", "ct15", "n",
};

namespace {

// A chain read from its texts and analysed, or the refusal the form would show.
struct Analysed {
    // Indexed 1..16 like the form's entries: J1..J16, then ct1..ct15 and the count.
    double inertia[MAX_MASSES + 1] = {};
    double stiffness[MAX_MASSES + 1] = {};
    ChainAnalysis chain;
    std::string refusal;

    std::string report() const {
        return inputs::written([&](std::FILE* file) {
            write_report(file, inertia, stiffness, chain.mass_count, chain.freq_hz);
        });
    }
};

Analysed analysed(std::span<const std::string> texts) {
    Analysed read;
    if (inputs::checked_values(std::span(INPUT_NAMES).first(16), texts.first(16),
                               std::span(read.inertia).subspan(1), read.refusal) &&
        inputs::checked_values(std::span(INPUT_NAMES).subspan(16), texts.subspan(16),
                               std::span(read.stiffness).subspan(1), read.refusal)) {
        read.chain = analyse_chain(read.inertia, read.stiffness);
        read.refusal = read.chain.refusal;
    }
    return read;
}

} // namespace

inputs::Recomputed recompute_report(std::span<const std::string> texts) {
    return inputs::recomputed(analysed(texts));
}

std::string mode_option_refusal(const std::string& text) {
    const int position = number_text::first_bad_position(text.c_str());
    if (position == 0) {
        return "";
    }
    return number_text::format(_("--%s=%s: Stelle %d: keine Zahl"), "mode", text.c_str(), position);
}

shell::pure::sheet::Recomputed recompute_sheet(std::span<const std::string> texts,
                                               const std::string& mode_text) {
    shell::pure::sheet::Recomputed result;
    result.refusal = mode_option_refusal(mode_text);
    if (!result.refusal.empty()) {
        result.option_refused = true;
        return result;
    }
    const Analysed read = analysed(texts);
    if (!read.refusal.empty()) {
        result.refusal = read.refusal;
        return result;
    }
    const ChainAnalysis& chain = read.chain;
    // As the mode entry: 0 draws nothing, a mode beyond the chain is refused.
    const int mode = number_text::to_int(mode_text.c_str());
    if (mode < 0 || mode > chain.mass_count) {
        result.refusal = number_text::format(
            _("--mode=%s: Falscher Wert bei gewuenschter Eigenform! Nur 1 bis %d erlaubt!"),
            mode_text.c_str(), chain.mass_count);
        result.option_refused = true;
        return result;
    }
    result.content =
        sheet_content(read.report(), chain.work.get(), mode, chain.freq_hz, chain.mass_count);
    return result;
}

} // namespace wolpex::core
