/*
 * Turns the frame's input events into calls on widgets. A press finds the top graphic under the
 * pointer and climbs its parents for handlers; the press and drag targets found then are kept in
 * weak references until the release, which decides whether a click took place. Hovering is only
 * noted during input and resolved on request, so idle frames need no hit test. The tap helpers use
 * the same hit test and handler search, then inject pointer events instead of calling the widget.
 */
#include "engine/ui/event_system.h"

#include "engine/core/world.h"
#include "engine/input/input_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"

namespace legion {

// Creates the module on the first call and returns the existing one afterwards.
EventSystem& EventSystem::Get(World& world) {
    if (EventSystem* es = world.GetModule<EventSystem>())
        return *es;
    InputModule::Get(world);
    EventSystem& es = world.AddModule<EventSystem>();
    // Canvases and layout controllers enabled before the event system existed register now;
    // later ones register themselves.
    world.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy())
            return;
        for (const auto& c : o.components()) {
            if (!c->enabled())
                continue;
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()))
                es.registry_.Add(canvas);
            else if (dynamic_cast<LayoutGroup*>(c.get()) ||
                     dynamic_cast<ContentSizeFitter*>(c.get()))
                es.registry_.AddLayout(c.get());
        }
    });
    return es;
}

EventSystem* EventSystem::Current() {
    World* w = World::TryCurrent();
    return w ? w->GetModule<EventSystem>() : nullptr;
}

// Returns the nearest match from `from` upwards, and on one object the first in component order.
// Disabled components are passed over, so a parent may answer in their place.
Component* FindPointerHandler(GameObject& from, std::uint8_t callback) {
    for (Transform* t = &from.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components()) {
            if (!c->isActiveAndEnabled())
                continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && (h->pointerCallbacks() & callback))
                return c.get();
        }
    return nullptr;
}

