/*
 * Turns the size a widget's layout asks for into a sizeDelta, while enabling and disabling keep
 * the fitter in the event system's layout list.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace legion {

void ContentSizeFitter::OnEnable() {
    if (EventSystem* es = EventSystem::Current())
        es->registry().AddLayout(this);
}

void ContentSizeFitter::OnDisable() {
    if (EventSystem* es = EventSystem::Current())
        es->registry().RemoveLayout(this);
}

void ContentSizeFitter::Fit(const Rect& parentRect) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt)
        return;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained)
            continue;
        // The rectangle is computed anew for each axis, so the vertical pass measures with the
        // width just fitted.
        LayoutSizes s = GetLayoutSizes(transform(), axis, rt->LocalRectInParent(parentRect));
        float want = mode == FitMode::MinSize ? s.min : s.preferred;
        // The anchors already supply this span. Wanting 300 with anchors 0..1 in a parent 1000
        // wide gives -700.
        float span = axis == 0 ? parentRect.width * (rt->anchorMax.x - rt->anchorMin.x)
                               : parentRect.height * (rt->anchorMax.y - rt->anchorMin.y);
        (axis == 0 ? rt->sizeDelta.x : rt->sizeDelta.y) = want - span;
    }
}

}  // namespace legion
