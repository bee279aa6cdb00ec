// The programs' command line as the shell reads it: their own options, GTK's, and the German
// messages about what they do not take. --help ends the process, so the built programs are
// asked for it end to end (tests/e2e/command_line.py).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

#include "pdf_reading.h"
#include "shell/gtk/calculator_shell.h"
#include "shell/pure/number_text.h"
#include "test_files.h"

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

// What shell::run wrote and returned for a command line.
struct Ran {
    int status;
    std::string out;
    std::string err;
};
Ran run_captured(const shell::ProgramSettings& settings, const std::vector<std::string>& words) {
    Arguments arguments(words);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = shell::run(settings, arguments.argc, arguments.argv);
    std::string err = testing::internal::GetCapturedStderr();
    return {status, testing::internal::GetCapturedStdout(), std::move(err)};
}

std::optional<std::vector<std::string>> read_nothing(std::string_view,
                                                     shell::pure::report_layout::Refusal*) {
    return std::nullopt;
}
void fill_nothing(std::span<const std::string>) {}

// The same program, but one that opens its reports.
const shell::ProgramSettings READER = {
    .window_title = "Testprogramm",
    .build_layout = build_nothing,
    .program_name = "rechner",
    .summary = "Ein Testprogramm",
    .report_reader = {.read = read_nothing, .fill = fill_nothing},
};

// A program that computes its reports from the command line: "TESTBERICHT", then its two
// inputs a and b, one a line; a report of a + b over 100 is refused.
const char* const COMPUTER_NAMES[] = {"a", "b"};

std::optional<std::vector<std::string>>
read_two_numbers(std::string_view bytes, shell::pure::report_layout::Refusal* refusal) {
    shell::pure::report_layout::Reader reader(bytes);
    std::vector<std::string> texts(2);
    const shell::pure::report_layout::Line lines[] = {
        {shell::pure::report_layout::Kind::text, "TESTBERICHT\n"},
        {shell::pure::report_layout::Kind::input, "", 0},
        {shell::pure::report_layout::Kind::input, "", 1},
    };
    if (reader.lines(lines, {0, 1}, texts) && reader.end()) {
        return texts;
    }
    *refusal = reader.refusal();
    return std::nullopt;
}

shell::pure::inputs::Recomputed add_up(std::span<const std::string> texts) {
    double values[2];
    shell::pure::inputs::Recomputed result;
    if (shell::pure::inputs::checked_values(COMPUTER_NAMES, texts, values, result.refusal)) {
        if (values[0] + values[1] > 100) {
            result.refusal = "Zu gross!\nHoechstens 100.";
        } else {
            result.report =
                shell::pure::number_text::format("TESTBERICHT\n%.1f\n%.1f\n", values[0], values[1]);
        }
    }
    return result;
}

const shell::ProgramSettings COMPUTER = {
    .window_title = "Testprogramm",
    .build_layout = build_nothing,
    .program_name = "rechner",
    .summary = "Ein Testprogramm",
    .report_reader = {.read = read_two_numbers, .fill = fill_nothing},
    .recomputation = {.input_names = COMPUTER_NAMES, .recompute = add_up, .example_input = "a"},
};

// The same program with a calculation sheet: its report, and the option --stufe=N (1 or 2,
// refused beyond a + b; "x" refused before anything is read) that names its diagram.
std::string stufe_refusal(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos
               ? ""
               : "--stufe=" + text + ": Stelle 1: keine Zahl";
}

shell::pure::sheet::Recomputed sheet_of(std::span<const std::string> texts,
                                        const std::string& stufe) {
    shell::pure::sheet::Recomputed result;
    const shell::pure::inputs::Recomputed report = add_up(texts);
    result.refusal = report.refusal;
    if (!result.refusal.empty()) {
        return result;
    }
    if (!stufe.empty() && std::stod(stufe) > std::stod(texts[0]) + std::stod(texts[1])) {
        result.refusal = "--stufe=" + stufe + ": nur bis a + b erlaubt!";
        result.option_refused = true;
        return result;
    }
    result.content.report = report.report;
    result.content.assessment = {"Stufe " + (stufe.empty() ? std::string("keine") : stufe)};
    return result;
}

