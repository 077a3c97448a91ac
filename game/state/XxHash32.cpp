/*
 * Computes a 32-bit hash of one block of bytes, with arithmetic that wraps modulo 2^32. Stripes of
 * 16 bytes feed four accumulators, the rest goes in as four-byte words and then single bytes, and
 * a last mix spreads the bits. The constants, rotations and order all shape the result, so none
 * may change.
 */
#include "game/state/XxHash32.h"

#include <bit>
#include <cstring>

namespace {

std::uint32_t ReadLe32(const std::uint8_t* p) {
    // Lanes are little-endian whatever the host; memcpy keeps unaligned reads defined.
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

std::uint32_t Round(std::uint32_t acc, std::uint32_t lane) {
    acc += lane * XxHash32::kPrime2;
    acc = std::rotl(acc, 13);
    return acc * XxHash32::kPrime1;
}

}  // namespace

std::uint32_t XxHash32::Hash(const void* data, std::size_t length) const {
    const auto* p = static_cast<const std::uint8_t*>(data);
    const std::uint8_t* const end = p + length;
    std::uint32_t h;

    if (length >= 16) {
        std::uint32_t v1 = seed + kPrime1 + kPrime2;
        std::uint32_t v2 = seed + kPrime2;
        std::uint32_t v3 = seed;
        std::uint32_t v4 = seed - kPrime1;
        // Taken only with 16 bytes or more, as end - 16 would otherwise point before the data. For
        // 39 bytes it is offset 23: stripes run at 0 and 16, leaving one word and three bytes.
        const std::uint8_t* const lastStripe = end - 16;
        do {
            v1 = Round(v1, ReadLe32(p));
            v2 = Round(v2, ReadLe32(p + 4));
            v3 = Round(v3, ReadLe32(p + 8));
            v4 = Round(v4, ReadLe32(p + 12));
            p += 16;
        } while (p <= lastStripe);
        h = std::rotl(v1, 1) + std::rotl(v2, 7) + std::rotl(v3, 12) + std::rotl(v4, 18);
    } else {
        h = seed + kPrime5;
    }

    // Only the low 32 bits of the length count.
    h += static_cast<std::uint32_t>(length);

    while (end - p >= 4) {
        h += ReadLe32(p) * kPrime3;
        h = std::rotl(h, 17) * kPrime4;
        p += 4;
    }
    while (p < end) {
        h += static_cast<std::uint32_t>(*p) * kPrime5;
        h = std::rotl(h, 11) * kPrime1;
        ++p;
    }

    h ^= h >> 15;
    h *= kPrime2;
    h ^= h >> 13;
    h *= kPrime3;
    h ^= h >> 16;
    return h;
}
