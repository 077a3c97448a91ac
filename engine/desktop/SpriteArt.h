#pragma once
// The game's sprites, drawn in code and named by resource path, so every picture a scene names exists without
// image files. Icons are white glyphs with a soft shadow (the scene's colour tints them), except those whose
// colour is their meaning (the coin, the done tick). Backgrounds and panels are light, so a tint sets their
// colour; the panel, the rectangular button and the bar pictures are sliced: their corners keep their size while
// the middle stretches.
//
// Paths:
//   Qarv/Images/Btn/  Play Home Restart Close Hint Coin Advert Language Back Share Store Star Lock Gift
//                     Round (round button background) Rect (rounded button background, sliced)
//                     SpeedFast SpeedNormal (the hint button's two looks)
//                     Btn_SoundOn Btn_SoundOff Btn_MusicOff (the sound switch)
//                     Btn_WatchAd0 Btn_CoinContinue (the continue offer) Btn_Arcade Btn_Done
//                     CloudLoad CloudSave (the store's cloud buttons)
//   Qarv/Images/Ui/   Panel (sliced) BarFill BarBack (loading bar, sliced) Finger (the tap hint)
#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/desktop/SpritePicture.h"

namespace engine::desktop {

struct SpriteArt {
    SpritePicture picture{1, 1};
    // Slice insets in picture pixels: left, bottom, right, top. All zero for a picture that simply stretches.
    glm::vec4 border{0.0f};
    // Picture pixels per canvas unit, which sets how large the slice corners are on the canvas.
    float pixelsPerUnit = 1.0f;

    bool IsSliced() const { return border != glm::vec4(0.0f); }
};

// Every path PaintSprite draws, in a stable order.
const std::vector<std::string_view>& KnownSpritePaths();
// The picture for `path`, or nullopt for a path the game has no art for.
std::optional<SpriteArt> PaintSprite(std::string_view path);
// What an unknown path draws: a white rounded rectangle, sliced, which the image's colour tints.
SpriteArt PaintFallbackSprite();

}  // namespace engine::desktop
