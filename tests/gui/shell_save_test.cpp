// The save flow of the shell with a small program of its own, through the real file chooser:
// a failure at any step keeps the old report and says so, a name that is no regular file is
// refused at once without a question, every existing file brings the overwrite question,
// links and permission bits are kept.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "failing_calls.h"
#include "gui_helpers.h"
#include "program_window.h"
#include "shell/gtk/calculator_shell.h"
#include "test_files.h"

namespace {

using gui_test::DialogButton;
using gui_test::DialogScript;
using gui_test::DialogSeen;

int calculations = 0;

int on_calculate(GtkWidget*, gpointer) {
    ++calculations;
    return 0;
}

const std::string NEW_REPORT = "Neuer Bericht\nZeile 2\n";

void write_test_report(std::FILE* file) { std::fputs(NEW_REPORT.c_str(), file); }

int on_save(GtkWidget*, gpointer) { return shell::save_results(write_test_report); }

const std::vector<shell::ActionRow> ROWS =
    shell::standard_action_rows("test", shell::clicked<on_calculate>, shell::clicked<on_save>);

int build_layout() {
    GtkWidget* box = gtk_vbox_new(FALSE, 0);
    shell::build_action_bar(box);
    shell::connect_signals();
    shell::show_form(box);
    return 0;
}

const shell::ProgramSettings SAVE_PROGRAM = {
    .window_title = "Speichertest",
    .action_rows = ROWS,
    .build_layout = build_layout,
};

const std::string OVERWRITE_TEXT =
    "Es ist schon eine Ergebnissdatei vorhanden!\nSoll diese ueberschrieben werden?";

std::string not_regular_text(const std::string& path) {
    return "Die Ergebnisdatei\n" + path + "\nist keine gewoehnliche Datei!";
}

// What the name holds after a write that failed part way, as the error dialog says it.
const std::string OLD_KEPT = "Die bisherige Datei ist unveraendert.";
const std::string NONE_MADE = "Es wurde keine Datei angelegt.";
const std::string MAYBE_INCOMPLETE = "Die Datei ist jetzt moeglicherweise unvollstaendig.";

std::string incomplete_text(const std::string& path, const std::string& left) {
    return "Die Ergebnisdatei\n" + path + "\nkonnte nicht vollstaendig geschrieben werden!\n" +
           left;
}

const std::vector<DialogButton> OK = {{"gtk-ok", GTK_RESPONSE_OK}};

class ShellSave : public gui_test::ProgramWindow<SAVE_PROGRAM> {
  protected:
    void SetUp() override {
        ProgramWindow::SetUp();
        calculations = 0;
        shell::calculation_done = 1;
    }
    void TearDown() override {
        shell::results_file_calls = {};
        shell::start_folder = g_get_home_dir();
        ProgramWindow::TearDown();
    }

