// GlRenderer: the window backend's renderer, OpenGL 3.3 core through libepoxy.
//
//     // with a current GL 3.3 context (SdlWindow creates one, windowed or offscreen):
//     std::string error;
//     auto renderer = GlRenderer::Create(fonts.get(), error);
//     if (!renderer) LogError(error);
//     renderer->Render(drawList, camera);           // into its own frame of camera's pixel size
//     renderer->Present(window.DrawableWidth(), window.DrawableHeight());
//     window.SwapBuffers();
//     renderer->SaveScreenshot("shot.png");         // the same pixels, window or offscreen
//
// Each frame: every opaque mesh front to back (one instanced draw per mesh kind, so the
// draw-call count does not grow with the number of units), the ground, the sky gradient where
// nothing covers it, blob shadows, see-through meshes back to front, lines, particles, then the
// UI in sorting order (one draw per run of rectangles, glyphs or pictures). By default the frame is
// rendered into the renderer's own framebuffer and copied to the window by Present, which is why a
// screenshot taken offscreen matches the window pixel for pixel. A window frontend that shows every
// frame calls SetWindowTarget instead: frames of the window's size then go straight into its back
// buffer and Present copies nothing (a full-frame copy less, which a software rasteriser pays in
// full). This header includes no GL header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/font_atlas.h"
#include "engine/render/renderer.h"

namespace legion {

struct GlRendererSettings {
    // Multisampling of the 3D scene (0 = off). Costs fill rate: a software rasteriser pays
    // nearly linearly for it.
    int msaaSamples = 0;
};

class GlRenderer final : public Renderer {
  public:
    // Needs a current OpenGL 3.3 (or later) core context on this thread. `fonts` may be null
    // (texts are then not drawn); it must outlive the renderer, which bakes glyphs into it.
    // Returns nullptr and sets `error` when the context is too old or a shader fails.
    static std::unique_ptr<GlRenderer> Create(FontAtlas* fonts, std::string& error,
                                              const GlRendererSettings& settings = {});
    ~GlRenderer() override;

    void Render(const DrawList& list, const Camera& camera) override;
    void Present(int drawableWidth, int drawableHeight) override;
    void Finish() override;
    std::string SaveScreenshot(const std::string& path) override;
    const RenderStats& Stats() const override;

    // From now on, frames of exactly drawableWidth × drawableHeight pixels are drawn straight
    // into the window's back buffer (framebuffer 0); other sizes still go through the own frame
    // and are scaled by Present. (0, 0) turns it off. Needs a window with a depth buffer
    // (SdlWindow asks for one); without one the own frame is used as before.
    void SetWindowTarget(int drawableWidth, int drawableHeight);
    // Whether the last frame went into the window. ReadPixels and SaveScreenshot then read the
    // window's back buffer, which holds the frame only until the buffers are swapped: to keep a
    // frame after showing it, draw it again with RenderIntoOwnFrame.
    bool FrameIsInWindow() const;
    // Draws `list` again as the last frame's camera saw it, into the renderer's own frame (for a
    // screenshot of a frame already shown in the window). Does nothing before the first frame.
    void RenderIntoOwnFrame(const DrawList& list);

    // The last frame as RGBA bytes, rows from the TOP; false before the first frame.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // "renderer name, GL version" of the driver, for logs.
    std::string DriverDescription() const;

  private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace legion
