#pragma once
// The player figures ("3rd/Stick/Stick_0" to "Stick_29") and the holder a figure is placed in, which is the
// runner's physics block. Each figure is built from procedural meshes: a body (with the figure's animator), a
// head and, for most, an accessory, in colours and shapes that differ from figure to figure, standing on its
// origin about 1.2 units tall and facing +z.
namespace engine {
class SceneObject;
}

namespace content {

inline constexpr const char* kStickHolderTemplate = "Qarv/Prefabs/StickHolder";
// The random-stick entry of the character choice.
inline constexpr const char* kRandomStickTemplate = "Qarv/Prefabs/StickRandom";
inline constexpr int kStickFigureCount = 30;

void RegisterStickTemplates();
// Builds figure `id` under `root` as the stick templates do; ids past the playable figures keep the same family
// of shapes and colours.
void BuildStickFigure(engine::SceneObject& root, int id);

}  // namespace content
