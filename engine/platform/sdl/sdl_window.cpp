#include "engine/platform/sdl/sdl_window.h"

#include <dlfcn.h>
#include <link.h>

#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace legion {

namespace {

SDL_Window* AsWindow(void* w) {
    return static_cast<SDL_Window*>(w);
}

Key MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // the Android back button, should we ever run there
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "window: size " + std::to_string(settings.width) + " × " +
                std::to_string(settings.height) + " must be positive";
        return nullptr;
    }
    SDL_SetMainReady();
    const char* wanted = settings.offscreen ? "offscreen" : nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* current = SDL_GetCurrentVideoDriver();
        if (wanted && (!current || std::strcmp(current, wanted) != 0)) {
            error = std::string("window: SDL video is already running with driver '") +
                    (current ? current : "?") + "'; close the other window first";
            return nullptr;
        }
    }
    // The override priority beats an SDL_VIDEODRIVER left in the environment: offscreen was
    // asked for explicitly.
    if (wanted)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wanted, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("window: SDL video init failed (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // SDL falls back to its offscreen driver by itself when no display can be opened (DISPLAY
    // naming a display that is not there): the window is offscreen then too, asked for or not.
    const char* driver = SDL_GetCurrentVideoDriver();
    w->offscreen_ = settings.offscreen || (driver && std::strcmp(driver, "offscreen") == 0);

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With a depth buffer the renderer can draw straight into the window, without a full-frame
    // copy from a framebuffer of its own (it still uses one for screenshots and other sizes).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!window) {
        error = std::string("window: cannot create a ") + std::to_string(settings.width) + " × " +
                std::to_string(settings.height) + " OpenGL window (" + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("window: no OpenGL 3.3 core context (") + SDL_GetError() +
                "); on a machine without a GPU install Mesa (libgl1-mesa-dri, libegl-mesa0)";
        return nullptr;  // the destructor closes the window and SDL video
    }
    w->context_ = context;
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(settings.vsync && !settings.offscreen ? 1 : 0);
    w->RefreshSizes();
    return w;
}

// The GL driver (Mesa, LLVM, EGL) keeps allocations in its own globals for the life of the
// process, and SDL unloads the driver libraries when its video subsystem stops — after which a
// leak checker sees those blocks as unreachable. One more reference to every graphics library
// keeps them mapped until the process ends, which costs nothing and keeps leak reports ours.
void SdlWindow::KeepGraphicsLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name)
                return 0;
            for (const char* part : {"EGL", "GL", "dri", "LLVM", "gallium", "glapi", "drm", "gbm",
                                     "epoxy", "wayland", "X11", "xcb"})
                if (std::strstr(name, part)) {
                    dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
                    break;
                }
            return 0;
        },
        nullptr);
}

SdlWindow::~SdlWindow() {
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_)
        SDL_DestroyWindow(AsWindow(window_));
    KeepGraphicsLibrariesLoaded();
    // Only the video subsystem is ours: audio (a separate subsystem) keeps running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::VideoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

void SdlWindow::RefreshSizes() {
    SDL_GetWindowSize(AsWindow(window_), &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(AsWindow(window_), &drawableWidth_, &drawableHeight_);
    if (drawableWidth_ <= 0 || drawableHeight_ <= 0) {
        drawableWidth_ = windowWidth_;
        drawableHeight_ = windowHeight_;
    }
}

Vector2 SdlWindow::ToPixels(int x, int y) const {
    // SDL reports points from the top-left; the frame is pixels from the bottom-left.
    float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / windowWidth_ : 1.0f;
    float sy = windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / windowHeight_ : 1.0f;
    return {(static_cast<float>(x) + 0.5f) * sx,
            (static_cast<float>(windowHeight_ - y) - 0.5f) * sy};
}

void SdlWindow::PollEvents(std::vector<WindowEvent>& out) {
    out.clear();
    pointer_.down = false;
    pointer_.up = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                ev.type = WindowEventType::Quit;
                out.push_back(ev);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT)
                    break;
                bool pressed = e.type == SDL_MOUSEBUTTONDOWN;
                ev.type = pressed ? WindowEventType::PointerDown : WindowEventType::PointerUp;
                ev.position = ToPixels(e.button.x, e.button.y);
                pointer_.position = ev.position;
                if (pressed) {
                    pointer_.down = true;
                    pointer_.held = true;
                } else {
                    if (!pointer_.held)
                        break;  // a release whose press we never saw
                    pointer_.up = true;
                    pointer_.held = false;
                }
                out.push_back(ev);
                break;
            }
            case SDL_MOUSEMOTION:
                ev.type = WindowEventType::PointerMove;
                ev.position = ToPixels(e.motion.x, e.motion.y);
                pointer_.position = ev.position;
                out.push_back(ev);
                break;
            case SDL_MOUSEWHEEL:
                ev.type = WindowEventType::Scroll;
                ev.position = pointer_.position;
                ev.scroll = {e.wheel.preciseX, e.wheel.preciseY};
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                    ev.scroll = -ev.scroll;
                out.push_back(ev);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.key = MapKey(e.key.keysym.sym);
                if (ev.key == Key::Unknown)
                    break;
                ev.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
                ev.repeat = e.key.repeat != 0;
                out.push_back(ev);
                break;
            case SDL_TEXTINPUT:
                ev.type = WindowEventType::TextInput;
                static_assert(sizeof(ev.text) == sizeof(e.text.text));
                std::memcpy(ev.text, e.text.text, sizeof(ev.text));
                ev.text[sizeof(ev.text) - 1] = '\0';
                out.push_back(ev);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        RefreshSizes();
                        ev.type = WindowEventType::Resized;
                        ev.width = drawableWidth_;
                        ev.height = drawableHeight_;
                        out.push_back(ev);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // A touch cannot outlive the focus: end it so nothing stays "held".
                        if (pointer_.held) {
                            pointer_.held = false;
                            pointer_.up = true;
                            WindowEvent up;
                            up.type = WindowEventType::PointerUp;
                            up.position = pointer_.position;
                            out.push_back(up);
                        }
                        ev.type = WindowEventType::FocusLost;
                        out.push_back(ev);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        ev.type = WindowEventType::FocusGained;
                        out.push_back(ev);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(AsWindow(window_));
}

}  // namespace legion
