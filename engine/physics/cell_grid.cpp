/*
 * Files items under hashed grid cells and takes them out again without searching a cell's list.
 * Place picks one home for an item (roaming, a side list or cells), and Unfile undoes exactly that
 * choice from the kind and range stored in the item, so it has to run before they are overwritten.
 * An item in cells owns one node per cell, and each node sits in two chains: the cell's list and
 * the item's siblings. Nodes and items refer to each other by index, which is why the hash table
 * can be rebuilt without touching them.
 */
#include "engine/physics/cell_grid.h"

#include <algorithm>
#include <bit>

namespace legion {

void CellGrid::Reset(float cellSize) {
    SetCellSize(cellSize);
    for (Item& item : items_)
        item = Item{};
    nodes_.clear();
    // The free list runs through nodes_, so it has to end with them.
    freeNode_ = None;
    movers_.clear();
    oversize_.clear();
    inertOversize_.clear();
    roamers_.clear();
    hasExtent_ = false;
    std::fill(table_.begin(), table_.end(), Cell{});
    used_ = 0;
    if (table_.empty())
        Rehash(64);
}

// The capacity must be a power of two: mask_ wraps the probes and Slot keeps the top bits of the
// hash. With 64 cells shift_ is 58, which leaves 6 bits, slots 0 to 63. References to cells are
// dead afterwards.
void CellGrid::Rehash(std::size_t capacity) {
    // The cells that still hold an item move over; the ones left empty are dropped.
    spare_.assign(capacity, Cell{});
    spare_.swap(table_);
    mask_ = capacity - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    used_ = 0;
    for (const Cell& c : spare_) {
        if (c.key == EmptyKey || c.Empty())
            continue;
        std::size_t i = Slot(c.key);
        while (table_[i].key != EmptyKey)
            i = (i + 1) & mask_;
        table_[i] = c;
        ++used_;
    }
}

// Finds the key's cell or claims a free one. The table stays at most half full, so a probe ends at
// a free slot.
CellGrid::Cell& CellGrid::CellFor(std::uint64_t key) {
    for (;;) {
        std::size_t i = Slot(key);
        for (; table_[i].key != EmptyKey; i = (i + 1) & mask_)
            if (table_[i].key == key)
                return table_[i];
        if ((used_ + 1) * 2 <= table_.size()) {
            table_[i].key = key;
            ++used_;
            return table_[i];
        }
        // Half full: drop the empty cells, and double when that is not enough room.
        std::size_t live = 0;
        for (const Cell& c : table_)
            live += c.key != EmptyKey && !c.Empty();
        // Keeps the size only if the live cells and the new one fill at most a quarter. Of 64
        // cells, 15 live ones stay at 64 and 16 double it to 128. Either way the next pass has
        // room.
        Rehash((live + 1) * 4 <= table_.size() ? table_.size() : table_.size() * 2);
    }
}

// Moves the last id into the gap, so the list's order is not kept. The id must be in this list, at
// its listIndex.
void CellGrid::ListRemove(std::vector<std::uint32_t>& list, std::vector<Item>& items,
                          std::uint32_t id) {
    const std::uint32_t at = items[id].listIndex;
    const std::uint32_t last = list.back();
    list[at] = last;
    items[last].listIndex = at;
    list.pop_back();
}

void CellGrid::Unfile(std::uint32_t id) {
    Item& item = items_[id];
    const int list = ListOf(item.kind);
    if (item.where == Oversize) {
        ListRemove(oversize_, items_, id);
    } else if (item.where == OversizeInert) {
        ListRemove(inertOversize_, items_, id);
    } else if (item.where == Roaming) {
        ListRemove(roamers_, items_, id);
    } else if (item.where == InCells) {
        // The same test as in Place, so that an id is taken from movers_ only if it was put there.
        if (item.kind.mover && list != Inert)
            ListRemove(movers_, items_, id);
        const CellRange& r = item.range;
        std::uint32_t n = item.firstNode;
        // Same nesting as in Place: the sibling chain has no coordinates, so the n-th node belongs
        // to the n-th cell only in this order.
        for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
            for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
                for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                    Node& node = nodes_[n];
                    // A head node's cell is found for certain: Rehash drops empty cells only, and
                    // this one still holds the node.
                    if (node.prev == None)
                        FindCell(Key(x, y, z))->head[list] = node.next;
                    else
                        nodes_[node.prev].next = node.next;
                    if (node.next != None)
                        nodes_[node.next].prev = node.prev;
                    const std::uint32_t sibling = node.sibling;
                    // From here next links the free list, so the neighbours had to be joined
                    // first.
                    node.next = freeNode_;
                    freeNode_ = n;
                    n = sibling;
                }
            }
        }
        item.firstNode = None;
    }
    item.where = None;
}

