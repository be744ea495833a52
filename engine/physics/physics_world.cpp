// PhysicsWorld: settings and bodies. Colliders are in physics_world_colliders.cpp, the step in
// physics_world_step.cpp and the queries in physics_world_queries.cpp.
#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/physics/physics_world_checks.h"
#include "engine/physics/physics_world_impl.h"

namespace legion {

using namespace physics_checks;

// --- Slots ---------------------------------------------------------------------------------

PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::Body(BodyId id) {
    // A handle is a slot index plus the generation it was issued under, and both must agree with
    // the slot. Destroying the body in slot 3 at generation 5 moves the slot's counter to 6, so a
    // handle {3, 5} then gets null even if the slot holds a new body.
    if (id.index >= bodies.size())
        return nullptr;
    BodySlot& b = bodies[id.index];
    return b.alive && b.generation == id.generation ? &b : nullptr;
}
const PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::Body(BodyId id) const {
    return const_cast<Impl*>(this)->Body(id);
}
PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) {
    if (id.index >= colliders.size())
        return nullptr;
    ColliderSlot& c = colliders[id.index];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}
const PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::Collider(ColliderId id) const {
    return const_cast<Impl*>(this)->Collider(id);
}

// The slot keeps its body as a bare index with no generation. That works because DestroyBody
// unlinks every collider before it frees the slot, so c.body is either None or a body still in
// use.
Pose PhysicsWorld::Impl::WorldPose(const ColliderSlot& c) const {
    if (c.body == None)
        return c.pose;
    const BodySlot& b = bodies[c.body];
    if (c.poseIsIdentity)
        return {b.position, b.rotation};
    return Pose{b.position, b.rotation} * c.pose;
}

// Recomputes a collider's world geometry and bounds, then passes them on: straight to the
// broadphase if it is in the grid, through the dirty list if not. It reads the slot and the body
// as they stand, so setters call it after their writes.
void PhysicsWorld::Impl::Refresh(std::uint32_t index) {
    ColliderSlot& c = colliders[index];
    // A body at (1, 2, 3) with radius 0.5 gives bounds from (0.5, 1.5, 2.5) to (1.5, 2.5, 3.5).
    // The centre must be zero too, since an offset one would swing round as the body turns.
    if (c.shape.type == ShapeType::Sphere && c.body != None && c.poseIsIdentity &&
        c.shape.center == Vector3{}) {
        // The commonest collider (a ball at its body's origin) needs no rotation.
        Vector3 p = bodies[c.body].position;
        float r = c.shape.radius;
        c.geometry.type = ShapeType::Sphere;
        c.geometry.sphere = {p, r};
        c.bounds = {{p.x - r, p.y - r, p.z - r}, {p.x + r, p.y + r, p.z + r}};
    } else if (c.shape.type == ShapeType::Capsule && c.body != None && c.poseIsIdentity) {
        // A soldier's capsule: its body runs with its heading held, so the turned axis is kept
        // until the rotation changes (the same arithmetic as PlaceShape, so the same numbers).
        const BodySlot& b = bodies[c.body];
        // The rotation is the only key of this cache. A changed shape is not noticed here, so
        // whoever changes one has to clear turnedValid.
        if (!c.turnedValid || !(c.turnedFor == b.rotation)) {
            const Quaternion& q = b.rotation;
            const Vector3 local = c.shape.axis == CapsuleAxis::X   ? Vector3::Right()
                                  : c.shape.axis == CapsuleAxis::Y ? Vector3::Up()
                                                                   : Vector3::Forward();
            // Height includes the round caps, so half the segment between the cap centres is
            // height / 2 - radius: height 1.2 with radius 0.25 gives 0.35. A capsule no taller
            // than its diameter gets 0 and acts as a sphere, where a negative length would flip
            // the axis.
            const float half = std::fmax(0.0f, c.shape.height * 0.5f - c.shape.radius);
            c.turnedCenter = q * c.shape.center;
            c.turnedHalfAxis = q * local * half;
            c.turnedFor = q;
            c.turnedValid = true;
        }
        const Vector3 s = c.shape.center;
        const bool centred = s.x == 0 && s.y == 0 && s.z == 0;
        const Vector3 center = centred ? b.position : b.position + c.turnedCenter;
        const Vector3 d = c.turnedHalfAxis;
        c.geometry = ShapeGeometry::Of(CapsuleGeometry{center - d, center + d, c.shape.radius});
        c.bounds = BoundsOf(c.geometry);
    } else {
        c.geometry = PlaceShape(c.shape, WorldPose(c));
        c.bounds = BoundsOf(c.geometry);
    }
    // Geometry and bounds are already current here, so the getters answer for disabled colliders
    // too. A disabled one goes no further, and one already listed must not be pushed twice.
    if (!c.enabled || c.dirty)
        return;
    if (c.inGrid) {
        broadphase.SetBounds(index, c.bounds);
    } else {
        c.dirty = true;
        dirty.push_back(index);
    }
}

