/*
 * Checks which paths ReadWholeFile accepts and how it reports the rest. Contents must come back
 * byte for byte when the size is within the limit; otherwise the result is empty and the error
 * holds a kind and a message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/store/FileRead.h"
#include "support/TempDir.h"

using engine::ReadFailure;

namespace {

TEST(FileRead, ReadsRegularFilesUpToTheLimit) {
    TempDir dir;
    // The explicit length keeps the zero byte, at which a plain C string would end. The five bytes
    // written exactly equal the limit used below, so the limit is inclusive.
    std::ofstream(dir / "f.txt", std::ios::binary) << std::string("a\0b", 3) << "cd";
    std::filesystem::create_symlink(dir / "f.txt", dir / "link");
    std::ofstream(dir / "empty").close();
    EXPECT_EQ(engine::ReadWholeFile(dir / "f.txt", 5), std::optional<std::string>(std::string("a\0bcd", 5)));
    EXPECT_EQ(engine::ReadWholeFile(dir / "link", 5), std::optional<std::string>(std::string("a\0bcd", 5)))
        << "a link is followed";
    EXPECT_EQ(engine::ReadWholeFile(dir / "empty", 0), std::optional<std::string>(""));
}

TEST(FileRead, RefusesWhatIsNoRegularFileOrTooLargeWithoutWaiting) {
    TempDir dir;
    std::ofstream(dir / "six", std::ios::binary) << "123456";
    // Opening a pipe for reading normally blocks until a writer appears, so a careless read would
    // hang the test here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder");
    std::ofstream(dir / "sparse").close();
    // Resizing sets a length of 2^40 bytes without writing any data, so the refusal has to come
    // from the size.
    std::filesystem::resize_file(dir / "sparse", std::uintmax_t{1} << 40);
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::size_t limit;
        ReadFailure failure;
    };
    const Case cases[] = {
        {"missing", dir / "none", 100, ReadFailure::Missing},
        {"inside a missing folder", dir / "none" / "f", 100, ReadFailure::Missing},
        {"a folder", dir / "folder", 100, ReadFailure::NotRegular},
        {"a pipe without a writer", dir / "fifo", 100, ReadFailure::NotRegular},
        {"an endless device", "/dev/zero", 100, ReadFailure::NotRegular},
        {"one byte over the limit", dir / "six", 5, ReadFailure::TooLarge},
        {"a huge sparse file", dir / "sparse", engine::kDefaultReadLimit, ReadFailure::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ReadError error;
        EXPECT_FALSE(engine::ReadWholeFile(c.path, c.limit, &error).has_value());
        EXPECT_EQ(error.failure, c.failure);
        EXPECT_FALSE(error.message.empty());
    }
}

}  // namespace
