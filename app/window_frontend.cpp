/*
 * Joins an SDL window, a GL renderer and the scene render module, and turns the window's events
 * into engine input. Create builds the parts in the order they depend on each other, then lends
 * the renderer to the module, which is not owned here. A frame runs as PumpEvents, the module's
 * own rendering outside this class, then Present. The drawable size is held by the module, the
 * renderer and Input alike, so start-up and a resize must set all three together.
 */
#include "app/window_frontend.h"

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/font_atlas.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render_scene/scene_render_module.h"

namespace legion {

namespace {
// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a newly added Key. Unknown leaves the switch and becomes KeyCode::None.
KeyCode ToKeyCode(Key k) {
    switch (k) {
        case Key::Left:
            return KeyCode::LeftArrow;
        case Key::Right:
            return KeyCode::RightArrow;
        case Key::Up:
            return KeyCode::UpArrow;
        case Key::Down:
            return KeyCode::DownArrow;
        case Key::Escape:
            return KeyCode::Escape;
        case Key::Enter:
            return KeyCode::Return;
        case Key::Space:
            return KeyCode::Space;
        case Key::Backspace:
            return KeyCode::Backspace;
        case Key::Tab:
            return KeyCode::Tab;
        case Key::Delete:
            return KeyCode::Delete;
        case Key::Home:
            return KeyCode::Home;
        case Key::End:
            return KeyCode::End;
        case Key::Unknown:
            break;
    }
    return KeyCode::None;
}
}  // namespace

std::unique_ptr<WindowFrontend> WindowFrontend::Create(bool offscreen, int width, int height,
                                                       SceneRenderModule& module,
                                                       std::string& error) {
    // The constructor is private, which rules out std::make_unique. On an early return below,
    // module_ is still null, so the destructor leaves the caller's module alone.
    std::unique_ptr<WindowFrontend> f(new WindowFrontend());
    WindowSettings ws;
    ws.offscreen = offscreen;
    ws.width = width;
    ws.height = height;
    f->window_ = SdlWindow::Create(ws, error);
    if (!f->window_)
        return nullptr;
    // Fonts have their own error text because their failure is not fatal: `error` stays untouched
    // and the renderer is created with a null atlas.
    std::string fontError;
    f->fonts_ = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, fontError);
    if (!f->fonts_)
        LogError("Fonts: " + fontError + " (texts are not drawn)");
    f->renderer_ = GlRenderer::Create(f->fonts_.get(), error);
    if (!f->renderer_)
        return nullptr;
    Log("Window: " + f->window_->VideoDriver() + ", " + f->renderer_->DriverDescription());
    f->module_ = &module;
    module.SetRenderer(f->renderer_.get());
    module.SetFrameSize(f->window_->DrawableWidth(), f->window_->DrawableHeight());
    // Every frame is shown, so it is drawn straight into the window; a screenshot draws the
    // shown frame again into the renderer's own frame.
    f->renderer_->SetWindowTarget(f->window_->DrawableWidth(), f->window_->DrawableHeight());
    Input::SetScreenSize(f->window_->DrawableWidth(), f->window_->DrawableHeight());
    return f;
}

// The module keeps a raw pointer to the renderer, so it is detached here, before the members are
// destroyed; the module must therefore outlive this object. Members then go in reverse order: the
// renderer before the fonts and the window it was built on.
WindowFrontend::~WindowFrontend() {
    if (module_)
        module_->SetRenderer(nullptr);
}

bool WindowFrontend::offscreen() const {
    return window_->IsOffscreen();
}

bool WindowFrontend::PumpEvents() {
    window_->PollEvents(events_);
    for (const WindowEvent& e : events_) {
        switch (e.type) {
            case WindowEventType::PointerDown:
                Input::InjectPointer(PointerPhase::Down, e.position);
                break;
            case WindowEventType::PointerMove:
                Input::InjectPointer(PointerPhase::Move, e.position);
                break;
            case WindowEventType::PointerUp:
                Input::InjectPointer(PointerPhase::Up, e.position);
                break;
            case WindowEventType::Scroll:
                Input::InjectScroll(e.scroll);
                break;
            case WindowEventType::KeyDown:
                // A key without a counterpart is still injected, as KeyCode::None.
                Input::InjectKey(ToKeyCode(e.key), true);
                break;
            case WindowEventType::KeyUp:
                Input::InjectKey(ToKeyCode(e.key), false);
                break;
            case WindowEventType::TextInput:
                Input::InjectText(e.text);
                break;
            case WindowEventType::Resized:
                // Events are handled in arrival order, so a pointer event later in the same batch
                // is injected with the new screen size already set.
                Input::SetScreenSize(e.width, e.height);
                module_->SetFrameSize(e.width, e.height);
                renderer_->SetWindowTarget(e.width, e.height);
                break;
            case WindowEventType::FocusLost:
            case WindowEventType::FocusGained:
                if (onFocus_)
                    onFocus_(e.type == WindowEventType::FocusGained);
                break;
            default:
                break;
        }
    }
    // Checked after the loop, so events polled together with the quit request are still delivered.
    return !window_->QuitRequested();
}

void WindowFrontend::Present() {
    renderer_->Present(window_->DrawableWidth(), window_->DrawableHeight());
    window_->SwapBuffers();
}

// Call this before the module's draw list changes for the next frame, or the redrawn picture will
// not be the one on screen.
std::string WindowFrontend::SaveScreenshot(const std::string& path) {
    // The window's back buffer no longer holds a frame that has been swapped: the module's draw
    // list still does, so the frame is drawn again, the same pixels, where it is kept.
    if (renderer_->FrameIsInWindow())
        renderer_->RenderIntoOwnFrame(module_->drawList());
    return renderer_->SaveScreenshot(path);
}

}  // namespace legion
