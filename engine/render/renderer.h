// Renderer: what the engine asks of a drawing backend, without naming one. The window backend
// creates a GlRenderer (engine/render/gl); code that only needs to render or take screenshots
// holds a Renderer&. No platform or GL header is reachable from here.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_stats.h"

namespace legion {

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Draws `list` as seen by `camera` into the renderer's frame, which is
    // camera.pixelWidth × camera.pixelHeight pixels (the UI uses the same pixels).
    virtual void Render(const DrawList& list, const Camera& camera) = 0;
    // Copies the last frame to the window's drawable (scaled if its size differs). Offscreen
    // runs may skip it: screenshots read the frame itself, not the window.
    virtual void Present(int drawableWidth, int drawableHeight) = 0;
    // Waits until the frame is completely drawn (benchmarks; screenshots wait by themselves).
    virtual void Finish() = 0;

    // Writes the last rendered frame as a PNG. Returns an empty string on success, else a
    // message naming the file and the problem.
    virtual std::string SaveScreenshot(const std::string& path) = 0;

    virtual const RenderStats& Stats() const = 0;
};

}  // namespace legion
