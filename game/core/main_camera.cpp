#include "game/core/main_camera.h"

#include "engine/core/world.h"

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

void MainCamera::LateUpdate() {
    SyncPose();
}

void MainCamera::SyncPose() {
    camera_.position = transform().position();
    camera_.rotation = transform().rotation();
}

}  // namespace legion
