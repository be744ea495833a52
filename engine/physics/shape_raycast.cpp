/*
 * Finds where a ray first enters a sphere, capsule or oriented box, and the stretch of it that
 * crosses a world-aligned box. RaycastShape picks the exact test by type; each test first rejects
 * an origin inside or on the shape, then solves for the entry and fills the hit only on success,
 * if a pointer was given. EnterBall serves spheres and capsule ends alike and relies on that
 * earlier rejection.
 */
#include "engine/physics/shape_raycast.h"

#include <cfloat>
#include <utility>

#include "engine/physics/closest_points.h"

namespace legion {

namespace {

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// First entry into a ball whose centre is `c`, the origin being outside it. The miss distance
// is measured as a vector (not as b² − |m|² + r², which loses most digits when the ball is
// far away compared with its size).
bool EnterBall(Vector3 origin, Vector3 dir, Vector3 c, float r, float& t) {
    Vector3 m = origin - c;
    float b = Vector3::Dot(m, dir);
    if (b > 0.0f)
        return false;  // outside and pointing away
    float disc = r * r - (m - dir * b).SqrMagnitude();
    if (disc < 0.0f)
        return false;
    // The root is half the chord the ray cuts through the ball. A centre 10 ahead and 3 aside with
    // radius 5 gives sqrt(25 - 9) = 4, so entry is at 6. The clamp absorbs rounding when the
    // origin is barely outside.
    t = MaxOf(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

bool RaycastSphere(Vector3 origin, Vector3 direction, float maxDistance, const SphereGeometry& s,
                   RayShapeHit* hit) {
    if ((origin - s.center).SqrMagnitude() <= s.radius * s.radius)
        return false;
    float t;
    if (!EnterBall(origin, direction, s.center, s.radius, t) || t > maxDistance)
        return false;
    if (hit) {
        hit->distance = t;
        hit->normal = (origin + direction * t - s.center).Normalized();
    }
    return true;
}

bool RaycastCapsule(Vector3 origin, Vector3 direction, float maxDistance, const CapsuleGeometry& c,
                    RayShapeHit* hit) {
    float r = c.radius;
    float along = ClosestOnSegment(origin, c.a, c.b);
    if ((origin - (c.a + (c.b - c.a) * along)).SqrMagnitude() <= r * r)
        return false;

    // The capsule is the union of a finite cylinder and two balls, so the ray enters it where
    // it first enters any of the three.
    float best = FLT_MAX;
    Vector3 normal;
    Vector3 ba = c.b - c.a, oa = origin - c.a;
    float baba = ba.SqrMagnitude();
    if (baba > 1e-12f) {
        float bard = Vector3::Dot(ba, direction), baoa = Vector3::Dot(ba, oa);
        float k2 = baba - bard * bard;
        // k2 is baba times the squared sine of the angle between ray and axis. Near zero the
        // division by it would blow up, and a ray parallel to the axis can enter only through an
        // end ball anyway.
        if (k2 > 1e-9f * baba) {
            float k1 = baba * Vector3::Dot(oa, direction) - baoa * bard;
            float k0 = baba * oa.SqrMagnitude() - baoa * baoa - r * r * baba;
            // The quadratic uses half its linear coefficient, so no factors 2 or 4 appear. Segment
            // (0,0,0) to (0,2,0), radius 1, ray from (-5,1,0) along +X: k2 = 4, k1 = -20, k0 = 96,
            // h = 16, t = 4.
            float h = k1 * k1 - k2 * k0;
            if (h >= 0.0f) {
                float t = (-k1 - std::sqrt(h)) / k2;
                float y = baoa + t * bard;
                // y is the position along the axis scaled by baba, so this drops hits on the
                // infinite cylinder beyond the segment's ends.
                if (t >= 0.0f && y > 0.0f && y < baba) {
                    best = t;
                    normal = (oa + direction * t - ba * (y / baba)) / r;
                }
            }
        }
    }
    for (Vector3 end : {c.a, c.b}) {
        float t;
        if (EnterBall(origin, direction, end, r, t) && t < best) {
            best = t;
            normal = (origin + direction * t - end) / r;
        }
    }
    if (best > maxDistance)
        return false;
    if (hit) {
        hit->distance = best;
        hit->normal = normal.Normalized();
    }
    return true;
}

bool RaycastBox(Vector3 origin, Vector3 direction, float maxDistance, const BoxGeometry& b,
                RayShapeHit* hit) {
    Vector3 o = b.ToLocal(origin);
    Vector3 d{Vector3::Dot(direction, b.axis[0]), Vector3::Dot(direction, b.axis[1]),
              Vector3::Dot(direction, b.axis[2])};
    Vector3 h = b.halfExtents;
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z)
        return false;
    // The low start lets the first slab crossed set enterAxis; starting exit at maxDistance makes
    // a box out of range fail the enter > exit test.
    float enter = -FLT_MAX, exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        float oi = Component(o, i), di = Component(d, i), hi = Component(h, i);
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi)
                return false;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        float sign = -1.0f;  // entering through the -hi face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        exit = MinOf(exit, t2);
        if (enter > exit)
            return false;
    }
    // The origin is known to be outside, so a negative entry means the box lies behind it.
    if (enterAxis < 0 || enter < 0.0f)
        return false;
    if (hit) {
        hit->distance = enter;
        hit->normal = b.axis[enterAxis] * enterSign;
    }
    return true;
}

bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, const ShapeGeometry& g,
                  RayShapeHit* hit) {
    switch (g.type) {
        case ShapeType::Sphere:
            return RaycastSphere(origin, direction, maxDistance, g.sphere, hit);
        case ShapeType::Capsule:
            return RaycastCapsule(origin, direction, maxDistance, g.capsule, hit);
        case ShapeType::Box:
            return RaycastBox(origin, direction, maxDistance, g.box, hit);
    }
    return false;
}

bool RayAabb(Vector3 origin, Vector3 direction, float maxDistance, const Aabb& box, float& enter,
             float& exit) {
    // Starting at 0 accepts an origin inside the box, unlike RaycastBox. After a false return both
    // outputs may hold partly clipped values.
    enter = 0.0f;
    exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float o = Component(origin, i), d = Component(direction, i);
        float lo = Component(box.min, i), hi = Component(box.max, i);
        if (std::fabs(d) < 1e-12f) {
            if (o < lo || o > hi)
                return false;
            continue;
        }
        float inv = 1.0f / d;
        float t1 = (lo - o) * inv, t2 = (hi - o) * inv;
        if (t1 > t2)
            std::swap(t1, t2);
        enter = MaxOf(enter, t1);
        exit = MinOf(exit, t2);
        if (enter > exit)
            return false;
    }
    return true;
}

}  // namespace legion