void CellGrid::Remove(std::uint32_t id) {
    if (id < items_.size())
        Unfile(id);
}

void CellGrid::Place(std::uint32_t id, const Aabb& bounds, const Kind& kind) {
    if (id >= items_.size())
        items_.resize(std::max<std::size_t>(id + 1, items_.size() * 2));
    Unfile(id);
    Item& item = items_[id];
    item.bounds = bounds;
    item.kind = kind;
    // Returns before any range is worked out: SetBounds may change a roamer's bounds at will, and
    // ForEachPair derives its cells from them each time.
    if (Roams(kind)) {
        item.where = Roaming;
        item.listIndex = static_cast<std::uint32_t>(roamers_.size());
        roamers_.push_back(id);
        return;
    }
    item.range = RangeOf(bounds);
    const int list = ListOf(kind);
    if (!bounds.IsFinite() || !item.range.CoversAtMost(MaxCellsPerItem)) {
        std::vector<std::uint32_t>& side = list == Inert ? inertOversize_ : oversize_;
        item.where = list == Inert ? OversizeInert : Oversize;
        item.listIndex = static_cast<std::uint32_t>(side.size());
        side.push_back(id);
        return;
    }
    item.where = InCells;
    if (kind.mover && list != Inert) {
        item.listIndex = static_cast<std::uint32_t>(movers_.size());
        movers_.push_back(id);
    }
    // Grown for items in cells only; the visits go through the side lists and roamers without
    // asking extent_, so a huge floor does not widen it.
    if (hasExtent_) {
        extent_.min = MinOf(extent_.min, bounds.min);
        extent_.max = MaxOf(extent_.max, bounds.max);
    } else {
        extent_ = bounds;
        hasExtent_ = true;
    }
    const CellRange r = item.range;
    // A range from (0, 0, 4) to (1, 0, 6) takes 2 * 1 * 3 = 6 nodes. Free nodes are not
    // subtracted, so the room reserved is always enough.
    const std::size_t cells = static_cast<std::size_t>(
        (r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1) * (r.hi[2] - r.lo[2] + 1));
    if (nodes_.size() + cells > nodes_.capacity())
        nodes_.reserve(2 * (nodes_.size() + cells));
    // Points at the field that receives the next node's index: first the item's firstNode, then
    // each node's sibling. The last sibling stays None.
    std::uint32_t* link = &item.firstNode;
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::uint32_t n = freeNode_;
                if (n != None) {
                    freeNode_ = nodes_[n].next;
                } else {
                    n = static_cast<std::uint32_t>(nodes_.size());
                    nodes_.push_back({});  // within the room reserved above: `link` stays
                }
                // Looked up anew for each cell, since CellFor may rehash.
                Cell& cell = CellFor(Key(x, y, z));
                const std::uint32_t head = cell.head[list];
                // Goes in at the head of the list, hence prev None. The bounds are a copy, so an
                // item in cells has to be placed again when they change.
                nodes_[n] = {bounds, id, head, None, None, kind.layer, kind.mover};
                if (head != None)
                    nodes_[head].prev = n;
                cell.head[list] = n;
                *link = n;
                link = &nodes_[n].sibling;
            }
        }
    }
}

}  // namespace legion
