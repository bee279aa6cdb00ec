// A test in another language: the locale of the process (LC_ALL) switched for one scope and
// put back afterwards, numbers keeping the point as in the programs.
#pragma once

#include <clocale>
#include <string>

namespace gui_test {

class LocaleScope {
  public:
    explicit LocaleScope(const char* locale) : before_(std::setlocale(LC_ALL, nullptr)) {
        available_ = std::setlocale(LC_ALL, locale) != nullptr;
        std::setlocale(LC_NUMERIC, "C");
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, before_.c_str());
        std::setlocale(LC_NUMERIC, "C");
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    // False when the system has no such locale (the test then skips itself).
    bool available() const { return available_; }

  private:
    std::string before_;
    bool available_ = false;
};

} // namespace gui_test
