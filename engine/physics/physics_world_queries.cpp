// PhysicsWorld: overlap-sphere and ray queries, answered without allocating.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_checks.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/shape_raycast.h"

namespace legion {

using physics_checks::Finite;

// Queries trust the query grid for colliders still inside the bounds they were filed with and
// check the dirty ones one by one; when too many have moved, one rebuild is cheaper.
void PhysicsWorld::Impl::PrepareQueries() {
    if (queryGridPending)
        BuildQueryGrid(false);
    std::size_t tolerated = std::max<std::size_t>(32, colliders.size() / 8);
    if (!queryGridValid || queryDirty.size() > tolerated)
        BuildQueryGrid(true);
}

void PhysicsWorld::Impl::NoteQueryGridAtStep() {
    for (std::uint32_t i : queryDirty)
        colliders[i].queryDirty = false;
    queryDirty.clear();
    for (std::uint32_t i = 0; i < colliders.size(); ++i) {
        ColliderSlot& c = colliders[i];
        c.inQueryGrid = c.alive && c.enabled;
        if (c.inQueryGrid) {
            queryFiled[i] = c.bounds.Expanded(settings.gridMargin);
            queryPassive[i] = IsPassive(c);
        }
    }
    queryGridPending = true;
    queryGridValid = true;
}

void PhysicsWorld::Impl::BuildQueryGrid(bool fromCurrentBounds) {
    if (fromCurrentBounds)
        NoteQueryGridAtStep();
    queryGrid.Reset(settings.cellSize);
    for (std::uint32_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].inQueryGrid)
            queryGrid.Add(i, queryFiled[i], queryPassive[i] != 0);
    queryGrid.Finish();
    queryGridPending = false;
}

std::uint32_t PhysicsWorld::Impl::NextStamp() {
    if (++queryStamp == 0) {
        for (ColliderSlot& c : colliders)
            c.stamp = 0;
        queryStamp = 1;
    }
    return queryStamp;
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                std::span<ColliderId> hits, TriggerQuery triggers) {
    if (hits.empty() || !Finite(center) || !std::isfinite(radius) || radius < 0.0f)
        return 0;
    Impl& w = *impl_;
    w.PrepareQueries();
    std::uint32_t stamp = w.NextStamp();
    bool withTriggers = w.HitsTriggers(triggers);
    ShapeGeometry probe = ShapeGeometry::Of(SphereGeometry{center, radius});
    Aabb box{{center.x - radius, center.y - radius, center.z - radius},
             {center.x + radius, center.y + radius, center.z + radius}};
    std::size_t count = 0;
    auto visit = [&](std::uint32_t id) {
        if (count == hits.size())
            return;
        Impl::ColliderSlot& c = w.colliders[id];
        if (c.stamp == stamp)
            return;
        c.stamp = stamp;
        if (!c.alive || !c.enabled || (mask & LayerBit(c.layer)) == 0)
            return;
        if (c.isTrigger && !withTriggers)
            return;
        if (!box.Overlaps(c.bounds) || !ContactShapes(probe, c.geometry, nullptr))
            return;
        hits[count++] = w.ColliderHandle(id);
    };
    if (!w.queryGrid.VisitBox(box, visit)) {
        for (std::uint32_t i = 0; i < w.colliders.size(); ++i)
            visit(i);
    }
    for (std::uint32_t id : w.queryDirty)
        visit(id);
    return static_cast<int>(count);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           RaycastHit& hit, TriggerQuery triggers) {
    RaycastHit best[1];
    if (RaycastAll(origin, direction, maxDistance, mask, best, triggers) == 0)
        return false;
    hit = best[0];
    return true;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             std::span<RaycastHit> hits, TriggerQuery triggers) {
    float length = direction.Magnitude();
    if (hits.empty() || !Finite(origin) || !Finite(direction) || !(length > 1e-12f) ||
        !(maxDistance > 0.0f)) {
        return 0;
    }
    // A direction that is already unit length is kept as given, bit for bit.
    Vector3 dir = std::fabs(length - 1.0f) < 1e-6f ? direction : direction / length;
    Impl& w = *impl_;
    w.PrepareQueries();
    std::uint32_t stamp = w.NextStamp();
    bool withTriggers = w.HitsTriggers(triggers);
    std::size_t count = 0;
    // Past this distance nothing can enter the kept hits any more.
    auto cutoff = [&] { return count == hits.size() ? hits[count - 1].distance : maxDistance; };
    auto visit = [&](std::uint32_t id) -> float {
        Impl::ColliderSlot& c = w.colliders[id];
        if (c.stamp == stamp)
            return cutoff();
        c.stamp = stamp;
        if (!c.alive || !c.enabled || (mask & LayerBit(c.layer)) == 0)
            return cutoff();
        if (c.isTrigger && !withTriggers)
            return cutoff();
        float limit = cutoff(), enter, exit;
        if (!RayAabb(origin, dir, limit, c.bounds, enter, exit))
            return limit;
        RayShapeHit h;
        if (!RaycastShape(origin, dir, limit, c.geometry, &h))
            return limit;
        if (count == hits.size() && !(h.distance < limit))
            return limit;
        // Insert in distance order, dropping the farthest when the buffer is full; equal
        // distances keep the one found first.
        std::size_t at = std::min(count, hits.size() - 1);
        if (count < hits.size())
            ++count;
        while (at > 0 && hits[at - 1].distance > h.distance) {
            hits[at] = hits[at - 1];
            --at;
        }
        RaycastHit& r = hits[at];
        r.collider = w.ColliderHandle(id);
        r.body = w.BodyHandle(c.body);
        r.userData = c.userData;
        r.distance = h.distance;
        r.normal = h.normal;
        r.point = origin + dir * h.distance;
        return cutoff();
    };
    if (!w.queryGrid.VisitRay(origin, dir, maxDistance, visit)) {
        for (std::uint32_t i = 0; i < w.colliders.size(); ++i)
            visit(i);
    }
    for (std::uint32_t id : w.queryDirty)
        visit(id);
    return static_cast<int>(count);
}

}  // namespace legion
