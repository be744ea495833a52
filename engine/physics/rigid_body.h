// The description of a rigid body: the part of an object that the physics world moves.
//
// A collider with no body is static: it never moves by itself, touches bodies and stops them,
// but two static colliders never interact. A kinematic body moves only when told to (a pose
// set directly or MovePosition/MoveRotation) and pushes dynamic bodies without being pushed
// back. A dynamic body is integrated at the fixed step: gravity, forces, drag, then pushed out
// of the solid colliders it overlaps. Rotation is integrated from the angular velocity but
// contacts do not make bodies spin: the bodies this engine serves are upright characters, not
// tumbling crates.
#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace legion {

enum class BodyType : std::uint8_t { Dynamic, Kinematic };

// How AddForce reads its vector. Force and Acceleration act over the next step (units:
// newtons, world units/s²); Impulse and VelocityChange change the velocity at once (units:
// newton seconds, world units/s). Force and Impulse are divided by the mass.
enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

// Freeze flags, in world axes. A frozen position axis is never changed by the simulation
// (gravity, forces, contacts); a pose set directly still moves it. Combine with |.
enum class BodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) |
                                        static_cast<std::uint8_t>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) &
                                        static_cast<std::uint8_t>(b));
}
constexpr bool HasAny(BodyConstraints set, BodyConstraints flags) {
    return (set & flags) != BodyConstraints::None;
}

struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;           // world units per second
    Vector3 angularVelocity;    // radians per second, world axes
    float mass = 1.0f;          // kilograms, > 0 (smaller values are raised to 1e-4)
    float drag = 0.0f;          // 1/s, >= 0: velocity shrinks by 1 / (1 + drag × dt) each step
    float angularDrag = 0.05f;  // 1/s, >= 0, the same law for the angular velocity
    bool useGravity = true;
    BodyConstraints constraints = BodyConstraints::None;
};

}  // namespace legion