const shell::ProgramSettings PRINTER = {
    .window_title = "Testprogramm mit Blatt",
    .build_layout = build_nothing,
    .program_name = "rechner",
    .summary = "Ein Testprogramm",
    .report_reader = {.read = read_two_numbers, .fill = fill_nothing},
    .recomputation = {.input_names = COMPUTER_NAMES, .recompute = add_up, .example_input = "a"},
    .sheet = {.recompute = sheet_of,
              .option = "stufe",
              .option_value = "N",
              .option_help = "mit --pdf: die Stufe N",
              .option_refusal = stufe_refusal},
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

// A program that opens reports takes one file, named absolutely: a relative name is taken from
// the folder --working-folder names (the launchers' folder at start), else from the current
// one, and left as it is otherwise, so that the system resolves it as it would have.
TEST(CommandLine, AReportToOpen) {
    gchar* current_folder = g_get_current_dir();
    const std::string current = current_folder;
    g_free(current_folder);
    struct Case {
        std::vector<std::string> words;
        std::string path;  // the report to open; empty: none
        std::string error; // the first line of the message; empty: understood
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"/home/x/bericht.txt"}, "/home/x/bericht.txt", ""},
        {{"bericht.txt"}, current + "/bericht.txt", ""},
        {{"../a/./bericht 1.txt"}, current + "/../a/./bericht 1.txt", ""},
        {{"--working-folder=/home/x", "bericht.txt"}, "/home/x/bericht.txt", ""},
        {{"bericht.txt", "--working-folder", "/home/x/"}, "/home/x/bericht.txt", ""},
        {{"--working-folder=/home/x", "/tmp/b.txt"}, "/tmp/b.txt", ""},
        {{"--working-folder=unter", "b.txt"}, current + "/unter/b.txt", ""},
        // GTK's options take their values, which are no files.
        {{"--display", ":7", "b.txt"}, current + "/b.txt", ""},
        {{"--class", "Rechner", "--name", "r", "b.txt"}, current + "/b.txt", ""},
        {{"--", "-x"}, current + "/-x", ""},
        {{"-"}, current + "/-", ""},
        {{"--version", "b.txt"}, current + "/b.txt", ""},
        {{"eins", "zwei"}, "", "rechner: ueberzaehliges Argument \"zwei\"\n"},
        {{"eins", "zwei", "drei"}, "", "rechner: ueberzaehliges Argument \"zwei\"\n"},
        {{"--", "eins", "--version"}, "", "rechner: ueberzaehliges Argument \"--version\"\n"},
        {{"eins", "--bogus"}, "", "rechner: unbekannte Option \"--bogus\"\n"},
        {{"--bogus", "eins", "zwei"}, "", "rechner: unbekannte Option \"--bogus\"\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"/usr/libexec/x/rechner"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        Arguments arguments(words);
        const std::string shown = testing::PrintToString(c.words);
        const shell::CommandLine line =
            shell::parse_command_line(READER, &arguments.argc, &arguments.argv);
        EXPECT_EQ(line.report_path, c.path) << shown;
        EXPECT_EQ(line.error, c.error.empty() ? "" : c.error + hint("rechner")) << shown;
    }
}

// A second file is refused before GTK opens anything.
TEST(CommandLine, RunRefusesASecondFile) {
    Arguments arguments({"rechner", "eins.txt", "zwei.txt"});
    testing::internal::CaptureStderr();
    const int status = shell::run(READER, arguments.argc, arguments.argv);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rechner: ueberzaehliges Argument \"zwei.txt\"\n" + hint("rechner"));
    EXPECT_EQ(status, shell::EXIT_USAGE);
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

