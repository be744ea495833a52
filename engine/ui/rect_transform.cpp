#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace legion {

Rect RectTransform::LocalRectInParent(const Rect& parent) const {
    float x0 = parent.x + parent.width * anchorMin.x, x1 = parent.x + parent.width * anchorMax.x;
    float y0 = parent.y + parent.height * anchorMin.y, y1 = parent.y + parent.height * anchorMax.y;
    float w = (x1 - x0) + sizeDelta.x, h = (y1 - y0) + sizeDelta.y;
    // The pivot sits at the anchors' pivot-weighted point plus anchoredPosition.
    float px = x0 + (x1 - x0) * pivot.x + anchoredPosition.x;
    float py = y0 + (y1 - y0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

void ResolveRect(const Transform& t, Rect& rect, UiMapping& toScreen) {
    Rect parentRect{0, 0, CanvasScaler::kReferenceWidth, CanvasScaler::kReferenceHeight};
    UiMapping parentMap;
    if (const Transform* p = t.parent()) ResolveRect(*p, parentRect, parentMap);
    auto* rt = t.gameObject().GetComponent<RectTransform>();
    rect = rt ? rt->LocalRectInParent(parentRect) : parentRect;
    // This object's scale works about its pivot, its local position adds an offset: both are
    // what tweens animate (a popup growing, a counter shaking).
    Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    Vector2 anchor{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    Vector3 s = t.localScale();
    Vector3 lp = t.localPosition();
    UiMapping own{{s.x, s.y}, {anchor.x + lp.x - s.x * anchor.x, anchor.y + lp.y - s.y * anchor.y}};
    toScreen = {{parentMap.scale.x * own.scale.x, parentMap.scale.y * own.scale.y},
                parentMap.Apply(own.offset)};
}

Rect RectTransform::WorldRect() const {
    Rect r;
    UiMapping m;
    ResolveRect(transform(), r, m);
    return m.Apply(r);
}

Vector2 RectTransform::size() const {
    Rect r;
    UiMapping m;
    ResolveRect(transform(), r, m);
    return {r.width, r.height};
}

}  // namespace legion
