// FolderLock: one process at a time per data folder, by an exclusive advisory lock (flock) on a
// small file in it. The lock lasts as long as the object (or the process: the kernel drops it
// when the process dies, even by SIGKILL, so a crash never leaves a folder locked).
//
//     FolderLock lock;
//     FolderLock::Result r = lock.Acquire(dataDir / "legion.lock");
//     if (r == FolderLock::Result::Busy) { Print(lock.message()); return 3; }   // touch nothing
//
// The holder writes its process id into the file, so a second process can say who holds it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace legion {

class FolderLock {
  public:
    enum class Result {
        Acquired,     // this process holds the folder now
        Busy,         // another process holds it; message() names the folder and the holder
        Unavailable,  // the lock file cannot be created or opened (a read-only folder, say);
                      // message() says why. Nothing can be written there, so nothing is at risk.
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting. Creates the file (mode 0644) when it does not exist.
    Result Acquire(const std::filesystem::path& file);
    void Release();

    const std::string& message() const { return message_; }
    // The process id read from the file when another process holds it, else 0.
    pid_t holder() const { return holder_; }

  private:
    int fd_ = -1;
    std::string message_;
    pid_t holder_ = 0;
};

}  // namespace legion
