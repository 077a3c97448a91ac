#include "content/templates/SoundCache.h"

#include <array>
#include <bit>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileRead.h"
#include "game/state/XxHash32.h"

namespace content {
namespace {

// A kept clip: "TKSC", the format, the recipe hash, the sample count and the samples' hash (each a
// little-endian 32-bit word), then every sample as the little-endian bits of a float.
constexpr std::array<char, 4> kMagic = {'T', 'K', 'S', 'C'};
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kHeaderBytes = 20;
// No clip of the game comes near this; a recipe asking for more is made in memory and not kept.
constexpr std::size_t kMaxKeptSamples = std::size_t{1} << 22;

std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& FolderPath() {
    static std::filesystem::path folder;
    return folder;
}

void PutWord(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

std::uint32_t GetWord(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t{static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])} << (8 * i);
    return v;
}

std::string Encode(std::uint32_t recipeHash, const std::vector<float>& samples) {
    std::string body;
    body.reserve(samples.size() * 4);
    for (float s : samples) PutWord(body, std::bit_cast<std::uint32_t>(s));
    std::string out(kMagic.begin(), kMagic.end());
    PutWord(out, kFormat);
    PutWord(out, recipeHash);
    PutWord(out, static_cast<std::uint32_t>(samples.size()));
    PutWord(out, XxHash32{}.HashText(body));
    return out + body;
}

// The samples of a kept file, or nullopt with the reason in `why` (empty when there is simply no file).
std::optional<std::vector<float>> Decode(const std::filesystem::path& file, std::uint32_t recipeHash, std::size_t count,
                                         std::string& why) {
    std::size_t expected = kHeaderBytes + 4 * count;
    engine::ReadError error;
    auto read = engine::ReadWholeFile(file, expected, &error);
    if (!read) {
        if (error.failure != engine::ReadFailure::Missing) why = error.message;
        return std::nullopt;
    }
    const std::string& bytes = *read;
    if (bytes.size() != expected) {
        why = "of another size";
        return std::nullopt;
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) || GetWord(bytes, 4) != kFormat) {
        why = "not a kept clip";
        return std::nullopt;
    }
    if (GetWord(bytes, 8) != recipeHash || GetWord(bytes, 12) != count) {
        why = "made from another recipe";
        return std::nullopt;
    }
    std::string_view body(bytes.data() + kHeaderBytes, 4 * count);
    if (XxHash32{}.HashText(body) != GetWord(bytes, 16)) {
        why = "damaged (its samples do not match their hash)";
        return std::nullopt;
    }
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        float s = std::bit_cast<float>(GetWord(bytes, kHeaderBytes + 4 * i));
        if (!std::isfinite(s) || std::abs(s) > 1.0f) {
            why = "holding samples out of range";
            return std::nullopt;
        }
        samples[i] = s;
    }
    return samples;
}

}  // namespace

void SoundCache::SetFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(FolderMutex());
    FolderPath() = folder;
}

std::filesystem::path SoundCache::Folder() {
    std::lock_guard lock(FolderMutex());
    return FolderPath();
}

std::filesystem::path SoundCache::FileFor(std::string_view name) {
    std::filesystem::path folder = Folder();
    if (folder.empty()) return {};
    // Clip names are resource paths ("Sounds/Click"); anything but letters, digits, '-' and '_' becomes '_'.
    std::string stem(name);
    for (char& c : stem) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain) c = '_';
    }
    return folder / (stem + ".tksc");
}

std::vector<float> SoundCache::Samples(std::string_view name, std::uint32_t recipeHash, std::size_t count,
                                       const std::function<std::vector<float>()>& make) {
    std::filesystem::path file = count <= kMaxKeptSamples ? FileFor(name) : std::filesystem::path{};
    if (!file.empty()) {
        std::string why;
        if (auto kept = Decode(file, recipeHash, count, why)) return *kept;
        if (!why.empty()) engine::log::Warn("sound cache: {} is {}; the clip is made anew", file.string(), why);
    }
    std::vector<float> samples = make();
    if (file.empty() || samples.size() != count) return samples;
    // What could not be read back is not kept either.
    for (float s : samples)
        if (!std::isfinite(s) || std::abs(s) > 1.0f) return samples;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (ec || !engine::WriteFileAtomic(file, Encode(recipeHash, samples), &error))
        engine::log::Warn("sound cache: cannot keep {}: {}", file.string(), ec ? ec.message() : error);
    return samples;
}

}  // namespace content
