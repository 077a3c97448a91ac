/*
 * Brings up the data folder in an order that matters: choose it, lock it, open the log, clear
 * leftovers, open the settings. Only a lock held by another game stops the run.
 */
#include "app/DataFolderStart.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/Settings.h"

int OpenDataFolder(const std::string& dataDir) {
    if (!dataDir.empty()) engine::DataFolder::Set(dataDir);
    auto folder = engine::DataFolder::Path();
    // Held until the process ends; the log and every later file in the folder are written under it.
    static engine::DataFolderLock lock;
    std::string error;
    auto claim = lock.Acquire(folder, &error);
    // Tested before the log is opened and temporaries are removed, so neither touches a folder
    // another game is using.
    if (claim == engine::DataFolderLock::Result::InUse) {
        std::fprintf(stderr,
                     "tavik: the data folder %s is in use by another running game; --data-dir DIR runs this one "
                     "with another folder\n",
                     folder.c_str());
        return 1;
    }
    engine::log::OpenFile(folder / "tavik.log");
    // Warned after OpenFile so that the message can reach this run's log.
    if (claim == engine::DataFolderLock::Result::Unavailable)
        engine::log::Warn("data folder {} is used without its lock: {}", folder.string(), error);
    engine::RemoveStaleTemporaries(folder);
    engine::Settings::Open(folder / "settings.db");
    return 0;
}
