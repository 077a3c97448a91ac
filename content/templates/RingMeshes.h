#pragma once
// The runner course's ring meshes: six sets of three, registered as "3rd/Meshs/World_<set>_<i>". Every ring has
// an outer radius of 0.5 and a height of 1, so a segment scales it to its size. Mesh 0 of each set is closed
// (the runner bounces off it, and may only collect what is inside by growing or sinking it), meshes 1 and 2 have
// gaps a runner passes through.
namespace content {

inline constexpr int kRingMeshSets = 6;
inline constexpr int kRingMeshesPerSet = 3;

void RegisterRingMeshes();

}  // namespace content
