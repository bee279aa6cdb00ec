// The safe writer on real files: what it writes, which attributes the new file gets, links,
// names that are refused without being opened, and a failure at every step that can fail part
// way, after which the old file is byte for byte what it was and no temporary file is left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <glib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "failing_calls.h"
#include "shell/files/safe_file.h"
#include "test_files.h"

namespace {

using shell::files::FileCalls;
using shell::files::FileKind;
using shell::files::FileStep;
using shell::files::write_file_safely;
using shell::files::WriteResult;

// A folder of its own for each test, so that a listing shows every file a write left.
std::string fresh_folder(const std::string& name) {
    const std::string folder = test_files::scratch_path(name);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string link_text(const std::string& link) {
    gchar* text = g_file_read_link(link.c_str(), nullptr);
    std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

bool is_link(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A socket file bound at path; the socket itself is closed again, the file stays.
void make_socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

// The first block device in /dev, or an empty text.
std::string some_block_device() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        if (entry.is_block_file(error)) {
            return entry.path().string();
        }
    }
    return "";
}

// Sets the umask for a test and puts the old one back.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(umask(mask)) {}
    ~Umask() { umask(old_); }

  private:
    mode_t old_;
};

// ---- What a name is --------------------------------------------------------------------

TEST(FileKindTest, FoundWithoutOpening) {
    const std::string folder = fresh_folder("kinds");
    const std::string file = folder + "/bericht.txt";
    test_files::write_file(file, "alt");
    const std::string unreadable = folder + "/gesperrt.txt";
    test_files::write_file(unreadable, "alt");
    chmod(unreadable.c_str(), 0);
    const std::string pipe = folder + "/rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string socket_file = folder + "/sockel";
    make_socket(socket_file);
    symlink("bericht.txt", (folder + "/verweis").c_str());
    symlink("fehlt.txt", (folder + "/ins_leere").c_str());
    symlink("schleife", (folder + "/schleife").c_str());
    symlink("rohr", (folder + "/zum_rohr").c_str());

    struct Case {
        std::string path;
        FileKind kind;
    };
    const Case cases[] = {
        {folder + "/fehlt.txt", FileKind::missing},
        {file, FileKind::regular},
        {unreadable, FileKind::regular}, // exists though nobody may read it
        {folder + "/verweis", FileKind::regular},
        {folder + "/ins_leere", FileKind::missing}, // a save creates the file it points to
        {folder + "/schleife", FileKind::other},
        {folder, FileKind::other},
        {pipe, FileKind::other},
        {folder + "/zum_rohr", FileKind::other},
        {socket_file, FileKind::other},
        {"/dev/null", FileKind::other},
        {"/dev/full", FileKind::other},
        {file + "/darunter.txt", FileKind::missing}, // under a file: opening will tell
    };
    test_files::PipeGuard guard(pipe, 2000);
    for (const Case& c : cases) {
        EXPECT_EQ(shell::files::file_kind(c.path), c.kind) << c.path;
    }
    EXPECT_FALSE(guard.released()) << "looking at the pipe blocked";
}

// An ordinary user (not root, who may read anything) cannot read the file, and still it is
// there: the overwrite question depends on this.
TEST(FileKindTest, UnreadableFileExistsForAnOrdinaryUser) {
    test_files::OrdinaryUser user;
    if (!user.ok()) {
        GTEST_SKIP() << user.reason();
    }
    const std::string folder = test_files::shared_folder() + "/unlesbar";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    for (const mode_t mode : {0000, 0200}) {
        const std::string file = folder + "/bericht" + std::to_string(mode) + ".txt";
        test_files::write_file(file, "alt");
        chmod(file.c_str(), mode);
        ASSERT_EQ(std::fopen(file.c_str(), "r"), nullptr) << "the file is readable after all";
        EXPECT_EQ(shell::files::file_kind(file), FileKind::regular) << mode;
    }
}

// ---- Writing ---------------------------------------------------------------------------

TEST(SafeWriteTest, WritesExactlyTheBytes) {
    const std::string folder = fresh_folder("bytes");
    const std::string bytes("Zeile 1\n\0Zeile 2 ohne Ende", 25);
    struct Case {
        std::string name;
        std::string bytes;
    };
    for (const Case& c : {Case{"leer.txt", ""}, Case{"bericht.txt", bytes},
                          Case{"gross.txt", std::string(100000, 'x')}}) {
        const std::string path = folder + "/" + c.name;
        const WriteResult result = write_file_safely(path, c.bytes);
        EXPECT_TRUE(result.ok()) << c.name;
        EXPECT_FALSE(result.in_place);
        EXPECT_EQ(test_files::read_file(path), c.bytes) << c.name;
    }
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"bericht.txt", "gross.txt", "leer.txt"}));

    // A stream writer: what it prints is what the file holds.
    const std::string path = folder + "/strom.txt";
    EXPECT_TRUE(write_file_safely(path, [](std::FILE* stream) {
                    std::fprintf(stream, "%s %d\n", "Wert", 42);
                }).ok());
    EXPECT_EQ(test_files::read_file(path), "Wert 42\n");
}