void PhysicsWorld::Impl::RefreshBody(std::uint32_t body) {
    for (std::uint32_t c = bodies[body].firstCollider; c != None; c = colliders[c].nextInBody) {
        Refresh(c);
    }
}

// Unlike Refresh, this lists the collider even when it is disabled or already in the grid.
void PhysicsWorld::Impl::MarkDirty(std::uint32_t index) {
    ColliderSlot& c = colliders[index];
    if (!c.dirty) {
        c.dirty = true;
        dirty.push_back(index);
    }
}

// Pushes the collider at the head of the body's doubly linked list. It must be unlinked
// beforehand, as its old links are overwritten without mending the neighbours. Linking 7 to a body
// whose head is 4 gives head 7, 7's next 4 and 4's prev 7.
void PhysicsWorld::Impl::LinkToBody(std::uint32_t collider, std::uint32_t body) {
    ColliderSlot& c = colliders[collider];
    c.body = body;
    c.prevInBody = None;
    c.nextInBody = None;
    if (body == None)
        return;
    BodySlot& b = bodies[body];
    c.nextInBody = b.firstCollider;
    if (b.firstCollider != None)
        colliders[b.firstCollider].prevInBody = collider;
    b.firstCollider = collider;
}

void PhysicsWorld::Impl::UnlinkFromBody(std::uint32_t collider) {
    ColliderSlot& c = colliders[collider];
    if (c.body == None)
        return;
    // No predecessor means this is the head, so the body's firstCollider has to move on instead.
    // DestroyBody relies on that to reach the end of its loop.
    if (c.prevInBody != None) {
        colliders[c.prevInBody].nextInBody = c.nextInBody;
    } else {
        bodies[c.body].firstCollider = c.nextInBody;
    }
    if (c.nextInBody != None)
        colliders[c.nextInBody].prevInBody = c.prevInBody;
    c.body = None;
    c.prevInBody = None;
    c.nextInBody = None;
}

// --- World ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : impl_(std::make_unique<Impl>()) {
    SetSettings(settings);
    // Room for a crowded scene's contacts up front, so that a step reaching a new high of pairs
    // does not allocate in the middle of play.
    constexpr std::size_t kExpectedPairs = 2048;
    impl_->pairs.reserve(kExpectedPairs);
    impl_->newPairs.reserve(kExpectedPairs);
    impl_->events.reserve(kExpectedPairs);
}

PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::Settings() const {
    return impl_->settings;
}

void PhysicsWorld::SetSettings(const PhysicsSettings& in) {
    PhysicsSettings s = in;
    auto clamp = [](float v, float lo, float hi, float fallback) {
        // The finite test comes first because ordering comparisons with NaN are false. Infinity
        // takes the default as well, not the nearer limit.
        return Finite(v) ? Mathf::Clamp(v, lo, hi) : fallback;
    };
    PhysicsSettings d;
    s.gravity = Finite(s.gravity) ? s.gravity : d.gravity;
    s.cellSize = clamp(s.cellSize, 0.05f, 1000.0f, d.cellSize);
    // The upper limit is the cell size clamped just above, so these two lines must keep their
    // order: cellSize 5000 becomes 1000, and a margin of 2000 then becomes 1000 too.
    s.gridMargin = clamp(s.gridMargin, 0.0f, s.cellSize, d.gridMargin);
    s.solverIterations = std::clamp(s.solverIterations, 1, 16);
    s.penetrationSlop = clamp(s.penetrationSlop, 0.0f, 0.1f, d.penetrationSlop);
    s.friction = clamp(s.friction, 0.0f, 10.0f, d.friction);
    // Compared after clamping and before the old settings are overwritten. Asking for cellSize
    // 5000 twice changes the grid only the first time, since the second request also clamps to
    // 1000.
    bool gridChanged =
        s.cellSize != impl_->settings.cellSize || s.gridMargin != impl_->settings.gridMargin;
    impl_->settings = s;
    if (gridChanged)
        impl_->gridValid = false;
}

