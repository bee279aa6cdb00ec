// Reading a file that a user names, so that no name can block or flood a program: only
// regular files are opened, never blocking, and only a bounded number of bytes is read.
// Pure file logic on POSIX, without GTK: the shell's opening of reports sits on top of it.
#pragma once

#include <cstddef>
#include <string>

namespace shell::files {

enum class ReadStatus {
    ok,          // bytes holds the whole file
    too_large,   // the file holds more than the limit; bytes is empty
    not_regular, // a folder, a named pipe, a device, a socket, a loop of links: not opened
    unreadable   // missing, not permitted, or a read error (error tells which)
};

struct ReadOutcome {
    ReadStatus status = ReadStatus::unreadable;
    std::string bytes;
    int error = 0; // errno of an unreadable file
};

// Reads a regular file of at most limit bytes. The name is looked at first (file_kind) and
// opened only when it is a regular file; it is opened non-blocking and looked at again
// through the open descriptor, so that a name that turns into a named pipe meanwhile still
// cannot block. Reading stops one byte past the limit.
ReadOutcome read_regular_file(const std::string& path, size_t limit);

} // namespace shell::files
