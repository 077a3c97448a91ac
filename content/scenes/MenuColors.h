#pragma once
// The colours the game's menus share, so the intro and the home screen read as one game.
#include "content/SceneBuilder.h"

namespace content::menu {

constexpr glm::vec4 kInk = Rgb(0x1B2130);
constexpr glm::vec4 kCard = Rgb(0x263046, 0.94f);
constexpr glm::vec4 kDim = Rgb(0x0B0E16, 0.55f);
constexpr glm::vec4 kGreen = Rgb(0x2FBF71);
constexpr glm::vec4 kBlue = Rgb(0x3D8BFF);
constexpr glm::vec4 kOrange = Rgb(0xFF9F1C);
constexpr glm::vec4 kRed = Rgb(0xE5484D);
constexpr glm::vec4 kGold = Rgb(0xFFC94D);
constexpr glm::vec4 kGrey = Rgb(0x8A93A6);
constexpr glm::vec4 kWhite = Rgb(0xFFFFFF);

}  // namespace content::menu