// A new file gets what an ordinary save gives it: 0666 less the umask.
TEST(SafeWriteTest, NewFileGetsTheUsualMode) {
    const std::string folder = fresh_folder("neu");
    for (const mode_t mask : {022, 077, 002, 0}) {
        Umask umask_for_case(mask);
        const std::string path = folder + "/neu" + std::to_string(mask) + ".txt";
        ASSERT_TRUE(write_file_safely(path, "neu").ok());
        EXPECT_EQ(test_files::file_mode(path), int(0666 & ~mask)) << "umask " << mask;
    }
}

// A replaced file keeps its permission bits, whatever the umask, and its inode is new: the old
// file was never opened for writing.
TEST(SafeWriteTest, OverwriteKeepsThePermissionBits) {
    const std::string folder = fresh_folder("modi");
    Umask strict(077);
    for (const mode_t mode : {0640, 0600, 0604, 0666, 0755, 0200}) {
        const std::string path = folder + "/bericht" + std::to_string(mode) + ".txt";
        test_files::write_file(path, "alter Bericht\n");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        struct stat before;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        ASSERT_TRUE(write_file_safely(path, "neuer Bericht\n").ok()) << mode;
        struct stat after;
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_NE(after.st_ino, before.st_ino);
        chmod(path.c_str(), mode | 0400); // an ordinary user reads 0200 back only so
        EXPECT_EQ(test_files::read_file(path), "neuer Bericht\n");
    }
    EXPECT_EQ(test_files::folder_entries(folder).size(), 6u);
}

// Root saving a user's file leaves it the user's.
TEST(SafeWriteTest, OverwriteKeepsOwnerAndGroupWherePermitted) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const std::string folder = fresh_folder("besitzer");
    const std::string path = folder + "/bericht.txt";
    test_files::write_file(path, "alt");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(write_file_safely(path, "neu").ok());
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A symbolic link stays and points to the new contents; the temporary file is made beside
// the file the link points to, which may lie in another folder.
TEST(SafeWriteTest, SymbolicLinksStayAndTheirFileIsReplaced) {
    const std::string folder = fresh_folder("links");
    const std::string elsewhere = fresh_folder("links_anderswo");
    const std::string file = elsewhere + "/bericht.txt";
    struct Case {
        std::string link;
        std::string points_to;
    };
    const Case cases[] = {
        {folder + "/absolut", file},
        {folder + "/relativ", "../links_anderswo/bericht.txt"},
        {folder + "/kette", "absolut"}, // a link to a link
        // A chain across folders: each relative link is read from the folder it lies in.
        {folder + "/quer", "../links_anderswo/weiter"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(symlink(c.points_to.c_str(), c.link.c_str()), 0);
    }
    const std::string onward = elsewhere + "/weiter";
    ASSERT_EQ(symlink("bericht.txt", onward.c_str()), 0);
    for (const Case& c : cases) {
        test_files::write_file(file, "alt");
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        const std::string bytes = "neu durch " + c.link + "\n";
        ASSERT_TRUE(write_file_safely(c.link, bytes).ok()) << c.link;
        EXPECT_TRUE(is_link(c.link)) << c.link;
        EXPECT_EQ(link_text(c.link), c.points_to);
        EXPECT_EQ(test_files::read_file(file), bytes);
        EXPECT_EQ(test_files::file_mode(file), 0640);
    }
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"absolut", "kette", "quer", "relativ"}));
    EXPECT_EQ(test_files::folder_entries(elsewhere),
              (std::vector<std::string>{"bericht.txt", "weiter"}));
    EXPECT_EQ(link_text(onward), "bericht.txt");

    // A link that points nowhere yet: the file it names is made, the link stays.
    struct Dangling {
        std::string link;
        std::string points_to;
        std::string made;
    };
    const Dangling dangling[] = {
        {folder + "/ins_leere", "neu.txt", folder + "/neu.txt"},
        {folder + "/ins_andere", "../links_anderswo/neu.txt", elsewhere + "/neu.txt"},
    };
    for (const Dangling& d : dangling) {
        ASSERT_EQ(symlink(d.points_to.c_str(), d.link.c_str()), 0);
        ASSERT_TRUE(write_file_safely(d.link, "neu durch " + d.link).ok()) << d.link;
        EXPECT_TRUE(is_link(d.link)) << d.link;
        EXPECT_EQ(test_files::read_file(d.made), "neu durch " + d.link);
    }
}

