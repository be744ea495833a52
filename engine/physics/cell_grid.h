// The broadphase: a uniform grid of cubic cells, kept from step to step. An item is filed under
// the cells its (widened) bounds cover and stays there until it is placed again or removed, so
// a still scene costs nothing and a moving item costs only its own cells when it leaves the
// bounds it was filed with.
//
//     grid.Reset(cellSize);
//     grid.Place(id, bounds, {passive, mover, layerBit, collidesWith});   // bounds widened
//     grid.Remove(id);
//     grid.ForEachPair([](uint32_t a, uint32_t b) { ... });   // each overlapping pair once
//     grid.VisitBox(box, [](uint32_t id) { ... });            // may repeat an id
//     grid.VisitRay(origin, dir, maxDistance, [](uint32_t id) { return cutoff; });
//
// Pairs are looked for from the movers only (items on a body): two items that both stay where
// they are never make a pair, and neither do two passive ones, nor two whose layers do not
// meet. Each cell keeps its active, its passive and its inert items apart (inert: its layer
// meets none, such as a crowd's pick colliders, which only rays look for), so a passive mover (a
// kinematic soldier) looks at the few active items around it (triggers, dynamic bodies), never
// at the crowd it runs in, and the pair search never sees an inert item at all. A passive or
// inert mover (a soldier of a running crowd) is not filed in cells at all: it roams, its bounds
// kept current by SetBounds, and looks up the active items of the cells it covers at each pair
// search. Nothing else needs to find it there (two passive items never pair, and an active mover
// meets it from its side), so a crowd on the move costs no filing. The queries' visits see every
// item, the roaming ones one by one.
//
// The occupied cells live in an open-addressing hash table; a cell left empty stays until the
// table is rehashed. Storage grows with headroom and never shrinks, so a scene that stays near
// the size it has reached places and removes items without allocating. An item that covers
// more than MaxCellsPerItem cells (a long floor, or bounds that are not finite) is kept on a
// side list that is paired with everything instead of being spread over the cells. Ids are
// small integers (collider slots).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/grid_cells.h"
#include "engine/physics/shape_geometry.h"
#include "engine/physics/shape_raycast.h"

namespace legion {

class CellGrid : private GridCells {
  public:
    static constexpr int MaxCellsPerItem = 256;

    // Forgets every item; `cellSize` is in world units (> 0).
    void Reset(float cellSize);
    struct Kind {
        bool passive = false;          // it needs no partner among the other passive items
        bool mover = false;            // it sits on a body
        std::uint32_t layer = ~0u;     // its layer's bit
        std::uint32_t collides = ~0u;  // the bits of the layers it meets; 0: inert
    };
    // Whether an item of this kind roams (see above); it is then placed with its exact bounds.
    static bool Roams(const Kind& k) { return k.mover && (k.passive || k.collides == 0); }
    // Files `id` under `bounds`, replacing where it was filed before.
    void Place(std::uint32_t id, const Aabb& bounds, const Kind& kind);
    void Remove(std::uint32_t id);
    bool Holds(std::uint32_t id) const { return id < items_.size() && items_[id].where != None; }
    // The bounds `id` was filed with; only meaningful while Holds(id).
    const Aabb& BoundsOf(std::uint32_t id) const { return items_[id].bounds; }
    bool IsRoaming(std::uint32_t id) const {
        return id < items_.size() && items_[id].where == Roaming;
    }
    // A roaming item's bounds now.
    void SetBounds(std::uint32_t id, const Aabb& bounds) { items_[id].bounds = bounds; }

    // Calls f(a, b) once for every pair of filed items whose bounds overlap and whose layers
    // meet, at least one of them a mover, not both passive.
    template <class F>
    void ForEachPair(F&& f) const;

    // Calls f(id) for the items in the cells `box` covers (an id may come more than once), every
    // oversize item and every roaming one. False, with nothing visited, when the box covers so many
    // cells that a plain scan of all items is cheaper: the caller then scans.
    template <class F>
    bool VisitBox(const Aabb& box, F&& f) const;

    // Walks the cells along a ray (unit direction), nearest first, calling f(id) for the items
    // there and for every oversize and roaming item; f returns the distance past which nothing
    // matters any more (the best hit so far), which ends the walk early. An id may come more than
    // once. False, with nothing visited, when the walk would be longer than a plain scan.
    template <class F>
    bool VisitRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const;

