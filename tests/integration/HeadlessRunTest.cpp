#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {


TEST(HeadlessRun, RunsAFewHundredFramesWithAFreshDataFolder) {
    TempDir data;
    auto r = RunTavik("--headless --frames 300 --fixed-dt 0.016 --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("after 300 frames"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(data / "tavik.log"));
}

TEST(HeadlessRun, MalformedInputScriptAndArgumentsExitWithTwo) {
    TempDir data;
    {
        std::ofstream f(data / "bad.txt");
        f << "0.5 tap 10 20\n1.0 fly 3 4\n";
    }
    auto r = RunTavik("--headless --frames 10 --data-dir " + data.Path().string() + " --input " +
                      (data / "bad.txt").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(":2:"), std::string::npos) << r.output;

    for (const char* bad : {"--frames", "--frames -3", "--fixed-dt 0", "--bogus", "--capture 5", "--seed x", "--msaa",
                            "--msaa 4x", "--msaa -1", "--msaa 17"}) {
        auto b = RunTavik(std::string("--headless ") + bad);
        EXPECT_EQ(b.exitCode, 2) << bad << "\n" << b.output;
    }
    auto missing = RunTavik("--headless --input /nonexistent/script.txt --data-dir " + data.Path().string());
    EXPECT_EQ(missing.exitCode, 2);
}

TEST(HeadlessRun, HelpListsTheOptions) {
    auto r = RunTavik("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--headless", "--frames", "--fixed-dt", "--data-dir", "--input", "--capture", "--msaa"})
        EXPECT_NE(r.output.find(opt), std::string::npos) << opt;
}

}  // namespace