namespace {
PointerHandler* AsHandler(Component* c) {
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// Interactability is not tested: a non-interactable widget still ends the climb, and RouteDown
// then selects nothing instead of some outer widget.
Selectable* NearestSelectable(GameObject& from) {
    for (Transform* t = &from.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->Is(ComponentKind::Selectable) && c->isActiveAndEnabled())
                return static_cast<Selectable*>(c.get());
    return nullptr;
}
}  // namespace

// ---- frame phases ---------------------------------------------------------------------------

void EventSystem::RunLayout() {
    LayoutRebuilder::RebuildControllers(registry_.layoutControllers(), layoutOrder_);
}

// Runs layout again before drawing, so changes made since the input phase are shown in place.
void EventSystem::OnPreRender(World&) {
    RunLayout();
}

void EventSystem::OnInput(World& world) {
    InputModule& input = InputModule::Get(world);
    input.Sample(world.time().frameCount);
    const ScreenFit& fit = input.screen();

    bool pressOrRelease = false;
    for (const InputEvent& e : input.events()) {
        switch (e.type) {
            case InputEventType::PointerDown:
            case InputEventType::PointerUp:
                // A scene built since the last frame has not been laid out yet.
                if (!pressOrRelease)
                    RunLayout();
                // Set after the check above, so layout runs at most once here, before the frame's
                // first press or release. Moves and scrolls do not trigger it.
                pressOrRelease = true;
                if (e.type == InputEventType::PointerDown)
                    RouteDown(fit.PixelsToReference(e.position));
                else
                    RouteUp(fit.PixelsToReference(e.position));
                break;
            case InputEventType::PointerMove:
                RouteMove(fit.PixelsToReference(e.position));
                break;
            case InputEventType::Scroll:
                RouteScroll(fit.PixelsToReference(e.position), e.scroll);
                break;
            case InputEventType::KeyDown:
                if (KeyboardHandler* k = SelectedKeyboard())
                    k->OnKeyDown(e.key, e.repeat);
                break;
            case InputEventType::Text:
                if (KeyboardHandler* k = SelectedKeyboard())
                    k->OnTextInput(input.TextOf(e));
                break;
            case InputEventType::KeyUp:
                break;
        }
    }
    // A frame with a press or release keeps the object its routing found. Otherwise the old answer
    // is dropped and the point is only stored for ResolveHover; with no pointer present, nothing
    // is left pending.
    if (!pressOrRelease) {
        pointerOverUi_ = false;
        pointerOver_ = nullptr;
        hoverPending_ = input.pointerPresent();
        if (hoverPending_)
            hoverPoint_ = fit.PixelsToReference(input.pointerPosition());
    }
}

void EventSystem::ResolveHover() {
    if (!hoverPending_)
        return;
    // Cleared first, so further queries reuse this answer until new input arrives.
    hoverPending_ = false;
    GameObject* over = HitAt(hoverPoint_);
    pointerOverUi_ = over != nullptr;
    pointerOver_ = over;
}

// ---- routing --------------------------------------------------------------------------------

GameObject* EventSystem::HitAt(Vector2 p) {
    // Build precedes each raycast, so a hit test takes in what an earlier handler in the same
    // frame changed.
    elements_.Build(registry_);
    const UiElement* hit = elements_.Raycast(p);
    return hit ? &hit->graphic->gameObject() : nullptr;
}

GameObject* EventSystem::RaycastTop(Vector2 point) {
    return HitAt(point);
}

PointerEventData EventSystem::Data(Vector2 position) const {
    PointerEventData d;
    d.position = position;
    d.pressPosition = pressPosition_;
    // Measured from the last routed position, so the routing functions must move lastPosition_
    // only after they have built their event data.
    d.delta = position - lastPosition_;
    d.dragging = dragging_;
    d.pressedObject = pressedObject_.Get();
    return d;
}

// Starts a new gesture: the state of the previous one is overwritten before any handler is called.
void EventSystem::RouteDown(Vector2 p) {
    hoverPending_ = false;
    GameObject* hit = HitAt(p);
    pointerOverUi_ = hit != nullptr;
    pointerOver_ = hit;

    pressed_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = lastPosition_ = p;
    pressedObject_ = hit;
    pressTarget_.Reset();
    dragTarget_.Reset();

    Selectable* s = hit ? NearestSelectable(*hit) : nullptr;
    // A press on empty space or on a non-interactable widget clears the selection. This comes
    // before OnPointerDown, so the old widget is deselected first.
    Select(s && s->IsInteractable() ? s : nullptr);
    if (!hit)
        return;

    PointerEventData d = Data(p);
    Component* down = FindPointerHandler(*hit, PointerHandler::kPointerDown);
    if (down)
        AsHandler(down)->OnPointerDown(d);
    // A widget that takes only clicks still becomes the press target, since RouteUp delivers a
    // click only to that target. It receives OnPointerUp as well.
    pressTarget_ = down ? down : FindPointerHandler(*hit, PointerHandler::kPointerClick);
    // Searched separately, so the drag may belong to an outer object, as with a button inside a
    // scrolling list.
    dragTarget_ = FindPointerHandler(*hit, PointerHandler::kPointerDrag);
}

void EventSystem::RouteMove(Vector2 p) {
    if (!pressed_) {
        lastPosition_ = p;
        return;
    }
    Component* drag = dragTarget_.Get();
    if (drag && !dragging_) {
        PointerHandler* h = AsHandler(drag);
        // Distance from the press, not from the last move, so slow drags add up. With a threshold
        // of 10, two moves of 6 in one direction start the drag at 12.
        float moved = (p - pressPosition_).Magnitude();
        if (!h->UsesDragThreshold() || moved >= dragThreshold) {
            dragging_ = true;
            PointerEventData d = Data(p);
            h->OnBeginDrag(d);
            // When another component takes over the drag, the pressed one is released and loses
            // its click. A component that is both press and drag target keeps both.
            if (pressTarget_.Get() != drag) {
                if (PointerHandler* press = AsHandler(pressTarget_.Get()))
                    press->OnPointerUp(d);
                pressTarget_.Reset();
                eligibleForClick_ = false;
            }
        }
    }
    // The move that begins a drag also delivers its first OnDrag. The target is fetched again
    // because OnBeginDrag may have destroyed it.
    if (dragging_)
        if (PointerHandler* h = AsHandler(dragTarget_.Get()))
            h->OnDrag(Data(p));
    lastPosition_ = p;
}

void EventSystem::RouteUp(Vector2 p) {
    // A release without a press keeps what the last frame saw under the pointer.
    ResolveHover();
    if (!pressed_)
        return;
    // A release at a new place counts as a move first, so the drag reaches its end point and may
    // even begin here. The release data then has a delta of zero.
    if (p != lastPosition_)
        RouteMove(p);
    GameObject* hit = HitAt(p);
    pointerOverUi_ = hit != nullptr;
    pointerOver_ = hit;

    PointerEventData d = Data(p);
    Component* press = pressTarget_.Get();
    if (press)
        AsHandler(press)->OnPointerUp(d);
    Component* click = hit ? FindPointerHandler(*hit, PointerHandler::kPointerClick) : nullptr;
    // The component found under the release must be the one that was pressed. Sliding from a
    // button's face to its label still clicks, because both climb to the same button.
    if (press && click == press && eligibleForClick_) {
        PointerHandler* h = AsHandler(click);
        // The global onClick fires only for a click the widget accepts, and before the widget's
        // own handler. OnPointerClick is called either way, so handlers check interactability
        // themselves, as Button does.
        if (h->AcceptsClick())
            onClick.Invoke(click->gameObject());
        h->OnPointerClick(d);
    }
    if (dragging_)
        if (PointerHandler* h = AsHandler(dragTarget_.Get()))
            h->OnEndDrag(d);

    // Reset last, so the handlers above still see the gesture's state.
    pressed_ = dragging_ = eligibleForClick_ = false;
    pressTarget_.Reset();
    dragTarget_.Reset();
    pressedObject_.Reset();
}

void EventSystem::RouteScroll(Vector2 p, Vector2 notches) {
    GameObject* hit = HitAt(p);
    if (!hit)
        return;
    // Only the top object and its parents are asked; a scroll is not passed on to widgets lying
    // behind.
    if (PointerHandler* h = AsHandler(FindPointerHandler(*hit, PointerHandler::kPointerScroll))) {
        PointerEventData d = Data(p);
        d.scrollDelta = notches;
        h->OnScroll(d);
    }
}

// ---- selection ------------------------------------------------------------------------------

KeyboardHandler* EventSystem::SelectedKeyboard() const {
    Selectable* s = selected_.Get();
    // A disabled widget stays selected but gets no keys until it is enabled again.
    return s && s->isActiveAndEnabled() ? dynamic_cast<KeyboardHandler*>(s) : nullptr;
}

void EventSystem::Select(Selectable* s) {
    Selectable* old = selected_.Get();
    if (old == s)
        return;
    // Stored before the callbacks, so OnDeselect and OnSelect already see the new selection.
    selected_ = s;
    if (auto* k = old ? dynamic_cast<KeyboardHandler*>(old) : nullptr)
        k->OnDeselect();
    if (auto* k = s ? dynamic_cast<KeyboardHandler*>(s) : nullptr)
        k->OnSelect();
}

GameObject* EventSystem::currentSelectedGameObject() const {
    Selectable* s = selected_.Get();
    return s ? &s->gameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // An object without a Selectable clears the selection. Unlike a press, this does not ask
    // whether the widget is interactable.
    Select(object ? object->GetComponent<Selectable>() : nullptr);
}

// ---- scenario helpers -----------------------------------------------------------------------

GameObject* EventSystem::FindByName(std::string_view name) {
    World* w = World::TryCurrent();
    if (!w)
        return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject([&](GameObject& o) {
        // The walk has no early exit, so `found` makes later objects drop out and the first match
        // wins.
        if (found || o.name() != name || !o.activeInHierarchy() || o.destroyRequested())
            return;
        if (const Canvas* c = o.GetComponentInParent<Canvas>(); c && c->isActiveAndEnabled())
            found = &o;
    });
    return found;
}

// Tests one object and reports the first obstacle. `centre` and `top` are written only once the
// earlier tests have passed.
EventSystem::TapBlock EventSystem::CheckCandidate(GameObject& o, Vector2& centre,
                                                  GameObject*& top) {
    if (!o.activeInHierarchy())
        return TapBlock::Inactive;
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->rootCanvas().isActiveAndEnabled())
        return TapBlock::NoCanvas;
    Component* handler = nullptr;
    // Only the object itself is searched, not its parents, so naming a button's label gives
    // NotButton.
    for (const auto& c : o.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get());
            h && c->enabled() && (h->pointerCallbacks() & PointerHandler::kPointerClick)) {
            handler = c.get();
            break;
        }
    if (!handler)
        return TapBlock::NotButton;
    if (CanvasGroup::EffectiveAlpha(o.transform()) <= 0)
        return TapBlock::Invisible;
    Rect rect;
    UiMapping map;
    ResolveRect(o.transform(), rect, map);
    Rect onScreen = map.Apply(rect);
    // Both sizes count: a widget with a layout size but a zero scale has nothing on screen.
    if (rect.width <= 0 || rect.height <= 0 || onScreen.width <= 0 || onScreen.height <= 0)
        return TapBlock::NoSize;
    if (!AsHandler(handler)->AcceptsClick())
        return TapBlock::NotInteractable;
    centre = map.Apply(rect.Center());
    top = HitAt(centre);
    Component* taker = top ? FindPointerHandler(*top, PointerHandler::kPointerClick) : nullptr;
    // Climbing from the top graphic lets a button's own label lie over it. Only the centre is
    // tested, so a widget covered just at its edge passes.
    return taker == handler ? TapBlock::None : TapBlock::Covered;
}

