#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// An installed game runs from its prefix alone: its labels show the texts of the translation file installed with
// it, none the "missing" stand-in.
TEST(InstalledTree, RunsFromItsPrefixWithTranslatedLabels) {
    TempDir prefix, data;
    auto install = RunProgram(TAVIK_CMAKE_COMMAND,
                              std::string("--install ") + TAVIK_BUILD_DIR + " --prefix " + prefix.Path().string());
    ASSERT_EQ(install.exitCode, 0) << install.output;
    fs::path binary = prefix / "bin/tavik";
    ASSERT_TRUE(fs::is_regular_file(binary)) << install.output;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/tavik/translations.tsv")) << install.output;
    EXPECT_FALSE(fs::is_symlink(prefix / "share/tavik")) << "the installed tree must own its assets";

    auto r = RunProgram(binary.string(), "--headless --frames 240 --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("translations read:") && !r.Has("translations read: 0 keys")) << r.output;
    EXPECT_TRUE(r.Has("finished after 240 frames in scene MainScene")) << r.output;
    EXPECT_FALSE(r.Has("Translation missing")) << r.output;
    EXPECT_FALSE(r.Has("could not read the translation file")) << r.output;
}

// A binary moved away from its assets stops at once with one line naming the folder it looked for, before it
// touches the data folder.
TEST(InstalledTree, ABinaryWithoutItsAssetFolderStopsWithOneLine) {
    TempDir tree;
    fs::create_directories(tree / "bin");
    fs::copy_file(TAVIK_BINARY, tree / "bin/tavik");
    fs::path data = tree / "data";

    auto r = RunProgram((tree / "bin/tavik").string(), "--headless --frames 10 --data-dir " + data.string());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_EQ(r.output, "tavik: asset folder not found: " + (tree / "share/tavik").string() + " (nor " +
                            (tree / "bin/share/tavik").string() + ")\n");
    EXPECT_FALSE(fs::exists(data));
}

}  // namespace
