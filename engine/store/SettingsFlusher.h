#pragma once
// Takes the disk sync of saved settings off the thread that saves. The settings commit with SQLite's NORMAL sync
// in WAL mode: once a commit returns, the change sits in the write-ahead log in the system's file cache and
// survives a crash of the process, but the log is not yet synced. The flusher then checkpoints the log from its
// own connection on its own thread, which syncs the log and the database file, so the change also survives a
// power loss moments later. A frame that saves (a new high score every point) then costs no disk wait.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class SettingsFlusher {
public:
    // Starts the thread, which opens its own connection to `file` (an existing settings database).
    explicit SettingsFlusher(std::filesystem::path file);
    // Syncs what is still pending, then stops the thread.
    ~SettingsFlusher();
    SettingsFlusher(const SettingsFlusher&) = delete;
    SettingsFlusher& operator=(const SettingsFlusher&) = delete;

    // A commit was made; it is synced soon. Never blocks on the disk.
    void Committed();
    // Returns once every commit announced so far has been synced (or the sync failed, which is logged).
    void WaitSynced();

private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable synced_;
    std::uint64_t committed_ = 0;
    std::uint64_t done_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
