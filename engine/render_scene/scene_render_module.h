// SceneRenderModule: builds each frame's draw list from the enabled Drawables and the UI, and
// hands it to the renderer when there is one (the window or an offscreen frame). Headless runs
// attach no renderer and the module skips the work, unless asked to collect anyway (tests).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/world_module.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace legion {

class Drawable;
class Renderer;

class SceneRenderModule final : public WorldModule {
  public:
    // The camera to draw from (the scene's main camera), or nullptr for none this frame.
    using CameraSource = std::function<Camera*()>;
    // Adds the UI's items, in screen pixels of the camera's frame.
    using UiSource = std::function<void(DrawList& list, const Camera& camera)>;

    static SceneRenderModule* Current();

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }
    void SetCameraSource(CameraSource source) { camera_ = std::move(source); }
    void SetUiSource(UiSource source) { ui_ = std::move(source); }
    // The frame's pixel size; the camera is given it before drawing.
    void SetFrameSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetCollectWithoutRenderer(bool collect) { collectAlways_ = collect; }

    DrawList& drawList() { return list_; }
    const std::vector<Drawable*>& drawables() const { return drawables_; }

    void OnRender(World& world) override;

    void Add(Drawable& d);
    void Remove(Drawable& d);

  private:
    DrawList list_;
    Camera fallbackCamera_;
    std::vector<Drawable*> drawables_;
    Renderer* renderer_ = nullptr;
    CameraSource camera_;
    UiSource ui_;
    int width_ = 540, height_ = 960;
    bool collectAlways_ = false;
};

}  // namespace legion
