#include "content/templates/RingMeshes.h"

#include <string>
#include <vector>

#include "content/templates/MergeMeshes.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/Resources.h"

namespace content {
namespace {

constexpr float kOuter = 0.5f;
constexpr float kHeight = 1.0f;

// One ring style: its wall, its polygon (0 for round) and the arcs of its three meshes, as (span, start) pairs.
struct Arc {
    float span;
    float start;
};
struct RingStyle {
    float inner;
    int sidesPerTurn;  // 0: round
    std::vector<Arc> meshes[kRingMeshesPerSet];
};

int Segments(const RingStyle& style, float span) {
    if (style.sidesPerTurn == 0) return 0;  // one segment per 10 degrees
    int sides = static_cast<int>(style.sidesPerTurn * span / 360.0f + 0.5f);
    return sides < 1 ? 1 : sides;
}

// Gaps are at least 50 degrees wide: at the smallest ring scale that lets the runner through.
const RingStyle kStyles[kRingMeshSets] = {
    // 0 round: closed, one wide gap, two gaps
    {0.42f, 0, {{{360, 0}}, {{280, 40}}, {{130, 25}, {130, 205}}}},
    // 1 hexagon: closed, a third open, three gaps
    {0.41f, 6, {{{360, 0}}, {{240, 60}}, {{60, 0}, {60, 120}, {60, 240}}}},
    // 2 thin round: closed, a narrow gap, a half ring
    {0.44f, 0, {{{360, 0}}, {{300, 30}}, {{180, 90}}}},
    // 3 octagon: closed, three sides open, four gaps
    {0.42f, 8, {{{360, 0}}, {{225, 67.5f}}, {{45, 0}, {45, 90}, {45, 180}, {45, 270}}}},
    // 4 thick round: closed, one gap, two long arcs
    {0.36f, 0, {{{360, 0}}, {{260, 50}}, {{120, 30}, {120, 210}}}},
    // 5 square: closed, one side open, two sides
    {0.40f, 4, {{{360, 45}}, {{270, 135}}, {{90, 45}, {90, 225}}}},
};

std::shared_ptr<engine::Mesh> BuildRing(const RingStyle& style, const std::vector<Arc>& arcs, const std::string& name) {
    std::vector<std::shared_ptr<engine::Mesh>> parts;
    for (const Arc& arc : arcs)
        parts.push_back(
            engine::MeshBuilder::RingArc(style.inner, kOuter, kHeight, arc.span, arc.start, Segments(style, arc.span)));
    return MergeMeshes(name, parts);
}

}  // namespace

void RegisterRingMeshes() {
    for (int s = 0; s < kRingMeshSets; ++s) {
        for (int i = 0; i < kRingMeshesPerSet; ++i) {
            std::string path = "3rd/Meshs/World_" + std::to_string(s) + "_" + std::to_string(i);
            engine::Resources::RegisterMesh(path, BuildRing(kStyles[s], kStyles[s].meshes[i], path));
        }
    }
}

}  // namespace content
