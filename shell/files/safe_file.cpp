// The safe writer: a temporary file beside the target, flushed, synced, closed and renamed
// over it; names that are not regular files refused before anything is opened.
#include "shell/files/safe_file.h"
#include "shell/files/glib_text.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace shell::files {

namespace {

// As the kernel does: more links than this in a row count as a loop.
constexpr int MAX_LINKS = 40;

// The part of the target's name a temporary file's name takes over, so that a file left by a
// crash shows what it belongs to.
constexpr size_t TEMPORARY_NAME_PART = 200;

// The name a path finally refers to: symbolic links followed one by one, a relative link
// taken from the folder it lies in. A name that is no link (or no longer exists) ends the
// chain, so a link that points nowhere gives the name it points to. False for a loop or a
// link that cannot be read.
bool follow_links(const std::string& path, std::string& target) {
    std::string current = path;
    for (int hop = 0; hop <= MAX_LINKS; ++hop) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = current;
            return true;
        }
        GError* error = nullptr;
        gchar* link = g_file_read_link(current.c_str(), &error);
        if (link == nullptr) {
            g_clear_error(&error);
            return false;
        }
        if (g_path_is_absolute(link)) {
            current = owned(link);
        } else {
            current = owned(g_path_get_dirname(current.c_str())) + "/" + owned(link);
        }
    }
    return false;
}

// The template of a temporary file beside target: ".<name>.XXXXXX", the name cut (never
// inside a UTF-8 character) so that the file name and the whole path stay within their limits.
std::string temporary_template(const std::string& target) {
    const std::string folder = owned(g_path_get_dirname(target.c_str()));
    const std::string name = owned(g_path_get_basename(target.c_str()));
    const long room = long{PATH_MAX} - 1 - long(folder.size()) - long(sizeof "/..XXXXXX" - 1);
    size_t keep = std::min({name.size(), TEMPORARY_NAME_PART, size_t(std::max(room, 0L))});
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return folder + "/." + name.substr(0, keep) + ".XXXXXX";
}

// The stream a writer fills: every byte goes through calls.write, the first error is kept.
struct Sink {
    int fd;
    const FileCalls* calls;
    int write_error = 0;
    int close_error = 0;
};

ssize_t sink_write(void* cookie, const char* bytes, size_t count) {
    Sink* sink = static_cast<Sink*>(cookie);
    size_t done = 0;
    while (done < count) {
        const ssize_t written = sink->calls->write(sink->fd, bytes + done, count - done);
        if (written > 0) {
            done += size_t(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // write(2) takes no byte only when there is no room.
            if (sink->write_error == 0) {
                sink->write_error = written < 0 ? errno : ENOSPC;
            }
            return 0; // stdio marks the stream as failed
        }
    }
    return ssize_t(count);
}

int sink_close(void* cookie) {
    Sink* sink = static_cast<Sink*>(cookie);
    if (sink->calls->close(sink->fd) != 0) {
        sink->close_error = errno;
        return -1;
    }
    return 0;
}

// fsync, made again when a signal interrupts it (as on a network file system).
int sync_file(int fd, const FileCalls& calls) {
    int status;
    do {
        status = calls.fsync(fd);
    } while (status != 0 && errno == EINTR);
    return status;
}

WriteResult failure(FileStep step, int error, bool in_place = false) {
    return {.failed = step, .error = error != 0 ? error : EIO, .in_place = in_place};
}

// Lets the writer fill the open file fd, then flushes, syncs and closes it. fd is closed
// whatever happens.
WriteResult fill(int fd, const StreamWriter& writer, const FileCalls& calls) {
    Sink sink{fd, &calls};
    std::FILE* stream = fopencookie(&sink, "w", {nullptr, sink_write, nullptr, sink_close});
    if (stream == nullptr) {
        const int error = errno;
        close(fd);
        return failure(FileStep::create, error);
    }
    try {
        writer(stream);
    } catch (...) {
        std::fclose(stream);
        throw;
    }
    WriteResult result;
    if (std::ferror(stream) != 0) {
        result = failure(FileStep::write, sink.write_error);
    } else if (std::fflush(stream) != 0) {
        result = failure(FileStep::flush, sink.write_error != 0 ? sink.write_error : errno);
    } else if (sync_file(fd, calls) != 0) {
        result = failure(FileStep::sync, errno);
    }
    if (std::fclose(stream) != 0 && result.ok()) {
        result = failure(FileStep::close, sink.close_error);
    }
    return result;
}

// The fallback when the old file is not replaced (see write_file_safely): the target itself,
// opened without blocking and checked to be still a regular file before it is emptied and
// written through an ordinary (blocking) descriptor. The name was resolved to no link; a link
// put there since is not followed.
WriteResult write_in_place(const std::string& target, const StreamWriter& writer,
                           const FileCalls& calls) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return failure(FileStep::create, errno, true);
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {.failed = FileStep::refuse, .in_place = true};
    }
    // O_NONBLOCK kept the open from waiting on a name that became a pipe or a device. On the
    // regular file it must go: a file system that honours it there (a FUSE server is told of
    // it) may end a write early with EAGAIN, which would fail the save of a file that is fine.
    const int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        return failure(FileStep::create, error, true);
    }
    if (ftruncate(fd, 0) != 0) {
        const int error = errno;
        close(fd);
        return failure(FileStep::create, error, true);
    }
    WriteResult result = fill(fd, writer, calls);
    result.in_place = true;
    return result;
}

