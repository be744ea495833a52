// UiElementList: every Graphic of the active canvases, flattened in drawing order with what the
// walk down its chain decided — its rectangle and mapping to the screen, the sorting order of
// its canvas, the opacity and input switches of the CanvasGroups above it, and the clip of the
// masks above it. Drawing reads it front to back and pointer routing back to front, so both
// agree on what is on top.
//
// Order: root canvases by sorting order (ties in hierarchy order); inside a canvas, depth-first
// in sibling order (later siblings on top); a nested canvas with overrideSorting moves its
// subtree to its own order. Elements of equal order keep walk order.
//
// Pointers in the list are valid until the scenes change; rebuild it before each use. Build
// keeps its buffers, so a steady UI rebuilds without allocating.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"

namespace legion {

class Canvas;
class Graphic;
class Selectable;
class UiRegistry;

struct UiElement {
    Graphic* graphic = nullptr;
    // The selectable on the same object whose target graphic this is (tinted by its state).
    Selectable* tintSource = nullptr;
    Rect rect;  // layout space
    Vector2 pivot{0.5f, 0.5f};
    UiMapping toScreen;  // layout space → reference screen
    Rect clip;           // reference screen, when `clipped`
    bool clipped = false;
    float alpha = 1;                 // product of the CanvasGroups above
    bool blocksRaycasts = true;      // every CanvasGroup above blocks raycasts
    bool groupsInteractable = true;  // every CanvasGroup above is interactable
    int sortingOrder = 0;
    std::uint32_t sequence = 0;  // walk order
};

class UiElementList {
  public:
    void Build(const UiRegistry& registry);
    std::span<const UiElement> elements() const { return elements_; }
    // The top-most element that takes the pointer at `point` (reference units): an enabled
    // raycast-target graphic whose groups block raycasts, inside its clip and its rectangle.
    const UiElement* Raycast(Vector2 point) const;

  private:
    struct State {
        int sortingOrder = 0;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool clipped = false;
        Rect clip;
    };
    void Walk(Transform& t, State state, const Rect& parentRect, const UiMapping& parentMap,
              bool isRoot);

    std::vector<UiElement> elements_;
    std::vector<Canvas*> roots_;
};

}  // namespace legion
