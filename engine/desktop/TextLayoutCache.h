#pragma once
// Text layouts kept while they are drawn, so a text that does not change is measured once and not every frame.
// Keyed by everything the layout depends on (runs, sizes, rectangle, spacing, anchor); layouts not asked for in
// the last couple of seconds of frames are dropped, and a text that changes every frame (a running clock) cannot
// grow the cache past its capacity.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/desktop/TextLayout.h"

namespace engine::desktop {

class TextLayoutCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr size_t kCapacity = 2048;

    // The layout of `request`, laid out with `measure` when it is not kept. Valid until the next Get or Sweep.
    const TextLayoutResult& Get(const TextLayoutRequest& request, TextMeasure& measure, std::uint64_t frame);
    // Drops what has not been asked for lately; call once a frame.
    void Sweep(std::uint64_t frame);
    size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        TextLayoutResult layout;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::desktop
