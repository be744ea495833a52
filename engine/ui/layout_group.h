// Layout groups: components that place their children in a row (HorizontalLayoutGroup), a
// column (VerticalLayoutGroup) or a grid (GridLayoutGroup, grid_layout_group.h) inside their
// own rectangle less its padding, in hierarchy order; inactive children and children whose
// LayoutElement ignores layout are skipped. Groups lay out automatically before every frame is
// drawn (and before pointer presses are routed); LayoutRebuilder::ForceRebuildLayoutImmediate
// does it at once for code that reads the result in the same frame.
//
// A group drives its children's anchors (to its top-left corner), anchoredPosition and — on an
// axis whose size it controls — sizeDelta; it never touches their Transform, so position and
// scale tweens on the items keep working. Units are reference-screen units.
//
// Sizes (see LayoutElement): a child on an axis whose size the group does not control asks for
// exactly its current size; on a controlled axis it asks for its LayoutElement's (or nested
// group's) min / preferred / flexible sizes. childForceExpand gives every child a flexible size
// of at least 1, so the space left over is shared (controlled children grow into it; the others
// keep their size and are aligned within their share).
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace legion {

class RectTransform;

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // This group's own sizes as a child of another group, on `axis` (0 horizontal, 1 vertical),
    // when its rectangle is `rect` (layout space).
    virtual LayoutSizes CalculateSizes(int axis, const Rect& rect) const = 0;
    // Places the children inside `rect`, this group's rectangle in layout space.
    virtual void SetLayout(const Rect& rect) = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The alignment's fraction on `axis`: 0 left / top, 0.5 centre, 1 right / bottom.
    float AlignmentFraction(int axis) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;  // last child first

    LayoutSizes CalculateSizes(int axis, const Rect& rect) const override;
    void SetLayout(const Rect& rect) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    LayoutSizes ChildSizes(const Transform& child, int axis, const Rect& rect) const;
    void SetAlongAxis(const Rect& rect, int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// ---- helpers shared by the groups and the fitter ------------------------------------------

// Active, with a RectTransform, and not ignoring layout.
bool IsLayoutChild(const Transform& child);
// What `t` asks for on `axis` when its rectangle is `rect`: its own enabled group's sizes (or
// zeros), overridden by its LayoutElement.
LayoutSizes GetLayoutSizes(const Transform& t, int axis, const Rect& rect);
// Anchors `child` to its parent's top-left corner on `axis` and places it `pos` units from the
// parent's left (axis 0) or top (axis 1) edge with `size` along the axis.
void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

}  // namespace legion
