// The broadphase: every item's exact bounds in lists kept sorted along the road's axis (z), from
// step to step. A move costs writing the new bounds; each pair search first puts the lists back
// in order with an insertion sort, which is nearly free because things move little between
// steps, then sweeps them once.
//
//     sweep.Reset(longExtent);
//     sweep.Place(id, bounds, {passive, mover, layerBit, collidesWith});
//     sweep.SetBounds(id, bounds);                            // it moved
//     sweep.Remove(id);
//     sweep.Sort();                                           // before the calls below
//     sweep.ForEachPair([](uint32_t a, uint32_t b) { ... });   // each overlapping pair once
//     sweep.VisitBox(box, [](uint32_t id) { ... });            // each item once
//     sweep.VisitRay(origin, dir, maxDistance, [](uint32_t id) { return cutoff; });
//
// Items are kept apart by what they can meet: active ones (triggers, dynamic bodies), passive
// ones (solids not on a dynamic body: two of them never pair), inert ones (their layer meets
// none, such as a crowd's pick colliders: only queries look for them), and long ones (longer
// than `longExtent` along the axis, or not finite: a road piece), which are checked against
// the others one by one instead of widening every sweep window. Pairs come from active items
// against active and passive ones, so a crowd of kinematic soldiers never looks at itself, and
// at least one side must be a mover (on a body): two items that both stay where they are never
// make a pair. Storage grows with headroom and never shrinks. Ids are small integers (collider
// slots).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/shape_geometry.h"
#include "engine/physics/shape_raycast.h"

namespace legion {

class AxisSweep {
  public:
    struct Kind {
        bool passive = false;          // it needs no partner among the other passive items
        bool mover = false;            // it sits on a body
        std::uint32_t layer = ~0u;     // its layer's bit
        std::uint32_t collides = ~0u;  // the bits of the layers it meets; 0: inert
    };

    // Forgets every item; items longer than `longExtent` world units along z are kept aside.
    void Reset(float longExtent);
    // Files `id` with `bounds`, replacing where it was filed before.
    void Place(std::uint32_t id, const Aabb& bounds, const Kind& kind);
    void Remove(std::uint32_t id);
    bool Holds(std::uint32_t id) const { return id < items_.size() && items_[id].list != None; }
    // A filed item's bounds now.
    void SetBounds(std::uint32_t id, const Aabb& bounds);

    // Puts the lists back in order after moves; call before the pair search and the visits.
    // Nothing to do when nothing changed since the last call.
    void Sort();

    // Calls f(a, b) once for every pair of filed items whose bounds overlap and whose layers
    // meet, at least one of them a mover, not both passive.
    template <class F>
    void ForEachPair(F&& f) const;
    // Calls f(id) once for every item whose bounds overlap `box`.
    template <class F>
    void VisitBox(const Aabb& box, F&& f) const;
    // Calls f(id) for the items whose bounds the ray (unit direction) may reach within
    // maxDistance (infinity allowed); f returns the distance past which nothing matters any
    // more (the best hit so far), which narrows the rest of the visit.
    template <class F>
    void VisitRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const;

  private:
    static constexpr std::uint8_t None = 0xFF;
    enum List : std::uint8_t { Active = 0, Passive = 1, Inert = 2, Long = 3, ListCount = 4 };
    static constexpr int SortedLists = 3;  // Active, Passive, Inert

    struct Item {
        std::uint32_t index = 0;  // place in its list
        std::uint8_t list = None;
    };
    // An item as its list holds it: the sort and the sweep read the lists alone, front to back.
    struct Entry {
        Aabb bounds;
        std::uint32_t id;
        Kind kind;
    };

    static List ListOf(const Kind& k) {
        return k.collides == 0 ? Inert : k.passive ? Passive : Active;
    }
    bool IsLong(const Aabb& b) const {
        // e - e is 0 for a finite extent and NaN for an infinite or NaN one.
        const float across = (b.max.x - b.min.x) + (b.max.y - b.min.y);
        return !(b.max.z - b.min.z <= longExtent_) || !(across - across == 0.0f);
    }
    void Unfile(std::uint32_t id);
    // Whether two items may make a pair, by kind and layer (their bounds aside).
    static bool MayPair(const Kind& a, const Kind& b) {
        return (a.mover || b.mover) && !(a.passive && b.passive) && a.collides != 0 &&
               b.collides != 0 && (a.collides & b.layer) != 0;
    }
    // The first entry of a sorted list that may overlap [lo, ...] along z.
    std::size_t FirstFrom(int list, float lo) const {
        const std::vector<Entry>& l = lists_[list];
        const float from = lo - widest_[list];
        return static_cast<std::size_t>(
            std::lower_bound(l.begin(), l.end(), from,
                             [](const Entry& e, float v) { return e.bounds.min.z < v; }) -
            l.begin());
    }

