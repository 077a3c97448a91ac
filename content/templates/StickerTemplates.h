#pragma once
// The sticker models "Stick/Pormel00" to "Stick/Pormel95": the figures of the sticker pages, stood on their feet
// below their origin, turned to face a camera looking along +z, at the size of a sticker cell in canvas units.
// Each plays the move its animator's state names ("Idle", "Sway", "Hop", "Spin"), or, while the state names none,
// the move numbered by its "animation" parameter.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace content {

inline constexpr int kStickerModelCount = 96;  // full pages of three rows
inline constexpr std::array<const char*, 4> kStickerMoves = {"Idle", "Sway", "Hop", "Spin"};

class StickerMotion : public engine::Component {
public:
    float height = 260.0f;  // the figure's height in its parent's units

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> animator_;
    float time_ = 0.0f;
};

void RegisterStickerTemplates();

}  // namespace content
