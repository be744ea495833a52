#include "engine/ui/ui_element_list.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_registry.h"

namespace legion {

void UiElementList::Build(const UiRegistry& registry) {
    elements_.clear();
    registry.SortedRootCanvases(roots_);
    for (Canvas* c : roots_) {
        State s;
        s.sortingOrder = c->sortingOrder;
        // Groups above the root canvas (a scene's "all canvases" group) count too.
        if (const Transform* above = c->transform().parent()) {
            s.alpha = CanvasGroup::EffectiveAlpha(*above);
            s.blocksRaycasts = CanvasGroup::BlocksRaycasts(*above);
            s.interactable = CanvasGroup::AllowsInteraction(*above);
        }
        Walk(c->transform(), s, ReferenceScreenRect(), UiMapping{}, true);
    }
    std::sort(elements_.begin(), elements_.end(), [](const UiElement& a, const UiElement& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.sequence < b.sequence;
    });
}

void UiElementList::Walk(Transform& t, State s, const Rect& parentRect, const UiMapping& parentMap,
                         bool isRoot) {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy())
        return;

    const RectTransform* rt = nullptr;
    const RectMask* mask = nullptr;
    Selectable* selectable = nullptr;
    bool hasGraphic = false;
    for (const auto& up : o.components()) {
        Component* c = up.get();
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            rt = r;
        } else if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            if (!g->enabled())
                continue;
            if (g->ignoreParentGroups) {
                s.alpha = g->alpha;
                s.blocksRaycasts = g->blocksRaycasts;
                s.interactable = g->interactable;
            } else {
                s.alpha *= g->alpha;
                s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
                s.interactable = s.interactable && g->interactable;
            }
        } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
            if (!isRoot && cv->enabled() && cv->overrideSorting)
                s.sortingOrder = cv->sortingOrder;
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            if (m->enabled())
                mask = m;
        } else if (auto* sel = dynamic_cast<Selectable*>(c)) {
            selectable = sel;
        } else if (dynamic_cast<Graphic*>(c)) {
            hasGraphic = true;
        }
    }

    Rect rect;
    UiMapping map;
    if (isRoot)
        rect = ReferenceScreenRect();
    else
        ResolveChildRect(t, rt, parentRect, parentMap, rect, map);

    if (hasGraphic) {
        for (const auto& up : o.components()) {
            auto* g = dynamic_cast<Graphic*>(up.get());
            if (!g || !g->enabled())
                continue;
            UiElement e;
            e.graphic = g;
            e.tintSource =
                selectable && selectable->targetGraphic.Get() == g ? selectable : nullptr;
            e.rect = rect;
            e.pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
            e.toScreen = map;
            e.clip = s.clip;
            e.clipped = s.clipped;
            e.alpha = s.alpha;
            e.blocksRaycasts = s.blocksRaycasts;
            e.groupsInteractable = s.interactable;
            e.sortingOrder = s.sortingOrder;
            e.sequence = static_cast<std::uint32_t>(elements_.size());
            elements_.push_back(e);
        }
    }
    if (mask) {
        Rect r = map.Apply(rect);
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
    }
    const auto& children = t.children();
    for (std::size_t i = 0; i < children.size(); ++i)
        Walk(*children[i], s, rect, map, false);
}

const UiElement* UiElementList::Raycast(Vector2 point) const {
    for (std::size_t i = elements_.size(); i-- > 0;) {
        const UiElement& e = elements_[i];
        if (!e.graphic->raycastTarget || !e.blocksRaycasts || !e.graphic->isActiveAndEnabled())
            continue;
        if (e.clipped && !ContainsInclusive(e.clip, point))
            continue;
        if (e.rect.width <= 0 || e.rect.height <= 0)
            continue;
        Vector2 local;
        if (!e.toScreen.InverseApply(point, local))
            continue;
        if (ContainsInclusive(e.rect, local))
            return &e;
    }
    return nullptr;
}

}  // namespace legion
