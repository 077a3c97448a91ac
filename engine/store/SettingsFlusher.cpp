#include "engine/store/SettingsFlusher.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBusyRetries = 20;
constexpr std::chrono::milliseconds kBusyPause{5};

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

SettingsFlusher::SettingsFlusher(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

SettingsFlusher::~SettingsFlusher() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SettingsFlusher::Committed() {
    {
        std::lock_guard lock(mutex_);
        ++committed_;
    }
    wake_.notify_one();
}

void SettingsFlusher::WaitSynced() {
    std::unique_lock lock(mutex_);
    std::uint64_t target = committed_;
    synced_.wait(lock, [&] { return done_ >= target; });
}

void SettingsFlusher::Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        log::Error("settings: cannot open {} to sync saves: {}; they reach the disk at the next checkpoint",
                   file_.string(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        db = nullptr;
    } else {
        sqlite3_busy_timeout(db, 2000);
        // The checkpoint syncs the log before it copies it and the database file after.
        sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    bool warned = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || committed_ > done_; });
        if (committed_ == done_ && stop_) break;
        std::uint64_t target = committed_;
        lock.unlock();
        if (db) {
            int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            // A passive checkpoint answers busy while the game's own connection writes or checkpoints; that is
            // not a failure, so it is tried again for a moment, and left to the next save after that (a
            // checkpoint of the game's connection syncs the same log).
            for (int retry = 0; IsBusy(rc) && retry < kBusyRetries; ++retry) {
                std::this_thread::sleep_for(kBusyPause);
                rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            if (IsBusy(rc)) {
                // Quietly: the data is safe from a crash of the process, and the next save syncs it.
            } else if (rc != SQLITE_OK && !warned) {
                warned = true;
                log::Warn("settings: syncing saves to {} failed: {}; the next save tries again", file_.string(),
                          sqlite3_errmsg(db));
            } else if (rc == SQLITE_OK) {
                warned = false;
            }
        }
        lock.lock();
        done_ = target;
        synced_.notify_all();
    }
    lock.unlock();
    if (db) sqlite3_close(db);
}

}  // namespace engine
