// EventSystem: the world module that routes the pointer and the keyboard to the widgets, lays
// out the layout groups before drawing, and keeps the registry of canvases.
//
//     EventSystem& ui = EventSystem::Get(world);    // adds it (and the InputModule) when missing
//     ui.onClick.AddListener([](GameObject& b) { Log("tap " + b.name()); });
//     if (!ui.IsPointerOverGameObject()) StartDrag();
//     std::string error = ui.TapObject("Btn_Start");   // a scenario step; empty when done
//
// Routing, in the input phase, event by event in the order they happened:
// - The pointer hits the top-most element of UiElementList (highest canvas sorting order, then
//   later in the hierarchy) that is an enabled raycast-target Graphic on an active object,
//   contains the point within its rectangle (every scale and turn of the chain applied) and
//   within every RectMask above it, and whose CanvasGroups block raycasts. What it hits takes
//   the touch whatever it is: a transparent full-screen cover swallows it, and a button that is
//   not interactable takes it and does nothing — the touch never passes through to what is
//   below.
// - Down goes to the nearest pointer-down handler above the hit (PointerHandler); the press
//   belongs to it (or, without one, to the nearest click handler). Selection follows the press.
// - Moves: once the pointer has left the press point by `dragThreshold` (reference units; at
//   once for handlers that ask), the nearest drag handler above the pressed object gets
//   BeginDrag / Drag / EndDrag, and a press held by another handler is cancelled (no click).
// - Up: the pressing handler gets Up; when the nearest click handler above what is under the
//   pointer now is the same one, and no drag took the touch, it gets the click. Clicks a widget
//   accepts (interactable ones) are reported through `onClick` first.
// - Wheel: the nearest scroll handler above the hit. Keys and text: the selected object's
//   KeyboardHandler (a focused text field).
// IsPointerOverGameObject is decided before the frame's last press or release is dispatched
// (else, with no press or release, at the frame's pointer position, when first asked in that
// frame: most frames nobody asks, and a hit test costs a pass over the whole UI), so a tap that
// closes a popup still counts as a tap on the UI for the code that runs after it in the same
// frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_module.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_element_list.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_registry.h"

namespace legion {

class Component;
class GameObject;
class InputModule;
class Selectable;

class EventSystem final : public WorldModule {
  public:
    // The world's event system, added (with the InputModule) when it has none. Add it when the
    // world is made, before any scene loads; adding it later registers the canvases and layout
    // controllers already enabled. Components never add it themselves (a module must not be
    // added while the world is calling its modules).
    static EventSystem& Get(World& world);
    // The event system of World::TryCurrent(), or nullptr.
    static EventSystem* Current();

    void OnInput(World& world) override;
    void OnPreRender(World& world) override;

    // Reference-screen units the pointer must travel before a drag starts.
    float dragThreshold = 12.0f;
    // Every click a widget accepted, with the widget's object, before the widget acts on it.
    UiEvent<GameObject&> onClick;

    // The pointer is over a raycast target of the UI (see above for when this is decided).
    bool IsPointerOverGameObject() {
        ResolveHover();
        return pointerOverUi_;
    }
    // The object of the graphic under the pointer when that was decided, or nullptr.
    GameObject* pointerOverObject() {
        ResolveHover();
        return pointerOver_.Get();
    }
    // The object of the top-most raycast target at `point` (reference units) now, or nullptr.
    GameObject* RaycastTop(Vector2 point);
    bool isDragging() const { return dragging_; }

    // The selected object (the last interactable selectable pressed), or nullptr.
    GameObject* currentSelectedGameObject() const;
    // Selects the selectable on `object` (nullptr: nothing); the old one is told first.
    void SetSelectedGameObject(GameObject* object);

    // ---- scenario and bot helpers ----------------------------------------------------------
    // The first active object with this name inside an active canvas, or nullptr.
    static GameObject* FindByName(std::string_view name);
    // Empty when the widget named `name` can be tapped now — active, in an active canvas,
    // visible (effective opacity > 0, a rectangle of some size), interactable and on top at its
    // centre — else why not, naming what is in the way. `at` receives the tap point (reference
    // units). With several objects of that name, the first tappable one counts.
    std::string CheckTappable(std::string_view name, Vector2* at = nullptr);
    // CheckTappable(name).empty(), without the message and looking only through the canvases'
    // trees: what a bot asks many times a second.
    bool IsTappable(std::string_view name);
    // Checks as above, then injects a press and a release at the widget's centre; they are
    // routed at the next input phase like a real tap (so the click arrives in that frame).
    // Returns the error, or empty when the tap was sent.
    std::string TapObject(std::string_view name);

    // The UI's elements in drawing order, brought up to date now (see UiElementList: a walk of
    // the canvases only when their trees changed). Routing and drawing share this one list.
    const UiElementList& UpdatedElements() {
        elements_.Build(registry_);
        return elements_;
    }

    UiRegistry& registry() { return registry_; }
    const UiRegistry& registry() const { return registry_; }

  private:
    PointerEventData Data(Vector2 position) const;
    void RouteDown(Vector2 p);
    void RouteMove(Vector2 p);
    void RouteUp(Vector2 p);
    void RouteScroll(Vector2 p, Vector2 notches);
    GameObject* HitAt(Vector2 p);
    // Why `o` cannot be tapped, in the order CheckTappable checks (a later reason means the
    // object got further), or None; `centre` and `top` are set once the check reaches them.
    enum class TapBlock {
        Inactive,
        NoCanvas,
        NotButton,
        Invisible,
        NoSize,
        NotInteractable,
        Covered,
        None
    };
    TapBlock CheckCandidate(GameObject& o, Vector2& centre, GameObject*& top);
    void ResolveHover();
    KeyboardHandler* SelectedKeyboard() const;
    void Select(Selectable* s);
    void RunLayout();

    UiRegistry registry_;
    UiElementList elements_;
    std::vector<LayoutRebuilder::Entry> layoutOrder_;
    std::vector<GameObject*> candidates_;  // IsTappable's, kept to spare an allocation a call

    bool pointerOverUi_ = false;
    Weak<GameObject> pointerOver_;
    // A frame without press or release leaves the hit test of its pointer position (reference
    // units) to the first question.
    bool hoverPending_ = false;
    Vector2 hoverPoint_;
    bool pressed_ = false, dragging_ = false, eligibleForClick_ = false;
    Vector2 pressPosition_, lastPosition_;
    Weak<GameObject> pressedObject_;
    Weak<Component> pressTarget_, dragTarget_;
    Weak<Selectable> selected_;
};

// The nearest enabled component on `from` or above it that handles `callback` (a
// PointerHandler constant), or nullptr.
Component* FindPointerHandler(GameObject& from, std::uint8_t callback);

}  // namespace legion
