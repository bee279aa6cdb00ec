// Files for the tests: a private scratch folder, whole-file reads, captured reports.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_files {

// A fresh folder of its own for each test process, removed at exit.
const std::string& scratch_folder();

// scratch_folder() + "/" + name.
std::string scratch_path(const std::string& name);

// The bytes of a file; an empty text for a file that cannot be read.
std::string read_file(const std::string& path);

bool file_exists(const std::string& path);

void write_file(const std::string& path, const std::string& bytes);

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> folder_entries(const std::string& folder);

// The permission bits of a file (links followed); -1 when it cannot be looked at.
int file_mode(const std::string& path);

// The number of file descriptors the process holds: a failure path must close what it opened.
int open_descriptors();

// A fresh folder that any user may write in, for code that runs as another user
// (OrdinaryUser); removed at exit.
std::string shared_folder();

// Runs the code of its scope as an ordinary user, without root's power to read and write
// every file: as root the effective user and group become "nobody" (65534) until the scope
// ends, with more_groups as further groups of the user (a group needs no entry in /etc/group
// for that); as anybody else nothing changes. reason() says why it could not be done.
class OrdinaryUser {
  public:
    explicit OrdinaryUser(const std::vector<gid_t>& more_groups = {});
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    bool ok() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }

  private:
    void become_root_again();
    bool switched_ = false;
    std::vector<gid_t> groups_;
    std::string reason_;
};

// A named pipe releases a blocked open() for reading or writing once another end is open.
// This guard opens the other end from a second thread when the scope has not ended by the
// deadline: code that blocks on the pipe then fails its test instead of hanging it.
class PipeGuard {
  public:
    PipeGuard(std::string path, int deadline_ms);
    ~PipeGuard();
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;
    // True when the deadline passed: something blocked on the pipe (or took that long).
    bool released() const;

  private:
    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool ending_ = false;
    bool released_ = false;
    int fd_ = -1;
    std::thread thread_;
};

// A tmpfs of 32 KiB mounted on a fresh folder: a disk that is full after a few pages.
// Mounting needs root's power; reason() says why it failed. Unmounted at the end.
class SmallDisk {
  public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }
    const std::string& folder() const { return folder_; }
    // Writes a file of that name until the disk takes no more byte.
    void fill(const std::string& name) const;

  private:
    std::string folder_;
    std::string reason_;
};

// What a report writer writes into a stream, as bytes.
template <typename Writer> std::string capture(Writer write) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    write(stream);
    std::fclose(stream);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

} // namespace test_files
