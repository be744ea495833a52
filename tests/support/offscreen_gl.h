// A real (software) GL context for tests: a window from SDL's offscreen driver and our renderer
// on it, opened once per suite. Where no context can be had, `skipReason` says why and the tests
// skip. The driver's libraries stay loaded to the end, so that leak checking sees only our code.
//
//     static inline OffscreenGl gl;
//     static void SetUpTestSuite() { gl.Open(540, 960, &fonts); }
//     static void TearDownTestSuite() { gl.Close(); }
//     void SetUp() override { if (!gl.renderer) GTEST_SKIP() << gl.skipReason; }
#pragma once

#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/gl/gl_renderer.h"

namespace legion::test {

struct OffscreenGl {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::string skipReason;

    // `width` and `height` in pixels (0: the window's default size); `fonts` outlives the
    // renderer.
    void Open(int width, int height, FontAtlas* fonts) {
        WindowSettings ws;
        if (width > 0 && height > 0) {
            ws.width = width;
            ws.height = height;
        }
        ws.offscreen = true;
        std::string error;
        window = SdlWindow::Create(ws, error);
        if (!window) {
            skipReason = "no GL context: " + error;
            return;
        }
        SdlWindow::KeepGraphicsLibrariesLoaded();
        renderer = GlRenderer::Create(fonts, error);
        if (!renderer) {
            skipReason = "no GL renderer: " + error;
            window.reset();
        }
    }
    void Close() {
        renderer.reset();  // needs the context, so before the window
        window.reset();
    }
};

}  // namespace legion::test
