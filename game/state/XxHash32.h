#pragma once
// The game's one non-cryptographic hash: 32-bit xxHash as published. Every value that must come out the same on
// every device and in every run (record check fields, seeded level content, message tags) rests on it, so the
// algorithm is never tuned or changed. Each call hashes one whole input; the hasher keeps no state between calls.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class XxHash32 {
public:
    static constexpr std::uint32_t kPrime1 = 0x9E3779B1u;
    static constexpr std::uint32_t kPrime2 = 0x85EBCA77u;
    static constexpr std::uint32_t kPrime3 = 0xC2B2AE3Du;
    static constexpr std::uint32_t kPrime4 = 0x27D4EB2Fu;
    static constexpr std::uint32_t kPrime5 = 0x165667B1u;

    // The seed is taken as a signed value and kept as its bit pattern (-1 is 0xFFFFFFFF).
    explicit XxHash32(std::int32_t seed = 0) : seed(static_cast<std::uint32_t>(seed)) {}

    std::uint32_t HashBytes(std::span<const std::uint8_t> bytes) const { return Hash(bytes.data(), bytes.size()); }
    std::uint32_t HashBytes(const void* data, std::size_t length) const { return Hash(data, length); }
    // Texts are UTF-8 already; their bytes are hashed as they stand, with no terminating zero.
    std::uint32_t HashText(std::string_view text) const { return Hash(text.data(), text.size()); }

    const std::uint32_t seed;

private:
    std::uint32_t Hash(const void* data, std::size_t length) const;
};
