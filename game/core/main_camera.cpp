#include "game/core/main_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace legion {

namespace {
// The widest view a framing may ask for: past this a perspective view stretches its edges more
// than it shows.
constexpr float kMaxFieldOfView = 150.0f;

float TanHalf(float degrees) {
    return std::tan(std::clamp(degrees, 0.0f, kMaxFieldOfView) * 0.5f * Mathf::Deg2Rad);
}
}  // namespace

float CameraFraming::VerticalFieldOfView(float authored, float aspect) const {
    if (!(aspect > 0))
        return authored;
    // The horizontal half-angle's tangent is the vertical one's times the aspect.
    float needed =
        std::max(TanHalf(minVerticalFieldOfView), TanHalf(minHorizontalFieldOfView) / aspect);
    float fov = 2.0f * std::atan(needed) * Mathf::Rad2Deg;
    return std::max(authored, std::min(fov, kMaxFieldOfView));
}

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
    UpdateFraming(std::numeric_limits<float>::infinity());  // a camera appears framed at once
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
    UpdateFraming(kFramingDegreesPerSecond * Time::unscaledDeltaTime());
}

void MainCamera::SyncPose() {
    camera_.position = transform().position();
    camera_.rotation = transform().rotation();
}

const CameraFraming* MainCamera::Framing() {
    // Looked up again when the camera changes parents (the run hands it to the arena), and
    // while its parent has none yet: a scene may place the camera before its arena wakes.
    Transform* parentTransform = transform().parent();
    GameObject* parent = parentTransform ? &parentTransform->gameObject() : nullptr;
    if (parent != framingParent_.Get() || (parent && !framing_)) {
        framingParent_ = parent;
        framing_ = parent ? parent->GetComponent<CameraFraming>() : nullptr;
    }
    const CameraFraming* f = framing_.Get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void MainCamera::UpdateFraming(float maxStep) {
    const float authored = camera_.fieldOfView - widening_;
    float target = 0;
    if (const CameraFraming* f = Framing())
        target = f->VerticalFieldOfView(authored, camera_.Aspect()) - authored;
    if (widening_ == target)
        return;
    widening_ += std::clamp(target - widening_, -maxStep, maxStep);
    camera_.fieldOfView = authored + widening_;
}

}  // namespace legion