    std::vector<Item> items_;                // by id
    std::vector<Entry> lists_[ListCount];    // Long holds its items unsorted
    float widest_[SortedLists] = {0, 0, 0};  // the largest z extent in each sorted list
    float longExtent_ = 16.0f;
    // Covers every item as of the last Sort; measured at the first ray after it.
    mutable Aabb extent_{};
    mutable bool hasExtent_ = false;
    mutable bool extentValid_ = false;
    void MeasureExtent() const;
    bool sorted_ = true;  // nothing was placed, moved or removed since the last Sort
};

template <class F>
void AxisSweep::ForEachPair(F&& f) const {
    const std::vector<Entry>& active = lists_[Active];
    const std::vector<Entry>& passive = lists_[Passive];
    for (std::size_t i = 0; i < active.size(); ++i) {
        const Entry& A = active[i];
        const float maxZ = A.bounds.max.z;
        // Active against active: each pair from its first member in the order.
        for (std::size_t j = i + 1; j < active.size() && active[j].bounds.min.z <= maxZ; ++j) {
            const Entry& B = active[j];
            if (MayPair(A.kind, B.kind) && A.bounds.Overlaps(B.bounds))
                f(A.id, B.id);
        }
        // Active against passive: the passive items that start within reach of this one.
        if (passive.empty())
            continue;
        for (std::size_t j = FirstFrom(Passive, A.bounds.min.z);
             j < passive.size() && passive[j].bounds.min.z <= maxZ; ++j) {
            const Entry& B = passive[j];
            if (MayPair(A.kind, B.kind) && A.bounds.Overlaps(B.bounds))
                f(A.id, B.id);
        }
    }
    const std::vector<Entry>& longs = lists_[Long];
    for (std::size_t i = 0; i < longs.size(); ++i) {
        const Entry& O = longs[i];
        if (O.kind.collides == 0)
            continue;
        auto consider = [&](const Entry& I) {
            if (MayPair(O.kind, I.kind) && O.bounds.Overlaps(I.bounds))
                f(O.id, I.id);
        };
        for (const Entry& e : active)
            consider(e);
        if (!O.kind.passive)
            for (const Entry& e : passive)
                consider(e);
        for (std::size_t j = i + 1; j < longs.size(); ++j)
            consider(longs[j]);
    }
}

template <class F>
void AxisSweep::VisitBox(const Aabb& box, F&& f) const {
    for (const Entry& e : lists_[Long])
        if (e.bounds.Overlaps(box))
            f(e.id);
    for (int list = 0; list < SortedLists; ++list) {
        const std::vector<Entry>& l = lists_[list];
        for (std::size_t j = FirstFrom(list, box.min.z);
             j < l.size() && l[j].bounds.min.z <= box.max.z; ++j)
            if (l[j].bounds.Overlaps(box))
                f(l[j].id);
    }
}

template <class F>
void AxisSweep::VisitRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const {
    if (!extentValid_)
        MeasureExtent();
    float enter = 0.0f, exit = 0.0f;
    if (!hasExtent_ || !RayAabb(origin, direction, maxDistance, extent_, enter, exit))
        return;
    // The stretch of the ray that can still matter, as a box; it shrinks with the best hit.
    float cutoff = exit;
    Aabb reach;
    auto narrow = [&](float to) {
        cutoff = MinOf(cutoff, to);
        // Widened by a millimetre, so that rounding never leaves out a surface the ray meets
        // at its very end.
        const Vector3 a = origin + direction * enter, b = origin + direction * cutoff;
        const Vector3 slack{1e-3f, 1e-3f, 1e-3f};
        reach = {MinOf(a, b) - slack, MaxOf(a, b) + slack};
    };
    narrow(exit);
    for (const Entry& e : lists_[Long])
        if (e.bounds.Overlaps(reach))
            narrow(f(e.id));
    for (int list = 0; list < SortedLists; ++list) {
        const std::vector<Entry>& l = lists_[list];
        for (std::size_t j = FirstFrom(list, reach.min.z);
             j < l.size() && l[j].bounds.min.z <= reach.max.z; ++j)
            if (l[j].bounds.Overlaps(reach))
                narrow(f(l[j].id));
    }
}

}  // namespace legion