  private:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    static constexpr std::uint64_t EmptyKey = ~std::uint64_t{0};
    enum Where : std::uint32_t { InCells = 0, Oversize = 1, OversizeInert = 2, Roaming = 3 };
    enum List : int { Active = 0, Passive = 1, Inert = 2 };
    static int ListOf(const Kind& k) {
        return k.collides == 0 ? Inert : k.passive ? Passive : Active;
    }

    struct Item {
        Aabb bounds;
        CellRange range{};
        Kind kind;
        std::uint32_t where = None;      // InCells, Oversize, or None when not filed
        std::uint32_t listIndex = 0;     // place in movers_, oversize_, inertOversize_ or roamers_
        std::uint32_t firstNode = None;  // InCells: its node in the range's first cell
    };
    // An item's entry in one cell, with a copy of what the pair search reads, so that walking
    // a cell touches its nodes only. A cell's list is linked both ways and an item's nodes are
    // chained in the order of its range, so taking an item out costs its own cells only, not a
    // walk along the crowd filed beside it.
    struct Node {
        Aabb bounds;
        std::uint32_t id;
        std::uint32_t next, prev;  // in the cell's list; prev None: the list's head
        std::uint32_t sibling;     // the item's node in the next cell of its range
        std::uint32_t layer;       // the item's layer bit
        bool mover;
    };
    struct Cell {
        std::uint64_t key = EmptyKey;
        std::uint32_t head[3] = {None, None, None};  // by List
        bool Empty() const { return head[0] == None && head[1] == None && head[2] == None; }
    };

    std::size_t Slot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    const Cell* FindCell(std::uint64_t key) const {
        for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
            const Cell& c = table_[i];
            if (c.key == key)
                return &c;
            if (c.key == EmptyKey)
                return nullptr;
        }
    }
    Cell* FindCell(std::uint64_t key) {
        return const_cast<Cell*>(static_cast<const CellGrid&>(*this).FindCell(key));
    }
    Cell& CellFor(std::uint64_t key);
    void Rehash(std::size_t capacity);
    void Unfile(std::uint32_t id);
    static void ListRemove(std::vector<std::uint32_t>& list, std::vector<Item>& items,
                           std::uint32_t id);

    std::vector<Item> items_;  // by id
    std::vector<Node> nodes_;
    std::uint32_t freeNode_ = None;
    std::vector<Cell> table_, spare_;
    std::size_t mask_ = 0, used_ = 0;
    unsigned shift_ = 64;
    std::vector<std::uint32_t> movers_;         // movers filed in cells, inert ones left out
    std::vector<std::uint32_t> oversize_;       // ids on the side list
    std::vector<std::uint32_t> inertOversize_;  // inert ones on their own side list
    std::vector<std::uint32_t> roamers_;        // items filed nowhere (Roams)
    Aabb extent_{};  // covers every item filed in cells since the last Reset (never shrinks)
    bool hasExtent_ = false;
};

