/*
 * Mirrors the registered Collider and Rigidbody components into a physics world and brings the
 * results back. Components enter two plain pointer lists; Sync walks the bodies first and the
 * colliders second, creating world objects for those that have none and otherwise sending what
 * changed. A fixed step runs Sync, the world's step, the write-back of dynamic poses and then
 * Deliver. Raycast and OverlapSphere also start with Sync, so a query can create world objects
 * too. World colliders carry their component's pointer as user data, which is how events and hits
 * lead back to components.
 */
#include "engine/physics_scene/physics_module.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/world.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/collision.h"
#include "engine/physics_scene/rigidbody.h"

namespace legion {

namespace {

// Fills the gap with the last item instead of shifting the rest, so the order is not kept:
// removing B from A, B, C, D leaves A, D, C. An item that is not in the list changes nothing.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

bool SamePose(Vector3 a, Quaternion qa, Vector3 b, Quaternion qb) {
    return a == b && qa == qb;
}

// Calls `f` on every enabled component of the object (and of its body's object when that is
// another one), if the object is active.
template <class F>
void ForReceivers(Collider& self, F&& f) {
    // The second slot stays null when the body sits on the collider's own object, so its
    // components are not called twice.
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != targets[0])
        targets[1] = &body->gameObject();
    for (GameObject* go : targets) {
        if (!go || !go->activeInHierarchy())
            continue;
        const auto& components = go->components();
        // Walks by index and reads the size again each round, because a callback may add a
        // component and make the vector reallocate, which would break iterators.
        for (std::size_t i = 0; i < components.size(); ++i)
            if (Component* c = components[i].get(); c->isActiveAndEnabled())
                f(*c);
    }
}

}  // namespace

PhysicsModule::PhysicsModule(const PhysicsSettings& settings) : world_(settings) {
    // Nothing resizes this buffer later, so its 256 entries also cap the results of one
    // OverlapSphere call.
    overlapBuffer_.resize(256);
}

PhysicsModule::~PhysicsModule() = default;

PhysicsModule* PhysicsModule::Current() {
    World* w = World::TryCurrent();
    return w ? w->GetModule<PhysicsModule>() : nullptr;
}

// Only lists the component. Its empty id is what makes SyncCollider create the world object later;
// the flag keeps a repeated call from listing it twice.
void PhysicsModule::Register(Collider& c) {
    if (c.registered_)
        return;
    c.registered_ = true;
    colliders_.push_back(&c);
}

void PhysicsModule::Unregister(Collider& c) {
    if (!c.registered_)
        return;
    c.registered_ = false;
    Erase(colliders_, &c);
    if (!c.id_.IsNone())
        world_.DestroyCollider(c.id_);
    // With both flag and id cleared, the component can register again and get a new world object.
    c.id_ = {};
}

void PhysicsModule::Register(Rigidbody& b) {
    if (b.registered_)
        return;
    b.registered_ = true;
    bodies_.push_back(&b);
}

void PhysicsModule::Unregister(Rigidbody& b) {
    if (!b.registered_)
        return;
    b.registered_ = false;
    Erase(bodies_, &b);
    if (!b.id_.IsNone())
        world_.DestroyBody(b.id_);
    b.id_ = {};
}

// Hands over a body's pose in one of three ways: creation, a kinematic move or a teleport.
// Comparing with the written pose tells a move made by game code from the pose OnFixedStep wrote
// itself.
void PhysicsModule::SyncBody(Rigidbody& b) {
    Transform& t = b.transform();
    // Equal versions alone are not enough: synced_ guards the first pass, when the stored version
    // is just its initial 0, and the id test catches a body that was unregistered and registered
    // again.
    if (b.synced_ && t.version() == b.syncedVersion_ && !b.id_.IsNone()) {
        // Where the world left it (or was told last): nothing to hand over but a velocity.
        if (b.hasPendingVelocity_) {
            world_.SetVelocity(b.id_, b.pendingVelocity_);
            b.hasPendingVelocity_ = false;
        }
        return;
    }
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    if (b.id_.IsNone()) {
        BodyDesc d;
        d.type = b.isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic;
        d.position = p;
        d.rotation = q;
        d.mass = b.mass;
        d.drag = b.drag;
        d.useGravity = b.useGravity_;
        d.constraints = b.constraints_;
        b.id_ = world_.CreateBody(d);
    } else if (b.isKinematic_) {
        // A crowd runs with its heading held: most moves leave the rotation as it was.
        if (!SamePose(p, q, b.writtenPosition_, b.writtenRotation_)) {
            // A kinematic body travels to its target during the next step instead of jumping
            // there, which lets it push dynamic bodies on the way.
            world_.MovePosition(b.id_, p);
            if (!(q == b.writtenRotation_))
                world_.MoveRotation(b.id_, q);
        }
    } else if (!SamePose(p, q, b.writtenPosition_, b.writtenRotation_)) {
        world_.SetBodyPose(b.id_, p, q);  // moved from outside: a teleport
    }
    b.writtenPosition_ = p;
    b.writtenRotation_ = q;
    b.syncedVersion_ = t.version();
    b.synced_ = true;
    // Comes last because a body created a few lines up has only now got the id this call needs.
    if (b.hasPendingVelocity_) {
        world_.SetVelocity(b.id_, b.pendingVelocity_);
        b.hasPendingVelocity_ = false;
    }
}

