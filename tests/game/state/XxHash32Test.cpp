#include "game/state/XxHash32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#ifdef TAVIK_HAVE_LIBXXHASH
#include <xxhash.h>
#endif

namespace {

std::vector<std::uint8_t> Pattern(std::size_t length) {
    std::vector<std::uint8_t> bytes(length + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return bytes;
}

TEST(XxHash32, MatchesTheReferenceLibraryForEveryPathAndSeed) {
#ifndef TAVIK_HAVE_LIBXXHASH
    GTEST_SKIP() << "libxxhash is not installed";
#else
    for (std::int32_t seed : {0, 1, -1}) {
        XxHash32 hasher(seed);
        for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 32u, 33u, 1000u}) {
            auto bytes = Pattern(length);
            // Offset by one byte as well, so lanes are read from unaligned addresses.
            for (std::size_t offset : {0u, 1u}) {
                const std::uint8_t* data = bytes.data() + offset;
                EXPECT_EQ(hasher.HashBytes(data, length), XXH32(data, length, static_cast<XXH32_hash_t>(seed)))
                    << "length " << length << " seed " << seed << " offset " << offset;
            }
        }
    }
#endif
}

TEST(XxHash32, EmptyInputGivesThePublishedValue) {
    EXPECT_EQ(XxHash32(0).HashText(""), 0x02CC5D05u);
    EXPECT_EQ(XxHash32(0).HashBytes(nullptr, 0), 0x02CC5D05u);
}

TEST(XxHash32, TextIsHashedOverItsUtf8Bytes) {
    // Values of the published algorithm over the texts' UTF-8 bytes, no terminating zero: a text hashed in
    // another encoding, with its zero, or through any other path than its bytes gives other values. The second
    // text is long enough for the 16-byte stripes.
    struct Case {
        const char8_t* text;
        std::uint32_t hash;
    };
    const Case cases[] = {{u8"\u00e9", 0x33A52927u}, {u8"Gr\u00fc\u00dfe, \u4e16\u754c \u2014 level 12", 0x07402B3Fu}};
    for (auto [text, hash] : cases) {
        std::string_view utf8(reinterpret_cast<const char*>(text));
        EXPECT_EQ(XxHash32(0).HashText(utf8), hash) << utf8;
    }
    // The same letter in Latin-1 is another byte and another hash.
    EXPECT_EQ(XxHash32(0).HashText("\xE9"), 0x95DC59F7u);
}

TEST(XxHash32, SignedSeedKeepsItsBitPattern) {
    EXPECT_EQ(XxHash32(-1).seed, 0xFFFFFFFFu);
    EXPECT_EQ(XxHash32(-1).HashText("abc"), XxHash32(static_cast<std::int32_t>(0xFFFFFFFFu)).HashText("abc"));
}

}  // namespace
