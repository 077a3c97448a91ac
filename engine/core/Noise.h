#pragma once
// Coherent noise: values that change smoothly with the position, the same for the same position on every run.
namespace engine {

// Two-dimensional gradient (Perlin) noise in [0, 1]; 0.5 on every whole-number grid point. A coordinate that is
// not finite reads as 0.
float PerlinNoise(float x, float y);

}  // namespace engine
