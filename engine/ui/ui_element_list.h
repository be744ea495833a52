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
// Build keeps the walk: the objects of the canvases, in order, with the components that matter
// on each (found by their ComponentKind tag, never by a dynamic_cast). It walks the trees again
// only when one of them changed shape (World::canvasTreeVersion: an object added, removed,
// moved, re-ordered or (de)activated, a component added or removed) or the set or order of the
// root canvases changed; otherwise it recomputes each kept object's rectangle, mapping, group
// values, clip and sorting order, which layout, tweens and code change freely every frame.
// Enabled flags and raycast switches are read at each Build or Raycast, so they need no walk.
//
// Pointers in the list are valid until the next change of the scenes; call Build before each
// use. Build keeps its buffers, so a steady UI rebuilds without allocating.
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
    // The first half of Build: the walk of the canvas trees brought up to date, the elements
    // left as they are (they are current again after the next Build).
    void UpdateWalk(const UiRegistry& registry);
    // Calls f(GameObject&) for each active object of the canvas trees as of the last walk, in
    // walk order. `f` must not change the object tree.
    template <class F>
    void ForEachWalkedObject(F&& f) const {
        for (const Node& n : nodes_)
            f(n.transform->gameObject());
    }
    std::span<const UiElement> elements() const { return elements_; }
    // The top-most element that takes the pointer at `point` (reference units): an enabled
    // raycast-target graphic whose groups block raycasts, inside its clip and its rectangle.
    const UiElement* Raycast(Vector2 point) const;
    // How many times the canvas trees were walked (the rest of the Builds reused the walk).
    std::uint64_t walks() const { return walks_; }

  private:
    struct State {
        int sortingOrder = 0;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
        bool clipped = false;
        Rect clip;
    };
    // One active object of a canvas tree, in walk order (parents before their children).
    struct Node {
        Transform* transform = nullptr;
        const RectTransform* rect = nullptr;
        Selectable* selectable = nullptr;  // the last one on the object
        Canvas* rootCanvas = nullptr;      // set on the root object of a tree only
        std::int32_t parent = -1;          // index of the parent's node; -1 for a root
        // Groups, nested canvases and masks in component order, then the graphics.
        std::uint32_t firstPart = 0, partCount = 0;
        std::uint32_t firstGraphic = 0, graphicCount = 0;
    };
    // What a node hands down to its children.
    struct Resolved {
        State state;
        Rect rect;
        UiMapping map;
    };

    void Walk(Transform& t, std::int32_t parent, Canvas* root);
    void Refresh();

    std::vector<UiElement> elements_;
    std::vector<Canvas*> roots_, freshRoots_;
    std::vector<Node> nodes_;
    std::vector<Component*> parts_;
    std::vector<Graphic*> graphics_;
    std::vector<Resolved> resolved_;
    std::uint64_t walkedAt_ = 0;  // World::canvasTreeVersion of the last walk
    std::uint64_t walks_ = 0;
};

}  // namespace legion
