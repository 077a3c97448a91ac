#pragma once
// A colour with alpha, each channel a float in [0, 1] (values outside are kept; the renderer clamps when it draws).
#include <glm/glm.hpp>

namespace engine {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    // The UI and the tweens speak glm::vec4; a colour converts both ways so one tween serves images and materials.
    constexpr Color(const glm::vec4& v) : r(v.r), g(v.g), b(v.b), a(v.a) {}
    constexpr operator glm::vec4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Component-wise interpolation; t is clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
