// 4 × 4 matrices, column-major (m[column][row]) so that they upload to OpenGL unchanged.
#pragma once

#include <array>

#include "engine/math/quaternion.h"

namespace legion {

// Builds, combines and inverts the 4 × 4 transforms that place things in space and project them.
// The static builders return a finished matrix, products chain them with the right operand acting
// on a point first, and MultiplyPoint and MultiplyVector carry positions and directions through
// the result. The parenthesis operators take (row, column) and swap the indices, so formulas read
// as on paper while direct uses of m walk memory column by column. Apart from writable element
// access, no method changes the matrix it is called on.
struct Matrix4x4 {
    // The zero initialiser matters: Perspective and TRSEuler write only some entries and leave the
    // others at 0.
    std::array<std::array<float, 4>, 4> m{};  // m[c][r]

    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            r.m[i][i] = 1.0f;
        return r;
    }
    constexpr float operator()(int row, int col) const { return m[col][row]; }
    constexpr float& operator()(int row, int col) { return m[col][row]; }

    // (A * B) applies B first, then A, so a parent's matrix goes on the left of its child's. It
    // makes no assumption about the bottom row, so it also serves projections.
    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k)
                    s += (*this)(rr, k) * o(k, c);
                r(rr, c) = s;
            }
        return r;
    }
    // Treats p as (x, y, z, 1), so the translation column counts in full.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        float x = (*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3);
        float y = (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3);
        float z = (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3);
        float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
        // Only a projective matrix gives a w other than 1; with Perspective, a point at z = 2 has
        // w = 2 and its x, y and z are halved. At w = 0 there is nothing to divide by and the
        // undivided values come back.
        return w != 0.0f && w != 1.0f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
    }
    // Treats v as (x, y, z, 0): translation drops out, while rotation and scale still apply. Use
    // it for directions and offsets, not positions.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
    }

    static constexpr Matrix4x4 Translate(Vector3 t) {
        Matrix4x4 r = Identity();
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        return r;
    }
    // Expects a unit quaternion; another length would bring scale or shear into the result. For 90
    // degrees about y, y = w = 0.7071, so r(0, 2) = 2 * wy = 1 and r(2, 2) = 1 - 2 * yy = 0:
    // forward turns to right.
    static constexpr Matrix4x4 Rotate(Quaternion q) {
        Matrix4x4 r = Identity();
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        r(0, 0) = 1 - 2 * (yy + zz);
        r(0, 1) = 2 * (xy - wz);
        r(0, 2) = 2 * (xz + wy);
        r(1, 0) = 2 * (xy + wz);
        r(1, 1) = 1 - 2 * (xx + zz);
        r(1, 2) = 2 * (yz - wx);
        r(2, 0) = 2 * (xz - wy);
        r(2, 1) = 2 * (yz + wx);
        r(2, 2) = 1 - 2 * (xx + yy);
        return r;
    }
    static constexpr Matrix4x4 Scale(Vector3 s) {
        Matrix4x4 r = Identity();
        r(0, 0) = s.x;
        r(1, 1) = s.y;
        r(2, 2) = s.z;
        return r;
    }
    // Equals Translate(t) * Rotate(q) * Scale(s) without the two products: scale acts first, along
    // the object's own axes, then rotation, then translation.
    static constexpr Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Matrix4x4 r = Rotate(q);
        for (int c = 0; c < 3; ++c) {
            // Scaling on the right multiplies whole columns, so column 0 takes s.x, column 1 s.y
            // and column 2 s.z. Multiplying rows instead would stretch along the parent's axes
            // after the rotation.
            float k = c == 0 ? s.x : (c == 1 ? s.y : s.z);
            for (int rr = 0; rr < 3; ++rr)
                r(rr, c) *= k;
        }
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        return r;
    }

    // The same as TRS(t, Quaternion::Euler(eulerDegrees), s), straight from the angles: a sine
    // and cosine per axis that is not zero, and no quaternion in between.
    static Matrix4x4 TRSEuler(Vector3 t, Vector3 eulerDegrees, Vector3 s) {
        // Rotation Ry · Rx · Rz (z first, then x, then y), as Quaternion::Euler.
        auto sinCos = [](float degrees, float& sn, float& cs) {
            // An exact test is enough, as these are the true sine and cosine of 0; any other
            // angle, however small, takes the full path.
            if (degrees == 0) {
                sn = 0;
                cs = 1;
                return;
            }
            const float r = degrees * Mathf::Deg2Rad;
            sn = std::sin(r);
            cs = std::cos(r);
        };
        float sx, cx, sy, cy, sz, cz;
        sinCos(eulerDegrees.x, sx, cx);
        sinCos(eulerDegrees.y, sy, cy);
        sinCos(eulerDegrees.z, sz, cz);
        // Starts from zeros rather than the identity, which is why r(3, 3) has to be set at the
        // end.
        Matrix4x4 r;
        // The nine terms are the product Ry · Rx · Rz written out, one column at a time, each
        // column times its own scale as in TRS. A change to the rotation order must be made here
        // and in Quaternion::Euler together.
        r(0, 0) = (cy * cz + sy * sx * sz) * s.x;
        r(1, 0) = (cx * sz) * s.x;
        r(2, 0) = (-sy * cz + cy * sx * sz) * s.x;
        r(0, 1) = (-cy * sz + sy * sx * cz) * s.y;
        r(1, 1) = (cx * cz) * s.y;
        r(2, 1) = (sy * sz + cy * sx * cz) * s.y;
        r(0, 2) = (sy * cx) * s.z;
        // The minus sign makes a positive x angle tip forward downwards: at x = 90 the forward
        // column is (0, -1, 0) before scaling.
        r(1, 2) = -sx * s.z;
        r(2, 2) = (cy * cx) * s.z;
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        r(3, 3) = 1;
        return r;
    }

    // this × o for two affine matrices (bottom row 0, 0, 0, 1, as every TRS is): a third of a
    // general product's work, which is what a crowd's thousands of part matrices a frame need.
    // Each result column is a sum of whole columns of this (rows in the inner loop, four wide,
    // the bottom row included), which compilers turn into vector arithmetic.
    Matrix4x4 MultiplyAffine(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c) {
            // The fourth entry of o's column is not read: it is taken as 0 for columns 0 to 2 and
            // as 1 for column 3. A projection matrix as o would therefore give a wrong product.
            const float b0 = o.m[c][0], b1 = o.m[c][1], b2 = o.m[c][2];
            for (int rr = 0; rr < 4; ++rr)
                r.m[c][rr] = m[0][rr] * b0 + m[1][rr] * b1 + m[2][rr] * b2;
        }
        // This is the 1 at the bottom of o's last column: it adds this matrix's own translation,
        // once, to the result's translation column.
        for (int rr = 0; rr < 4; ++rr)
            r.m[3][rr] += m[3][rr];
        return r;
    }
    // this × TRS(t, identity, s) for an affine matrix: a box of size s centred at t in this frame.
    Matrix4x4 MultiplyTranslateScale(Vector3 t, Vector3 s) const {
        Matrix4x4 r;
        for (int rr = 0; rr < 4; ++rr) {
            r.m[0][rr] = m[0][rr] * s.x;
            r.m[1][rr] = m[1][rr] * s.y;
            r.m[2][rr] = m[2][rr] * s.z;
            // The last column is this matrix applied to the point t. A unit cube's corner at 0.5
            // thus lands at t + 0.5 * s in this frame.
            r.m[3][rr] = m[0][rr] * t.x + m[1][rr] * t.y + m[2][rr] * t.z + m[3][rr];
        }
        return r;
    }

    // Left-handed perspective projection to OpenGL clip space (z in [-1, 1]).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
        // The angle spans the whole vertical view, hence the half: 90 degrees gives f = 1 /
        // tan(45°) = 1. Dividing by aspect at r(0, 0) narrows x for a wide view, to 0.5 at aspect
        // 2.
        float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
        Matrix4x4 r;
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        // With zNear = 1 and zFar = 3 the two depth terms are 2 and -3. A point at z = 1 gives -1
        // with w = 1, so depth -1; one at z = 3 gives 3 with w = 3, so depth 1. The planes must
        // differ, or this divides by zero.
        r(2, 2) = (zFar + zNear) / (zFar - zNear);
        r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
        // Copies view z into w, so that the later divide shrinks distant things. It is positive
        // because the view looks along +z; r(3, 3) must stay 0 for w to be z alone.
        r(3, 2) = 1.0f;
        return r;
    }
    // Maps the box linearly to [-1, 1] on each axis, with w left at 1. For left = 0 and right =
    // 800 the x terms are 2 / 800 and -1, so 0 goes to -1 and 800 to 1. Each pair of bounds must
    // differ.
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear,
                                  float zFar) {
        Matrix4x4 r = Identity();
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        r(2, 2) = 2.0f / (zFar - zNear);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }

    Matrix4x4 Inverse() const;
};

// General inverse by cofactors; a singular matrix yields the identity.
inline Matrix4x4 Matrix4x4::Inverse() const {
    // Flat column-major view: a[4 * column + row], so a[12] to a[14] hold the translation. The
    // result is written through the same layout.
    const float* a = &m[0][0];
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses four finished cofactors to expand the determinant. For Scale(2, 4, 8), inv[0] = 4 * 8
    // * 1 = 32 and det = 2 * 32 = 64, so the first entry becomes 32 / 64 = 0.5.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The identity stands in without any signal, so a caller that must know about a singular
    // matrix has to check for itself.
    if (det == 0.0f)
        return Identity();
    Matrix4x4 r;
    float* o = &r.m[0][0];
    for (int i = 0; i < 16; ++i)
        o[i] = inv[i] / det;
    return r;
}

}  // namespace legion
