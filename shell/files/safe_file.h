// Writing a file so that it is never lost or half-written: the new contents go into a
// temporary file beside the target, which is flushed, synced and closed and only then renamed
// over the target; a file that may not be replaced so (another's, one with several names) is
// written in place, as an ordinary save does. Names that are not regular files (folders, named
// pipes, devices, sockets) are refused without being opened, so that nothing can block. Pure
// file logic on GLib and POSIX, without GTK: the shell's dialogs sit on top of it
// (save_flow.cpp).
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace shell::files {

// What a name refers to, found without opening it. Symbolic links are followed: a link to a
// regular file is a regular file, a link that points nowhere is missing (writing it creates
// the file it points to), a loop of links is other.
enum class FileKind {
    missing, // nothing there, or nothing that can be looked at (writing it will tell)
    regular,
    other // a folder, a named pipe, a device, a socket, a loop of links
};

FileKind file_kind(const std::string& path);

// The steps of a safe write, in their order.
enum class FileStep {
    none,   // nothing failed: the file is written
    refuse, // the name exists and is not a regular file; nothing was opened
    create, // neither a temporary file beside the target nor the target itself could be opened
    write,  // a write failed while the writer ran
    flush,  // a write failed when the rest of the stream's buffer went to the file
    sync,   // fsync failed
    close,  // close failed
    rename  // the temporary file could not take the target's name
};

// The outcome of a safe write: which step failed (none: written), with its errno.
struct WriteResult {
    FileStep failed = FileStep::none;
    int error = 0;
    // The name held a regular file when the write began (through links followed).
    bool existed = false;
    // Written into the target itself, which is writable: its folder takes no new file, a new
    // file could not keep its owner and group, the folder is sticky and the file another's, or
    // the file has more names than one. Only then can a failure from the write step on leave
    // the file incomplete; otherwise an existing file is as it was, and a new one is not made.
    bool in_place = false;
    bool ok() const { return failed == FileStep::none; }
};

// The system calls of the steps that can fail part way through a write, the real ones by
// default. Tests replace single members, to make one step fail or to act as a user with other
// rights.
struct FileCalls {
    ssize_t (*write)(int fd, const void* bytes, size_t count) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*close)(int fd) = ::close;
    int (*rename)(const char* from, const char* to) = std::rename;
    // Gives the new file the old one's owner and group; where it may not, the old file is
    // written in place.
    int (*fchown)(int fd, uid_t owner, gid_t group) = ::fchown;
};

// Fills the stream of a new file; it may write any number of bytes.
using StreamWriter = std::function<void(std::FILE* stream)>;

// Writes a file safely: refused when the name exists and is not a regular file (a link to a
// regular file counts as one, and the file it points to is replaced while the link stays);
// otherwise the writer fills a temporary file in the target's folder, which is flushed,
// synced, closed and renamed over the target. A replaced file's owner, group and permission
// bits go to the new file; a new file gets 0666 less the umask. On any failure the temporary
// file is removed and an existing file keeps every byte; a writer that throws gets the same,
// and its exception passes on. A target the user may not write is not replaced (create fails
// with EACCES). A writable target is written in place instead, as an ordinary save would, when
// replacing it would be refused or would change what it is to others: its folder takes no new
// file (EACCES, EPERM); the user may not give a new file its owner and group; its folder is
// sticky (as /tmp) and neither the file nor the folder is the user's; it has more names than
// one (hard links), which then all show the new contents. Only in place can a failure part
// way leave the target incomplete.
WriteResult write_file_safely(const std::string& path, const StreamWriter& writer,
                              const FileCalls& calls = {});

// The same with contents given as bytes.
WriteResult write_file_safely(const std::string& path, std::string_view bytes,
                              const FileCalls& calls = {});

} // namespace shell::files