// Finds the body the collider belongs to, leaves early if nothing the world knows has changed, and
// otherwise works out the pose in the body's frame and creates or updates the world collider.
void PhysicsModule::SyncCollider(Collider& c) {
    Transform& t = c.transform();
    Rigidbody* body = nullptr;
    // Searching up the tree for every collider at every sync is avoided while the hierarchy
    // version stands still.
    std::uint64_t version = World::Current().hierarchyVersion();
    if (c.foundAtVersion_ == version) {
        body = c.foundBody_.Get();
    } else {
        body = c.gameObject().GetComponentInParent<Rigidbody>();
        c.foundBody_ = body;
        c.foundAtVersion_ = version;
    }
    // A body that is not registered counts as absent, so its collider is treated as static.
    if (body && !body->registered_)
        body = nullptr;
    // The collider attaches by body id, so a body still without one is created first.
    if (body && body->id_.IsNone())
        SyncBody(*body);
    // A body is the collider's own object or one above it, so a move of either moves the
    // collider's transform version too.
    const int layer = c.gameObject().layer();
    const std::uint64_t transformVersion = t.version();
    if (!c.id_.IsNone() && c.body_.Get() == body && layer == c.layer_) {
        // On its own object's body the collider sits at the body's origin wherever the object
        // goes: the body's sync has moved it, and only a new scale can change its shape.
        const bool unmoved = c.syncedVersion_ == transformVersion;
        const bool ownBody = body && &body->gameObject() == &c.gameObject();
        // Shape is computed again even for an unmoved collider, since writing to a field such as
        // size does not touch the transform's version. Changing a box's size from 1 to 2 along x
        // turns the half extent from 0.5 into 1, and the comparison catches it.
        if ((unmoved || (ownBody && t.lossyScale() == c.syncedScale_)) &&
            c.Shape(c.syncedScale_) == c.syncedShape_) {
            c.syncedVersion_ = transformVersion;
            return;
        }
    }
    Pose world{t.position(), t.rotation()};
    Pose pose = world;
    BodyId bodyId;
    if (body) {
        bodyId = body->id_;
        if (&body->gameObject() == &c.gameObject()) {
            pose = {};
        } else {
            // Undoes the body's position, then its rotation. With the body at (10, 0, 0) turned
            // 180 degrees about y and the collider at (12, 1, 0), the offset (2, 1, 0) becomes
            // (-2, 1, 0).
            Quaternion inv = body->transform().rotation().Inverse();
            pose = {inv * (world.position - body->transform().position()), inv * world.rotation};
        }
    }
    const Vector3 scale = t.lossyScale();
    ColliderShape shape = c.Shape(scale);
    c.syncedVersion_ = transformVersion;
    c.syncedScale_ = scale;
    c.syncedShape_ = shape;
    if (c.id_.IsNone()) {
        ColliderDesc d;
        d.shape = shape;
        d.pose = pose;
        d.body = bodyId;
        d.layer = layer;
        d.isTrigger = c.isTrigger_;
        // The collider's OnEnable and OnDisable do nothing while the id is empty, so the state
        // they could not pass on is read here.
        d.enabled = c.isActiveAndEnabled();
        // Deliver and the queries cast this back to Collider, so Unregister must run before the
        // component is freed.
        d.userData = &c;
        c.id_ = world_.CreateCollider(d);
        c.body_ = body;
        c.layer_ = layer;
        return;
    }
    if (c.body_.Get() != body) {
        // A new owner means a new frame for the pose, so both go over together.
        world_.AttachCollider(c.id_, bodyId, pose);
        c.body_ = body;
    } else {
        Pose old = world_.GetColliderPose(c.id_);
        if (!SamePose(old.position, old.rotation, pose.position, pose.rotation))
            world_.SetColliderPose(c.id_, pose);
    }
    if (layer != c.layer_) {
        world_.SetColliderLayer(c.id_, layer);
        c.layer_ = layer;
    }
    if (world_.GetColliderShape(c.id_) != shape)  // a capsule turned to another axis too
        world_.SetColliderShape(c.id_, shape);
}

