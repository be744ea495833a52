#include "game/core/main_camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace legion {

MainCamera* MainCamera::main() {
    if (MainCamera* c = current_.Get(); c && c->isActiveAndEnabled())
        return c;
    // The last enabled one went away: fall back on any active camera (a search, done only then).
    current_ = FindObjectOfType<MainCamera>();
    return current_.Get();
}

Camera& MainCamera::camera() {
    SyncPose();
    return camera_;
}

void MainCamera::OnEnable() {
    current_ = this;
    SyncPose();
}

void MainCamera::OnDisable() {
    if (current_ == this)
        current_.Reset();
}

float MainCamera::FrameAspect() {
    const int w = Input::screenWidth(), h = Input::screenHeight();
    if (w > 0 && h > 0)
        return static_cast<float>(w) / static_cast<float>(h);
    const MainCamera* m = main();
    return m ? m->cameraNoSync().Aspect() : 9.0f / 16.0f;
}

void MainCamera::LateUpdate() {
    SyncPose();
}

void MainCamera::SyncPose() {
    camera_.position = transform().position();
    camera_.rotation = transform().rotation();
    // The frame is the screen's shape also where none is drawn (headless, or between the pictures
    // of an offscreen run), so rays, framing and interface points agree with the layout.
    camera_.pixelWidth = std::max(Input::screenWidth(), 1);
    camera_.pixelHeight = std::max(Input::screenHeight(), 1);
}

}  // namespace legion
