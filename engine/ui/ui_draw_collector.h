// UiDrawCollector: turns the UI into the renderer's draw list. Every active canvas, in sorting
// order, and inside it every enabled Image and Text in hierarchy order becomes a UiRect or a
// UiText in screen pixels (bottom-left origin) with the canvas's sorting order, its colour's
// alpha multiplied by the CanvasGroups above it (and tinted by its selectable's state), its
// fill, corner radius and outline scaled with it, its turn, and the clip of the masks above it.
// Fully transparent items and empty texts are skipped.
//
//     UiDrawCollector ui;                            // keep one: it reuses its buffers
//     list.Clear();
//     ... 3D items ...
//     ui.Collect(EventSystem::Get(world), InputModule::Get(world).screen(), list);
//     renderer.Render(list, camera);
//
// The headless backend may call it too (it keeps every UI computation) or skip it.
#pragma once

#include "engine/input/screen_fit.h"
#include "engine/render/draw_list.h"

namespace legion {

class EventSystem;
class World;

class UiDrawCollector {
  public:
    // Appends the UI's items to `out` (which the caller clears). Returns how many were added.
    // The elements are the event system's own list (UpdatedElements), so what is drawn on top
    // is what takes the pointer.
    int Collect(EventSystem& ui, const ScreenFit& screen, DrawList& out);
    // The same for `world`'s event system and input module (adds nothing when it has none).
    int Collect(World& world, DrawList& out);
};

}  // namespace legion
