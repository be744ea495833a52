/*
 * Flattens the canvases into a list of drawable elements with their final rectangle, clip, alpha
 * and order, and finds the one under a point. The work is split in two: UpdateWalk records the
 * tree's structure and is repeated only when that changes, while Refresh recomputes the values
 * from the recorded nodes. Refresh follows raw pointers kept by the walk, so UpdateWalk has to run
 * first after a tree change. Raycast reads the same sorted list from its end, so the topmost
 * element wins.
 */
#include "engine/ui/ui_element_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_registry.h"

namespace legion {

namespace {
constexpr ComponentKind kParts[] = {ComponentKind::CanvasGroup, ComponentKind::Canvas,
                                    ComponentKind::RectMask};

bool IsPart(const Component& c) {
    for (ComponentKind k : kParts)
        if (c.Is(k))
            return true;
    return false;
}
}  // namespace

void UiElementList::Build(const UiRegistry& registry) {
    UpdateWalk(registry);
    Refresh();
}

void UiElementList::UpdateWalk(const UiRegistry& registry) {
    registry.SortedRootCanvases(freshRoots_);
    const World* world = World::TryCurrent();
    const std::uint64_t version = world ? world->canvasTreeVersion() : 0;
    // The root list is compared as well as the version, so a new order among the same canvases
    // also causes a walk. Without a world the version stays 0 and only the first call or a changed
    // root list does.
    if (walks_ == 0 || version != walkedAt_ || freshRoots_ != roots_) {
        // Swapping keeps both vectors' storage for the next comparison.
        roots_.swap(freshRoots_);
        nodes_.clear();
        parts_.clear();
        graphics_.clear();
        for (Canvas* c : roots_)
            Walk(c->transform(), -1, c);
        walkedAt_ = version;
        ++walks_;
    }
}

// Records the object and its subtree.
void UiElementList::Walk(Transform& t, std::int32_t parent, Canvas* root) {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy())
        return;
    Node n;
    n.transform = &t;
    n.parent = parent;
    n.rootCanvas = root;
    // A node's parts and graphics are contiguous ranges in the shared arrays. This holds because
    // both are recorded before the children are walked, which append their own behind them.
    n.firstPart = static_cast<std::uint32_t>(parts_.size());
    for (const auto& up : o.components()) {
        Component* c = up.get();
        if (c->Is(ComponentKind::RectTransform))
            n.rect = static_cast<const RectTransform*>(c);
        else if (IsPart(*c))
            parts_.push_back(c);
        else if (c->Is(ComponentKind::Selectable))
            n.selectable = static_cast<Selectable*>(c);
    }
    n.partCount = static_cast<std::uint32_t>(parts_.size()) - n.firstPart;
    n.firstGraphic = static_cast<std::uint32_t>(graphics_.size());
    for (const auto& up : o.components())
        if (up->Is(ComponentKind::Graphic))
            graphics_.push_back(static_cast<Graphic*>(up.get()));
    n.graphicCount = static_cast<std::uint32_t>(graphics_.size()) - n.firstGraphic;
    // Children refer to their parent by index, since nodes_ may reallocate as they are added.
    // Pushing the node before them also puts each parent ahead of its children, which Refresh
    // depends on.
    const auto self = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back(n);
    const auto& children = t.children();
    // Only nodes without a parent have their root canvas read, so children get none.
    for (std::size_t i = 0; i < children.size(); ++i)
        Walk(*children[i], self, nullptr);
}