    // A folder of its own for each case, so that a listing shows every file a save left.
    static std::string fresh_folder(const std::string& name) {
        const std::string folder = test_files::scratch_path(name);
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Error dialogs of the save flow: over the main window, OK only.
    static void expect_error(const DialogSeen& seen, const std::string& text) {
        EXPECT_FALSE(seen.is_chooser);
        EXPECT_EQ(seen.type, GTK_MESSAGE_ERROR);
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.buttons, OK);
        EXPECT_EQ(seen.parent, GTK_WINDOW(shell::main_window));
        EXPECT_TRUE(seen.destroy_with_parent);
    }
};

// ---- A failure part way keeps the old report --------------------------------------------

namespace fail = failing_calls;

struct StepFailure {
    const char* what;
    shell::files::FileCalls calls;
};

const StepFailure STEP_FAILURES[] = {
    // The short report stays in the stream's buffer until the flush writes it.
    {"flush", {.write = fail::write_part_way}},
    {"sync", {.fsync = fail::fsync_fails}},
    {"close", {.close = fail::close_fails}},
    {"rename", {.rename = fail::rename_fails}},
};

// The old report stays whole and the dialog says so; a new report leaves no file, and the
// dialog says that.
TEST_F(ShellSave, FailureAtAnyStepKeepsTheOldReportAndSaysSo) {
    const std::string old_report = "Alter Bericht\n";
    for (const StepFailure& c : STEP_FAILURES) {
        for (const bool exists : {true, false}) {
            const std::string folder =
                fresh_folder(std::string("fehler_") + c.what + (exists ? "_alt" : "_neu"));
            const std::string path = folder + "/bericht.txt";
            if (exists) {
                test_files::write_file(path, old_report);
                ASSERT_EQ(chmod(path.c_str(), 0640), 0);
            }
            fail::bytes_until_failure = 5; // of the new report's 22 bytes
            shell::results_file_calls = c.calls;
            DialogScript script;
            script.choose_file(path);
            if (exists) {
                script.answer(GTK_RESPONSE_YES);
            }
            script.answer(GTK_RESPONSE_OK);
            gui_test::click(shell::save_button);
            EXPECT_TRUE(script.all_answered()) << c.what;
            const std::string error = incomplete_text(path, exists ? OLD_KEPT : NONE_MADE);
            std::vector<std::string> texts = {error};
            if (exists) {
                texts.insert(texts.begin(), OVERWRITE_TEXT);
            }
            EXPECT_EQ(script.texts(), texts) << c.what;
            ASSERT_FALSE(script.seen().empty());
            expect_error(script.seen().back(), error);
            if (exists) {
                EXPECT_EQ(test_files::read_file(path), old_report) << c.what;
                EXPECT_EQ(test_files::file_mode(path), 0640) << c.what;
                EXPECT_EQ(test_files::folder_entries(folder),
                          std::vector<std::string>{"bericht.txt"})
                    << c.what;
            } else {
                EXPECT_TRUE(test_files::folder_entries(folder).empty()) << c.what;
            }
            EXPECT_EQ(shell::results_path, path);
            EXPECT_EQ(shell::results_file, nullptr);
        }
    }
}

// A report with a second name (a hard link) is written in place, so that both names show the
// new report: a failure part way leaves it holding a beginning of the new report, and the
// dialog says it may now be incomplete.
TEST_F(ShellSave, FailureInPlaceSaysTheReportMayBeIncomplete) {
    for (const StepFailure& c : STEP_FAILURES) {
        if (std::string(c.what) == "rename") {
            continue; // nothing is renamed in place
        }
        const std::string folder = fresh_folder(std::string("an_ort_") + c.what);
        const std::string path = folder + "/bericht.txt";
        const std::string other_name = folder + "/auch_bericht.txt";
        test_files::write_file(path, "Alter Bericht\n");
        ASSERT_EQ(link(path.c_str(), other_name.c_str()), 0);
        fail::bytes_until_failure = 5;
        shell::results_file_calls = c.calls;
        DialogScript script;
        script.choose_file(path).answer(GTK_RESPONSE_YES).answer(GTK_RESPONSE_OK);
        gui_test::click(shell::save_button);
        EXPECT_TRUE(script.all_answered()) << c.what;
        ASSERT_EQ(script.seen().size(), 3u) << c.what;
        expect_error(script.seen()[2], incomplete_text(path, MAYBE_INCOMPLETE));
        const std::string written = test_files::read_file(path);
        EXPECT_EQ(written, NEW_REPORT.substr(0, written.size())) << c.what;
        EXPECT_EQ(test_files::read_file(other_name), written) << c.what;
        EXPECT_EQ(test_files::folder_entries(folder),
                  (std::vector<std::string>{"auch_bericht.txt", "bericht.txt"}))
            << c.what;
    }
}

// A real full disk (a small tmpfs): the new report does not fit, the old one stays.
TEST_F(ShellSave, FullDiskKeepsTheOldReport) {
    test_files::SmallDisk disk;
    if (!disk.ok()) {
        GTEST_SKIP() << disk.reason();
    }
    const std::string path = disk.folder() + "/bericht.txt";
    const std::string old_report = "Alter Bericht\n";
    test_files::write_file(path, old_report);
    disk.fill("fueller");
    DialogScript script;
    script.choose_file(path).answer(GTK_RESPONSE_YES).answer(GTK_RESPONSE_OK);
    gui_test::click(shell::save_button);
    EXPECT_EQ(script.texts(),
              (std::vector<std::string>{OVERWRITE_TEXT, incomplete_text(path, OLD_KEPT)}));
    EXPECT_EQ(test_files::read_file(path), old_report);
    EXPECT_EQ(test_files::folder_entries(disk.folder()),
              (std::vector<std::string>{"bericht.txt", "fueller"}));
}

// A report writer that throws: the exception passes on, the old report stays, and
// results_file, which named the stream while the report was written, names none after.
bool stream_named_while_writing = false;

void write_half_and_throw(std::FILE* file) {
    stream_named_while_writing = shell::results_file == file;
    std::fputs("Halber Ber", file);
    throw std::runtime_error("abgebrochen");
}

TEST_F(ShellSave, ReportWriterThatThrowsLeavesNoStreamNamed) {
    const std::string folder = fresh_folder("ausnahme");
    const std::string path = folder + "/bericht.txt";
    test_files::write_file(path, "Alter Bericht\n");
    shell::results_path = path;
    EXPECT_THROW(shell::write_results_file(write_half_and_throw), std::runtime_error);
    EXPECT_TRUE(stream_named_while_writing);
    EXPECT_EQ(shell::results_file, nullptr);
    EXPECT_EQ(test_files::read_file(path), "Alter Bericht\n");
    EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"bericht.txt"});
}