// Whatever the name, the temporary file lies beside the target and is hidden; its name is
// kept within the limits of a name (a cut never splits a UTF-8 character).
namespace beside {
std::vector<std::string> written_to;
ssize_t recording_write(int fd, const void* bytes, size_t count) {
    gchar* name = g_file_read_link(("/proc/self/fd/" + std::to_string(fd)).c_str(), nullptr);
    written_to.push_back(name != nullptr ? name : "");
    g_free(name);
    return write(fd, bytes, count);
}
} // namespace beside

TEST(SafeWriteTest, TemporaryFileLiesBesideTheTarget) {
    const std::string folder = fresh_folder("beiseite");
    std::string umlauts = "x";
    while (umlauts.size() + 2 <= 255) {
        umlauts += "\xc3\xa4"; // ä: the cut at 200 bytes falls inside one
    }
    FileCalls calls;
    calls.write = beside::recording_write;
    for (const std::string& name : {std::string("bericht.txt"), std::string(255, 'n'), umlauts}) {
        beside::written_to.clear();
        const std::string path = folder + "/" + name;
        test_files::write_file(path, "alt");
        ASSERT_TRUE(write_file_safely(path, "neu", calls).ok()) << name.size();
        ASSERT_EQ(beside::written_to.size(), 1u);
        const std::string temporary = beside::written_to[0];
        gchar* temporary_folder = g_path_get_dirname(temporary.c_str());
        gchar* temporary_name = g_path_get_basename(temporary.c_str());
        EXPECT_EQ(temporary_folder, folder);
        EXPECT_EQ(temporary_name[0], '.');
        EXPECT_LE(std::string(temporary_name).size(), 255u);
        EXPECT_TRUE(g_utf8_validate(temporary_name, -1, nullptr)) << temporary_name;
        EXPECT_NE(std::string(temporary_name).find(name.substr(0, 20)), std::string::npos);
        g_free(temporary_folder);
        g_free(temporary_name);
        EXPECT_EQ(test_files::read_file(path), "neu");
    }
    EXPECT_EQ(test_files::folder_entries(folder).size(), 3u);
}

// ---- Names that are no regular file -----------------------------------------------------

