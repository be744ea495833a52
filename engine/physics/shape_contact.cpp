/*
 * Tests two placed shapes for overlap and, when `out` is given, fills in a normal pointing from b
 * towards a, a depth and a point. ContactShapes picks the test by the two types; each mixed pair
 * is written in one order only, so for the other order it swaps the arguments and turns the normal
 * round. Spheres and capsules reduce to the nearest points of their cores and mostly end in
 * BallBall, while box pairs and capsules whose core enters a box are compared axis by axis.
 * Touching without depth is no overlap, and `out` is written only on a hit.
 */
#include "engine/physics/shape_contact.h"

#include <cfloat>

#include "engine/physics/closest_points.h"

namespace legion {

namespace {

constexpr float Tiny = 1e-6f;

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// Two balls: the core of every sphere and capsule test once the nearest core points are known.
bool BallBall(Vector3 ca, float ra, Vector3 cb, float rb, Vector3 fallbackNormal, Contact* out) {
    Vector3 d = ca - cb;
    float r = ra + rb;
    float dist2 = d.SqrMagnitude();
    // Comparing squares saves the root for pairs that miss and for callers that want no contact.
    if (dist2 >= r * r)
        return false;
    if (out) {
        float dist = std::sqrt(dist2);
        // Coincident centres have no direction of their own; the caller supplies a sensible one.
        Vector3 n = dist > Tiny ? d / dist : fallbackNormal;
        out->normal = n;
        out->depth = r - dist;
        // The point lies midway through the overlap. With both radii 1 and centres 1.5 apart, the
        // depth is 0.5 and the point sits 0.75 from cb, between the surfaces at 0.5 and 1.
        out->point = cb + n * (rb - out->depth * 0.5f);
    }
    return true;
}

// Any unit vector perpendicular to `v`, or up when `v` is zero.
Vector3 Perpendicular(Vector3 v) {
    Vector3 c = Vector3::Cross(v, std::fabs(v.y) < 0.9f ? Vector3::Up() : Vector3::Right());
    float m = c.Magnitude();
    return m > Tiny ? c / m : Vector3::Up();
}

// Interval of a segment, thickened by `radius`, projected on a unit axis (relative to `origin`).
void ProjectCapsule(const CapsuleGeometry& c, Vector3 origin, Vector3 axis, float& lo, float& hi) {
    float pa = Vector3::Dot(c.a - origin, axis), pb = Vector3::Dot(c.b - origin, axis);
    lo = std::fmin(pa, pb) - c.radius;
    hi = std::fmax(pa, pb) + c.radius;
}

// Half the length of the box's shadow on `axis`, which must be a unit vector for the result to be
// a distance. A cube with half extents of 1, seen along the diagonal of one face, gives about
// 1.414.
float BoxRadius(const BoxGeometry& b, Vector3 axis) {
    return b.halfExtents.x * std::fabs(Vector3::Dot(axis, b.axis[0])) +
           b.halfExtents.y * std::fabs(Vector3::Dot(axis, b.axis[1])) +
           b.halfExtents.z * std::fabs(Vector3::Dot(axis, b.axis[2]));
}

// A capsule whose core reaches into the box: no nearest points to use, so separate on the
// axis of least overlap among the box faces and the crossings of the core with them.
bool DeepCapsuleBox(const CapsuleGeometry& a, const BoxGeometry& b, Contact* out) {
    Vector3 axes[6];
    int count = 0;
    for (int i = 0; i < 3; ++i)
        axes[count++] = b.axis[i];
    Vector3 core = a.b - a.a;
    for (int i = 0; i < 3; ++i) {
        Vector3 c = Vector3::Cross(core, b.axis[i]);
        float m = c.Magnitude();
        // A core that is parallel to the box axis, or has no length, gives a cross product too
        // short to normalize. The added 1 keeps the threshold from vanishing for short cores.
        if (m > 1e-4f * (core.Magnitude() + 1.0f))
            axes[count++] = c / m;
    }
    float bestDepth = FLT_MAX;
    Vector3 bestNormal = Vector3::Up();
    for (int k = 0; k < count; ++k) {
        float lo, hi;
        ProjectCapsule(a, b.center, axes[k], lo, hi);
        float rb = BoxRadius(b, axes[k]);
        // Both ways out are measured, since the capsule need not be centred on the box. With rb =
        // 1, lo = -0.2 and hi = 3, leaving along the plus side takes 1.2 and along the minus side
        // 4.
        float pushPlus = rb - lo;   // move a along +axis until its low end clears the box
        float pushMinus = hi + rb;  // or along -axis
        // A gap on a single axis proves that the shapes are apart, whatever the other axes say.
        if (pushPlus <= 0.0f || pushMinus <= 0.0f)
            return false;
        if (pushPlus < bestDepth) {
            bestDepth = pushPlus;
            bestNormal = axes[k];
        }
        if (pushMinus < bestDepth) {
            bestDepth = pushMinus;
            bestNormal = -axes[k];
        }
    }
    if (out) {
        out->normal = bestNormal;
        out->depth = bestDepth;
        float da = Vector3::Dot(a.a, bestNormal), db = Vector3::Dot(a.b, bestNormal);
        // The end lying farthest against the normal is the deepest. When both are level, the
        // middle of the core stands for the whole line.
        Vector3 deepest = da < db ? a.a : (db < da ? a.b : (a.a + a.b) * 0.5f);
        // The capsule's lowest surface point is a full radius below the core; stopping half the
        // depth short of it lands mid-overlap. With radius 0.5 and depth 0.6 that is 0.2 below the
        // core.
        out->point = deepest - bestNormal * (a.radius - bestDepth * 0.5f);
    }
    return true;
}

// Bits 0, 1 and 2 of the index choose the sign of x, y and z, so index 5 is the corner at +x, -y,
// +z.
Vector3 BoxCorner(const BoxGeometry& b, int index) {
    Vector3 h = b.halfExtents;
    return b.ToWorld(
        {(index & 1) ? h.x : -h.x, (index & 2) ? h.y : -h.y, (index & 4) ? h.z : -h.z});
}

// Contact point for a face axis: the corners of the incident box that cross the reference
// face, pulled into the reference box and averaged. `intoReference` points from the incident
// box into the reference box.
Vector3 FaceContactPoint(const BoxGeometry& reference, const BoxGeometry& incident,
                         Vector3 intoReference, float referenceHalf) {
    Vector3 sum;
    int n = 0;
    float deepest = -FLT_MAX;
    Vector3 deepestCorner;
    for (int i = 0; i < 8; ++i) {
        Vector3 v = BoxCorner(incident, i);
        // The reference face lies at -referenceHalf along `intoReference`, so this is the corner's
        // depth behind it. With a half of 1, a corner at -0.8 is 0.2 inside and one at -1.3 is 0.3
        // outside.
        float pen = referenceHalf + Vector3::Dot(v - reference.center, intoReference);
        if (pen > deepest) {
            deepest = pen;
            deepestCorner = v;
        }
        if (pen >= 0.0f) {
            sum += ClosestPointOnBox(reference, v);
            ++n;
        }
    }
    // The deepest corner's depth equals the overlap already found on this axis, so only rounding
    // can leave no corner across the face. The deepest one then stands in, which also avoids
    // dividing by zero.
    return n > 0 ? sum / static_cast<float>(n) : ClosestPointOnBox(reference, deepestCorner);
}

// The edge of `b` along axis `edgeAxis` that reaches farthest along `dir`.
void SupportEdge(const BoxGeometry& b, int edgeAxis, Vector3 dir, Vector3& p, Vector3& q) {
    Vector3 base = b.center;
    for (int k = 0; k < 3; ++k) {
        if (k == edgeAxis)
            continue;
        // On the two other axes the edge sits on the side that faces `dir`; along its own axis it
        // spans the full length, so that axis is skipped above.
        float h = Component(b.halfExtents, k);
        base += b.axis[k] * (Vector3::Dot(dir, b.axis[k]) >= 0.0f ? h : -h);
    }
    Vector3 e = b.axis[edgeAxis] * Component(b.halfExtents, edgeAxis);
    p = base - e;
    q = base + e;
}

}  // namespace

bool ContactSphereSphere(const SphereGeometry& a, const SphereGeometry& b, Contact* out) {
    return BallBall(a.center, a.radius, b.center, b.radius, Vector3::Up(), out);
}

bool ContactSphereCapsule(const SphereGeometry& a, const CapsuleGeometry& b, Contact* out) {
    float t = ClosestOnSegment(a.center, b.a, b.b);
    Vector3 onCore = b.a + (b.b - b.a) * t;
    return BallBall(a.center, a.radius, onCore, b.radius, Perpendicular(b.b - b.a), out);
}

bool ContactSphereBox(const SphereGeometry& a, const BoxGeometry& b, Contact* out) {
    // In the box's own frame the nearest point of the box is just the centre clamped to the half
    // extents, and the difference is zero when the centre lies inside.
    Vector3 l = b.ToLocal(a.center);
    Vector3 h = b.halfExtents;
    Vector3 q{Mathf::Clamp(l.x, -h.x, h.x), Mathf::Clamp(l.y, -h.y, h.y),
              Mathf::Clamp(l.z, -h.z, h.z)};
    Vector3 diff = l - q;
    float d2 = diff.SqrMagnitude();
    float r = a.radius;
    // The second condition lets a centre inside the box through even when the radius is zero; the
    // strict test below then decides.
    if (d2 >= r * r && d2 > 0.0f)
        return false;
    if (d2 == 0.0f && r <= 0.0f) {
        // A point sphere overlaps only when strictly inside.
        if (std::fabs(l.x) >= h.x || std::fabs(l.y) >= h.y || std::fabs(l.z) >= h.z)
            return false;
    }
    if (!out)
        return true;
    // Closer than this, the difference is too short to give a direction, so the centre is treated
    // as inside.
    if (d2 > Tiny * Tiny) {
        float dist = std::sqrt(d2);
        out->normal = b.DirectionToWorld(diff / dist);
        out->depth = r - dist;
        out->point = b.ToWorld(q);
        return true;
    }
    // The centre is inside: leave through the nearest face.
    int axis = 0;
    // With half extents of 1 and a centre at (0.7, 0.2, 0), the gaps are 0.3, 0.8 and 1, so the
    // sphere leaves through the x face. On a tie the earlier axis stays.
    float best = h.x - std::fabs(l.x);
    for (int i = 1; i < 3; ++i) {
        float gap = Component(h, i) - std::fabs(Component(l, i));
        if (gap < best) {
            best = gap;
            axis = i;
        }
    }
    // A centre exactly in the middle counts as positive, so there is always a side to leave by.
    float sign = Component(l, axis) >= 0.0f ? 1.0f : -1.0f;
    Vector3 nl;
    Vector3 onFace = l;
    if (axis == 0) {
        nl.x = sign;
        onFace.x = sign * h.x;
    } else if (axis == 1) {
        nl.y = sign;
        onFace.y = sign * h.y;
    } else {
        nl.z = sign;
        onFace.z = sign * h.z;
    }
    out->normal = b.DirectionToWorld(nl);
    // The centre must first travel `best` to reach the face, then a full radius beyond it: radius
    // 0.5 and a gap of 0.3 make a depth of 0.8.
    out->depth = r + best;
    out->point = b.ToWorld(onFace);
    return true;
}

bool ContactCapsuleCapsule(const CapsuleGeometry& a, const CapsuleGeometry& b, Contact* out) {
    SegmentPoints p = ClosestSegmentSegment(a.a, a.b, b.a, b.b);
    // Where the cores cross, the nearest points coincide and give no direction. The cross product
    // is square to both cores, so moving along it parts them.
    Vector3 fallback = Vector3::Cross(a.b - a.a, b.b - b.a);
    float m = fallback.Magnitude();
    fallback = m > Tiny ? fallback / m : Perpendicular(a.b - a.a);
    return BallBall(p.onFirst, a.radius, p.onSecond, b.radius, fallback, out);
}

bool ContactCapsuleBox(const CapsuleGeometry& a, const BoxGeometry& b, Contact* out) {
    SegmentPoints p = ClosestSegmentBox(b, a.a, a.b);
    float r = a.radius;
    if (p.distanceSquared >= r * r && p.distanceSquared > 0.0f)
        return false;
    // While the core stays outside, its nearest point acts as the centre of a ball. Once it
    // touches or enters the box that distance is zero, and the axis search takes over.
    if (p.distanceSquared > Tiny * Tiny) {
        if (out) {
            float dist = std::sqrt(p.distanceSquared);
            out->normal = (p.onFirst - p.onSecond) / dist;
            out->depth = r - dist;
            out->point = p.onSecond;
        }
        return true;
    }
    return DeepCapsuleBox(a, b, out);
}

bool ContactBoxBox(const BoxGeometry& a, const BoxGeometry& b, Contact* out) {
    // Looks for a separating axis among the three face directions of each box and the nine
    // crossings of their edges. One axis without overlap ends the test; otherwise the least
    // overlap gives the contact, with faces and edges tracked apart so that they can be weighed
    // against each other.
    Vector3 d = a.center - b.center;  // from b to a
    float bestFace = FLT_MAX, bestEdge = FLT_MAX;
    Vector3 faceAxis, edgeAxis;
    int faceIndex = 0, edgeI = 0, edgeJ = 0;

    auto test = [&](Vector3 axis, float& best, Vector3& bestAxis) -> bool {
        float overlap = BoxRadius(a, axis) + BoxRadius(b, axis) - std::fabs(Vector3::Dot(d, axis));
        if (overlap <= 0.0f)
            return false;
        if (overlap < best) {
            best = overlap;
            bestAxis = axis;
            return true;
        }
        return true;
    };

    for (int i = 0; i < 6; ++i) {
        Vector3 axis = i < 3 ? a.axis[i] : b.axis[i - 3];
        // `test` does not say whether it improved the best, so the old value is compared
        // afterwards. Indices 0 to 2 are faces of a, 3 to 5 faces of b, and an equal overlap keeps
        // the earlier one.
        float before = bestFace;
        if (!test(axis, bestFace, faceAxis))
            return false;
        if (bestFace < before)
            faceIndex = i;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
            float m = c.Magnitude();
            if (m < 1e-3f)
                continue;  // parallel edges: the face axes already cover them
            float before = bestEdge;
            if (!test(c / m, bestEdge, edgeAxis))
                return false;
            if (bestEdge < before) {
                edgeI = i;
                edgeJ = j;
            }
        }
    }
    if (!out)
        return true;

