// Tick values of a sheet's diagrams and the number texts of a sheet.
#include "shell/pure/sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/pure/number_text.h"
#include "shell/pure/report_layout.h"

namespace shell::pure::sheet {

namespace {

using number_text::format;

// "-0", "-0.00": a zero keeps no sign on paper.
std::string without_negative_zero(std::string text) {
    // Only a leading minus followed by nothing but zeros and points is dropped, so "-0.00" becomes
    // "0.00" while "-0.01" and a lone "-" stay as they are.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// The decimals a step of 1, 2 or 5 times a power of ten needs.
int decimals_of(double step) {
    // A step that is zero, negative, NaN, infinite or at least 1 needs no decimals.
    if (!(step > 0.0) || !std::isfinite(step) || step >= 1.0) {
        return 0;
    }
    // The 1e-9 lifts a log that lands just below a whole number. For step 0.05, log10 is about
    // -1.30, its floor is -2, and that gives 2 decimals. For 0.2 it gives 1. The cap of 20 matches
    // the clamp of the number texts.
    return std::min(20, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

} // namespace

Ticks nice_ticks(double low, double high, int max_count) {
    Ticks ticks;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return ticks;
    }
    if (low > high) {
        std::swap(low, high);
    }
    // At least 2 keeps max_count - 1 from being zero in the magnitude's division.
    max_count = std::max(max_count, 2);
    if (low == high) {
        // Zero gets -1..1, and 50 gets 45..55.
        const double pad = low == 0.0 ? 1.0 : std::fabs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    const double span = high - low;
    // Bounds near the limits of double can give an infinite span, which yields no ticks.
    if (!std::isfinite(span) || !(span > 0.0)) {
        return ticks;
    }
    // For 0..10 with 7 ticks: 10 / 6 is about 1.67, so the magnitude is 1. Step 1 needs 11 ticks
    // and is passed over; step 2 gives 0, 2, …, 10.
    double magnitude = std::pow(10.0, std::floor(std::log10(span / (max_count - 1))));
    constexpr double MULTIPLES[] = {1.0, 2.0, 5.0};
    // Each round tries the next of 1, 2, 5 times the magnitude; a few rounds always do.
    for (int round = 0; round < 12; ++round) {
        const double step = MULTIPLES[round % 3] * magnitude;
        // After the 5, the next round starts at 1 times the next power of ten.
        if (round % 3 == 2) {
            magnitude *= 10.0;
        }
        if (!(step > 0.0) || !std::isfinite(step)) {
            continue;
        }
        // A quotient a rounding away from a whole number counts as that number.
        const double first = std::floor(low / step + 1e-9);
        const double last = std::ceil(high / step - 1e-9);
        if (!std::isfinite(first) || !std::isfinite(last) || last - first + 1.0 > max_count) {
            continue;
        }
        ticks.step = step;
        for (double k = first; k <= last; k += 1.0) {
            const double value = k * step;
            // The comparison is also true for -0.0, so a zero tick is stored as +0.0.
            ticks.values.push_back(value == 0.0 ? 0.0 : value);
        }
        return ticks;
    }
    // No step fitted within 12 rounds, which is four decades, so the ticks stay empty.
    return ticks;
}

std::string tick_text(double value, double step) {
    // Value 0.5 with step 0.25 gives "0.50".
    return without_negative_zero(format("%.*f", decimals_of(step), value));
}

Axis nice_axis(std::string label, double low, double high, int max_count) {
    Axis axis;
    axis.label = std::move(label);
    const Ticks ticks = nice_ticks(low, high, max_count);
    // Without ticks, the axis keeps only its label and its default range 0..1.
    if (ticks.values.empty()) {
        return axis;
    }
    axis.from = ticks.values.front();
    axis.to = ticks.values.back();
    axis.ticks = ticks.values;
    for (double value : ticks.values) {
        axis.tick_texts.push_back(tick_text(value, ticks.step));
    }
    return axis;
}

std::string plain_number(double value, int max_decimals) {
    // NaN is answered before formatting, and max_decimals is clamped to 0..20.
    if (std::isnan(value)) {
        return "nan";
    }
    return without_negative_zero(
        report_layout::shortest_form(format("%.*f", std::clamp(max_decimals, 0, 20), value)));
}

std::string fixed_number(double value, int decimals) {
    if (std::isnan(value)) {
        return "nan";
    }
    return format("%.*f", std::clamp(decimals, 0, 20), value);
}

std::string fixed_apart(double value, double other) {
    int decimals = 2;
    std::string text = fixed_number(value, decimals);
    // The text is read back with number_text::to_real. For 1.004 against 1, "1.00" reads as 1, so
    // 3 decimals give "1.004". Equal values keep 2 decimals, and no more than 10 are ever used.
    while (decimals < 10 && value != other && number_text::to_real(text.c_str()) == other) {
        text = fixed_number(value, ++decimals);
    }
    return text;
}

} // namespace shell::pure::sheet