void PhysicsModule::Sync() {
    // Bodies go first so that colliders find their ids and current poses.
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        SyncBody(*bodies_[i]);
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        SyncCollider(*colliders_[i]);
}

void PhysicsModule::OnFixedStep(World&, float dt) {
    Sync();
    const bool stepped = world_.Step(dt);
    LEGION_ASSERT(stepped,
                  "the world's fixedDeltaTime must lie in (0, 0.25] seconds: set "
                  "World::time().fixedDeltaTime to a physics step such as 0.02");
    ++steps_;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& b = *bodies_[i];
        if (b.isKinematic_ || b.id_.IsNone())
            continue;
        Vector3 p = world_.GetBodyPosition(b.id_);
        Quaternion q = world_.GetBodyRotation(b.id_);
        b.transform().SetPositionAndRotation(p, q);
        // Read back from the transform, not copied from p and q, because SyncBody compares with
        // what the transform returns. A value rounded on the way would otherwise pass for an
        // outside move and teleport the body.
        b.writtenPosition_ = b.transform().position();
        b.writtenRotation_ = b.transform().rotation();
        b.syncedVersion_ = b.transform().version();  // the world knows where it put it
    }
    // Runs after the write-back, so callbacks see objects where this step left them.
    Deliver();
}

void PhysicsModule::Deliver() {
    for (const ContactEvent& e : world_.Events()) {
        auto* a = static_cast<Collider*>(e.userA);
        auto* b = static_cast<Collider*>(e.userB);
        // A world collider without a component pointer has nobody to tell, and the event is
        // dropped for both sides.
        if (!a || !b)
            continue;
        if (e.IsTrigger()) {
            auto send = [&](Collider& self, Collider& other) {
                ForReceivers(self, [&](Component& c) {
                    switch (e.type) {
                        case ContactEventType::TriggerEnter:
                            c.OnTriggerEnter(other);
                            break;
                        case ContactEventType::TriggerStay:
                            c.OnTriggerStay(other);
                            break;
                        default:
                            c.OnTriggerExit(other);
                            break;
                    }
                });
            };
            send(*a, *b);
            send(*b, *a);
            continue;
        }
        auto send = [&](Collider& self, Collider& other, float sign) {
            // Each side gets the contact from its own view. If a receives normal (0, 1, 0) and
            // relative velocity (0, -5, 0), b receives (0, -1, 0) and (0, 5, 0).
            Collision col{&other,          &other.gameObject(),     other.attachedRigidbody(),
                          e.contact.point, e.contact.normal * sign, e.relativeVelocity * sign};
            ForReceivers(self, [&](Component& c) {
                switch (e.type) {
                    case ContactEventType::CollisionEnter:
                        c.OnCollisionEnter(col);
                        break;
                    case ContactEventType::CollisionStay:
                        c.OnCollisionStay(col);
                        break;
                    default:
                        c.OnCollisionExit(col);
                        break;
                }
            });
        };
        send(*a, *b, 1.0f);  // the contact normal points from b towards a
        send(*b, *a, -1.0f);
    }
}

// On a miss *collider keeps its old value, so callers must test the result first.
bool PhysicsModule::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                            RaycastHit& hit, Collider** collider, TriggerQuery triggers) {
    Sync();
    if (!world_.Raycast(origin, direction, maxDistance, mask, hit, triggers))
        return false;
    if (collider)
        *collider = static_cast<Collider*>(hit.userData);
    return true;
}

int PhysicsModule::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                 std::span<Collider*> out, TriggerQuery triggers) {
    Sync();
    // The smaller of the caller's span and the buffer sets the limit: a span of 8 gets at most 8
    // results, one of 1000 at most 256.
    std::size_t capacity = std::min(out.size(), overlapBuffer_.size());
    int n = world_.OverlapSphere(center, radius, mask,
                                 std::span<ColliderId>(overlapBuffer_.data(), capacity), triggers);
    for (int i = 0; i < n; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<Collider*>(
            world_.GetColliderUserData(overlapBuffer_[static_cast<std::size_t>(i)]));
    return n;
}

}  // namespace legion
