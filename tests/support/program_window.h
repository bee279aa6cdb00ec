// A fixture that builds a program's real main window and form for each test, as main()
// does, and takes it down again afterwards; every dialog must be answered by then.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gui_helpers.h"
#include "locale_scope.h"
#include "shell/gtk/calculator_shell.h"

namespace gui_test {

// The program's main window and form, as main() builds them.
inline void open_program_window(const shell::ProgramSettings& settings) {
    shell::create_main_window(settings);
    drain_events();
}

// Takes the window down without ending a main loop that the test never started, and checks
// that no dialog was left open.
inline void close_program_window() {
    g_signal_handlers_disconnect_by_func(shell::main_window,
                                         reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
    gtk_widget_destroy(shell::main_window);
    shell::main_window = nullptr;
    drain_events();
    EXPECT_EQ(open_dialogs(), 0) << "a dialog was left open";
}

template <const shell::ProgramSettings& Settings> class ProgramWindow : public testing::Test {
  protected:
    void SetUp() override { open_program_window(Settings); }
    void TearDown() override { close_program_window(); }
};

// The same in an English locale (en_US.UTF-8), switched before the window is built; a system
// without that locale skips the test.
template <const shell::ProgramSettings& Settings>
class EnglishProgramWindow : public testing::Test {
  protected:
    void SetUp() override {
        locale_ = std::make_unique<LocaleScope>("en_US.UTF-8");
        if (!locale_->available()) {
            GTEST_SKIP() << "the locale en_US.UTF-8 is missing";
        }
        open_program_window(Settings);
    }
    void TearDown() override {
        if (shell::main_window != nullptr) {
            close_program_window();
        }
        locale_.reset();
    }

  private:
    std::unique_ptr<LocaleScope> locale_;
};

} // namespace gui_test