std::string EventSystem::CheckTappable(std::string_view name, Vector2* at) {
    World* w = World::TryCurrent();
    if (!w)
        return "no world is running";
    // Candidates first (the check below builds the element list, which must not run inside
    // the scene walk).
    std::vector<GameObject*> named;
    w->ForEachObject([&](GameObject& o) {
        if (o.name() == name && !o.destroyRequested())
            named.push_back(&o);
    });
    const std::string quoted = "'" + std::string(name) + "'";
    if (named.empty())
        return "no object is named " + quoted;
    // The message names how far the best candidate got: the real obstacle.
    TapBlock best = TapBlock::Inactive;
    GameObject* bestTop = nullptr;
    for (std::size_t i = 0; i < named.size(); ++i) {
        Vector2 centre;
        GameObject* top = nullptr;
        const TapBlock block = CheckCandidate(*named[i], centre, top);
        if (block == TapBlock::None) {
            if (at)
                *at = centre;
            return {};
        }
        // The comparison reads TapBlock as progress, so its enumerators must rise in the order
        // CheckCandidate tests them. Of two objects with the same name, one inactive and one
        // covered, the message reports the covered one.
        if (i == 0 || block > best) {
            best = block;
            bestTop = top;
        }
    }
    switch (best) {
        case TapBlock::Inactive:
            return quoted + " is inactive";
        case TapBlock::NoCanvas:
            return quoted + " is not in an active canvas";
        case TapBlock::NotButton:
            return quoted + " is not a button";
        case TapBlock::Invisible:
            return quoted + " is invisible (its widget group's opacity is 0)";
        case TapBlock::NoSize:
            return quoted + " has no size on screen";
        case TapBlock::NotInteractable:
            return quoted + " is not interactable";
        case TapBlock::Covered:
        case TapBlock::None:
            break;
    }
    // `bestTop` is null when the raycast at the centre hit nothing, which is also reported as
    // Covered.
    return bestTop ? quoted + " is covered by '" + bestTop->name() + "' at its centre"
                   : quoted + " takes no pointer at its centre (no raycast target there)";
}