// Whether a new file renamed over the old one would be refused or would change what the old
// file is to others, so that the old file is written in place instead: a file with more names
// than one would be split, the other names keeping the old contents; in a sticky folder (as
// /tmp) only the file's owner, the folder's owner or root may replace a file.
bool write_in_place_instead(const std::string& target, const struct stat& old) {
    if (old.st_nlink > 1) {
        return true;
    }
    const uid_t user = geteuid();
    if (user == 0 || old.st_uid == user) {
        return false;
    }
    struct stat folder;
    return stat(owned(g_path_get_dirname(target.c_str())).c_str(), &folder) == 0 &&
           (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user;
}

// Gives a new file the owner and group of the file it replaces (the group alone where the
// owner is the same already). False where that is not permitted: an ordinary user may give a
// file neither to another user nor to a group he is not in.
bool take_over_owner(int fd, const struct stat& old, const FileCalls& calls) {
    struct stat mine;
    if (fstat(fd, &mine) != 0) {
        return false;
    }
    if (mine.st_uid != old.st_uid) {
        return calls.fchown(fd, old.st_uid, old.st_gid) == 0;
    }
    return mine.st_gid == old.st_gid || calls.fchown(fd, uid_t(-1), old.st_gid) == 0;
}

// Makes a finished rename durable; the new file is in place already, so a failure here
// changes nothing the user could act on.
void sync_folder(const std::string& target) {
    const std::string folder = owned(g_path_get_dirname(target.c_str()));
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// write_file_safely for a target that is no link and, when old is given, a regular file with
// those attributes.
WriteResult write_target(const std::string& target, const struct stat* old,
                         const StreamWriter& writer, const FileCalls& calls) {
    // A file the user may not write is kept, as opening it for writing would fail.
    if (old != nullptr && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return failure(FileStep::create, errno);
    }

    if (old != nullptr && write_in_place_instead(target, *old)) {
        return write_in_place(target, writer, calls);
    }

    std::string temporary = temporary_template(target);
    // A new file gets the mode an ordinary save gives (0666 less the umask); a replacement is
    // private until it has the old file's bits.
    const int fd =
        g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, old != nullptr ? 0600 : 0666);
    if (fd < 0) {
        const int error = errno;
        if (old != nullptr && (error == EACCES || error == EPERM)) {
            return write_in_place(target, writer, calls);
        }
        return failure(FileStep::create, error);
    }
    if (old != nullptr) {
        // A new file that cannot keep the old owner and group does not replace the old file,
        // which is written in place and so stays whose it is.
        if (!take_over_owner(fd, *old, calls)) {
            close(fd);
            g_unlink(temporary.c_str());
            return write_in_place(target, writer, calls);
        }
        // All of the old bits, set-id bits too: they mean what they meant, as owner and group
        // are the old file's. Set after the owner, since a change of owner clears them.
        if (fchmod(fd, old->st_mode & 07777) != 0) {
            const int error = errno;
            close(fd);
            g_unlink(temporary.c_str());
            return failure(FileStep::create, error);
        }
    }
    WriteResult result;
    try {
        result = fill(fd, writer, calls);
    } catch (...) {
        g_unlink(temporary.c_str());
        throw;
    }
    if (result.ok() && calls.rename(temporary.c_str(), target.c_str()) != 0) {
        result = failure(FileStep::rename, errno);
    }
    if (!result.ok()) {
        g_unlink(temporary.c_str());
        return result;
    }
    sync_folder(target);
    return result;
}

} // namespace

FileKind file_kind(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode) ? FileKind::regular : FileKind::other;
    }
    return errno == ELOOP ? FileKind::other : FileKind::missing;
}

WriteResult write_file_safely(const std::string& path, const StreamWriter& writer,
                              const FileCalls& calls) {
    std::string target;
    if (!follow_links(path, target)) {
        return {.failed = FileStep::refuse, .error = ELOOP};
    }
    struct stat old;
    bool exists = false;
    if (stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            return {.failed = FileStep::refuse};
        }
        exists = true;
    } else if (errno == ELOOP) {
        return {.failed = FileStep::refuse, .error = ELOOP};
    }
    WriteResult result = write_target(target, exists ? &old : nullptr, writer, calls);
    result.existed = exists;
    return result;
}

WriteResult write_file_safely(const std::string& path, std::string_view bytes,
                              const FileCalls& calls) {
    return write_file_safely(
        path, [bytes](std::FILE* stream) { std::fwrite(bytes.data(), 1, bytes.size(), stream); },
        calls);
}

} // namespace shell::files
