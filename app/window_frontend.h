// WindowFrontend: the window backend of the program — an SDL window (or an offscreen surface on
// a machine without a display), the GL renderer drawing the scene render module's draw list,
// and the window's events handed to the engine's input as injected pointer and key events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/window_event.h"

namespace legion {

class FontAtlas;
class GlRenderer;
class SceneRenderModule;
class SdlWindow;

class WindowFrontend {
  public:
    // Opens the window (or the offscreen surface) and the renderer, and attaches the renderer to
    // `module`; the window is `width` × `height` points and resizable. Returns nullptr and sets
    // `error` when any of them fails.
    static std::unique_ptr<WindowFrontend> Create(bool offscreen, int width, int height,
                                                  SceneRenderModule& module, std::string& error);
    ~WindowFrontend();

    // Feeds the window's events to the input module; false once the user closed the window.
    // Focus changes go to `onFocus(focused)`, when set.
    bool PumpEvents();
    void SetFocusHandler(std::function<void(bool focused)> onFocus) {
        onFocus_ = std::move(onFocus);
    }
    // Shows the frame the module just rendered.
    void Present();
    std::string SaveScreenshot(const std::string& path);
    bool offscreen() const;

  private:
    WindowFrontend() = default;

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<FontAtlas> fonts_;
    std::unique_ptr<GlRenderer> renderer_;
    SceneRenderModule* module_ = nullptr;
    std::vector<WindowEvent> events_;
    std::function<void(bool)> onFocus_;
};

}  // namespace legion
