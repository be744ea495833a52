/*
 * Keeps the enabled canvases and layout controllers as unowned pointers, each held once, and sorts
 * the root canvases on request. Each canvas gets a serial when added; sorting works on copies in
 * the shared scratch_ buffer, so the const query must not run on two threads at once.
 */
#include "engine/ui/ui_registry.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace legion {

void UiRegistry::Add(Canvas* canvas) {
    for (const Entry& e : canvases_)
        if (e.canvas == canvas)
            return;
    // A canvas removed and added again gets a fresh, higher serial, which can move its tree behind
    // others.
    canvases_.push_back({canvas, nextSerial_++, 0, nullptr});
}

void UiRegistry::Remove(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Entry& e) { return e.canvas == canvas; });
}

void UiRegistry::AddLayout(Component* controller) {
    if (std::find(layouts_.begin(), layouts_.end(), controller) == layouts_.end())
        layouts_.push_back(controller);
}

void UiRegistry::RemoveLayout(Component* controller) {
    std::erase(layouts_, controller);
}

namespace {

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent())
        ++d;
    return d;
}

// -1 when a comes first in the hierarchy of their common tree, 1 when b does.
int HierarchyCompare(const Transform* a, const Transform* b) {
    // The deeper side climbs first: with depths 3 and 1, a goes up two parents before the two are
    // compared.
    int da = Depth(a), db = Depth(b);
    const Transform* x = a;
    const Transform* y = b;
    while (da > db) {
        x = x->parent();
        --da;
    }
    while (db > da) {
        y = y->parent();
        --db;
    }
    if (x == y)
        return a == x ? -1 : 1;  // an ancestor draws before what is below it
    // At equal depth, both climb until they are siblings, whose indices then decide.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex() ? -1 : 1;
}

}  // namespace

void UiRegistry::SortedRootCanvases(std::vector<Canvas*>& out) const {
    scratch_.clear();
    for (Entry e : canvases_)
        if (e.canvas->isActiveAndEnabled() && e.canvas->isRootCanvas()) {
            // Filled in on the copy; the stored entry keeps its placeholders.
            e.root = e.canvas->transform().root();
            e.treeSerial = e.serial;
            scratch_.push_back(e);
        }
    // Trees are ordered by their first canvas, canvases of one tree by the hierarchy: a total
    // order, whatever the enable order was.
    for (Entry& a : scratch_)
        for (const Entry& b : scratch_)
            if (b.root == a.root && b.serial < a.treeSerial)
                a.treeSerial = b.serial;
    std::sort(scratch_.begin(), scratch_.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        if (a.root != b.root)
            return a.treeSerial < b.treeSerial;
        // HierarchyCompare never returns 0, so two canvases on one object must be settled here, or
        // std::sort would lose its strict ordering.
        if (&a.canvas->transform() == &b.canvas->transform())
            return a.serial < b.serial;
        return HierarchyCompare(&a.canvas->transform(), &b.canvas->transform()) < 0;
    });
    out.clear();
    for (const Entry& e : scratch_)
        out.push_back(e.canvas);
}

}  // namespace legion
