// PhysicsWorld: colliders — creating, destroying and changing them, and reading them back.
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_checks.h"
#include "engine/physics/physics_world_impl.h"

namespace legion {

using namespace physics_checks;

// --- Colliders -----------------------------------------------------------------------------

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    Quaternion rotation;
    if (!ValidShape(desc.shape) || !Finite(desc.pose.position) ||
        !CleanRotation(desc.pose.rotation, rotation) || !CollisionLayers::IsLayer(desc.layer)) {
        return {};
    }
    // A stale body handle is refused, not treated as none. No slot is taken until every check has
    // passed, so a refused desc changes nothing.
    if (!desc.body.IsNone() && !impl_->Body(desc.body))
        return {};
    std::uint32_t index;
    if (!impl_->freeColliders.empty()) {
        index = impl_->freeColliders.back();
        impl_->freeColliders.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->colliders.size());
        impl_->colliders.emplace_back();
        // An overlap may find every collider: its list grows with the world, not in a query.
        if (impl_->queryFound.capacity() < impl_->colliders.capacity())
            impl_->queryFound.reserve(impl_->colliders.capacity());
    }
    Impl::ColliderSlot& c = impl_->colliders[index];
    std::uint32_t generation = c.generation;
    // A slot still listed from its previous life stays listed once.
    bool listed = c.dirty;
    // The whole slot is reset so that nothing of its last collider shows through, save the
    // generation, which old handles are checked against, and the dirty flag. Losing that flag
    // would let Refresh push an index that is still on the list.
    c = Impl::ColliderSlot{};
    c.generation = generation;
    c.dirty = listed;
    c.alive = true;
    c.shape = desc.shape;
    c.pose = {desc.pose.position, rotation};
    c.poseIsIdentity = IsIdentity(c.pose);
    c.layer = static_cast<std::uint8_t>(desc.layer);
    c.isTrigger = desc.isTrigger;
    c.enabled = desc.enabled;
    c.userData = desc.userData;
    // The link comes before Refresh, which needs the body to place the shape. In the other order
    // the local pose would be taken for a world pose.
    impl_->LinkToBody(index, desc.body.IsNone() ? Impl::None : desc.body.index);
    impl_->Refresh(index);
    return {index, generation};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c)
        return;
    impl_->UnlinkFromBody(id.index);
    impl_->broadphase.Remove(id.index);
    // The dirty flag is left as it is, because the index may still be on the dirty list.
    // CreateCollider carries it over when the slot is reused.
    c->alive = false;
    c->inGrid = false;
    c->userData = nullptr;
    ++c->generation;  // stored pairs with the old generation are dropped without an Exit
    impl_->freeColliders.push_back(id.index);
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return impl_->Collider(id) != nullptr;
}

bool PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c)
        return false;
    if (c->enabled == enabled)
        return true;
    c->enabled = enabled;
    // While a collider is disabled, Refresh keeps its geometry and bounds current but stops short
    // of the broadphase, so enabling has to run it again to pass them on.
    if (enabled)
        impl_->Refresh(id.index);
    return true;
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && c->enabled;
}

bool PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c)
        return false;
    if (c->isTrigger != isTrigger)
        impl_->MarkDirty(id.index);
    c->isTrigger = isTrigger;
    return true;
}

bool PhysicsWorld::IsColliderTrigger(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && c->isTrigger;
}

bool PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || !CollisionLayers::IsLayer(layer))
        return false;
    if (c->layer != layer && !c->dirty) {
        // The broadphase files by layer (see AxisSweep::Kind).
        c->dirty = true;
        impl_->dirty.push_back(id.index);
    }
    c->layer = static_cast<std::uint8_t>(layer);
    return true;
}

int PhysicsWorld::GetColliderLayer(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->layer : -1;
}

bool PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || !ValidShape(shape))
        return false;
    c->shape = shape;
    // The turned centre and axis that Refresh caches for capsules come from the shape but are
    // checked only against the rotation. Without this line a capsule grown from height 1.2 to 2 on
    // a body that has not turned would keep its old length.
    c->turnedValid = false;
    impl_->Refresh(id.index);
    return true;
}

ColliderShape PhysicsWorld::GetColliderShape(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->shape : ColliderShape{};
}

bool PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    Quaternion r;
    if (!c || !Finite(pose.position) || !CleanRotation(pose.rotation, r))
        return false;
    c->pose = {pose.position, r};
    // Refresh and WorldPose choose their short cuts by this flag, so it is worked out again with
    // the new pose and before Refresh runs.
    c->poseIsIdentity = IsIdentity(c->pose);
    c->turnedValid = false;
    impl_->Refresh(id.index);
    return true;
}

Pose PhysicsWorld::GetColliderPose(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->pose : Pose{};
}

bool PhysicsWorld::AttachCollider(ColliderId id, BodyId body, const Pose& pose) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    Quaternion r;
    if (!c || !Finite(pose.position) || !CleanRotation(pose.rotation, r))
        return false;
    if (!body.IsNone() && !impl_->Body(body))
        return false;
    // All checks are done by now, so a refused call leaves the collider on its old body. Unlinking
    // must come first, since LinkToBody overwrites the links. Giving the same body again is
    // allowed and changes just the pose.
    impl_->UnlinkFromBody(id.index);
    impl_->LinkToBody(id.index, body.IsNone() ? Impl::None : body.index);
    // With the flag set, Refresh below updates geometry and bounds and then returns, so the change
    // goes through the dirty list and not SetBounds, even for a collider in the grid.
    impl_->MarkDirty(id.index);
    c->pose = {pose.position, r};
    c->poseIsIdentity = IsIdentity(c->pose);
    c->turnedValid = false;
    impl_->Refresh(id.index);
    return true;
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? impl_->BodyHandle(c->body) : BodyId{};
}

bool PhysicsWorld::SetColliderUserData(ColliderId id, void* userData) {
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c)
        return false;
    c->userData = userData;
    return true;
}

void* PhysicsWorld::GetColliderUserData(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->userData : nullptr;
}

ShapeGeometry PhysicsWorld::GetColliderGeometry(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    // Read from the slot, not computed. Refresh fills it before it looks at the enabled flag, so a
    // disabled collider answers its present place too.
    return c ? c->geometry : ShapeGeometry{};
}

Aabb PhysicsWorld::GetColliderBounds(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->bounds : Aabb{};
}

}  // namespace legion
