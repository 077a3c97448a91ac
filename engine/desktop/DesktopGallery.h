#pragma once
// "DesktopGallery": a scene that shows what the desktop renderer draws, to look at by eye (`tavik --scene
// DesktopGallery`) and to check in tests: every sprite of the game with its name, the three fill methods, sliced
// panels, rich text, wrapping, alignment, Chinese, Japanese and Korean text, a clipped list and an unknown sprite.
//
// Its bottom strip is laid out for tests to find on a screenshot of any size (positions as fractions of the
// screen, on a canvas that fits the width): a label in kCheckLabelColor centred at kCheckLabelCenter, and a bar
// in kCheckFillColor spanning kCheckFillMin..kCheckFillMax, filled from the left to kCheckFillAmount.
#include <glm/glm.hpp>

namespace engine::desktop {

inline constexpr const char* kDesktopGalleryScene = "DesktopGallery";
// "DesktopSceneGallery": the 3D side: a perspective camera over lit opaque and see-through meshes, sprites with
// sorting orders, a text mesh, a particle fountain and a trail behind an orbiting ball, with a small canvas on top.
inline constexpr const char* kDesktopSceneGallery = "DesktopSceneGallery";
inline constexpr glm::vec4 kSceneGalleryBackground{0.55f, 0.75f, 0.95f, 1.0f};

// Screen fractions, origin at the bottom-left.
inline constexpr glm::vec2 kCheckLabelCenter{0.25f, 0.06f};
inline constexpr glm::vec4 kCheckLabelColor{1.0f, 0.125f, 0.125f, 1.0f};
inline constexpr glm::vec2 kCheckFillMin{0.55f, 0.045f};
inline constexpr glm::vec2 kCheckFillMax{0.95f, 0.075f};
inline constexpr float kCheckFillAmount = 0.5f;
inline constexpr glm::vec4 kCheckFillColor{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kGalleryBackground{0.13f, 0.15f, 0.20f, 1.0f};

// Registers both scenes with the engine (again is harmless).
void RegisterDesktopGallery();

}  // namespace engine::desktop