    // Prefer a face unless an edge pair is clearly shallower: face contacts are the stable ones.
    bool useEdge = bestEdge < bestFace * 0.95f - 1e-4f;
    // With a face overlap of 0.2, an edge has to come in under 0.1899 to win. If all edges were
    // parallel, bestEdge is still FLT_MAX and the face is taken.
    Vector3 n = useEdge ? edgeAxis : faceAxis;
    // The overlap was measured without regard to sign, so the axis may point either way; callers
    // rely on it pointing from b to a.
    if (Vector3::Dot(n, d) < 0.0f)
        n = -n;
    out->normal = n;
    out->depth = useEdge ? bestEdge : bestFace;
    if (useEdge) {
        Vector3 ap, aq, bp, bq;
        // The edge of a that faces b lies along -n, and the one of b that faces a along +n. The
        // contact is midway between their nearest points.
        SupportEdge(a, edgeI, -n, ap, aq);
        SupportEdge(b, edgeJ, n, bp, bq);
        SegmentPoints p = ClosestSegmentSegment(ap, aq, bp, bq);
        out->point = (p.onFirst + p.onSecond) * 0.5f;
    } else if (faceIndex < 3) {
        // a's face is the reference; going from b into a is along +n.
        out->point = FaceContactPoint(a, b, n, Component(a.halfExtents, faceIndex));
    } else {
        // The roles are swapped: b holds the reference face, and the way from a into b is -n.
        out->point = FaceContactPoint(b, a, -n, Component(b.halfExtents, faceIndex - 3));
    }
    return true;
}

