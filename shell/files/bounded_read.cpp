// Reading a regular file of bounded size without ever blocking.
#include "shell/files/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "shell/files/safe_file.h"

namespace shell::files {

namespace {

ReadOutcome failed(ReadStatus status, int error = 0) { return {status, std::string(), error}; }

// Reads up to limit + 1 bytes: one more than allowed tells that the file is too large.
ReadOutcome read_descriptor(int fd, size_t limit) {
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(ReadStatus::unreadable, errno);
        }
        if (got == 0) {
            return {ReadStatus::ok, std::move(bytes), 0};
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return failed(ReadStatus::too_large);
}

} // namespace

ReadOutcome read_regular_file(const std::string& path, size_t limit) {
    switch (file_kind(path)) {
    case FileKind::other:
        return failed(ReadStatus::not_regular);
    case FileKind::missing:
    case FileKind::regular:
        break; // open() tells why a missing one cannot be read
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return failed(ReadStatus::unreadable, errno);
    }
    struct stat info;
    ReadOutcome outcome;
    if (fstat(fd, &info) != 0) {
        outcome = failed(ReadStatus::unreadable, errno);
    } else if (!S_ISREG(info.st_mode)) {
        outcome = failed(ReadStatus::not_regular);
    } else {
        outcome = read_descriptor(fd, limit);
    }
    ::close(fd);
    return outcome;
}

} // namespace shell::files
