// LayoutRebuilder: runs the layout of a subtree now. Groups and fitters also lay out by
// themselves before every frame is drawn; call this when code needs the new rectangles in the
// same frame (a list just filled, then scrolled to its end).
//
//     list->AddItem(...);
//     LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
//     scroll->SetVerticalNormalizedPosition(0);
#pragma once

#include <vector>

#include "engine/math/rect.h"

namespace legion {

class Component;
class RectTransform;
class Transform;

class LayoutRebuilder {
  public:
    LayoutRebuilder() = delete;

    // Fits sizes from the leaves up (content size fitters), then places children from `rect`
    // down (fitters again, then groups), through the whole subtree.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // One pass over the given layout controllers (LayoutGroup and ContentSizeFitter
    // components): fitters deepest first, then fitters and groups shallowest first. `order` is
    // scratch space, kept by the caller so that a frame allocates nothing.
    struct Entry {
        Component* controller;
        int depth;
        int sequence;  // registration order, the tie-break
    };
    static void RebuildControllers(const std::vector<Component*>& controllers,
                                   std::vector<Entry>& order);
};

}  // namespace legion