CollisionLayers& PhysicsWorld::Layers() {
    return impl_->layers;
}
const CollisionLayers& PhysicsWorld::Layers() const {
    return impl_->layers;
}

// --- Bodies --------------------------------------------------------------------------------

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    // Everything is checked before a slot is taken, so a refused desc leaves the world as it was.
    Quaternion rotation;
    if (!Finite(desc.position) || !CleanRotation(desc.rotation, rotation) ||
        !Finite(desc.velocity) || !Finite(desc.angularVelocity) || !Finite(desc.mass) ||
        !Finite(desc.drag) || desc.drag < 0 || !Finite(desc.angularDrag) || desc.angularDrag < 0) {
        return {};
    }
    std::uint32_t index;
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    Impl::BodySlot& b = impl_->bodies[index];
    // The reset below wipes what the slot's last body left behind, but the generation must survive
    // it, or an old handle to this index could match the new body.
    std::uint32_t generation = b.generation;
    b = Impl::BodySlot{};
    b.generation = generation;
    b.alive = true;
    b.type = desc.type;
    b.position = desc.position;
    b.rotation = rotation;
    b.velocity = desc.velocity;
    b.angularVelocity = desc.angularVelocity;
    // A mass of zero or below is raised, not refused, which keeps the reciprocal finite: mass 0
    // becomes 1e-4 and invMass 10000.
    b.mass = std::fmax(desc.mass, MinMass);
    b.invMass = 1.0f / b.mass;
    b.drag = desc.drag;
    b.angularDrag = desc.angularDrag;
    b.useGravity = desc.useGravity;
    b.constraints = desc.constraints;
    return {index, generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b)
        return;
    // Its colliders stay where they are, as static colliders.
    impl_->MarkBodyDirty(id.index);
    while (b->firstCollider != Impl::None) {
        std::uint32_t c = b->firstCollider;
        // Read before unlinking: with no body, WorldPose would answer the local pose and the
        // collider would jump. A local (0, 1, 0) on an unturned body at (5, 0, 0) is stored as (5,
        // 1, 0).
        Pose world = impl_->WorldPose(impl_->colliders[c]);
        impl_->UnlinkFromBody(c);
        impl_->colliders[c].pose = world;
        impl_->colliders[c].poseIsIdentity = IsIdentity(world);
    }
    b->alive = false;
    ++b->generation;
    impl_->freeBodies.push_back(id.index);
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return impl_->Body(id) != nullptr;
}

bool PhysicsWorld::SetBodyPose(BodyId id, Vector3 position, Quaternion rotation) {
    Impl::BodySlot* b = impl_->Body(id);
    Quaternion r;
    if (!b || !Finite(position) || !CleanRotation(rotation, r))
        return false;
    b->position = position;
    b->rotation = r;
    // A move still waiting for the next step is dropped, or it could carry the body away from
    // where it was just put.
    b->hasMovePosition = false;
    b->hasMoveRotation = false;
    impl_->RefreshBody(id.index);
    return true;
}

Vector3 PhysicsWorld::GetBodyPosition(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->position : Vector3{};
}

Quaternion PhysicsWorld::GetBodyRotation(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->rotation : Quaternion{};
}

bool PhysicsWorld::MovePosition(BodyId id, Vector3 position) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(position))
        return false;
    if (b->type == BodyType::Dynamic)
        return SetBodyPose(id, position, b->rotation);
    b->movePosition = position;
    b->hasMovePosition = true;
    return true;
}

