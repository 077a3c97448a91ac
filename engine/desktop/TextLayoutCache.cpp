/*
 * Keeps finished layouts under a key built from the request, so unchanged text need not be laid
 * out on every call. Get stamps the entry it returns with the frame, and Sweep drops entries left
 * unstamped for too long.
 */
#include "engine/desktop/TextLayoutCache.h"

#include <fmt/format.h>

namespace engine::desktop {

const TextLayoutResult& TextLayoutCache::Get(const TextLayoutRequest& request, TextMeasure& measure,
                                             std::uint64_t frame) {
    // Each run's text is led by its size and length, so no two requests share a key.
    std::string key = fmt::format("{:.2f}|{:.2f}|{}|{:.4f}", request.width, request.height,
                                  static_cast<int>(request.alignment), request.lineSpacing);
    for (const auto& run : request.runs) {
        key += fmt::format("|{}:{}:", run.pixelSize, run.text.size());
        key += run.text;
    }
    // Only a miss on a full cache empties it, and references handed out earlier end with it.
    if (entries_.size() >= kCapacity && !entries_.contains(key)) entries_.clear();
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{LayOutText(request, measure), 0}).first;
    it->second.lastFrame = frame;
    return it->second.layout;
}

void TextLayoutCache::Sweep(std::uint64_t frame) {
    if (frame % 60 != 0) return;
    // Adding to lastFrame avoids the unsigned wrap that frame - kKeepFrames would give in the
    // first frames.
    std::erase_if(entries_, [&](const auto& e) { return e.second.lastFrame + kKeepFrames < frame; });
}

}  // namespace engine::desktop