template <class F>
void CellGrid::ForEachPair(F&& f) const {
    for (std::uint32_t a : movers_) {
        const Item& A = items_[a];
        const CellRange& r = A.range;
        const int lists = A.kind.passive ? 1 : 2;
        // An item in one cell meets each neighbour there only once.
        const bool oneCell = r.lo[0] == r.hi[0] && r.lo[1] == r.hi[1] && r.lo[2] == r.hi[2];
        for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
            for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
                for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                    const std::uint64_t key = Key(x, y, z);
                    const Cell* cell = FindCell(key);
                    for (int l = 0; l < lists; ++l) {
                        for (std::uint32_t n = cell->head[l]; n != None; n = nodes_[n].next) {
                            const Node& node = nodes_[n];
                            // Of two movers, the lower id reports the pair.
                            if (node.id == a || (node.mover && node.id < a) ||
                                (A.kind.collides & node.layer) == 0)
                                continue;
                            const Aabb& B = node.bounds;
                            if (!A.bounds.Overlaps(B))
                                continue;
                            // Both items cover the cell holding the corner max(A.min, B.min)
                            // of their common box; report the pair only from that cell so
                            // that it comes once.
                            if (oneCell || Key(CellCoord(MaxOf(A.bounds.min.x, B.min.x)),
                                               CellCoord(MaxOf(A.bounds.min.y, B.min.y)),
                                               CellCoord(MaxOf(A.bounds.min.z, B.min.z))) == key)
                                f(a, node.id);
                        }
                    }
                }
            }
        }
    }
    // A roamer meets the active items of the cells it covers now; it reports its pairs with
    // movers too, since they do not see it.
    for (std::uint32_t a : roamers_) {
        const Item& A = items_[a];
        if (A.kind.collides == 0)
            continue;
        const CellRange r = RangeOf(A.bounds);
        if (!r.CoversAtMost(MaxCellsPerItem)) {
            for (std::uint32_t id = 0; id < items_.size(); ++id) {
                const Item& B = items_[id];
                if (B.where == InCells && !B.kind.passive && B.kind.collides != 0 &&
                    (A.kind.collides & B.kind.layer) != 0 && A.bounds.Overlaps(B.bounds))
                    f(a, id);
            }
            continue;
        }
        const bool oneCell = r.lo[0] == r.hi[0] && r.lo[1] == r.hi[1] && r.lo[2] == r.hi[2];
        for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
            for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
                for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                    const std::uint64_t key = Key(x, y, z);
                    const Cell* cell = FindCell(key);
                    if (!cell)
                        continue;
                    for (std::uint32_t n = cell->head[Active]; n != None; n = nodes_[n].next) {
                        const Node& node = nodes_[n];
                        if ((A.kind.collides & node.layer) == 0)
                            continue;
                        const Aabb& B = node.bounds;
                        if (!A.bounds.Overlaps(B))
                            continue;
                        if (oneCell || Key(CellCoord(MaxOf(A.bounds.min.x, B.min.x)),
                                           CellCoord(MaxOf(A.bounds.min.y, B.min.y)),
                                           CellCoord(MaxOf(A.bounds.min.z, B.min.z))) == key)
                            f(a, node.id);
                    }
                }
            }
        }
    }
    for (std::size_t i = 0; i < oversize_.size(); ++i) {
        const std::uint32_t o = oversize_[i];
        const Item& O = items_[o];
        auto consider = [&](std::uint32_t id) {
            const Item& I = items_[id];
            if ((O.kind.passive && I.kind.passive) || !(O.kind.mover || I.kind.mover) ||
                (O.kind.collides & I.kind.layer) == 0)
                return;
            if (O.bounds.Overlaps(I.bounds))
                f(o, id);
        };
        if (O.kind.mover) {
            for (std::uint32_t id = 0; id < items_.size(); ++id)
                if (items_[id].where == InCells)
                    consider(id);
        } else {
            for (std::uint32_t id : movers_)
                consider(id);
        }
        for (std::uint32_t id : roamers_)
            consider(id);
        for (std::size_t j = i + 1; j < oversize_.size(); ++j)
            consider(oversize_[j]);
    }
}

template <class F>
bool CellGrid::VisitBox(const Aabb& box, F&& f) const {
    CellRange r = RangeOf(box);
    if (!r.CoversAtMost(static_cast<std::int64_t>(used_) + 64))
        return false;
    for (std::uint32_t o : oversize_)
        f(o);
    for (std::uint32_t o : inertOversize_)
        f(o);
    for (std::uint32_t o : roamers_)
        f(o);
    if (!hasExtent_ || !box.Overlaps(extent_))
        return true;
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                const Cell* cell = FindCell(Key(x, y, z));
                if (!cell)
                    continue;
                for (std::uint32_t head : cell->head)
                    for (std::uint32_t n = head; n != None; n = nodes_[n].next)
                        f(nodes_[n].id);
            }
        }
    }
    return true;
}

template <class F>
bool CellGrid::VisitRay(Vector3 origin, Vector3 direction, float maxDistance, F&& f) const {
    float enter = 0.0f, exit = 0.0f;
    const bool crosses =
        hasExtent_ && RayAabb(origin, direction, maxDistance, extent_, enter, exit);
    if (crosses &&
        RayCellCount(origin, direction, enter, exit) > static_cast<std::int64_t>(used_) + 64)
        return false;
    float cutoff = maxDistance;
    for (std::uint32_t o : oversize_)
        cutoff = f(o);
    for (std::uint32_t o : inertOversize_)
        cutoff = f(o);
    for (std::uint32_t o : roamers_)
        cutoff = f(o);
    if (!crosses)
        return true;
    WalkRay(origin, direction, enter, exit, cutoff,
            [&](std::int64_t x, std::int64_t y, std::int64_t z) {
                if (const Cell* cell = FindCell(Key(x, y, z)))
                    for (std::uint32_t head : cell->head)
                        for (std::uint32_t n = head; n != None; n = nodes_[n].next)
                            cutoff = f(nodes_[n].id);
                return cutoff;
            });
    return true;
}

}  // namespace legion