TEST(SafeWriteTest, RefusesWhatIsNoRegularFileWithoutOpeningIt) {
    const std::string folder = fresh_folder("keine_dateien");
    const std::string pipe = folder + "/rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string socket_file = folder + "/sockel";
    make_socket(socket_file);
    const std::string subfolder = folder + "/ordner";
    ASSERT_EQ(mkdir(subfolder.c_str(), 0755), 0);
    ASSERT_EQ(symlink("rohr", (folder + "/zum_rohr").c_str()), 0);
    ASSERT_EQ(symlink("ordner", (folder + "/zum_ordner").c_str()), 0);
    ASSERT_EQ(symlink("schleife", (folder + "/schleife").c_str()), 0);
    std::vector<std::string> names = {subfolder,
                                      pipe,
                                      socket_file,
                                      "/dev/null",
                                      "/dev/full",
                                      folder + "/zum_rohr",
                                      folder + "/zum_ordner",
                                      folder + "/schleife"};
    const std::string block_device = some_block_device();
    if (!block_device.empty()) {
        names.push_back(block_device);
    } else {
        std::printf("no block device in /dev: that case is left out\n");
    }
    const std::vector<std::string> before = test_files::folder_entries(folder);
    test_files::PipeGuard guard(pipe, 2000);
    for (const std::string& name : names) {
        bool written = false;
        const WriteResult result =
            write_file_safely(name, [&written](std::FILE*) { written = true; });
        EXPECT_EQ(result.failed, FileStep::refuse) << name;
        EXPECT_FALSE(result.existed) << name; // no regular file was there
        EXPECT_FALSE(written) << name;
    }
    EXPECT_FALSE(guard.released()) << "a write blocked on the pipe";
    EXPECT_EQ(test_files::folder_entries(folder), before);
    EXPECT_TRUE(test_files::folder_entries(subfolder).empty());
    struct stat info;
    ASSERT_EQ(stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// ---- A failure at each step --------------------------------------------------------------

namespace fail = failing_calls;

// A failure at each step that can fail part way.
struct StepFailure {
    const char* what;
    size_t report_size; // the stream's buffer holds 8 KiB: larger reports write early
    FileCalls calls;
    FileStep step;
    int error;
};

const StepFailure STEP_FAILURES[] = {
    {"write while the report is written",
     20000,
     {.write = fail::write_part_way},
     FileStep::write,
     ENOSPC},
    {"write of the rest at the flush",
     3000,
     {.write = fail::write_part_way},
     FileStep::flush,
     ENOSPC},
    {"sync", 3000, {.fsync = fail::fsync_fails}, FileStep::sync, EIO},
    {"close", 3000, {.close = fail::close_fails}, FileStep::close, EDQUOT},
    {"rename", 3000, {.rename = fail::rename_fails}, FileStep::rename, EXDEV},
};

// The bytes of a report of that size.
std::string test_report(size_t size) {
    std::string report;
    for (size_t i = 0; i < size; ++i) {
        report += char('a' + int(i % 26));
    }
    return report;
}

// Writes the case's report byte by byte with the case's failing call; a write fails after
// 1000 bytes.
WriteResult write_failing(const std::string& path, const StepFailure& c) {
    fail::bytes_until_failure = 1000;
    const std::string report = test_report(c.report_size);
    return write_file_safely(
        path,
        [&report](std::FILE* stream) {
            for (const char byte : report) {
                std::fputc(byte, stream);
            }
        },
        c.calls);
}

TEST(SafeWriteTest, FailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const std::string old_report = "alter Bericht\nZeile 2\n";
    int number = 0;
    for (const StepFailure& c : STEP_FAILURES) {
        for (const bool exists : {true, false}) {
            const std::string folder = fresh_folder("fehler" + std::to_string(number++));
            const std::string path = folder + "/bericht.txt";
            if (exists) {
                test_files::write_file(path, old_report);
                ASSERT_EQ(chmod(path.c_str(), 0640), 0);
            }
            const int descriptors = test_files::open_descriptors();
            const WriteResult result = write_failing(path, c);
            EXPECT_EQ(result.failed, c.step) << c.what;
            EXPECT_EQ(result.error, c.error) << c.what;
            EXPECT_EQ(result.existed, exists) << c.what;
            EXPECT_FALSE(result.in_place);
            EXPECT_EQ(test_files::open_descriptors(), descriptors) << c.what;
            if (exists) {
                EXPECT_EQ(test_files::read_file(path), old_report) << c.what;
                EXPECT_EQ(test_files::file_mode(path), 0640);
                EXPECT_EQ(test_files::folder_entries(folder),
                          std::vector<std::string>{"bericht.txt"})
                    << c.what;
            } else {
                EXPECT_TRUE(test_files::folder_entries(folder).empty()) << c.what;
            }
        }
    }
}

// A call that a signal interrupts (EINTR) is made again, and the save goes through.
TEST(SafeWriteTest, InterruptedCallsAreMadeAgain) {
    struct Case {
        const char* what;
        FileCalls calls;
    };
    const Case cases[] = {
        {"write", {.write = fail::write_interrupted}},
        {"sync", {.fsync = fail::fsync_interrupted}},
    };
    const std::string folder = fresh_folder("unterbrochen");
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.what + ".txt";
        test_files::write_file(path, "alt");
        fail::interruptions = 3;
        EXPECT_TRUE(write_file_safely(path, "neu", c.calls).ok()) << c.what;
        EXPECT_EQ(fail::interruptions, 0) << c.what; // each interruption was met
        EXPECT_EQ(test_files::read_file(path), "neu") << c.what;
    }
    EXPECT_EQ(test_files::folder_entries(folder),
              (std::vector<std::string>{"sync.txt", "write.txt"}));
}

// A real full disk: the new report does not fit, the old one stays.
TEST(SafeWriteTest, FullDiskKeepsTheOldFile) {
    test_files::SmallDisk disk;
    if (!disk.ok()) {
        GTEST_SKIP() << disk.reason();
    }
    const std::string path = disk.folder() + "/bericht.txt";
    const std::string old_report = "alter Bericht\n";
    test_files::write_file(path, old_report);
    disk.fill("fueller");
    const WriteResult result = write_file_safely(path, std::string(5000, 'n'));
    EXPECT_TRUE(result.failed == FileStep::flush || result.failed == FileStep::write ||
                result.failed == FileStep::create)
        << int(result.failed);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_EQ(test_files::read_file(path), old_report);
    EXPECT_EQ(test_files::folder_entries(disk.folder()),
              (std::vector<std::string>{"bericht.txt", "fueller"}));
}

TEST(SafeWriteTest, WriterThatThrowsLeavesTheOldFile) {
    const std::string folder = fresh_folder("ausnahme");
    const std::string path = folder + "/bericht.txt";
    test_files::write_file(path, "alt");
    EXPECT_THROW(write_file_safely(path,
                                   [](std::FILE* stream) {
                                       std::fputs("halb", stream);
                                       throw std::runtime_error("abgebrochen");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(test_files::read_file(path), "alt");
    EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"bericht.txt"});
}

// ---- Files and folders an ordinary user may not write -----------------------------------

// Run as an ordinary user: root may write into any folder and any file.
TEST(SafeWriteTest, PermissionsOfFolderAndFileDecide) {
    test_files::OrdinaryUser user;
    if (!user.ok()) {
        GTEST_SKIP() << user.reason();
    }
    struct Case {
        const char* what;
        mode_t folder_mode;
        mode_t file_mode; // 0: no file of that name
        FileStep step;
        bool in_place;
        bool replaced;
    };
    const Case cases[] = {
        // The folder takes no new file, the file is writable: written in place, as before.
        {"read-only folder, writable file", 0555, 0644, FileStep::none, true, true},
        {"read-only folder, no file", 0555, 0, FileStep::create, false, false},
        {"read-only folder, read-only file", 0555, 0444, FileStep::create, false, false},
        // A write-protected file is not replaced, though the folder would allow it.
        {"writable folder, read-only file", 0755, 0444, FileStep::create, false, false},
        {"writable folder, writable file", 0755, 0644, FileStep::none, false, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string folder =
            test_files::shared_folder() + "/rechte" + std::to_string(number++);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        const std::string path = folder + "/bericht.txt";
        ino_t inode = 0;
        if (c.file_mode != 0) {
            test_files::write_file(path, "alter Bericht\n");
            ASSERT_EQ(chmod(path.c_str(), c.file_mode), 0);
            struct stat info;
            ASSERT_EQ(stat(path.c_str(), &info), 0);
            inode = info.st_ino;
        }
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        const WriteResult result = write_file_safely(path, "neuer Bericht\n");
        EXPECT_EQ(result.failed, c.step) << c.what;
        if (c.step == FileStep::create) {
            EXPECT_EQ(result.error, EACCES) << c.what;
        }
        EXPECT_EQ(result.in_place, c.in_place) << c.what;
        EXPECT_EQ(result.existed, c.file_mode != 0) << c.what;
        if (c.file_mode != 0) {
            chmod(path.c_str(), 0644); // to read it back
            EXPECT_EQ(test_files::read_file(path),
                      c.replaced ? "neuer Bericht\n" : "alter Bericht\n")
                << c.what;
            struct stat info;
            ASSERT_EQ(stat(path.c_str(), &info), 0);
            EXPECT_EQ(info.st_ino == inode, c.in_place || !c.replaced) << c.what;
        } else {
            EXPECT_FALSE(test_files::file_exists(path)) << c.what;
        }
        EXPECT_LE(test_files::folder_entries(folder).size(), 1u) << c.what;
        chmod(folder.c_str(), 0755); // so that the folder can be removed
    }
}

// A file with several names (hard links) is written in place: the names stay one file, and
// each shows the new report.
TEST(SafeWriteTest, FileWithSeveralNamesIsWrittenInPlace) {
    const std::string folder = fresh_folder("namen");
    const std::string elsewhere = fresh_folder("namen_anderswo");
    const std::string path = folder + "/bericht.txt";
    const std::string other_name = elsewhere + "/auch_bericht.txt";
    test_files::write_file(path, "alter, laengerer Bericht\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(link(path.c_str(), other_name.c_str()), 0);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const WriteResult result = write_file_safely(path, "neuer Bericht\n");
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.in_place);
    for (const std::string& name : {path, other_name}) {
        EXPECT_EQ(test_files::read_file(name), "neuer Bericht\n") << name;
        struct stat after;
        ASSERT_EQ(stat(name.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << name;
        EXPECT_EQ(after.st_nlink, 2u) << name;
        EXPECT_EQ(after.st_mode & 07777, 0640u) << name;
    }
    EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"bericht.txt"});
}

// The file is written through a blocking descriptor, in place as through a temporary file: the
// target is opened without blocking (a name may have become a pipe since it was looked at),
// which must not outlast the check that it is a regular file.
namespace flags {
std::vector<int> seen;
ssize_t recording_write(int fd, const void* bytes, size_t count) {
    seen.push_back(fcntl(fd, F_GETFL));
    return write(fd, bytes, count);
}
} // namespace flags

TEST(SafeWriteTest, WritesThroughABlockingDescriptor) {
    const std::string folder = fresh_folder("blockierend");
    struct Case {
        const char* what;
        bool second_name; // a hard link: written in place
    };
    const Case cases[] = {{"replaced", false}, {"in place", true}};
    FileCalls calls;
    calls.write = flags::recording_write;
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.what + ".txt";
        test_files::write_file(path, "alt");
        if (c.second_name) {
            ASSERT_EQ(link(path.c_str(), (path + ".zweit").c_str()), 0);
        }
        flags::seen.clear();
        const WriteResult result = write_file_safely(path, "neu", calls);
        EXPECT_TRUE(result.ok()) << c.what;
        EXPECT_EQ(result.in_place, c.second_name) << c.what;
        ASSERT_EQ(flags::seen.size(), 1u) << c.what;
        EXPECT_NE(flags::seen[0], -1) << c.what;
        EXPECT_EQ(flags::seen[0] & O_NONBLOCK, 0) << c.what;
        EXPECT_EQ(flags::seen[0] & O_ACCMODE, O_WRONLY) << c.what;
        EXPECT_EQ(test_files::read_file(path), "neu") << c.what;
    }
}

// In place, the file keeps its inode, so its mode stays as it is too.
TEST(SafeWriteTest, InPlaceWriteKeepsTheMode) {
    test_files::OrdinaryUser user;
    if (!user.ok()) {
        GTEST_SKIP() << user.reason();
    }
    const std::string folder = test_files::shared_folder() + "/an_ort";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/bericht.txt";
    test_files::write_file(path, std::string(10000, 'a'));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    const WriteResult result = write_file_safely(path, "kurz\n");
    chmod(folder.c_str(), 0755);
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.in_place);
    EXPECT_EQ(test_files::read_file(path), "kurz\n"); // nothing of the longer old file left
    EXPECT_EQ(test_files::file_mode(path), 0640);
}

// In place, a failure part way is reported as for a temporary file, with in_place set: the
// file holds a beginning of the new report. Written as nobody into root's file, which a new
// file of nobody's may not replace: the temporary file made first is gone again.
TEST(SafeWriteTest, FailureInPlaceIsReported) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may make a file that belongs to another user";
    }
    int number = 0;
    for (const StepFailure& c : STEP_FAILURES) {
        if (c.step == FileStep::rename) {
            continue; // nothing is renamed in place
        }
        const std::string folder =
            test_files::shared_folder() + "/an_ort_fehler" + std::to_string(number++);
        ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
        const std::string path = folder + "/bericht.txt";
        test_files::write_file(path, "alter Bericht\n");
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        const int descriptors = test_files::open_descriptors();
        WriteResult result;
        {
            test_files::OrdinaryUser user;
            ASSERT_TRUE(user.ok()) << user.reason();
            result = write_failing(path, c);
        }
        EXPECT_EQ(test_files::open_descriptors(), descriptors) << c.what;
        EXPECT_EQ(result.failed, c.step) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        EXPECT_TRUE(result.existed) << c.what;
        EXPECT_TRUE(result.in_place) << c.what;
        const std::string written = test_files::read_file(path);
        EXPECT_EQ(written, test_report(c.report_size).substr(0, written.size())) << c.what;
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u) << c.what;
        EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"bericht.txt"})
            << c.what;
    }
}

