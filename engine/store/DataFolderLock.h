#pragma once
// One game at a time uses a data folder: the game holds an advisory lock (flock) on "tavik.lock" in the folder for
// as long as it runs, and a second game on the same folder is refused at start instead of replacing, or setting
// aside as damaged, the files the first one is writing. The lock goes with the process, however it ends.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kLockFileName = "tavik.lock";

    enum class Result {
        Held,         // this object holds the folder
        InUse,        // another process holds it
        Unavailable,  // no lock file can be opened (a read-only folder): the folder is used without the lock
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Never waits. On InUse and Unavailable `error` says why, in plain English.
    Result Acquire(const std::filesystem::path& folder, std::string* error = nullptr);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
