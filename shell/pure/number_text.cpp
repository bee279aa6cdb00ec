// The number check, the conversions and locale-independent formatting.
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

#include <climits>
#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace shell::pure::number_text {
namespace {

// One "C" locale for the whole process, made on first use and kept to the end.
locale_t c_locale() {
    // A function-local static is made once, even with several threads, and is never freed.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches the calling thread to the "C" locale for the lifetime of the object.
class CLocaleScope {
  public:
    // uselocale returns the thread's previous locale, which the destructor restores; copying is
    // deleted so that it is restored only once.
    CLocaleScope() : previous_(uselocale(c_locale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous_;
};

__attribute__((format(printf, 1, 0))) std::string vformat(const char* fmt, va_list args) {
    CLocaleScope scope;
    va_list again;
    // The first vsnprintf consumes args, so the second pass for a long text needs this copy.
    va_copy(again, args);
    char small[128];
    // vsnprintf returns the full length without the null: a 200-byte result gives 200, too long
    // for small, so large gets 201 bytes.
    const int length = std::vsnprintf(small, sizeof small, fmt, args);
    if (length < 0) {
        va_end(again);
        return std::string();
    }
    // A length up to 127 fits, since small also holds the null.
    if (static_cast<size_t>(length) < sizeof small) {
        va_end(again);
        return std::string(small, static_cast<size_t>(length));
    }
    std::vector<char> large(static_cast<size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), fmt, again);
    va_end(again);
    return std::string(large.data(), static_cast<size_t>(length));
}

} // namespace

int first_bad_position(const char* text) {
    for (int i = 0; text[i] != '\0'; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        // Signs, blanks, commas and exponents all fail: "-1" gives 1 and "12a" gives 3.
        if (!((byte >= '0' && byte <= '9') || byte == '.')) {
            return i + 1;
        }
    }
    return 0;
}

std::string position_message(int position) {
    return format(_("Stelle %d: keine Zahl\n"), position);
}

// The "C" locale makes '.' the decimal separator whatever the user's locale.
double to_real(const char* text) { return strtod_l(text, nullptr, c_locale()); }

std::optional<double> read_real(const char* text) {
    if (first_bad_position(text) != 0) {
        return std::nullopt;
    }
    return to_real(text);
}

int to_int(const char* text) {
    const long value = strtol_l(text, nullptr, 10, c_locale());
    // long can be wider than int, so the value is clamped here instead of being narrowed.
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    return text;
}

int print(std::FILE* file, const char* fmt, ...) {
    CLocaleScope scope;
    va_list args;
    va_start(args, fmt);
    const int written = std::vfprintf(file, fmt, args);
    va_end(args);
    return written;
}

} // namespace shell::pure::number_text