// ---- Names that are no regular file -----------------------------------------------------

// Notes when the file chooser hides and when the next message dialog shows, at the moment
// each happens (emission hooks), however quickly a script answers the dialog.
class DialogTimes {
  public:
    DialogTimes() {
        show_hook_ = g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0,
                                                on_show, this, nullptr);
        hide_hook_ = g_signal_add_emission_hook(g_signal_lookup("hide", GTK_TYPE_WIDGET), 0,
                                                on_hide, this, nullptr);
    }
    ~DialogTimes() {
        g_signal_remove_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), show_hook_);
        g_signal_remove_emission_hook(g_signal_lookup("hide", GTK_TYPE_WIDGET), hide_hook_);
    }
    DialogTimes(const DialogTimes&) = delete;
    DialogTimes& operator=(const DialogTimes&) = delete;

    // Milliseconds from the chooser's closing to the first message dialog after it; -1 when
    // either was not seen.
    double message_after_chooser_ms() const {
        if (chooser_hidden_ == 0 || message_shown_ == 0) {
            return -1;
        }
        return double(message_shown_ - chooser_hidden_) / 1000.0;
    }

  private:
    static gboolean on_show(GSignalInvocationHint*, guint, const GValue* values, gpointer self) {
        DialogTimes* times = static_cast<DialogTimes*>(self);
        GObject* widget = G_OBJECT(g_value_get_object(&values[0]));
        if (GTK_IS_MESSAGE_DIALOG(widget) && times->chooser_hidden_ != 0 &&
            times->message_shown_ == 0) {
            times->message_shown_ = g_get_monotonic_time();
        }
        return TRUE;
    }
    static gboolean on_hide(GSignalInvocationHint*, guint, const GValue* values, gpointer self) {
        DialogTimes* times = static_cast<DialogTimes*>(self);
        if (GTK_IS_FILE_CHOOSER_DIALOG(g_value_get_object(&values[0])) &&
            times->chooser_hidden_ == 0) {
            times->chooser_hidden_ = g_get_monotonic_time();
        }
        return TRUE;
    }
    gulong show_hook_ = 0;
    gulong hide_hook_ = 0;
    gint64 chooser_hidden_ = 0;
    gint64 message_shown_ = 0;
};

// Typing the name of a named pipe once froze a program: opening a pipe for reading waits for
// a writer. Now the error shows at once and the program goes on.
TEST_F(ShellSave, NamedPipeIsRefusedAtOnceAndTheProgramGoesOn) {
    const std::string folder = fresh_folder("rohr");
    const std::string pipe = folder + "/rohr.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    test_files::PipeGuard guard(pipe, 10000);
    {
        DialogTimes times;
        DialogScript script;
        script.choose_file(pipe).answer(GTK_RESPONSE_OK);
        gui_test::click(shell::save_button);
        EXPECT_FALSE(guard.released()) << "the save blocked on the pipe";
        EXPECT_TRUE(script.all_answered());
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_TRUE(script.seen()[0].is_chooser);
        expect_error(script.seen()[1], not_regular_text(pipe));
        const double delay = times.message_after_chooser_ms();
        EXPECT_GE(delay, 0.0);
        EXPECT_LT(delay, 1000.0);
        std::printf("the refusal showed %.1f ms after the chooser closed\n", delay);
    }
    struct stat info;
    ASSERT_EQ(stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // The program answers: a button works, and the next save goes through.
    gui_test::click(shell::calculate_button);
    EXPECT_EQ(calculations, 1);
    const std::string path = folder + "/bericht.txt";
    DialogScript script;
    script.choose_file(path);
    gui_test::click(shell::save_button);
    EXPECT_TRUE(script.all_answered());
    EXPECT_EQ(test_files::read_file(path), NEW_REPORT);
}

// Devices, sockets and links to such are refused with the same message and no question.
TEST_F(ShellSave, WhatIsNoRegularFileIsRefusedWithoutAQuestion) {
    const std::string folder = fresh_folder("keine_dateien");
    const std::string socket_file = folder + "/sockel.txt";
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socket_file.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
    }
    const std::string pipe = folder + "/rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string pipe_link = folder + "/zum_rohr.txt";
    ASSERT_EQ(symlink("rohr", pipe_link.c_str()), 0);
    std::vector<std::string> names = {"/dev/null", "/dev/full", socket_file, pipe_link};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        if (entry.is_block_file(error)) {
            names.push_back(entry.path().string());
            break;
        }
    }
    const std::vector<std::string> before = test_files::folder_entries(folder);
    test_files::PipeGuard guard(pipe, 10000);
    for (const std::string& name : names) {
        DialogScript script;
        script.choose_file(name).answer(GTK_RESPONSE_OK);
        gui_test::click(shell::save_button);
        EXPECT_TRUE(script.all_answered()) << name;
        ASSERT_EQ(script.seen().size(), 2u) << name;
        expect_error(script.seen()[1], not_regular_text(name));
    }
    EXPECT_FALSE(guard.released()) << "the save blocked on the pipe";
    EXPECT_EQ(test_files::folder_entries(folder), before);
}

