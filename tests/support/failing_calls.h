// System calls that fail, for the safe writer's seam (shell::files::FileCalls): a write that stops
// part way as on a full disk, a sync, a close or a rename that fails, and a write or a sync
// that a signal interrupts before it does its work.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace failing_calls {

// How many bytes write_part_way still takes before it reports a full disk.
inline size_t bytes_until_failure = 0;

inline ssize_t write_part_way(int fd, const void* bytes, size_t count) {
    if (bytes_until_failure == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t taken = std::min(count, bytes_until_failure);
    bytes_until_failure -= taken;
    return write(fd, bytes, taken);
}

// How many more times write_interrupted and fsync_interrupted report EINTR.
inline int interruptions = 0;

inline ssize_t write_interrupted(int fd, const void* bytes, size_t count) {
    if (interruptions > 0) {
        --interruptions;
        errno = EINTR;
        return -1;
    }
    return write(fd, bytes, count);
}

inline int fsync_interrupted(int fd) {
    if (interruptions > 0) {
        --interruptions;
        errno = EINTR;
        return -1;
    }
    return fsync(fd);
}

inline int fsync_fails(int) {
    errno = EIO;
    return -1;
}

// As on a network file system: the descriptor is gone, yet close reports a lost write.
inline int close_fails(int fd) {
    close(fd);
    errno = EDQUOT;
    return -1;
}

inline int rename_fails(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

} // namespace failing_calls
