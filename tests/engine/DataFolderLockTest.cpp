/*
 * Checks that a data folder has one holder at a time, and that a folder in use is told apart from
 * one that cannot be locked at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/store/DataFolderLock.h"
#include "support/TempDir.h"

using engine::DataFolderLock;

namespace {

TEST(DataFolderLock, OneHolderAtATime) {
    TempDir dir;
    DataFolderLock first, second;
    ASSERT_EQ(first.Acquire(dir.Path()), DataFolderLock::Result::Held);
    std::string error;
    EXPECT_EQ(second.Acquire(dir.Path(), &error), DataFolderLock::Result::InUse);
    EXPECT_NE(error.find(dir.Path().string()), std::string::npos) << error;
    // A refused attempt leaves the object unheld, so it can try again after the release.
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_EQ(second.Acquire(dir.Path()), DataFolderLock::Result::Held);
    // Another folder is free whatever this one does.
    TempDir other;
    EXPECT_EQ(first.Acquire(other.Path()), DataFolderLock::Result::Held);
}

TEST(DataFolderLock, AFolderThatCannotBeEnteredIsUnavailableNotInUse) {
    TempDir dir;
    // A regular file stands where the lock expects a folder.
    std::ofstream(dir / "file").close();
    DataFolderLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(dir / "file", &error), DataFolderLock::Result::Unavailable);
    EXPECT_FALSE(error.empty());
}

}  // namespace
