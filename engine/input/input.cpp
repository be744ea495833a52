/*
 * Static front for reading and injecting input, with all state kept in the InputModule of the
 * current world. Reads look the module up through InputModule::Current() and fall back to a
 * default value when it is null, so reading never adds a module. Injections and size changes go
 * through ForInjection(), which does add one. Injected events wait in the module's queue until its
 * next sampling, so a read straight after an injection still shows the old state, while a new
 * screen size counts at once.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/input/input_module.h"

namespace legion {

namespace {
// Null only when there is no current world; otherwise Get adds the missing module, so an injection
// made before any other input code has run is kept.
InputModule* ForInjection() {
    World* w = World::TryCurrent();
    return w ? &InputModule::Get(*w) : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const InputModule* m = InputModule::Current();
    return button == 0 && m && m->pointerDown();
}

bool Input::GetMouseButton(int button) {
    const InputModule* m = InputModule::Current();
    return button == 0 && m && m->pointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
    const InputModule* m = InputModule::Current();
    return button == 0 && m && m->pointerUp();
}

Vector2 Input::mousePosition() {
    const InputModule* m = InputModule::Current();
    return m ? m->pointerPosition() : Vector2{};
}

Vector2 Input::mouseReferencePosition() {
    return PixelsToReference(mousePosition());
}

Vector2 Input::mouseScrollDelta() {
    const InputModule* m = InputModule::Current();
    return m ? m->scrollDelta() : Vector2{};
}

bool Input::GetKeyDown(KeyCode key) {
    const InputModule* m = InputModule::Current();
    return m && m->GetKeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    const InputModule* m = InputModule::Current();
    return m && m->GetKey(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputModule* m = InputModule::Current();
    return m && m->GetKeyUp(key);
}

// The view points into the module's text buffer, which the next sampling replaces; copy the
// characters to keep them longer.
std::string_view Input::inputString() {
    const InputModule* m = InputModule::Current();
    return m ? m->inputString() : std::string_view{};
}

// Without a module the default 540 × 960 fit is returned, so the conversions still work: reference
// (540, 960) becomes pixel (270, 480).
ScreenFit Input::screen() {
    const InputModule* m = InputModule::Current();
    return m ? m->screen() : ScreenFit{};
}

int Input::screenWidth() {
    return screen().pixelWidth;
}
int Input::screenHeight() {
    return screen().pixelHeight;
}
Vector2 Input::PixelsToReference(Vector2 pixels) {
    return screen().PixelsToReference(pixels);
}
Vector2 Input::ReferenceToPixels(Vector2 reference) {
    return screen().ReferenceToPixels(reference);
}

void Input::InjectPointer(PointerPhase phase, Vector2 pixels) {
    if (InputModule* m = ForInjection())
        m->InjectPointer(phase, pixels);
}

// Converts with the screen size at the time of the call; a resize before the next sampling does
// not move the queued event.
void Input::InjectPointerReference(PointerPhase phase, Vector2 reference) {
    if (InputModule* m = ForInjection())
        m->InjectPointer(phase, m->screen().ReferenceToPixels(reference));
}

void Input::InjectScroll(Vector2 notches) {
    if (InputModule* m = ForInjection())
        m->InjectScroll(notches);
}

void Input::InjectKey(KeyCode key, bool down) {
    if (InputModule* m = ForInjection())
        m->InjectKey(key, down);
}

void Input::InjectText(std::string_view utf8) {
    if (InputModule* m = ForInjection())
        m->InjectText(utf8);
}

void Input::SetScreenSize(int pixelWidth, int pixelHeight) {
    if (InputModule* m = ForInjection())
        m->SetScreenSize(pixelWidth, pixelHeight);
}

}  // namespace legion
