/*
 * Lays widgets out in two sweeps: fitters from the deepest object up, so that a parent is measured
 * after its children, then fitters and groups from the top down, so that children are placed in a
 * rectangle that is already settled. ForceRebuildLayoutImmediate gets this order by recursing
 * through a subtree, RebuildControllers by sorting a flat list by depth. The steps hand results on
 * through the RectTransform fields they write, which the next step reads back.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace legion {

namespace {

// The rectangle of t's parent in layout space (the reference screen above a root canvas).
Rect ParentRect(const Transform& t) {
    Rect r = ReferenceScreenRect();
    UiMapping m;
    if (const Transform* p = t.parent())
        ResolveRect(*p, r, m);
    return r;
}

bool IsRootCanvas(const Transform& t) {
    const Canvas* c = t.gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

Rect OwnRect(const Transform& t, const Rect& parentRect) {
    if (IsRootCanvas(t))
        return ReferenceScreenRect();
    const auto* rt = t.gameObject().GetComponent<RectTransform>();
    return rt ? rt->LocalRectInParent(parentRect) : parentRect;
}

// The rectangle handed to the children is taken before this object's own fit, so it may be
// outdated once the fit has run; PlaceDown fits again with settled parents.
void FitSizesUp(Transform& t, const Rect& parentRect) {
    Rect rect = OwnRect(t, parentRect);
    for (Transform* c : t.children())
        if (c->gameObject().activeSelf())
            FitSizesUp(*c, rect);
    if (auto* f = t.gameObject().GetComponent<ContentSizeFitter>(); f && f->enabled())
        f->Fit(parentRect);
}

void PlaceDown(Transform& t, const Rect& parentRect) {
    // Fitting must precede OwnRect, which reads the fitted size, and SetLayout must precede the
    // recursion, because it moves the children whose rectangles are resolved there.
    if (auto* f = t.gameObject().GetComponent<ContentSizeFitter>(); f && f->enabled())
        f->Fit(parentRect);
    Rect rect = OwnRect(t, parentRect);
    if (auto* g = t.gameObject().GetComponent<LayoutGroup>(); g && g->enabled())
        g->SetLayout(rect);
    for (Transform* c : t.children())
        if (c->gameObject().activeSelf())
            PlaceDown(*c, rect);
}

// A parentless object has depth 0, its children 1.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent())
        ++d;
    return d;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Transform& t = rect.transform();
    Rect parent = ParentRect(t);
    FitSizesUp(t, parent);
    PlaceDown(t, parent);
}

void LayoutRebuilder::RebuildControllers(const std::vector<Component*>& controllers,
                                         std::vector<Entry>& order) {
    order.clear();
    int sequence = 0;
    for (Component* c : controllers)
        if (c->isActiveAndEnabled())
            order.push_back({c, Depth(c->transform()), sequence++});
    if (order.empty())
        return;
    // Ties keep registration order, so a frame's result never depends on the sort.
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.sequence < b.sequence;
    });
    // Walking the sorted list backwards turns depths 0, 1, 2 into 2, 1, 0.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (auto* f = dynamic_cast<ContentSizeFitter*>(it->controller))
            f->Fit(ParentRect(f->transform()));
    for (const Entry& e : order) {
        if (auto* f = dynamic_cast<ContentSizeFitter*>(e.controller)) {
            // The parent's rectangle is resolved again here because shallower entries may have
            // just changed it.
            f->Fit(ParentRect(f->transform()));
        } else if (auto* g = dynamic_cast<LayoutGroup*>(e.controller)) {
            const Transform& t = g->transform();
            g->SetLayout(OwnRect(t, ParentRect(t)));
        }
    }
}

}  // namespace legion
