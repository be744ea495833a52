/*
 * Keeps the item table and the entry lists in step while bounds change, and restores the order on
 * demand. Place, SetBounds and Remove edit entries at once but leave the order to Sort, which
 * repairs order, widths and stored indexes before the sweeps binary-search the lists. An item
 * leads to its entry by list and index, and the entry leads back by id, so whatever moves an entry
 * must also correct its item.
 */
#include "engine/physics/axis_sweep.h"

namespace legion {

void AxisSweep::Reset(float longExtent) {
    longExtent_ = longExtent > 0.0f ? longExtent : 16.0f;
    for (Item& item : items_)
        item = Item{};
    for (std::vector<Entry>& l : lists_)
        l.clear();
    for (float& w : widest_)
        w = 0;
    hasExtent_ = false;
    extentValid_ = false;
    sorted_ = true;
}

void AxisSweep::Unfile(std::uint32_t id) {
    Item& item = items_[id];
    if (item.list == None)
        return;
    sorted_ = false;
    // The last entry takes its place; Sort puts the list back in order.
    std::vector<Entry>& l = lists_[item.list];
    l[item.index] = l.back();
    // Also right when the entry is itself the last one: its index is rewritten unchanged, then it
    // is popped.
    items_[l[item.index].id].index = item.index;
    l.pop_back();
    item.list = None;
}

void AxisSweep::Remove(std::uint32_t id) {
    if (id < items_.size())
        Unfile(id);
}

void AxisSweep::Place(std::uint32_t id, const Aabb& bounds, const Kind& kind) {
    if (id >= items_.size())
        items_.resize(std::max<std::size_t>(id + 1, items_.size() * 2));
    Unfile(id);
    Item& item = items_[id];
    item.list = IsLong(bounds) ? Long : ListOf(kind);
    sorted_ = false;
    std::vector<Entry>& l = lists_[item.list];
    item.index = static_cast<std::uint32_t>(l.size());
    l.push_back({bounds, id, kind});  // Sort puts it in its place
}

void AxisSweep::SetBounds(std::uint32_t id, const Aabb& bounds) {
    // The id must be filed: with list None the next line would index past lists_.
    const Item& item = items_[id];
    Entry& e = lists_[item.list][item.index];
    if (IsLong(bounds) != (item.list == Long)) {
        // Copied, because Place unfiles the entry that e refers to before it files the new one.
        const Kind kind = e.kind;
        Place(id, bounds, kind);
        return;
    }
    e.bounds = bounds;
    // Set for a long item too: its place does not matter, but extent_ must be measured again.
    sorted_ = false;
}

void AxisSweep::Sort() {
    if (sorted_)
        return;
    sorted_ = true;
    extentValid_ = false;
    for (int list = 0; list < SortedLists; ++list) {
        std::vector<Entry>& l = lists_[list];
        float widest = 0;
        for (const Entry& e : l)
            widest = MaxOf(widest, e.bounds.max.z - e.bounds.min.z);
        // Measured afresh, so that the window can shrink again: with a widest of 3, a search from
        // z 10 starts at min.z 7.
        widest_[list] = widest;
        // Insertion sort by (min.z, id): between steps the order barely changes, so this is a
        // pass over the list and a few moves.
        for (std::size_t i = 1; i < l.size(); ++i) {
            const float key = l[i].bounds.min.z;
            // Equal keys go on to the id test, so the order does not depend on the order of
            // placing.
            if (l[i - 1].bounds.min.z < key)
                continue;  // in its place already: the common case
            const Entry e = l[i];
            std::size_t j = i;
            for (; j > 0 && (l[j - 1].bounds.min.z > key ||
                             (l[j - 1].bounds.min.z == key && l[j - 1].id > e.id));
                 --j)
                l[j] = l[j - 1];
            l[j] = e;
        }
        // The shifts above left items_ alone; SetBounds and Unfile find entries by these indexes.
        for (std::size_t i = 0; i < l.size(); ++i)
            items_[l[i].id].index = static_cast<std::uint32_t>(i);
    }
}

// Reads the long list too, since VisitRay tests extent_ before it looks at any list.
void AxisSweep::MeasureExtent() const {
    hasExtent_ = false;
    for (const std::vector<Entry>& l : lists_) {
        for (const Entry& e : l) {
            const Aabb& b = e.bounds;
            if (!b.IsFinite())
                continue;
            if (hasExtent_) {
                extent_.min = MinOf(extent_.min, b.min);
                extent_.max = MaxOf(extent_.max, b.max);
            } else {
                extent_ = b;
                hasExtent_ = true;
            }
        }
    }
    extentValid_ = true;
}

}  // namespace legion