// GLib's own complaints (a missing value) follow the user's language, as in every GLib
// program, framed like the program's own messages; numbers keep the point afterwards.
TEST(CommandLine, GlibComplaintsFollowTheUsersLanguage) {
    const char* all_before_test = g_getenv("LC_ALL");
    const std::optional<std::string> saved_all =
        all_before_test != nullptr ? std::optional<std::string>(all_before_test) : std::nullopt;
    struct Case {
        const char* locale;
        std::string complaint;
    };
    const Case cases[] = {
        {"C.UTF-8", "Missing argument for --display"},
        {"de_DE.UTF-8", "F\u00fcr --display wird ein Argument ben\u00f6tigt"},
        {"C", "Missing argument for --display"},
    };
    for (const Case& c : cases) {
        if (std::setlocale(LC_ALL, c.locale) == nullptr) {
            std::printf("the locale %s is missing: not checked\n", c.locale);
            continue;
        }
        g_setenv("LC_ALL", c.locale, TRUE);
        Arguments arguments({"rechner", "--display"});
        const shell::CommandLine line =
            shell::parse_command_line(PROGRAM, &arguments.argc, &arguments.argv);
        EXPECT_EQ(line.error, "rechner: " + c.complaint + "\n" + hint("rechner")) << c.locale;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << c.locale;
    }
    if (saved_all) {
        g_setenv("LC_ALL", saved_all->c_str(), TRUE);
    } else {
        g_unsetenv("LC_ALL");
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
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
        GList* before = gtk_window_list_toplevels();
        const Ran ran = run_captured(PROGRAM, c.words);
        GList* after = gtk_window_list_toplevels();
        EXPECT_EQ(ran.status, c.status) << c.words[1];
        EXPECT_EQ(ran.out, c.out) << c.words[1];
        EXPECT_EQ(ran.err, c.err) << c.words[1];
        EXPECT_EQ(g_list_length(after), g_list_length(before)) << c.words[1];
        g_list_free(before);
        g_list_free(after);
    }
}