// A folder's name in the chooser opens the folder, so the flow after the chooser is driven
// with the folder as the chosen name.
TEST_F(ShellSave, FolderIsRefusedWithoutAQuestion) {
    const std::string folder = fresh_folder("ordner");
    shell::results_path = folder;
    {
        DialogScript script;
        script.answer(GTK_RESPONSE_OK);
        EXPECT_EQ(shell::confirm_overwrite(), -1);
        ASSERT_EQ(script.seen().size(), 1u);
        expect_error(script.seen()[0], not_regular_text(folder));
    }
    // Should the name become a folder after the question, the write refuses it too.
    DialogScript script;
    script.answer(GTK_RESPONSE_OK);
    EXPECT_EQ(shell::write_results_file(write_test_report), -1);
    ASSERT_EQ(script.seen().size(), 1u);
    expect_error(script.seen()[0], not_regular_text(folder));
    EXPECT_TRUE(test_files::folder_entries(folder).empty());
}

// ---- Existing files ---------------------------------------------------------------------

// A file the user cannot read is there all the same: it brings the question, and only Yes
// replaces it. Run as an ordinary user, since root reads every file.
TEST_F(ShellSave, UnreadableFileBringsTheQuestion) {
    test_files::OrdinaryUser user;
    if (!user.ok()) {
        GTEST_SKIP() << user.reason();
    }
    const std::string folder = test_files::shared_folder() + "/unlesbar";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    shell::start_folder = folder; // the chooser opens where this user may look
    const std::string path = folder + "/bericht.txt";
    test_files::write_file(path, "Alter Bericht\n");
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    ASSERT_EQ(std::fopen(path.c_str(), "r"), nullptr) << "the file is readable after all";
    for (const int answer : {GTK_RESPONSE_NO, GTK_RESPONSE_YES}) {
        DialogScript script;
        script.choose_file(path).answer(answer);
        gui_test::click(shell::save_button);
        EXPECT_TRUE(script.all_answered());
        EXPECT_EQ(script.texts(), std::vector<std::string>{OVERWRITE_TEXT});
        ASSERT_EQ(chmod(path.c_str(), 0600), 0); // to read it back
        EXPECT_EQ(test_files::read_file(path),
                  answer == GTK_RESPONSE_YES ? NEW_REPORT : "Alter Bericht\n");
        ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    }
    EXPECT_EQ(test_files::file_mode(path), 0200);
}

// Replacing a report through a symbolic link: the link stays and shows the new report, which
// keeps the permission bits of the old one.
TEST_F(ShellSave, OverwriteThroughALinkKeepsLinkAndMode) {
    const std::string folder = fresh_folder("verweis");
    const std::string file = folder + "/bericht.txt";
    const std::string link = folder + "/aktuell.txt";
    test_files::write_file(file, "Alter Bericht\n");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(symlink("bericht.txt", link.c_str()), 0);
    DialogScript script;
    script.choose_file(link).answer(GTK_RESPONSE_YES);
    gui_test::click(shell::save_button);
    EXPECT_TRUE(script.all_answered());
    EXPECT_EQ(script.texts(), std::vector<std::string>{OVERWRITE_TEXT});
    EXPECT_EQ(shell::results_path, link);
    struct stat info;
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(test_files::read_file(link), NEW_REPORT);
    EXPECT_EQ(test_files::read_file(file), NEW_REPORT);
    EXPECT_EQ(test_files::file_mode(file), 0640);
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"aktuell.txt", "bericht.txt"}));
}

// A new report gets 0666 less the umask, as any program's new file.
TEST_F(ShellSave, NewReportGetsTheUsualMode) {
    const std::string folder = fresh_folder("neu");
    const mode_t old_mask = umask(027);
    const std::string path = folder + "/bericht.txt";
    DialogScript script;
    script.choose_file(path);
    gui_test::click(shell::save_button);
    umask(old_mask);
    EXPECT_TRUE(script.all_answered());
    EXPECT_EQ(test_files::read_file(path), NEW_REPORT);
    EXPECT_EQ(test_files::file_mode(path), 0640);
}

} // namespace