bool EventSystem::IsTappable(std::string_view name) {
    // Whatever passes lies in an active canvas tree: the UI's walk of those trees holds every
    // candidate, a few hundred objects instead of the whole scene.
    elements_.UpdateWalk(registry_);
    candidates_.clear();
    elements_.ForEachWalkedObject([&](GameObject& o) {
        if (o.name() == name && !o.destroyRequested())
            candidates_.push_back(&o);
    });
    // The checks wait until the walk is over, because each one may rebuild the element list
    // through HitAt.
    for (GameObject* o : candidates_) {
        Vector2 centre;
        GameObject* top = nullptr;
        if (CheckCandidate(*o, centre, top) == TapBlock::None)
            return true;
    }
    return false;
}

std::string EventSystem::TapObject(std::string_view name) {
    Vector2 at;
    std::string error = CheckTappable(name, &at);
    if (!error.empty())
        return error;
    InputModule& input = InputModule::Get(World::Current());
    // OnInput converts pixels back to reference units, so the centre has to be injected in pixels.
    Vector2 px = input.screen().ReferenceToPixels(at);
    input.InjectPointer(PointerPhase::Down, px);
    input.InjectPointer(PointerPhase::Up, px);
    // An empty string means the tap was injected; the click itself follows when OnInput routes the
    // two events.
    return {};
}

}  // namespace legion
