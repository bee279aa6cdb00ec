// The main of every in-process GUI test: GTK in the user's locale with the point kept as
// decimal separator, exactly as the programs start, and GTK's own criticals made fatal. The
// user's data folder, where GTK keeps the recently used files, is a new one of the test
// process (not made yet): what the tests save never reaches the user's own list, and a test
// reads a list that only its process wrote.
#include <gtest/gtest.h>

#include "shell/gtk/calculator_shell.h"
#include "shell/pure/translation.h"
#include "test_files.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests)) {
        g_setenv("XDG_DATA_HOME", test_files::scratch_path("user-data").c_str(), TRUE);
        if (!gtk_init_check(&argc, &argv)) {
            std::fprintf(stderr, "No display: the GUI tests need an X server (Xvfb).\n");
            return 1;
        }
        shell::use_c_numeric_locale();
        shell::pure::bind_translations();
        g_log_set_always_fatal(
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR));
    }
    return RUN_ALL_TESTS();
}
