#pragma once
// Where text sits in its rectangle (labels) or against its position (text meshes).
namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalAlign { Left, Center, Right };

inline HorizontalAlign HorizontalOf(TextAnchor a) { return static_cast<HorizontalAlign>(static_cast<int>(a) % 3); }
// 0 upper, 1 middle, 2 lower.
inline int VerticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace engine::ui
