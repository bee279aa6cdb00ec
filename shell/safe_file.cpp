// The safe writer: a temporary file beside the target, flushed, synced, closed and renamed
// over it; names that are not regular files refused before anything is opened.
#include "shell/safe_file.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace shell {

namespace {

// As the kernel does: more links than this in a row count as a loop.
constexpr int MAX_LINKS = 40;

// The part of the target's name a temporary file's name takes over, so that a file left by a
// crash shows what it belongs to.
constexpr size_t TEMPORARY_NAME_PART = 200;

std::string owned(gchar* text) {
    std::string copy = text;
    g_free(text);
    return copy;
}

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
    return {step, error != 0 ? error : EIO, in_place};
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

// The fallback when the folder takes no new file: the target itself, opened without blocking
// and checked to be still a regular file before it is emptied. The name was resolved to no
// link; a link put there since is not followed.
WriteResult write_in_place(const std::string& target, const StreamWriter& writer,
                           const FileCalls& calls) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return failure(FileStep::create, errno, true);
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {FileStep::refuse, 0, true};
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

// Makes a new file look like the one it replaces: owner and group where the user may give
// them (an ordinary user keeps a file of his own), and the permission bits, set after the
// owner since a change of owner clears the set-id bits.
bool take_over_attributes(int fd, const struct stat& old) {
    struct stat mine;
    if (fstat(fd, &mine) != 0) {
        return false;
    }
    if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
        fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not permitted: the new file stays the user's own.
    }
    return fchmod(fd, old.st_mode & 07777) == 0;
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
        return {FileStep::refuse, ELOOP};
    }
    struct stat old;
    bool exists = false;
    if (stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            return {FileStep::refuse, 0};
        }
        exists = true;
    } else if (errno == ELOOP) {
        return {FileStep::refuse, ELOOP};
    }
    // A file the user may not write is kept, as opening it for writing would fail.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return failure(FileStep::create, errno);
    }

    // A file with more names than one (hard links) is written in place: a new file would take
    // only this name, and the other names would keep the old contents.
    if (exists && old.st_nlink > 1) {
        return write_in_place(target, writer, calls);
    }

    std::string temporary = temporary_template(target);
    // A new file gets the mode an ordinary save gives (0666 less the umask); a replacement is
    // private until it has the old file's bits.
    const int fd = g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            return write_in_place(target, writer, calls);
        }
        return failure(FileStep::create, error);
    }
    if (exists && !take_over_attributes(fd, old)) {
        const int error = errno;
        close(fd);
        g_unlink(temporary.c_str());
        return failure(FileStep::create, error);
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

WriteResult write_file_safely(const std::string& path, std::string_view bytes,
                              const FileCalls& calls) {
    return write_file_safely(
        path, [bytes](std::FILE* stream) { std::fwrite(bytes.data(), 1, bytes.size(), stream); },
        calls);
}

} // namespace shell