// As for a user who may give files away but not replace another's file in a sticky folder:
// fchown reports success and changes nothing.
int fchown_permitted(int, uid_t, gid_t) { return 0; }

// The replacement keeps the old file's owner and group. Where a new file of the user's cannot
// be given them, or a sticky folder keeps another's file from being replaced, the file is
// written in place and stays whose it is. Written as nobody, who is in a second group.
TEST(SafeWriteTest, OwnerAndGroupAreKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may make files of other users and groups";
    }
    constexpr uid_t ROOT = 0;
    constexpr uid_t NOBODY = 65534;
    constexpr gid_t NOGROUP = 65534;
    constexpr gid_t SECOND = 100; // a second group of nobody's here ("users" on Debian)
    struct Case {
        const char* what;
        mode_t folder_mode;
        uid_t owner;
        gid_t group;
        mode_t file_mode;
        bool in_place;
        FileCalls calls;
    };
    const Case cases[] = {
        {"own file", 0777, NOBODY, NOGROUP, 0644, false, {}},
        {"own file of the second group", 0777, NOBODY, SECOND, 0660, false, {}},
        {"own file of a group the user is not in", 0777, NOBODY, ROOT, 0664, true, {}},
        {"root's file shared with the second group", 0777, ROOT, SECOND, 0660, true, {}},
        {"root's file in a sticky folder", 01777, ROOT, ROOT, 0666, true, {}},
        {"root's file in a sticky folder, files may be given away",
         01777,
         ROOT,
         ROOT,
         0666,
         true,
         {.fchown = fchown_permitted}},
        {"own file in a sticky folder", 01777, NOBODY, NOGROUP, 0644, false, {}},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string folder =
            test_files::shared_folder() + "/besitz" + std::to_string(number++);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        const std::string path = folder + "/bericht.txt";
        test_files::write_file(path, "alter, laengerer Bericht\n");
        ASSERT_EQ(chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(path.c_str(), c.file_mode), 0);
        struct stat before;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        WriteResult result;
        {
            test_files::OrdinaryUser user({SECOND});
            ASSERT_TRUE(user.ok()) << user.reason();
            result = write_file_safely(path, "neuer Bericht\n", c.calls);
        }
        EXPECT_TRUE(result.ok()) << c.what << ": step " << int(result.failed);
        EXPECT_EQ(result.in_place, c.in_place) << c.what;
        EXPECT_EQ(test_files::read_file(path), "neuer Bericht\n") << c.what;
        struct stat after;
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, c.owner) << c.what;
        EXPECT_EQ(after.st_gid, c.group) << c.what;
        EXPECT_EQ(after.st_mode & 07777, c.file_mode) << c.what;
        EXPECT_EQ(after.st_ino == before.st_ino, c.in_place) << c.what;
        EXPECT_EQ(test_files::folder_entries(folder), std::vector<std::string>{"bericht.txt"})
            << c.what;
    }
}

} // namespace
