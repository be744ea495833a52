// Vectors in the engine's world convention: y up, z forward, x right (left-handed).
// Units are world units unless the user says otherwise.
#pragma once

#include <cmath>

#include "engine/math/mathf.h"

namespace legion {

// Supplies the small value types that positions, directions and sizes are computed with, in two
// and three dimensions. Arithmetic returns new values, and the compound assignments are written in
// terms of the plain operators, so a change to one carries over to the other. Lengths come in a
// squared form for comparisons and a rooted form for real distances. Normalising a vector that is
// too short yields zero instead of dividing, and Quaternion::LookRotation tests for exactly that.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of components; computed values that should match may still differ by
    // rounding.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > Mathf::Epsilon ? *this / m : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping keeps the result between a and b even when a timer runs past its end.
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};
// Lets the scalar stand on the left as well, as in 2.0f * v.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// The member operators work as in Vector2; the cross product, the stepping helper and the named
// axes exist only here.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Needs no square root, so prefer it for comparing lengths, and square the limit too.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // Callers can test the result for zero length to detect a missing direction; a division
        // here would give them infinities or NaN.
        return m > Mathf::Epsilon ? *this / m : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order sets the sign: Cross(Up(), Forward()) is Right(), and swapping the arguments gives
    // Left(). LookRotation depends on this order for its axes.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, for a separate factor on each axis; Dot is the sum of the
    // same three products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    // A t outside [0, 1] carries on along the line: from 0 to 10 on one axis, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return a + (b - a) * t;
    }
    // Moves a fixed distance per call, unlike Lerp, which moves a fraction. With the target 10
    // away and maxDelta 3, successive calls leave 7, 4, 1 and then 0.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // Returning the target itself ends the approach exactly on it, without overshoot or
        // rounding. The second test keeps the division below from a length near zero when maxDelta
        // is smaller still.
        if (m <= maxDelta || m < Mathf::Epsilon)
            return target;
        // A negative maxDelta reaches this line too and steps away from the target.
        return current + d / m * maxDelta;
    }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    // These axes fix the convention that the rotation code builds on: Euler turns about Up, Right
    // and Forward, and LookRotation treats z as the viewing direction.
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// Tests the straight-line distance between the points, not each axis alone, with the limit itself
// included. Differences of 0.00008 on two axes make about 0.000113 and fail the default eps,
// though each alone would pass.
inline bool Approximately(Vector3 a, Vector3 b, float eps = 1e-4f) {
    return (a - b).SqrMagnitude() <= eps * eps;
}

}  // namespace legion
