// Reading a file a user names: regular files only, whole up to a bound, never blocking, every
// descriptor closed again.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "shell/files/bounded_read.h"
#include "test_files.h"

namespace {

using shell::files::ReadStatus;

std::string fresh_folder(const std::string& name) {
    const std::string folder = test_files::scratch_path(name);
    std::filesystem::create_directories(folder);
    return folder;
}

// Each case reads folder + "/" + name with a bound of 1000 bytes, so the empty name reads the
// folder itself, given with a trailing slash.
TEST(BoundedRead, FilesAndWhatIsNoFile) {
    const std::string folder = fresh_folder("lesen");
    // The length 16 is passed so that the NUL byte after the line break stays in the string: 8
    // bytes, the NUL, then 7 more.
    const std::string bytes("Zeile 1\n\0Zeile 2", 16);
    test_files::write_file(folder + "/bericht.txt", bytes);
    test_files::write_file(folder + "/leer.txt", "");
    // grenze.txt holds exactly the 1000-byte bound and is read whole, while zu_gross.txt holds
    // 1001 and is refused as too_large, so a file equal to the bound still passes.
    test_files::write_file(folder + "/grenze.txt", std::string(1000, 'x'));
    test_files::write_file(folder + "/zu_gross.txt", std::string(1001, 'x'));
    // Relative link targets resolve against the folder the link lies in: verweis reaches
    // bericht.txt, ins_leere names a file that is never created, and schleife names itself.
    symlink("bericht.txt", (folder + "/verweis").c_str());
    symlink("fehlt.txt", (folder + "/ins_leere").c_str());
    symlink("schleife", (folder + "/schleife").c_str());
    const std::string pipe = folder + "/rohr";
    // A FIFO has no writer here, so a read that opened it and waited would hang; the cases expect
    // it and the link to it to be refused as not_regular.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    symlink("rohr", (folder + "/zum_rohr").c_str());

    struct Case {
        std::string name;
        ReadStatus status;
        std::string bytes;
        // error defaults to 0, so the ok, too_large and not_regular cases expect no errno to be
        // reported.
        int error = 0;
    };
    const Case cases[] = {
        {"bericht.txt", ReadStatus::ok, bytes},
        {"leer.txt", ReadStatus::ok, ""},
        {"grenze.txt", ReadStatus::ok, std::string(1000, 'x')},
        {"zu_gross.txt", ReadStatus::too_large, ""},
        {"verweis", ReadStatus::ok, bytes},
        {"fehlt.txt", ReadStatus::unreadable, "", ENOENT},
        {"ins_leere", ReadStatus::unreadable, "", ENOENT},
        {"bericht.txt/darunter", ReadStatus::unreadable, "", ENOTDIR},
        {"schleife", ReadStatus::not_regular, ""},
        {"", ReadStatus::not_regular, ""}, // the folder itself
        {"rohr", ReadStatus::not_regular, ""},
        {"zum_rohr", ReadStatus::not_regular, ""},
    };
    // Counted before any read, so the final comparison catches a descriptor left open by any case
    // or device.
    const int descriptors = test_files::open_descriptors();
    // The check after the loops treats guard.released() being true as a sign that reading the pipe
    // blocked.
    test_files::PipeGuard guard(pipe, 2000);
    for (const Case& c : cases) {
        const shell::files::ReadOutcome outcome =
            shell::files::read_regular_file(folder + "/" + c.name, 1000);
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.bytes, c.bytes) << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
    }
    // Character devices are refused even though /dev/null reads as empty and /dev/zero and
    // /dev/urandom never end.
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/urandom"}) {
        EXPECT_EQ(shell::files::read_regular_file(device, 1000).status, ReadStatus::not_regular)
            << device;
    }
    EXPECT_FALSE(guard.released()) << "reading the pipe blocked";
    EXPECT_EQ(test_files::open_descriptors(), descriptors);
}

// A large file costs no more than the bound: reading stops one byte past it.
TEST(BoundedRead, AHugeFileIsNotReadWhole) {
    const std::string file = fresh_folder("gross") + "/riesig.txt";
    {
        test_files::write_file(file, "");
        // truncate grows the empty file to 2^34 bytes without writing data, so the file takes
        // almost no disk space.
        ASSERT_EQ(truncate(file.c_str(), off_t{1} << 34), 0); // 16 GiB, sparse
    }
    const auto start = std::chrono::steady_clock::now();
    // The bound is 2^20 bytes; too_large with no bytes, within two seconds, shows the 16 GiB were
    // not read.
    const shell::files::ReadOutcome outcome =
        shell::files::read_regular_file(file, size_t{1} << 20);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome.status, ReadStatus::too_large);
    EXPECT_TRUE(outcome.bytes.empty());
    EXPECT_LT(took, std::chrono::seconds(2));
    std::filesystem::remove(file);
}

TEST(BoundedRead, ASocketIsNoFile) {
    const std::string path = fresh_folder("sockel") + "/s";
    // Binding creates a socket file at the path, which must be refused as not_regular like the
    // FIFO.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // At most sizeof sun_path - 1 bytes are copied, so the zeroed last byte keeps the path
    // NUL-terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(shell::files::read_regular_file(path, 1000).status, ReadStatus::not_regular);
    close(fd);
}

// Root reads every file; an ordinary user is refused, and is told so.
TEST(BoundedRead, AFileTheUserMayNotRead) {
    test_files::OrdinaryUser user;
    // Without an ordinary user to run as, the test is skipped with the reason the helper gives.
    if (!user.ok()) {
        GTEST_SKIP() << user.reason();
    }
    const std::string file = test_files::shared_folder() + "/gesperrt.txt";
    test_files::write_file(file, "Bericht");
    // Mode 0200 gives the owner write but no read, so opening the file for reading fails with
    // EACCES.
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);
    const shell::files::ReadOutcome outcome = shell::files::read_regular_file(file, 1000);
    EXPECT_EQ(outcome.status, ReadStatus::unreadable);
    EXPECT_EQ(outcome.error, EACCES);
}

} // namespace
