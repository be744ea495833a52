// UiRegistry: the canvases and layout controllers that are enabled on active objects, kept by
// the world's EventSystem so that neither routing, layout nor drawing has to search the scenes.
// Components add and remove themselves in OnEnable / OnDisable (which always runs before one is
// destroyed), so the registry never holds a dead pointer.
#pragma once

#include <cstdint>
#include <vector>

namespace legion {

class Canvas;
class Component;

class UiRegistry {
  public:
    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    void AddLayout(Component* controller);
    void RemoveLayout(Component* controller);

    int canvasCount() const { return static_cast<int>(canvases_.size()); }
    const std::vector<Component*>& layoutControllers() const { return layouts_; }

    // The root canvases on active objects, in drawing order: by sorting order, then hierarchy
    // order (siblings in order; trees in the order their first canvas was enabled).
    // `out` is replaced and keeps its capacity.
    void SortedRootCanvases(std::vector<Canvas*>& out) const;

  private:
    struct Entry {
        Canvas* canvas;
        std::uint64_t serial;      // enable order
        std::uint64_t treeSerial;  // the smallest serial of the canvases sharing its root object
        const void* root;
    };
    std::vector<Entry> canvases_;
    std::vector<Component*> layouts_;
    std::uint64_t nextSerial_ = 0;
    mutable std::vector<Entry> scratch_;
};

}  // namespace legion