void UiElementList::Refresh() {
    elements_.clear();
    // Runs parallel to nodes_; a parent's entry is already filled when its child reads it.
    resolved_.resize(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        const bool isRoot = n.parent < 0;
        Resolved r;
        State& s = r.state;
        if (isRoot) {
            s.sortingOrder = n.rootCanvas->sortingOrder;
            // Groups above the root canvas (a scene's "all canvases" group) count too.
            if (const Transform* above = n.transform->parent()) {
                s.alpha = CanvasGroup::EffectiveAlpha(*above);
                s.blocksRaycasts = CanvasGroup::BlocksRaycasts(*above);
                s.interactable = CanvasGroup::AllowsInteraction(*above);
            }
            // A root covers the whole reference screen and keeps the default mapping, whatever its
            // own RectTransform says.
            r.rect = ReferenceScreenRect();
        } else {
            const Resolved& p = resolved_[static_cast<std::size_t>(n.parent)];
            s = p.state;
            ResolveChildRect(*n.transform, n.rect, p.rect, p.map, r.rect, r.map);
        }
        // Only noted here: the mask is applied after this object's own graphics are emitted, so it
        // clips the children and not itself.
        bool masked = false;
        for (std::uint32_t k = n.firstPart; k < n.firstPart + n.partCount; ++k) {
            Component* c = parts_[k];
            if (c->Is(ComponentKind::CanvasGroup)) {
                const auto* g = static_cast<const CanvasGroup*>(c);
                if (!g->enabled())
                    continue;
                // Replaces what was inherited instead of combining with it: under an alpha of 0.5,
                // a group alpha of 0.8 gives 0.8 here and 0.4 in the other branch.
                if (g->ignoreParentGroups) {
                    s.alpha = g->alpha;
                    s.blocksRaycasts = g->blocksRaycasts;
                    s.interactable = g->interactable;
                } else {
                    s.alpha *= g->alpha;
                    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
                    s.interactable = s.interactable && g->interactable;
                }
            } else if (c->Is(ComponentKind::Canvas)) {
                const auto* cv = static_cast<const Canvas*>(c);
                // The root's order was set above; a nested canvas changes it only with
                // overrideSorting, and its subtree inherits the result.
                if (!isRoot && cv->enabled() && cv->overrideSorting)
                    s.sortingOrder = cv->sortingOrder;
            } else if (c->enabled()) {
                masked = true;
            }
        }
        for (std::uint32_t k = n.firstGraphic; k < n.firstGraphic + n.graphicCount; ++k) {
            Graphic* g = graphics_[k];
            if (!g->enabled())
                continue;
            UiElement e;
            e.graphic = g;
            e.tintSource =
                n.selectable && n.selectable->targetGraphic.Get() == g ? n.selectable : nullptr;
            e.rect = r.rect;
            e.pivot = n.rect ? n.rect->pivot : Vector2{0.5f, 0.5f};
            e.toScreen = r.map;
            e.clip = s.clip;
            e.clipped = s.clipped;
            e.alpha = s.alpha;
            e.blocksRaycasts = s.blocksRaycasts;
            e.groupsInteractable = s.interactable;
            e.sortingOrder = s.sortingOrder;
            // Remembers hierarchy order, which breaks ties in the sort below; std::sort alone does
            // not keep equal elements in order.
            e.sequence = static_cast<std::uint32_t>(elements_.size());
            elements_.push_back(e);
        }
        if (masked) {
            Rect onScreen = r.map.Apply(r.rect);
            // Nested masks narrow each other: the children see only the overlap. The state is
            // stored after this, so they inherit the new clip.
            s.clip = s.clipped ? Intersect(s.clip, onScreen) : onScreen;
            s.clipped = true;
        }
        resolved_[i] = r;
    }
    // Roots come in sorting order, so only nested canvases that override it need the sort.
    auto before = [](const UiElement& a, const UiElement& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.sequence < b.sequence;
    };
    // The linear check spares the sort when the walk already produced the right order.
    if (!std::is_sorted(elements_.begin(), elements_.end(), before))
        std::sort(elements_.begin(), elements_.end(), before);
}

const UiElement* UiElementList::Raycast(Vector2 point) const {
    // Walks from the last drawn element to the first; with an empty list the test fails at once
    // and nothing is hit.
    for (std::size_t i = elements_.size(); i-- > 0;) {
        const UiElement& e = elements_[i];
        // The list is a snapshot, so the graphic's active state is asked again here. Alpha is not
        // tested: a fully transparent target still takes the pointer.
        if (!e.graphic->raycastTarget || !e.blocksRaycasts || !e.graphic->isActiveAndEnabled())
            continue;
        if (e.clipped && !ContainsInclusive(e.clip, point))
            continue;
        // The containment test includes edges, so an empty rectangle could otherwise be hit at a
        // point exactly on it.
        if (e.rect.width <= 0 || e.rect.height <= 0)
            continue;
        // The point is brought into the element's own space, so a turned or scaled element is
        // tested against its plain layout rectangle.
        Vector2 local;
        if (!e.toScreen.InverseApply(point, local))
            continue;
        if (ContainsInclusive(e.rect, local))
            return &e;
    }
    return nullptr;
}

}  // namespace legion
