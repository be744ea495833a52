// Results of the world's queries (overlap-sphere and ray casts).
#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/physics/physics_handles.h"

namespace legion {

// Whether a query reports trigger colliders.
enum class TriggerQuery : std::uint8_t { UseWorldSetting, Ignore, Collide };

struct RaycastHit {
    ColliderId collider;
    BodyId body;               // none for a static collider
    void* userData = nullptr;  // the collider's, not owned
    Vector3 point;             // world position of the hit
    Vector3 normal;            // unit outward normal of the surface hit
    float distance = 0;        // world units from the ray origin
};

}  // namespace legion
