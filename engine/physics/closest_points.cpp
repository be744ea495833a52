#include "engine/physics/closest_points.h"

#include <utility>

namespace legion {

namespace {

constexpr float TinySquared = 1e-12f;

}  // namespace

float ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 <= TinySquared)
        return 0.0f;
    return Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

SegmentPoints ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= TinySquared && e <= TinySquared) {
        // both are points
    } else if (a <= TinySquared) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= TinySquared) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Nearly parallel: any s works; start from the first end point.
            s = denom > 1e-7f * a * e ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    SegmentPoints out;
    out.onFirst = p1 + d1 * s;
    out.onSecond = p2 + d2 * t;
    out.distanceSquared = (out.onFirst - out.onSecond).SqrMagnitude();
    return out;
}

Vector3 ClosestPointOnBox(const BoxGeometry& box, Vector3 p) {
    Vector3 l = box.ToLocal(p);
    Vector3 h = box.halfExtents;
    return box.ToWorld(
        {Mathf::Clamp(l.x, -h.x, h.x), Mathf::Clamp(l.y, -h.y, h.y), Mathf::Clamp(l.z, -h.z, h.z)});
}

// The squared distance from a point moving along the segment to the box is convex and, between
// the parameters where the point crosses one of the six face planes, a plain quadratic. So the
// minimum is found exactly by minimising that quadratic on each of at most seven intervals.
SegmentPoints ClosestSegmentBox(const BoxGeometry& box, Vector3 a, Vector3 b) {
    Vector3 la = box.ToLocal(a);
    Vector3 d = box.ToLocal(b) - la;  // local direction; box axes are orthonormal
    float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float o[3] = {la.x, la.y, la.z};
    float dir[3] = {d.x, d.y, d.z};

    float cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) <= 1e-12f)
            continue;
        for (float side : {-h[i], h[i]}) {
            float t = (side - o[i]) / dir[i];
            if (t > 0.0f && t < 1.0f)
                cuts[n++] = t;
        }
    }
    cuts[n++] = 1.0f;
    for (int i = 1; i < n; ++i) {  // at most eight values
        for (int k = i; k > 0 && cuts[k - 1] > cuts[k]; --k)
            std::swap(cuts[k - 1], cuts[k]);
    }

    auto distance2 = [&](float t) {
        float sum = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float v = o[i] + dir[i] * t;
            float c = Mathf::Clamp(v, -h[i], h[i]);
            sum += (v - c) * (v - c);
        }
        return sum;
    };

    float bestT = 0.0f, best = distance2(0.0f);
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = cuts[k], t1 = cuts[k + 1];
        if (t1 <= t0)
            continue;
        float mid = 0.5f * (t0 + t1);
        // On this interval each axis stays below, inside or above its slab.
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float v = o[i] + dir[i] * mid;
            float bound = v < -h[i] ? -h[i] : (v > h[i] ? h[i] : v);
            if (bound == v)
                continue;
            qa += dir[i] * dir[i];
            qb += 2.0f * dir[i] * (o[i] - bound);
        }
        float t = qa > 0.0f ? Mathf::Clamp(-qb / (2.0f * qa), t0, t1) : t0;
        for (float candidate : {t, t1}) {
            float dist = distance2(candidate);
            if (dist < best) {
                best = dist;
                bestT = candidate;
            }
        }
    }
    SegmentPoints out;
    out.onFirst = a + (b - a) * bestT;
    out.onSecond = ClosestPointOnBox(box, out.onFirst);
    out.distanceSquared = (out.onFirst - out.onSecond).SqrMagnitude();
    return out;
}

}  // namespace legion
