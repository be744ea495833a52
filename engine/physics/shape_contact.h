// Exact overlap tests between placed shapes, with the contact that separates them.
//
// Every test answers whether shapes a and b overlap (touching surfaces do not count) and, when
// `out` is not null, fills the contact: `normal` is the unit direction that moves a out of b
// (it points from b towards a), `depth` > 0 is how far a must move along it, and `point` is a
// world point in the region where they meet. Pass null when only the yes/no matters (triggers).
#pragma once

#include "engine/physics/shape_geometry.h"

namespace legion {

struct Contact {
    Vector3 point;
    Vector3 normal;   // from b towards a, unit
    float depth = 0;  // world units, > 0 when overlapping
};

bool ContactSphereSphere(const SphereGeometry& a, const SphereGeometry& b, Contact* out);
bool ContactSphereCapsule(const SphereGeometry& a, const CapsuleGeometry& b, Contact* out);
bool ContactSphereBox(const SphereGeometry& a, const BoxGeometry& b, Contact* out);
bool ContactCapsuleCapsule(const CapsuleGeometry& a, const CapsuleGeometry& b, Contact* out);
bool ContactCapsuleBox(const CapsuleGeometry& a, const BoxGeometry& b, Contact* out);
bool ContactBoxBox(const BoxGeometry& a, const BoxGeometry& b, Contact* out);

// Any pair of placed shapes, in either order.
bool ContactShapes(const ShapeGeometry& a, const ShapeGeometry& b, Contact* out);

}  // namespace legion
