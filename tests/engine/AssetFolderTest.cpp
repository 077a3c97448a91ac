#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/AssetFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One lookup rule serves an installed tree (<prefix>/bin beside <prefix>/share/tavik) and a build tree (the
// assets staged in share/tavik beside the binary); the installed place wins when both are there.
TEST(AssetFolder, IsFoundBesideTheExecutableInAnInstalledOrABuildTree) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // made under the tree
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"installed", {"share/tavik"}, "share/tavik"},
        {"build tree", {"bin/share/tavik"}, "bin/share/tavik"},
        {"both", {"share/tavik", "bin/share/tavik"}, "share/tavik"},
        {"neither", {"share/other", "bin/assets"}, std::nullopt},
    };
    for (const Case& c : cases) {
        TempDir tree;
        fs::create_directories(tree / "bin");
        for (const auto& f : c.folders) fs::create_directories(tree / f);
        auto found = engine::AssetFolder::Find(tree / "bin/tavik");
        EXPECT_EQ(found, c.found ? std::optional<fs::path>(tree / *c.found) : std::nullopt) << c.name;
    }
}

TEST(AssetFolder, AFileInTheFoldersPlaceIsNoFolder) {
    TempDir tree;
    fs::create_directories(tree / "bin");
    fs::create_directories(tree / "share");
    { std::ofstream(tree / "share/tavik") << "not a folder"; }
    EXPECT_EQ(engine::AssetFolder::Find(tree / "bin/tavik"), std::nullopt);
}

TEST(AssetFolder, TheRunningExecutableIsThisTestProgram) {
    fs::path exe = engine::AssetFolder::RunningExecutable();
    EXPECT_TRUE(exe.is_absolute()) << exe;
    EXPECT_EQ(exe.filename(), "tavik_engine_tests");
}

}  // namespace
