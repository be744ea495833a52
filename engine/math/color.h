// Linear RGBA colours with components in [0, 1].
#pragma once

#include <cstdint>

#include "engine/math/mathf.h"

namespace legion {

// A plain value type of four floats, opaque white by default. The constructors store components as
// given, without clamping, and the byte and hex factories only divide by 255, with no gamma
// conversion. Equality compares the floats exactly, so a computed colour may differ from a
// constant by rounding.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0..255 components, as authored data and tints are written.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float a = 1.0f) {
        // Hex(0xFF8000) gives red 1, green 128 / 255 (about 0.502) and blue 0. Bits above the low
        // 24 are masked away, so alpha comes only from the second argument.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                a};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        // Clamping keeps the result between the two colours: t = 1.5 acts as 1. Alpha is blended
        // like the other components and does not weight them.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace legion
