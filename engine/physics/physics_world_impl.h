// The inside of PhysicsWorld, shared by its four source files (settings and bodies, colliders,
// the step, the queries). Not part of the public interface.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/axis_sweep.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_contact.h"

namespace legion {

struct PhysicsWorld::Impl {
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    // Colliders longer than this many cells along the road are checked one by one (AxisSweep).
    static constexpr float kLongCells = 8.0f;

    struct BodySlot {
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity, angularVelocity;
        Vector3 acceleration;  // from Force and Acceleration, spent by the next step
        Vector3 angularAcceleration;
        Vector3 movePosition;  // kinematic target of the next step
        Quaternion moveRotation;
        float mass = 1, invMass = 1;
        float drag = 0, angularDrag = 0.05f;
        std::uint32_t generation = 0;
        std::uint32_t moves = 0;  // counts the solver's pushes, so a pair knows when to look again
        std::uint32_t firstCollider = None;
        BodyType type = BodyType::Dynamic;
        BodyConstraints constraints = BodyConstraints::None;
        bool useGravity = true;
        bool hasMovePosition = false, hasMoveRotation = false;
        bool alive = false;
    };

    struct ColliderSlot {
        ShapeGeometry geometry;  // placed in the world, kept current by Refresh
        Aabb bounds;             // tight world bounds of `geometry`
        ColliderShape shape;
        Pose pose;  // relative to the body, or the world pose when static
        void* userData = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t body = None;
        std::uint32_t prevInBody = None, nextInBody = None;
        std::uint8_t layer = 0;
        bool alive = false;
        bool enabled = true;
        bool isTrigger = false;
        bool dirty = false;          // listed in `dirty`: the broadphase must file it again
        bool inGrid = false;         // filed in the broadphase
        bool poseIsIdentity = true;  // `pose` is the body's own frame (the common case)
        // A capsule on its body's origin: its centre offset and half axis turned by the body's
        // rotation `turnedFor`; any change of shape or pose clears turnedValid.
        bool turnedValid = false;
        Quaternion turnedFor;
        Vector3 turnedCenter, turnedHalfAxis;
    };

    enum class PairKind : std::uint8_t { None, Trigger, Collision };

    struct PairRecord {
        std::uint64_t key;  // (lower slot << 32) | higher slot
        std::uint32_t generationA, generationB;
        std::uint32_t movesA, movesB;  // the bodies' `moves` when the pair was last looked at
        PairKind kind;
        Contact contact;
        Vector3 relativeVelocity;
    };

    PhysicsSettings settings;
    CollisionLayers layers;
    std::vector<BodySlot> bodies;
    std::vector<std::uint32_t> freeBodies;
    std::vector<ColliderSlot> colliders;
    std::vector<std::uint32_t> freeColliders;
    // One broadphase serves the step's pair search and the queries between steps: a query
    // first files the dirty colliders and sorts, as the next step would. Queries answer in
    // collider-slot order (overlaps) and nearest first, lower slot on a tie (rays), so which
    // hits a full buffer keeps never depends on how the broadphase holds them.
    // Colliders missing from the broadphase or whose kind of partner changed; the next step or
    // query files them again. A move only updates the bounds it holds.
    std::vector<std::uint32_t> dirty;
    AxisSweep broadphase;
    bool gridValid = false;            // filed with the current cell size
    std::uint32_t layersRevision = 0;  // of the collision matrix it was filed by
    std::vector<PairRecord> pairs;     // touching at the end of the last step, by key
    std::vector<PairRecord> newPairs;  // being found in this step
    std::vector<ContactEvent> events;
    std::vector<std::uint32_t> queryFound;  // an overlap query's hits, before they are ordered

    BodySlot* Body(BodyId id);
    const BodySlot* Body(BodyId id) const;
    ColliderSlot* Collider(ColliderId id);
    const ColliderSlot* Collider(ColliderId id) const;
    ColliderId ColliderHandle(std::uint32_t index) const {
        return {index, colliders[index].generation};
    }
    BodyId BodyHandle(std::uint32_t index) const {
        return index == None ? BodyId{} : BodyId{index, bodies[index].generation};
    }

    Pose WorldPose(const ColliderSlot& c) const;
    // Re-places the collider's geometry after a change and hands the broadphase its bounds
    // (or lists it as dirty when the broadphase does not hold it).
    void Refresh(std::uint32_t collider);
    void RefreshBody(std::uint32_t body);
    void MarkDirty(std::uint32_t collider);
    void LinkToBody(std::uint32_t collider, std::uint32_t body);
    void UnlinkFromBody(std::uint32_t collider);

    // Files every collider again (after a change of the cell size or of the collision matrix).
    void RebuildGrid();
    // Files the dirty colliders again and sorts: the broadphase knows where everything is.
    void UpdateGrid();
    void File(std::uint32_t collider);
    PairKind Classify(const ColliderSlot& a, const ColliderSlot& b) const;
    // A solid that is not on a dynamic body: two of them never make a pair (see Classify), so
    // the broadphase does not pair them. Whatever changes this marks the collider dirty.
    bool IsPassive(const ColliderSlot& c) const {
        return !c.isTrigger && (c.body == None || bodies[c.body].type != BodyType::Dynamic);
    }
    void MarkBodyDirty(std::uint32_t body) {
        for (std::uint32_t c = bodies[body].firstCollider; c != None; c = colliders[c].nextInBody)
            MarkDirty(c);
    }
    std::uint32_t MovesOf(std::uint32_t body) const {
        return body == None ? 0u : bodies[body].moves;
    }
    Vector3 VelocityOf(std::uint32_t body) const {
        return body == None ? Vector3{} : bodies[body].velocity;
    }
    float InverseMassOf(std::uint32_t body) const {
        return body != None && bodies[body].type == BodyType::Dynamic ? bodies[body].invMass : 0.0f;
    }

    void Integrate(float dt);
    void FindPairs();
    void Resolve();
    void EmitEvents();
    void PushEvent(ContactEventType type, const PairRecord& pair);

    bool HitsTriggers(TriggerQuery q) const {
        return q == TriggerQuery::Collide ||
               (q == TriggerQuery::UseWorldSetting && settings.queriesHitTriggers);
    }
};

}  // namespace legion
