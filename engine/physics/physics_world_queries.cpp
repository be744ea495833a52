// PhysicsWorld: overlap-sphere and ray queries, answered without allocating.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_checks.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/shape_raycast.h"

namespace legion {

using physics_checks::Finite;

// Collects every match in queryFound first and only then cuts the list to the buffer, because the
// broadphase may visit slots in any order. The return value is the number written, so a full
// buffer does not tell whether more colliders matched.
int PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                std::span<ColliderId> hits, TriggerQuery triggers) {
    if (hits.empty() || !Finite(center) || !std::isfinite(radius) || radius < 0.0f)
        return 0;
    Impl& w = *impl_;
    w.UpdateGrid();
    bool withTriggers = w.HitsTriggers(triggers);
    ShapeGeometry probe = ShapeGeometry::Of(SphereGeometry{center, radius});
    Aabb box{{center.x - radius, center.y - radius, center.z - radius},
             {center.x + radius, center.y + radius, center.z + radius}};
    std::vector<std::uint32_t>& found = w.queryFound;
    found.clear();
    auto visit = [&](std::uint32_t id) {
        Impl::ColliderSlot& c = w.colliders[id];
        if (!c.alive || !c.enabled || (mask & LayerBit(c.layer)) == 0)
            return;
        if (c.isTrigger && !withTriggers)
            return;
        // The bounds test spares most of the exact work. The probe passes a null contact, since
        // only yes or no matters here; a shape that merely touches the sphere is no hit.
        if (!box.Overlaps(c.bounds) || !ContactShapes(probe, c.geometry, nullptr))
            return;
        found.push_back(id);
    };
    w.broadphase.VisitBox(box, visit);
    std::size_t count = std::min(found.size(), hits.size());
    // Only the slots that will be returned need ordering. With found = {9, 2, 5} and room for two,
    // the caller gets 2 and 5.
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
                      found.end());
    for (std::size_t i = 0; i < count; ++i)
        hits[i] = w.ColliderHandle(found[i]);
    return static_cast<int>(count);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           RaycastHit& hit, TriggerQuery triggers) {
    RaycastHit best[1];
    // A one-element buffer makes the cutoff shrink to the nearest hit at once. On a miss the
    // caller's hit is left untouched.
    if (RaycastAll(origin, direction, maxDistance, mask, best, triggers) == 0)
        return false;
    hit = best[0];
    return true;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             std::span<RaycastHit> hits, TriggerQuery triggers) {
    float length = direction.Magnitude();
    // The comparisons are negated so that a NaN length or distance is refused as well.
    if (hits.empty() || !Finite(origin) || !Finite(direction) || !(length > 1e-12f) ||
        !(maxDistance > 0.0f)) {
        return 0;
    }
    // A direction that is already unit length is kept as given, bit for bit.
    Vector3 dir = std::fabs(length - 1.0f) < 1e-6f ? direction : direction / length;
    Impl& w = *impl_;
    w.UpdateGrid();
    bool withTriggers = w.HitsTriggers(triggers);
    std::size_t count = 0;
    // Past this distance nothing can enter the kept hits any more.
    auto cutoff = [&] { return count == hits.size() ? hits[count - 1].distance : maxDistance; };
    // Each visit returns the current cutoff to the walk. It stays at maxDistance until the buffer
    // is full, then can only shrink as nearer hits replace farther ones.
    auto visit = [&](std::uint32_t id) -> float {
        Impl::ColliderSlot& c = w.colliders[id];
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
        // An equal distance is still accepted from a lower slot; dropping it here would make the
        // result depend on the visiting order.
        if (count == hits.size() &&
            (h.distance > limit || (h.distance == limit && id > hits[count - 1].collider.index)))
            return limit;
        // Insert in distance order, dropping the farthest when the buffer is full; of equal
        // distances the lower slot comes first, wherever the walk met them.
        std::size_t at = std::min(count, hits.size() - 1);
        if (count < hits.size())
            ++count;
        // With a full buffer at distances 2, 5, 7 and a new hit at 4, the walk starts at the last
        // place, 5 overwrites 7, and 4 lands between 2 and 5.
        while (at > 0 &&
               (hits[at - 1].distance > h.distance ||
                (hits[at - 1].distance == h.distance && hits[at - 1].collider.index > id))) {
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
    w.broadphase.VisitRay(origin, dir, maxDistance, visit);
    return static_cast<int>(count);
}

}  // namespace legion