bool ContactShapes(const ShapeGeometry& a, const ShapeGeometry& b, Contact* out) {
    bool hit = false;
    bool flip = false;
    switch (a.type) {
        case ShapeType::Sphere:
            switch (b.type) {
                case ShapeType::Sphere:
                    return ContactSphereSphere(a.sphere, b.sphere, out);
                case ShapeType::Capsule:
                    return ContactSphereCapsule(a.sphere, b.capsule, out);
                case ShapeType::Box:
                    return ContactSphereBox(a.sphere, b.box, out);
            }
            break;
        case ShapeType::Capsule:
            switch (b.type) {
                case ShapeType::Sphere:
                    hit = ContactSphereCapsule(b.sphere, a.capsule, out);
                    flip = true;
                    break;
                case ShapeType::Capsule:
                    return ContactCapsuleCapsule(a.capsule, b.capsule, out);
                case ShapeType::Box:
                    return ContactCapsuleBox(a.capsule, b.box, out);
            }
            break;
        case ShapeType::Box:
            switch (b.type) {
                case ShapeType::Sphere:
                    hit = ContactSphereBox(b.sphere, a.box, out);
                    flip = true;
                    break;
                case ShapeType::Capsule:
                    hit = ContactCapsuleBox(b.capsule, a.box, out);
                    flip = true;
                    break;
                case ShapeType::Box:
                    return ContactBoxBox(a.box, b.box, out);
            }
            break;
    }
    // The swapped call measured its normal towards its own first argument, which is b here. Depth
    // and point do not depend on the order and stay as they are.
    if (hit && flip && out)
        out->normal = -out->normal;
    return hit;
}

}  // namespace legion
