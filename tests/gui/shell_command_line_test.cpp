// The programs' command line as the shell reads it: their own options, GTK's, and the German
// messages about what they do not take. --help ends the process, so the built programs are
// asked for it end to end (tests/e2e/command_line.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/calculator_shell.h"

namespace {

int build_nothing() {
    ADD_FAILURE() << "the window was built";
    return 0;
}

const shell::ProgramSettings PROGRAM = {
    .window_title = "Testprogramm",
    .build_layout = build_nothing,
    .program_name = "rechner",
    .summary = "Ein Testprogramm",
};

// A command line as main() receives it; argc and argv are what GLib leaves of it.
struct Arguments {
    explicit Arguments(std::vector<std::string> words) : storage(std::move(words)) {
        for (std::string& word : storage) {
            pointers.push_back(word.data());
        }
        pointers.push_back(nullptr);
        argc = static_cast<int>(storage.size());
        argv = pointers.data();
    }
    std::vector<std::string> left() const { return {argv, argv + argc}; }

    std::vector<std::string> storage;
    std::vector<char*> pointers;
    int argc;
    char** argv;
};

std::string hint(const std::string& name) {
    return "\"" + name + " --help\" zeigt die moeglichen Optionen.\n";
}

TEST(CommandLine, OptionsAndWhatIsNotTaken) {
    struct Case {
        std::vector<std::string> words; // after the program's path
        bool show_version;
        std::string error; // the first line of the message; empty: understood
    };
    const Case cases[] = {
        {{}, false, ""},
        {{"--version"}, true, ""},
        // "--" ends the options and is no argument itself.
        {{"--"}, false, ""},
        {{"--bogus"}, false, "rechner: unbekannte Option \"--bogus\"\n"},
        {{"--bogus=3", "--version"}, true, "rechner: unbekannte Option \"--bogus=3\"\n"},
        {{"-x"}, false, "rechner: unbekannte Option \"-x\"\n"},
        {{"--Version"}, false, "rechner: unbekannte Option \"--Version\"\n"},
        {{"bericht.txt"}, false, "rechner: ueberzaehliges Argument \"bericht.txt\"\n"},
        {{"--version", "a b"}, true, "rechner: ueberzaehliges Argument \"a b\"\n"},
        {{"-"}, false, "rechner: ueberzaehliges Argument \"-\"\n"},
        {{"--", "-x"}, false, "rechner: ueberzaehliges Argument \"-x\"\n"},
        // The first word not taken is named, whatever follows.
        {{"eins", "--bogus"}, false, "rechner: ueberzaehliges Argument \"eins\"\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"/usr/libexec/x/rechner"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        Arguments arguments(words);
        const std::string shown = testing::PrintToString(c.words);
        const shell::CommandLine line =
            shell::parse_command_line(PROGRAM, &arguments.argc, &arguments.argv);
        EXPECT_EQ(line.program_name, "rechner") << shown;
        EXPECT_EQ(line.show_version, c.show_version) << shown;
        EXPECT_EQ(line.error, c.error.empty() ? "" : c.error + hint("rechner")) << shown;
    }
}

// GTK's own options keep working: GLib takes them out for gtk_init, and with --version the
// program still needs no display.
TEST(CommandLine, GtkOptionsAreTakenOut) {
    Arguments arguments({"rechner", "--sync", "--class", "Rechner", "--version"});
    const shell::CommandLine line =
        shell::parse_command_line(PROGRAM, &arguments.argc, &arguments.argv);
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.show_version);
    EXPECT_EQ(arguments.left(), std::vector<std::string>{"rechner"});
}

// GLib's own complaints (a missing value) come in the user's language, framed like the others.
TEST(CommandLine, AnOptionWithoutItsValue) {
    Arguments arguments({"rechner", "--display"});
    const shell::CommandLine line =
        shell::parse_command_line(PROGRAM, &arguments.argc, &arguments.argv);
    EXPECT_TRUE(line.error.starts_with("rechner: ")) << line.error;
    EXPECT_NE(line.error.find("--display"), std::string::npos) << line.error;
    EXPECT_TRUE(line.error.ends_with("\n" + hint("rechner"))) << line.error;
}

// Settings without a name: the messages use the name the program was started by.
TEST(CommandLine, NameFromThePathWhenTheSettingsHaveNone) {
    const shell::ProgramSettings unnamed = {.build_layout = build_nothing};
    Arguments arguments({"/opt/rechner/bin/anders", "--bogus"});
    const shell::CommandLine line =
        shell::parse_command_line(unnamed, &arguments.argc, &arguments.argv);
    EXPECT_EQ(line.program_name, "anders");
    EXPECT_EQ(line.error, "anders: unbekannte Option \"--bogus\"\n" + hint("anders"));
}

// run() ends before GTK opens anything: the version or the message, no window.
TEST(CommandLine, RunEndsWithoutAWindow) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out, err;
    };
    const Case cases[] = {
        {{"rechner", "--version"}, 0, "rechner " + std::string(shell::suite_version) + "\n", ""},
        {{"rechner", "--bogus"},
         shell::EXIT_USAGE,
         "",
         "rechner: unbekannte Option \"--bogus\"\n" + hint("rechner")},
        {{"rechner", "bericht.txt"},
         shell::EXIT_USAGE,
         "",
         "rechner: ueberzaehliges Argument \"bericht.txt\"\n" + hint("rechner")},
    };
    for (const Case& c : cases) {
        Arguments arguments(c.words);
        GList* before = gtk_window_list_toplevels();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = shell::run(PROGRAM, arguments.argc, arguments.argv);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        GList* after = gtk_window_list_toplevels();
        EXPECT_EQ(status, c.status) << c.words[1];
        EXPECT_EQ(out, c.out) << c.words[1];
        EXPECT_EQ(err, c.err) << c.words[1];
        EXPECT_EQ(g_list_length(after), g_list_length(before)) << c.words[1];
        g_list_free(before);
        g_list_free(after);
    }
}

} // namespace