// --compute with --set and --output: what is a wrong command line (status 2 at once), and
// what is taken.
TEST(CommandLine, ComputeOptions) {
    gchar* current_folder = g_get_current_dir();
    const std::string current = current_folder;
    g_free(current_folder);
    struct Case {
        std::vector<std::string> words;
        std::string error; // the first line of the message; empty: understood
        std::vector<std::string> settings = {};
        std::string output = "";
    };
    const Case cases[] = {
        {{"--compute", "b.txt"}, ""},
        {{"b.txt", "--compute", "--set", "a=1", "--set=b=2", "--output", "neu.txt"},
         "",
         {"a=1", "b=2"},
         current + "/neu.txt"},
        {{"--working-folder=/home/x", "--compute", "--output=neu.txt", "b.txt"},
         "",
         {},
         "/home/x/neu.txt"},
        {{"--compute", "--set", "a=", "b.txt"}, "", {"a="}},
        {{"--compute"}, "rechner: --compute braucht einen BERICHT\n"},
        {{"--set", "a=1", "b.txt"}, "rechner: --set nur zusammen mit --compute\n"},
        {{"--output", "neu.txt", "b.txt"}, "rechner: --output nur zusammen mit --compute\n"},
        {{"--compute", "--set", "a", "b.txt"}, "rechner: --set erwartet NAME=WERT, nicht \"a\"\n"},
        {{"--compute", "--set"}, "rechner: Fehlendes Argument f\u00fcr --set\n"},
        {{"--compute", "eins.txt", "zwei.txt"}, "rechner: ueberzaehliges Argument \"zwei.txt\"\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"rechner"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        Arguments arguments(words);
        const std::string shown = testing::PrintToString(c.words);
        const shell::CommandLine line =
            shell::parse_command_line(COMPUTER, &arguments.argc, &arguments.argv);
        if (c.error.find("Fehlendes Argument") != std::string::npos) {
            // GLib's own complaint, in the user's language.
            EXPECT_TRUE(line.error.starts_with("rechner: ") &&
                        line.error.find("--set") != std::string::npos)
                << shown << line.error;
            continue;
        }
        EXPECT_EQ(line.error, c.error.empty() ? "" : c.error + hint("rechner")) << shown;
        if (c.error.empty()) {
            EXPECT_TRUE(line.compute) << shown;
            EXPECT_EQ(line.settings, c.settings) << shown;
            EXPECT_EQ(line.output_path, c.output) << shown;
        }
    }
    // A program without a computation has no such options.
    Arguments arguments({"rechner", "--compute", "b.txt"});
    EXPECT_EQ(shell::parse_command_line(READER, &arguments.argc, &arguments.argv).error,
              "rechner: unbekannte Option \"--compute\"\n" + hint("rechner"));
}

// Every way --compute ends: the report on standard output, or a message on standard error
// that names the file, the input or the value, with status 1, nothing on standard output and
// an output file as it was.
TEST(CommandLine, ComputeWritesTheReportOrSaysWhyNot) {
    const std::string folder = test_files::scratch_folder();
    const std::string report = folder + "/bericht.txt";
    test_files::write_file(report, "TESTBERICHT\n1.0\n2.0\n");
    test_files::write_file(folder + "/anders.txt", "TESTBERICHT\n1.0\n");
    const std::string output = folder + "/neu.txt";
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out, err;
        std::string written = ""; // the output file afterwards
    };
    const Case cases[] = {
        {{report}, 0, "TESTBERICHT\n1.0\n2.0\n", ""},
        {{report, "--set", "b=40", "--set", "a=5.25"}, 0, "TESTBERICHT\n5.2\n40.0\n", ""},
        {{report, "--set", "a=7", "--output", output}, 0, "", "", "TESTBERICHT\n7.0\n2.0\n"},
        {{folder + "/anders.txt"},
         1,
         "",
         "rechner: Die Datei " + folder + "/anders.txt ist kein Bericht von rechner!\nZeile 3: " +
             "(Ende der Datei)\nerwartet: eine Zahl mit 1 Nachkommastellen nach \"\"\n"},
        {{folder + "/fehlt.txt"},
         1,
         "",
         "rechner: Die Datei " + folder + "/fehlt.txt kann nicht gelesen werden!\n"},
        {{report, "--set", "c=1"},
         1,
         "",
         "rechner: --set c=1: keine Eingabe namens \"c\"; die Namen: a, b\n"},
        {{report, "--set", "a=1,5", "--output", output},
         1,
         "",
         "rechner: " + report + ": Eingabe a = \"1,5\": Stelle 2: keine Zahl\n"},
        {{report, "--set", "a=99"}, 1, "", "rechner: " + report + ": Zu gross! Hoechstens 100.\n"},
        {{report, "--output", folder},
         1,
         "",
         "rechner: Die Datei " + folder + " ist keine gewoehnliche Datei!\n"},
        {{report, "--output", folder + "/fehlt/neu.txt"},
         1,
         "",
         "rechner: Die Datei " + folder +
             "/fehlt/neu.txt konnte nicht zum Schreiben geoeffnet werden!\n"},
    };
    for (const Case& c : cases) {
        test_files::write_file(output, "alt\n");
        std::vector<std::string> words = {"rechner", "--compute"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const std::string shown = testing::PrintToString(c.words);
        const Ran ran = run_captured(COMPUTER, words);
        EXPECT_EQ(ran.status, c.status) << shown;
        EXPECT_EQ(ran.out, c.out) << shown;
        EXPECT_EQ(ran.err, c.err) << shown;
        EXPECT_EQ(test_files::read_file(output), c.written.empty() ? "alt\n" : c.written) << shown;
    }
}

TEST(CommandLine, SheetOptions) {
    gchar* current_folder = g_get_current_dir();
    const std::string current = current_folder;
    g_free(current_folder);
    struct Case {
        std::vector<std::string> words;
        std::string error; // the first line of the message; empty: understood
        std::string pdf = "";
        std::string option = "";
    };
    const Case cases[] = {
        {{"--pdf=blatt.pdf", "b.txt"}, "", current + "/blatt.pdf"},
        {{"--working-folder=/home/x", "--pdf", "blatt.pdf", "--stufe=2", "b.txt"},
         "",
         "/home/x/blatt.pdf",
         "2"},
        {{"--compute", "--pdf=/tmp/b.pdf", "--set", "a=1", "b.txt"}, "", "/tmp/b.pdf"},
        {{"--pdf=blatt.pdf"}, "rechner: --pdf braucht einen BERICHT\n"},
        {{"--stufe=2", "b.txt"}, "rechner: --stufe nur zusammen mit --pdf\n"},
        {{"--pdf=blatt.pdf", "--stufe=x", "b.txt"}, "rechner: --stufe=x: Stelle 1: keine Zahl\n"},
        {{"--set", "a=1", "b.txt"}, "rechner: --set nur zusammen mit --compute oder --pdf\n"},
        {{"--pdf=blatt.pdf", "--output=neu.txt", "b.txt"},
         "rechner: --output nur zusammen mit --compute\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"rechner"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        Arguments arguments(words);
        const std::string shown = testing::PrintToString(c.words);
        const shell::CommandLine line =
            shell::parse_command_line(PRINTER, &arguments.argc, &arguments.argv);
        EXPECT_EQ(line.error, c.error.empty() ? "" : c.error + hint("rechner")) << shown;
        if (c.error.empty()) {
            EXPECT_EQ(line.pdf_path, c.pdf) << shown;
            EXPECT_EQ(line.sheet_option, c.option) << shown;
        }
    }
    // A program without a sheet has no such options.
    for (const char* option : {"--pdf=blatt.pdf", "--stufe=2"}) {
        Arguments arguments({"rechner", option, "b.txt"});
        EXPECT_EQ(shell::parse_command_line(COMPUTER, &arguments.argc, &arguments.argv).error,
                  "rechner: unbekannte Option \"" + std::string(option) + "\"\n" + hint("rechner"));
    }
}

// Every way --pdf ends: the sheet written through the safe writer, or a message on standard
// error with status 1 (the report or the file) or 2 (a drawing the report does not allow), and
// the old file as it was.
TEST(CommandLine, PdfWritesTheSheetOrSaysWhyNot) {
    const std::string folder = test_files::scratch_folder();
    const std::string report = folder + "/blatt-bericht.txt";
    test_files::write_file(report, "TESTBERICHT\n1.0\n2.0\n");
    const std::string pdf = folder + "/blatt.pdf";
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string err;
        std::string assessment = ""; // written: the assessment the sheet shows
        std::string out = "";
    };
    const Case cases[] = {
        {{report}, 0, "", "Stufe keine"},
        {{"--stufe=3", report}, 0, "", "Stufe 3"},
        {{"--set", "a=5", "--stufe=7", report}, 0, "", "Stufe 7"},
        {{"--compute", report}, 0, "", "Stufe keine", "TESTBERICHT\n1.0\n2.0\n"},
        {{"--stufe=4", report}, 2, "rechner: --stufe=4: nur bis a + b erlaubt!\n"},
        {{"--compute", "--stufe=4", report}, 2, "rechner: --stufe=4: nur bis a + b erlaubt!\n"},
        {{"--set", "a=99", report}, 1, "rechner: " + report + ": Zu gross! Hoechstens 100.\n"},
        {{folder + "/fehlt.txt"},
         1,
         "rechner: Die Datei " + folder + "/fehlt.txt kann nicht gelesen werden!\n"},
    };
    for (const Case& c : cases) {
        test_files::write_file(pdf, "alt\n");
        std::vector<std::string> words = {"rechner", "--pdf=" + pdf};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const std::string shown = testing::PrintToString(c.words);
        const Ran ran = run_captured(PRINTER, words);
        EXPECT_EQ(ran.status, c.status) << shown;
        EXPECT_EQ(ran.err, c.err) << shown;
        EXPECT_EQ(ran.out, c.out) << shown;
        const std::string written = test_files::read_file(pdf);
        if (c.status != 0) {
            EXPECT_EQ(written, "alt\n") << shown;
            continue;
        }
        ASSERT_TRUE(written.starts_with("%PDF-")) << shown;
        const std::vector<std::string> lines = test_pdf::text_lines(written);
        std::string missing;
        EXPECT_TRUE(
            test_pdf::holds_in_order(lines,
                                     {"Testprogramm mit Blatt", "Bericht: " + report, "TESTBERICHT",
                                      "Bewertung", c.assessment, "Seite 1 von 1"},
                                     &missing))
            << shown << ": missing " << missing;
        EXPECT_EQ(test_pdf::info(written).paper, "A4") << shown;
    }
    // A file that cannot be written: the message names it.
    Arguments arguments({"rechner", "--pdf=" + folder + "/fehlt/blatt.pdf", report});
    testing::internal::CaptureStderr();
    EXPECT_EQ(shell::run(PRINTER, arguments.argc, arguments.argv), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "rechner: Die Datei " + folder +
                  "/fehlt/blatt.pdf konnte nicht zum Schreiben geoeffnet werden!\n");
}

} // namespace
