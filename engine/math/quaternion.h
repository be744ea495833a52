// Rotations as unit quaternions. Euler angles are degrees applied z, then x, then y
// (the y-up, z-forward, left-handed convention of the whole engine).
#pragma once

#include "engine/math/vector.h"

namespace legion {

// Holds a rotation in four floats and converts it to and from angles, axes and view directions.
// Euler and AngleAxis build rotations, the product chains them with the right operand acting
// first, and multiplying by a vector turns that vector. Lerp, Slerp and RotateTowards blend
// between two rotations along the shorter way. The vector product, Inverse and Angle rely on unit
// length, which the constructor does not enforce. A quaternion and its negation are the same
// rotation, so the blends and Angle deal with the sign of the dot product.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }

    // Order matters: (a * b) * v equals a * (b * v) for unit quaternions.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(u × v) + 2u × (u × v), with u the vector part.
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        // For 90 degrees about y and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and
        // the last term adds (0, 0, -1), which leaves (1, 0, 0).
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components exactly, so q and -q differ here although they turn a vector alike.
    // Angle compares the rotations themselves.
    constexpr bool operator==(const Quaternion&) const = default;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // A length too near zero has no usable direction, so the identity replaces a division that
    // would blow up.
    Quaternion Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        return m > Mathf::Epsilon ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.Normalized();
        // Quaternions store half the angle, since the vector product applies q twice over: a 90
        // degree turn uses the sine and cosine of 45.
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // The rightmost factor acts first, which gives z, then x, then y. Matrix4x4::TRSEuler spells
    // out the same order.
    static Quaternion Euler(float ex, float ey, float ez) {
        return AngleAxis(ey, Vector3::Up()) * AngleAxis(ex, Vector3::Right()) *
               AngleAxis(ez, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in degrees, each in [0, 360), the inverse of Euler().
    Vector3 EulerAngles() const {
        // Rotation matrix terms of q = qy * qx * qz.
        float sx = 2.0f * (w * x - y * z);
        // Rounding can carry the value just past 1, where asin would return NaN.
        sx = Mathf::Clamp(sx, -1.0f, 1.0f);
        float ax, ay, az;
        // The limit is reached about 0.26 degrees from straight up or down. There both arguments
        // of the usual atan2 calls shrink towards 0, and y and z turn about the same axis.
        if (std::fabs(sx) > 0.99999f) {  // gimbal lock: fold z into y
            ax = std::asin(sx);
            ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
            az = 0.0f;
        } else {
            // asin covers only -90 to 90, so angles may come back in another form of the same
            // rotation: Euler(120, 0, 0) reads as about (60, 180, 180).
            ax = std::asin(sx);
            ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        }
        auto wrap = [](float r) {
            float d = std::fmod(r * Mathf::Rad2Deg, 360.0f);
            return d < 0 ? d + 360.0f : d;
        };
        return {wrap(ax), wrap(ay), wrap(az)};
    }

    // A rotation whose forward (z) axis looks along `forward`, with `up` kept as close as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b) {
        // The absolute value makes q and -q count as the same rotation. The dot product is the
        // cosine of half the angle, hence the factor 2 below, and rounding above 1 must not reach
        // acos.
        float d = std::fabs(Dot(a, b));
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float angle = Angle(from, to);
        // The separate zero test matters when maxDegrees is negative: equal rotations would
        // otherwise reach the division below.
        if (angle <= maxDegrees || angle == 0.0f)
            return to;
        return Slerp(from, to, maxDegrees / angle);
    }
};

inline Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // A negative dot product means b lies on the far side; its negation is the same rotation
    // reached the shorter way.
    if (Dot(a, b) < 0)
        b = {-b.x, -b.y, -b.z, -b.w};
    // The straight line between two unit quaternions cuts inside the unit sphere, so the result
    // needs its length restored.
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations (under about 3.6 degrees apart) make sin(th) tiny and the weights
    // below unreliable; Lerp is almost identical there.
    if (d > 0.9995f)
        return Lerp(a, b, t);
    float th = std::acos(d);
    float s = std::sin(th);
    // The weights keep unit length and a steady turning rate. At 90 degrees apart th is 45, and t
    // = 0.5 gives both weights 0.3827 / 0.7071 = 0.541.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < Mathf::Epsilon)
        return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // Up parallel to forward leaves no right axis. With the default up this happens when looking
    // straight up or down, and the z axis then takes its place.
    if (r.SqrMagnitude() < Mathf::Epsilon)
        r = Vector3::Cross(Vector3::Forward(), f);
    r = r.Normalized();
    // Recomputed from f and r, so the three axes are perpendicular even if the given up was
    // tilted.
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix; convert to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is safely large, because s, four times that
    // component, divides the others. Looking along (0, 0, -1) gives a trace of -1 and m11 = 1, so
    // the y branch yields s = 4 and q = (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace legion
