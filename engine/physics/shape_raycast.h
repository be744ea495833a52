// Ray tests against placed shapes.
//
// A ray starts at `origin` and runs along the unit `direction` for at most `maxDistance`
// world units. A ray that starts inside (or on the surface of) a shape does not hit it: rays
// ask what lies ahead, and a shape around the origin is not ahead. On a hit `distance` is in
// [0, maxDistance] and `normal` is the unit outward surface normal at the hit point.
#pragma once

#include "engine/physics/shape_geometry.h"

namespace legion {

struct RayShapeHit {
    float distance = 0;
    Vector3 normal;
};

bool RaycastSphere(Vector3 origin, Vector3 direction, float maxDistance, const SphereGeometry& s,
                   RayShapeHit* hit);
bool RaycastCapsule(Vector3 origin, Vector3 direction, float maxDistance, const CapsuleGeometry& c,
                    RayShapeHit* hit);
bool RaycastBox(Vector3 origin, Vector3 direction, float maxDistance, const BoxGeometry& b,
                RayShapeHit* hit);
bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, const ShapeGeometry& g,
                  RayShapeHit* hit);

// Slab test of a ray against world-aligned bounds, clipped to [0, maxDistance]; gives the
// entry and exit distances. True when the clipped ray meets the box.
bool RayAabb(Vector3 origin, Vector3 direction, float maxDistance, const Aabb& box, float& enter,
             float& exit);

}  // namespace legion
