/*
 * Measures the children of layout groups and places them in rows or columns. Groups enter the
 * event system's registry when enabled and leave it when disabled. CalculateSizes collects
 * minimum, preferred and flexible sizes through ChildSizes and GetLayoutSizes, which can reach
 * nested groups. SetLayout then shares out the real rectangle by those sizes and writes each
 * result through SetChildAlongAxis.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/event_system.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace legion {

namespace {
float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float SizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
}  // namespace

void LayoutGroup::OnEnable() {
    if (EventSystem* es = EventSystem::Current())
        es->registry().AddLayout(this);
}

void LayoutGroup::OnDisable() {
    if (EventSystem* es = EventSystem::Current())
        es->registry().RemoveLayout(this);
}

float LayoutGroup::AlignmentFraction(int axis) const {
    // Relies on the alignment values running in rows of three, left to right and then downwards:
    // value 5 gives 1 across and 0.5 down.
    int i = static_cast<int>(childAlignment);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

// Callers use the child's RectTransform without a null check because this test requires one. A
// disabled LayoutElement does not take its child out of the layout.
bool IsLayoutChild(const Transform& child) {
    const GameObject& o = child.gameObject();
    if (!o.activeSelf() || !o.GetComponent<RectTransform>())
        return false;
    const LayoutElement* e = o.GetComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}

// The element's values replace the group's one by one. Raising preferred to min afterwards keeps
// the pair ordered for the clamps that use it: a preferred 200 with an overriding min of 250
// becomes 250.
LayoutSizes GetLayoutSizes(const Transform& t, int axis, const Rect& rect) {
    LayoutSizes s;
    if (const LayoutGroup* g = t.gameObject().GetComponent<LayoutGroup>(); g && g->enabled())
        s = g->CalculateSizes(axis, rect);
    if (const LayoutElement* e = t.gameObject().GetComponent<LayoutElement>(); e && e->enabled()) {
        float mn = axis == 0 ? e->minWidth : e->minHeight;
        float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0)
            s.min = mn;
        if (pr >= 0)
            s.preferred = pr;
        if (fl >= 0)
            s.flexible = fl;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    AxisRef(child.anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisRef(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisRef(child.sizeDelta, axis) = size;
    float pivot = AxisRef(child.pivot, axis);
    AxisRef(child.anchoredPosition, axis) =
        axis == 0 ? pos + size * pivot : -(pos + size * (1.0f - pivot));
}

// ---- rows and columns -----------------------------------------------------------------------

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Transform& child, int axis,
                                                        const Rect& rect) const {
    const auto* rt = child.gameObject().GetComponent<RectTransform>();
    Rect childRect = rt->LocalRectInParent(rect);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = GetLayoutSizes(child, axis, childRect);
    } else {
        float size = SizeOf(childRect, axis);
        s = {size, size, 0};
    }
    // Forced expansion gives a child at least one share of the spare space, even if it asked for
    // none.
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(int axis, const Rect& rect) const {
    const int main = vertical_ ? 1 : 0;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    LayoutSizes total;
    int count = 0;
    for (const Transform* c : transform().children()) {
        if (!IsLayoutChild(*c))
            continue;
        LayoutSizes s = ChildSizes(*c, axis, rect);
        if (axis == main) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        ++count;
    }
    if (axis == main && count > 1) {
        // Spacing lies only between children, so three of them with a spacing of 10 add 20.
        total.min += spacing * static_cast<float>(count - 1);
        total.preferred += spacing * static_cast<float>(count - 1);
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

// Widths come first because a child's height may depend on its width, as with a flexible grid
// whose rows follow from the columns that fit.
void HorizontalOrVerticalLayoutGroup::SetLayout(const Rect& rect) {
    SetAlongAxis(rect, 0);
    SetAlongAxis(rect, 1);
}

void HorizontalOrVerticalLayoutGroup::SetAlongAxis(const Rect& rect, int axis) {
    const int main = vertical_ ? 1 : 0;
    const float size = SizeOf(rect, axis);
    const float padStart = axis == 0 ? padding.left : padding.top;
    const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = AlignmentFraction(axis);
    const auto& children = transform().children();

    if (axis != main) {
        for (Transform* c : children) {
            if (!IsLayoutChild(*c))
                continue;
            auto* rt = c->gameObject().GetComponent<RectTransform>();
            LayoutSizes s = ChildSizes(*c, axis, rect);
            if (control) {
                // A flexible child fills the inner space, others stop at their preferred size, and
                // neither goes below its minimum. The inner max keeps the upper bound from falling
                // under the lower one, which std::clamp requires.
                float want =
                    std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
                SetChildAlongAxis(*rt, axis, padStart + (inner - want) * align, want);
            } else {
                SetChildAlongAxis(*rt, axis, padStart + (inner - s.preferred) * align, s.preferred);
            }
        }
        return;
    }

    LayoutSizes total = CalculateSizes(axis, rect);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // The padding comes off again because inner already excludes it.
    float totalMin = total.min - pad, totalPreferred = total.preferred - pad;
    float pos = padStart;
    float flexMultiplier = 0, minToPreferred = 1;
    // Spare space is split by flexible share: inner 400 against a preferred 300 with 2 shares
    // gives 50 a share. Without shares, the whole run is shifted by the alignment instead.
    if (inner > totalPreferred) {
        if (total.flexible > 0)
            flexMultiplier = (inner - totalPreferred) / total.flexible;
        else
            pos += (inner - totalPreferred) * align;
    } else if (totalPreferred > totalMin) {
        // Each child gives up the same fraction of its range: inner 150 between totals of 100 and
        // 200 gives 0.5, so a child of 20 to 60 gets 40. Below the total minimum the factor is 0
        // and the children overflow.
        minToPreferred = std::clamp((inner - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }

    const std::size_t n = children.size();
    for (std::size_t k = 0; k < n; ++k) {
        Transform* c = children[reverseArrangement ? n - 1 - k : k];
        if (!IsLayoutChild(*c))
            continue;
        auto* rt = c->gameObject().GetComponent<RectTransform>();
        LayoutSizes s = ChildSizes(*c, axis, rect);
        float slot = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*rt, axis, pos, slot);
        } else {
            // An uncontrolled child keeps its own size and is aligned within its slot, so
            // expansion widens the slot, not the child.
            float own = SizeOf(rt->LocalRectInParent(rect), axis);
            SetChildAlongAxis(*rt, axis, pos + (slot - own) * align, own);
        }
        pos += slot + spacing;
    }
}

}  // namespace legion
