// SdlWindow: the desktop window (or an offscreen surface), its OpenGL 3.3 core context and the
// event pump. Only this file pair and engine/render/gl touch SDL or GL; the game sees
// WindowEvent and PointerState.
//
//     WindowSettings ws;                  // portrait 540 × 960, resizable, high-DPI aware
//     ws.offscreen = headlessMachine;     // SDL's offscreen driver: EGL, no display needed
//     std::string error;
//     auto window = SdlWindow::Create(ws, error);
//     if (!window) { LogError(error); return 1; }
//     std::vector<WindowEvent> events;
//     while (!window->QuitRequested()) {
//         window->PollEvents(events);     // once per frame, at input sampling
//         ... render ...
//         window->SwapBuffers();
//     }
//
// Offscreen mode renders through the same GL path into an EGL surface of the same size, so the
// pixels are those of the window. Only one SdlWindow may exist at a time (SDL's video subsystem
// is process-wide), on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/window_event.h"

namespace legion {

struct WindowSettings {
    std::string title = "Legion";
    int width = 540;  // window size in points (pixels unless high-DPI scaling applies)
    int height = 960;
    bool resizable = true;
    bool highDpi = true;     // ask for a drawable at the display's full pixel density
    bool offscreen = false;  // use SDL's offscreen video driver (no display needed)
    bool vsync = true;       // windowed only; offscreen never waits
};

class SdlWindow {
  public:
    // Opens the window and makes its GL context current. Returns nullptr and sets `error`
    // (with SDL's reason) when the video driver, the window or a GL 3.3 core context fails.
    static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Replaces `out` with the events that arrived since the last call and updates Pointer().
    // `out` keeps its capacity, so a steady frame does not allocate.
    void PollEvents(std::vector<WindowEvent>& out);
    const PointerState& Pointer() const { return pointer_; }
    bool QuitRequested() const { return quit_; }

    void SwapBuffers();
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    bool IsOffscreen() const { return offscreen_; }
    // Keeps every loaded graphics library mapped until the process ends. The GL driver keeps
    // allocations in its globals for the life of the process; once SDL unloads it, a leak checker
    // would report them. The destructor calls it; tests that load a driver may too.
    static void KeepGraphicsLibrariesLoaded();

    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string VideoDriver() const;

  private:
    SdlWindow() = default;
    void RefreshSizes();
    Vector2 ToPixels(int x, int y) const;

    void* window_ = nullptr;   // SDL_Window*
    void* context_ = nullptr;  // SDL_GLContext
    bool offscreen_ = false;
    bool quit_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    PointerState pointer_;
};

}  // namespace legion
