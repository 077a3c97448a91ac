// The seeded and random draws of GlobalHelper. Seeded draws rest on XXH32 of a text key and give the same value on
// every device; level content is built from them, so their arithmetic must not change.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Random.h"
#include "game/state/GlobalHelper.h"

namespace {

// Uniform in [0, n) from the engine's random source, for n up to 2^32.
std::uint64_t UniformBelow(std::uint64_t n) {
    if (n <= 1) return 0;
    if (n <= static_cast<std::uint64_t>(INT_MAX))
        return static_cast<std::uint64_t>(engine::Random::Range(0, static_cast<int>(n)));
    std::uint64_t high = static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 16));
    std::uint64_t low = static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 16));
    return ((high << 16) | low) % n;
}

int UniformInclusive(int lo, int hi) {
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(UniformBelow(span)));
}

// The pool of a draw without repeats: entry i holds min + (i modulo range) until a draw swaps another value in.
// Only swapped entries are stored, so a draw of a few values from a wide range costs a few entries, not the range.
class DrawPool {
public:
    DrawPool(int min, std::int64_t range) : min_(min), range_(range) {}
    int At(std::int64_t i) const {
        auto it = swapped_.find(i);
        return it != swapped_.end() ? it->second : static_cast<int>(min_ + i % range_);
    }
    void Set(std::int64_t i, int value) { swapped_[i] = value; }

private:
    int min_;
    std::int64_t range_;
    std::unordered_map<std::int64_t, int> swapped_;
};

}  // namespace

int GlobalHelper::SeededInt(std::string_view key, int a, int b, int steps) {
    if (a == b) return b;
    std::int64_t low = std::min(a, b);
    std::int64_t span = std::abs(static_cast<std::int64_t>(b) - a) + 1;
    std::int64_t m = span * steps;
    if (m <= 0) return static_cast<int>(low);
    std::uint64_t h = HashString(key);
    std::int64_t r = static_cast<std::int64_t>(h % static_cast<std::uint64_t>(m));
    return static_cast<int>(low + r / steps);
}

float GlobalHelper::SeededValue(std::string_view key, float a, float b, int steps) {
    if (a == b) return a;
    float low = std::min(a, b);
    float scaled = static_cast<float>(steps) * std::fabs(b - a);
    // Past 2^62 the truncation would not fit; such a range has no sensible sub-steps anyway.
    if (!(scaled >= 1.0f) || scaled >= 4.6e18f) return low;
    auto m = static_cast<std::uint64_t>(scaled);
    std::uint64_t r = HashString(key) % m;
    return low + static_cast<float>(r) / static_cast<float>(steps);
}

std::vector<int> GlobalHelper::PickDistinct(int min, int max, int count, std::optional<std::string_view> key) {
    std::vector<int> result;
    if (count <= 0 || max < min) return result;
    std::int64_t range = static_cast<std::int64_t>(max) - min + 1;
    std::int64_t size = std::max<std::int64_t>(range, count);
    DrawPool pool(min, range);
    result.reserve(static_cast<std::size_t>(count));
    std::int64_t remaining = size;
    std::string drawKey;
    for (int i = 0; i < count; ++i) {
        std::uint64_t c;
        if (key) {
            drawKey.assign(*key);
            drawKey += " mId ";
            drawKey += std::to_string(i);
            c = HashString(drawKey) % static_cast<std::uint64_t>(remaining);
        } else {
            c = UniformBelow(static_cast<std::uint64_t>(remaining));
        }
        auto ci = static_cast<std::int64_t>(c);
        result.push_back(pool.At(ci));
        pool.Set(ci, pool.At(remaining - 1));
        --remaining;
    }
    return result;
}

std::vector<int> GlobalHelper::RandomArrayByKey(int min, int max, int count, std::optional<std::string_view> key) {
    if (count <= 0 || max < min) return {};
    std::int64_t range = static_cast<std::int64_t>(max) - min + 1;
    if (range >= count) return PickDistinct(min, max, count, key);
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int round = 0; static_cast<int>(result.size()) < count; ++round) {
        int want = static_cast<int>(std::min<std::int64_t>(range, count - static_cast<int>(result.size())));
        std::vector<int> part;
        if (key) {
            std::string roundKey = std::string(*key) + " MULTimes " + std::to_string(round) + " RandomGetArrayBySeed ";
            part = PickDistinct(min, max, want, std::string_view(roundKey));
        } else {
            part = PickDistinct(min, max, want);
        }
        result.insert(result.end(), part.begin(), part.end());
    }
    return result;
}

int GlobalHelper::RandomRangeExcept(int previous, int max, int min) {
    if (max <= min) return min;
    if (previous < min) return UniformInclusive(min, max);
    int x = UniformInclusive(min, max - 1);
    return x == previous ? max : x;
}
