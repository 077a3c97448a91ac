#include "content/templates/ColorMaterials.h"

#include <memory>
#include <string>

#include "engine/media/Material.h"
#include "engine/media/Resources.h"

namespace content {
namespace {

// Bright, well-separated colours on the light course floor.
constexpr engine::Color kColors[kLastColor - kFirstColor + 1] = {
    {0.93f, 0.26f, 0.24f},  // 2 red
    {0.98f, 0.58f, 0.16f},  // 3 orange
    {0.98f, 0.84f, 0.20f},  // 4 yellow
    {0.36f, 0.80f, 0.31f},  // 5 green
    {0.18f, 0.78f, 0.80f},  // 6 teal
    {0.25f, 0.48f, 0.93f},  // 7 blue
    {0.45f, 0.30f, 0.62f},  // 8 violet
    {0.95f, 0.45f, 0.70f},  // 9 pink
};

}  // namespace

void RegisterColorMaterials() {
    for (int c = kFirstColor; c <= kLastColor; ++c) {
        std::string path = "3rd/Color/Color_" + std::to_string(c);
        engine::Resources::RegisterMaterial(path, std::make_shared<engine::Material>(path, kColors[c - kFirstColor]));
    }
}

}  // namespace content
