// Scratch folder and file helpers of the tests.
#include "test_files.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test_files {

namespace {
// A folder made by mkdtemp that removes itself and everything in it when destroyed; it is held in
// function-local statics, so it is created on first use and removed at process exit.
struct Scratch {
    std::string path;
    explicit Scratch(mode_t mode = 0700) {
        char pattern[] = "/tmp/suite-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        // If mkdtemp fails, /tmp itself serves as the folder, and the destructor then leaves it
        // alone.
        path = made != nullptr ? made : "/tmp";
        if (made != nullptr) {
            // mkdtemp creates the folder with mode 0700; chmod sets the wanted mode exactly,
            // without the umask narrowing it.
            chmod(made, mode);
        }
    }
    ~Scratch() {
        std::error_code ignored;
        if (path != "/tmp") {
            std::filesystem::remove_all(path, ignored);
        }
    }
};
} // namespace

const std::string& scratch_folder() {
    static Scratch scratch;
    return scratch.path;
}

std::string scratch_path(const std::string& name) { return scratch_folder() + "/" + name; }

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

// Truncates an existing file; a failure to open or write is not reported.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code form does not throw: a missing or unreadable folder yields no names. Sorting
    // makes the result independent of the order the file system lists entries in.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int file_mode(const std::string& path) {
    struct stat info;
    // 07777 keeps the permission bits with setuid, setgid and sticky and drops the file type, so a
    // regular file with st_mode 0100644 gives 0644.
    return stat(path.c_str(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Counted from the entries of /proc/self/fd, so two counts taken the same way can be compared.
int open_descriptors() {
    int count = 0;
    std::error_code error;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd", error)) {
        ++count;
    }
    return count;
}

std::string shared_folder() {
    // A second Scratch, apart from scratch_folder, opened to every user so that code running as
    // nobody can create files in it.
    static Scratch shared(0777);
    return shared.path;
}

namespace {
constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

// Must be called right after the failing call, before anything else can change errno.
std::string failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
} // namespace

OrdinaryUser::OrdinaryUser(const std::vector<gid_t>& more_groups) {
    // Only root switches; for any other user the object does nothing and ok() is true.
    if (geteuid() != 0) {
        return;
    }
    // The current supplementary groups are saved for become_root_again; the first getgroups call
    // asks only for their count, and a failed, negative answer counts as none.
    groups_.resize(size_t(std::max(getgroups(0, nullptr), 0)));
    if (getgroups(int(groups_.size()), groups_.data()) < 0) {
        groups_.clear();
    }
    std::vector<gid_t> groups = {NOGROUP};
    groups.insert(groups.end(), more_groups.begin(), more_groups.end());
    // Groups first, the user last: once the effective user is nobody, the process may no longer
    // change its groups.
    if (setgroups(groups.size(), groups.data()) != 0) {
        reason_ = failed("running as root, and the groups cannot be dropped");
    } else if (setegid(NOGROUP) != 0) {
        reason_ = failed("running as root, and the group of nobody cannot be taken");
    } else if (seteuid(NOBODY) != 0) {
        reason_ = failed("running as root, and the user nobody cannot be taken");
    }
    // switched_ is set only when all three steps worked; after a partial switch the old identity
    // is restored at once, so a failed OrdinaryUser leaves the process as it was.
    if (ok()) {
        switched_ = true;
    } else {
        become_root_again();
    }
}

OrdinaryUser::~OrdinaryUser() {
    if (switched_) {
        become_root_again();
    }
}

// The user id comes back first because setegid and setgroups need root; if any step fails, the
// process aborts rather than run on with a mixed identity.
void OrdinaryUser::become_root_again() {
    // The saved user id is still 0.
    if (seteuid(0) != 0 || setegid(0) != 0 ||
        setgroups(groups_.size(), groups_.empty() ? nullptr : groups_.data()) != 0) {
        std::perror("cannot become root again");
        std::abort();
    }
}

PipeGuard::PipeGuard(std::string path, int deadline_ms) : path_(std::move(path)) {
    // The thread waits until the destructor sets ending_ or the deadline passes; the predicate
    // also covers spurious wakeups and an ending_ set before the wait begins.
    thread_ = std::thread([this, deadline_ms] {
        std::unique_lock lock(mutex_);
        if (!done_.wait_for(lock, std::chrono::milliseconds(deadline_ms),
                            [this] { return ending_; })) {
            released_ = true;
            // Read and write at once: never blocks, and serves as reader and as writer.
            fd_ = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        }
    });
}

PipeGuard::~PipeGuard() {
    {
        std::lock_guard lock(mutex_);
        // ending_ is set under the lock, so the thread either sees it before it waits or is woken
        // by the notify; join then waits for any open() to finish, and only after that is fd_
        // read.
        ending_ = true;
    }
    done_.notify_all();
    thread_.join();
    if (fd_ >= 0) {
        close(fd_);
    }
}

// Locked because the second thread may write released_ at the same moment.
bool PipeGuard::released() const {
    std::lock_guard lock(mutex_);
    return released_;
}

SmallDisk::SmallDisk() {
    char pattern[] = "/tmp/suite-disk-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        reason_ = failed("no folder for the small disk");
        return;
    }
    // mkdtemp replaces the X characters of pattern in place, so the real name is read back from
    // it.
    folder_ = pattern;
    if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=32k,mode=0777") != 0) {
        reason_ = failed("a tmpfs cannot be mounted here (it needs root)");
        // After a failed mount the empty folder is removed at once; since reason_ is set, the
        // destructor then does nothing.
        rmdir(folder_.c_str());
    }
}

SmallDisk::~SmallDisk() {
    if (ok()) {
        // MNT_DETACH unmounts even while files in it are still open, so the folder can be removed
        // right after.
        umount2(folder_.c_str(), MNT_DETACH);
        rmdir(folder_.c_str());
    }
}

void SmallDisk::fill(const std::string& name) const {
    const int fd = open((folder_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    // Whole pages first, then single bytes into the last page.
    const std::string block(4096, 'f');
    // A write returns 0 or -1 once the tmpfs is full, or on any other error, and either ends the
    // loop; a short write returns a positive count and the loop goes on.
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, "f", 1) > 0) {
    }
    close(fd);
}

} // namespace test_files
