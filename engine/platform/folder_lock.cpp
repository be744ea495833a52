#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace legion {

namespace {

// The holder's process id as the file holds it: decimal digits, perhaps a newline; 0 otherwise.
pid_t ReadHolder(int fd) {
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(text, text + n, pid);
    return ec == std::errc() && pid > 0 && end != text ? pid : 0;
}

}  // namespace

FolderLock::~FolderLock() {
    Release();
}

void FolderLock::Release() {
    if (fd_ >= 0)
        close(fd_);  // closing the last descriptor drops the lock
    fd_ = -1;
}

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& file) {
    Release();
    holder_ = 0;
    const std::string folder = file.parent_path().string();
    // Never O_TRUNC: a process that finds the folder taken must leave the holder's file as it is.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // an existing file in a read-only folder
    if (fd < 0) {
        message_ = "cannot lock the data folder '" + folder + "' (" + file.filename().string() +
                   ": " + std::strerror(errno) + ")";
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        holder_ = ReadHolder(fd);
        close(fd);
        if (error != EWOULDBLOCK) {
            message_ = "cannot lock the data folder '" + folder + "': " + std::strerror(error);
            return Result::Unavailable;
        }
        message_ = "the data folder '" + folder + "' is in use by another game";
        message_ += holder_ > 0 ? " (process " + std::to_string(holder_) + ")" : "";
        message_ += "; close it first, or choose another folder with --data-dir";
        return Result::Busy;
    }
    fd_ = fd;
    message_.clear();
    // Best effort: a read-only descriptor cannot record the holder, and that only costs the
    // process id in a second process's message.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) == 0) [[maybe_unused]]
        ssize_t written = pwrite(fd_, pid.data(), pid.size(), 0);
    return Result::Acquired;
}

}  // namespace legion
