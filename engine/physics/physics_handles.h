// Handles to the colliders and bodies of a PhysicsWorld.
//
// A handle is the index of a slot plus the generation the slot had when the handle was made.
// Destroying a collider or body bumps its slot's generation, so a handle kept past the destroy
// reads as invalid (PhysicsWorld::IsValid is false and every call with it does nothing) instead
// of naming whatever later reuses the slot. Handles do not own anything.
#pragma once

#include <cstdint>

namespace legion {

template <class Tag>
struct PhysicsHandle {
    static constexpr std::uint32_t NoIndex = 0xFFFFFFFFu;

    std::uint32_t index = NoIndex;
    std::uint32_t generation = 0;

    // True for a default-made handle; a set handle may still be stale (ask the world).
    constexpr bool IsNone() const { return index == NoIndex; }
    constexpr bool operator==(const PhysicsHandle&) const = default;
};

struct ColliderHandleTag;
struct BodyHandleTag;
using ColliderId = PhysicsHandle<ColliderHandleTag>;
using BodyId = PhysicsHandle<BodyHandleTag>;

}  // namespace legion
