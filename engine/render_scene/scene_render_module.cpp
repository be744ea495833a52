/*
 * Keeps the list of enabled drawables and runs the frame: clear the list, size the camera, collect
 * world items, then UI items, then render. Drawables enter and leave through their enable and
 * disable hooks, and each stores its own index, so removal needs no search.
 */
#include "engine/render_scene/scene_render_module.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render_scene/drawable.h"

namespace legion {

SceneRenderModule* SceneRenderModule::Current() {
    World* w = World::TryCurrent();
    return w ? w->GetModule<SceneRenderModule>() : nullptr;
}

void SceneRenderModule::Add(Drawable& d) {
    if (d.slot_ >= 0)
        return;
    d.slot_ = static_cast<int>(drawables_.size());
    drawables_.push_back(&d);
}

// The last entry fills the gap: removing slot 1 of 4 moves entry 3 to slot 1. The list order
// therefore changes. `slot_` is reset last, which also covers removing the last entry itself.
void SceneRenderModule::Remove(Drawable& d) {
    if (d.slot_ < 0)
        return;
    auto i = static_cast<std::size_t>(d.slot_);
    drawables_[i] = drawables_.back();
    drawables_[i]->slot_ = d.slot_;
    drawables_.pop_back();
    d.slot_ = -1;
}

void SceneRenderModule::OnRender(World&) {
    if (!renderer_ && !collectAlways_)
        return;
    Camera* camera = camera_ ? camera_() : nullptr;
    if (!camera)
        camera = &fallbackCamera_;  // a scene of interface only still shows it
    list_.Clear();
    // The frame's size first: drawables that place screen items (labels over units) project
    // through this camera.
    camera->pixelWidth = width_;
    camera->pixelHeight = height_;
    for (const Drawable* d : drawables_)
        d->Draw(list_);
    if (ui_)
        ui_(list_, *camera);
    // Null here when items are only being collected; the list then stays filled until the next
    // collected frame.
    if (renderer_)
        renderer_->Render(list_, *camera);
}

void Drawable::OnEnable() {
    if (SceneRenderModule* m = SceneRenderModule::Current())
        m->Add(*this);
}

void Drawable::OnDisable() {
    if (SceneRenderModule* m = SceneRenderModule::Current())
        m->Remove(*this);
}

}  // namespace legion