bool PhysicsWorld::MoveRotation(BodyId id, Quaternion rotation) {
    Impl::BodySlot* b = impl_->Body(id);
    Quaternion r;
    if (!b || !CleanRotation(rotation, r))
        return false;
    if (b->type == BodyType::Dynamic)
        return SetBodyPose(id, b->position, r);
    b->moveRotation = r;
    b->hasMoveRotation = true;
    return true;
}

bool PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(force))
        return false;
    if (b->type != BodyType::Dynamic)
        return true;
    // Force and Acceleration gather in b->acceleration, while Impulse and VelocityChange alter the
    // velocity at once. Force and Impulse are divided by mass: (10, 0, 0) on mass 2 adds 5 to the
    // x of the acceleration or of the velocity.
    switch (mode) {
        case ForceMode::Force:
            b->acceleration += force * b->invMass;
            break;
        case ForceMode::Acceleration:
            b->acceleration += force;
            break;
        case ForceMode::Impulse:
            b->velocity += force * b->invMass;
            break;
        case ForceMode::VelocityChange:
            b->velocity += force;
            break;
    }
    return true;
}

bool PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(torque))
        return false;
    if (b->type != BodyType::Dynamic)
        return true;
    // Division is by mass alone, as the inertia is taken to equal the mass: a torque of 6 about an
    // axis on mass 3 adds 2.
    switch (mode) {
        case ForceMode::Force:
            b->angularAcceleration += torque * b->invMass;
            break;
        case ForceMode::Acceleration:
            b->angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            b->angularVelocity += torque * b->invMass;
            break;
        case ForceMode::VelocityChange:
            b->angularVelocity += torque;
            break;
    }
    return true;
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->velocity : Vector3{};
}

bool PhysicsWorld::SetVelocity(BodyId id, Vector3 v) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(v))
        return false;
    b->velocity = v;
    return true;
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->angularVelocity : Vector3{};
}

bool PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 w) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(w))
        return false;
    b->angularVelocity = w;
    return true;
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->type : BodyType::Dynamic;
}

bool PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || (type != BodyType::Dynamic && type != BodyType::Kinematic))
        return false;
    if (b->type == type)
        return true;
    b->type = type;
    impl_->MarkBodyDirty(id.index);
    // Gathered accelerations belong to dynamic bodies and pending moves to kinematic ones, so
    // neither may outlive the switch.
    b->acceleration = {};
    b->angularAcceleration = {};
    b->hasMovePosition = false;
    b->hasMoveRotation = false;
    // Only the change to Kinematic stops the body. Going back to Dynamic keeps the velocity it has
    // at that moment, so it flies on with it.
    if (type == BodyType::Kinematic) {
        b->velocity = {};
        b->angularVelocity = {};
    }
    return true;
}

float PhysicsWorld::GetMass(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->mass : 0.0f;
}

bool PhysicsWorld::SetMass(BodyId id, float mass) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(mass))
        return false;
    // Both fields change together because AddForce and AddTorque read only invMass. Force already
    // gathered was divided by the old mass and is not rescaled.
    b->mass = std::fmax(mass, MinMass);
    b->invMass = 1.0f / b->mass;
    return true;
}

float PhysicsWorld::GetDrag(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->drag : 0.0f;
}

bool PhysicsWorld::SetDrag(BodyId id, float drag) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(drag) || drag < 0)
        return false;
    b->drag = drag;
    return true;
}

float PhysicsWorld::GetAngularDrag(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->angularDrag : 0.0f;
}

bool PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || !Finite(drag) || drag < 0)
        return false;
    b->angularDrag = drag;
    return true;
}

bool PhysicsWorld::GetUseGravity(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b && b->useGravity;
}

bool PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b)
        return false;
    b->useGravity = useGravity;
    return true;
}

BodyConstraints PhysicsWorld::GetConstraints(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->constraints : BodyConstraints::None;
}

bool PhysicsWorld::SetConstraints(BodyId id, BodyConstraints constraints) {
    Impl::BodySlot* b = impl_->Body(id);
    if (!b)
        return false;
    // Bits outside FreezeAll are dropped without failing the call, so GetConstraints may read back
    // fewer bits than were passed.
    b->constraints = constraints & BodyConstraints::FreezeAll;
    return true;
}

}  // namespace legion
