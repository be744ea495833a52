#include "engine/physics/cell_grid.h"

#include <algorithm>
#include <bit>

namespace legion {

void CellGrid::Reset(float cellSize) {
    SetCellSize(cellSize);
    for (Item& item : items_)
        item = Item{};
    nodes_.clear();
    freeNode_ = None;
    movers_.clear();
    oversize_.clear();
    std::fill(table_.begin(), table_.end(), Cell{});
    used_ = 0;
    if (table_.empty())
        Rehash(64);
}

void CellGrid::Rehash(std::size_t capacity) {
    // The cells that still hold an item move over; the ones left empty are dropped.
    spare_.assign(capacity, Cell{});
    spare_.swap(table_);
    mask_ = capacity - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
    used_ = 0;
    for (const Cell& c : spare_) {
        if (c.key == EmptyKey || (c.head[0] == None && c.head[1] == None))
            continue;
        std::size_t i = Slot(c.key);
        while (table_[i].key != EmptyKey)
            i = (i + 1) & mask_;
        table_[i] = c;
        ++used_;
    }
}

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
            live += c.key != EmptyKey && (c.head[0] != None || c.head[1] != None);
        Rehash((live + 1) * 4 <= table_.size() ? table_.size() : table_.size() * 2);
    }
}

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
    if (item.where == Oversize) {
        ListRemove(oversize_, items_, id);
    } else if (item.where == InCells) {
        if (item.kind.mover)
            ListRemove(movers_, items_, id);
        const CellRange& r = item.range;
        const int list = item.kind.passive ? 1 : 0;
        for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
            for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
                for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                    Cell& cell = *FindCell(Key(x, y, z));
                    for (std::uint32_t* link = &cell.head[list]; *link != None;
                         link = &nodes_[*link].next) {
                        if (nodes_[*link].id != id)
                            continue;
                        const std::uint32_t n = *link;
                        *link = nodes_[n].next;
                        nodes_[n].next = freeNode_;
                        freeNode_ = n;
                        break;
                    }
                }
            }
        }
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
    item.range = RangeOf(bounds);
    if (!bounds.IsFinite() || !item.range.CoversAtMost(MaxCellsPerItem)) {
        item.where = Oversize;
        item.listIndex = static_cast<std::uint32_t>(oversize_.size());
        oversize_.push_back(id);
        return;
    }
    item.where = InCells;
    if (kind.mover) {
        item.listIndex = static_cast<std::uint32_t>(movers_.size());
        movers_.push_back(id);
    }
    const CellRange r = item.range;
    const int list = kind.passive ? 1 : 0;
    for (std::int64_t x = r.lo[0]; x <= r.hi[0]; ++x) {
        for (std::int64_t y = r.lo[1]; y <= r.hi[1]; ++y) {
            for (std::int64_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::uint32_t n = freeNode_;
                if (n != None) {
                    freeNode_ = nodes_[n].next;
                } else {
                    n = static_cast<std::uint32_t>(nodes_.size());
                    nodes_.push_back({});
                }
                Cell& cell = CellFor(Key(x, y, z));
                nodes_[n] = {bounds, id, cell.head[list], kind.layer, kind.mover};
                cell.head[list] = n;
            }
        }
    }
}

}  // namespace legion
