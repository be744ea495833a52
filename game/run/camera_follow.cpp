/*
 * Eases the camera towards a point behind and above the mean position of the crowd, and fits its
 * field of view to the frame. LateUpdate refits the view in every state, then goes on only in
 * RunMode: before the start it tilts the camera, afterwards it refreshes centerpoint and moves
 * towards Target. SnapToTarget takes the same path without the easing. The tilt and the view are
 * worked out from the rotation and field of view stored by Awake, not from their current values,
 * so repeating them each frame adds nothing up.
 */
#include "game/run/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/core/main_camera.h"
#include "game/core/scene_shell.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/soldier_base.h"

namespace legion {

void CameraFollow::Awake() {
    Register();
    rot = transform().rotation();
    if (MainCamera* cam = GetComponent<MainCamera>())
        authoredFieldOfView_ = cam->cameraNoSync().fieldOfView;
}

float CameraFollow::FieldOfViewFor(float authored, float aspect) {
    // Written as a negation so that a NaN aspect is turned away along with zero and negative ones,
    // before the division below.
    if (!(aspect > 0))
        return authored;
    // The horizontal half-angle's tangent is the vertical one times the aspect. With 60 degrees
    // authored at 16:9, 0.577 * 1.778 = 1.026 exceeds tan(37.5) = 0.767, so the result is 2 *
    // atan(0.767 / 1.778), about 46.7 degrees. At 9:16 the product is 0.325 and 60 stays.
    const float tanV = std::tan(authored * 0.5f * Mathf::Deg2Rad);
    const float tanMaxH = std::tan(kMaxHorizontalFieldOfView * 0.5f * Mathf::Deg2Rad);
    if (tanV * aspect <= tanMaxH)
        return authored;
    return 2.0f * std::atan(tanMaxH / aspect) * Mathf::Rad2Deg;
}

float CameraFollow::StartTiltFor(float authored, float aspect) {
    // In the 16:9 case above, 13.3 degrees are lost and the tilt is about 2.7.
    return (authored - FieldOfViewFor(authored, aspect)) * kStartTiltShare;
}

void CameraFollow::TiltForTheStart() {
    const float extra = StartTiltFor(authoredFieldOfView_, MainCamera::FrameAspect());
    if (!(extra > 0) || authoredFieldOfView_ <= 0)
        return;
    // The heading the level's start gave the camera, with the authored tilt and the extra one.
    const float yaw = transform().eulerAngles().y;
    // The extra tilt comes last in the product, so it turns about the camera's own x axis whatever
    // the heading.
    transform().SetRotation(Quaternion::Euler(0, yaw, 0) * rot * Quaternion::Euler(extra, 0, 0));
}

void CameraFollow::FrameTheView() {
    if (MainCamera* cam = GetComponent<MainCamera>(); cam && authoredFieldOfView_ > 0)
        cam->camera().fieldOfView = FieldOfViewFor(authoredFieldOfView_, MainCamera::FrameAspect());
}

void CameraFollow::UpdateCenterPoint() {
    Player* player = Player::TryGet();
    if (!player)
        return;
    GameObject* container = player->containerArmy.Get();
    sumX = sumZ = 0;
    count = 0;
    // The mean of the local positions mapped once: the same centre as the mean of the world
    // positions (the map is affine), without walking every soldier's parents.
    Vector3 localSum;
    for (const Weak<SoldierBase>& s : player->baseSoldiers) {
        SoldierBase* unit = s.Get();
        if (!unit)
            continue;
        Transform& t = unit->transform();
        // Direct children of the container already hold the local position needed; a soldier
        // parented elsewhere is converted, so that all terms of the sum share one frame.
        if (container && t.parent() == &container->transform()) {
            localSum += t.localPosition();
        } else {
            Vector3 w = t.position();
            localSum += container ? container->transform().InverseTransformPoint(w) : w;
        }
        ++count;
    }
    if (count > 0) {
        Vector3 mean = localSum / static_cast<float>(count);
        Vector3 world = container ? container->transform().TransformPoint(mean) : mean;
        // The sums are rebuilt from the mean, so sumX / count still gives the centre's x.
        sumX = world.x * static_cast<float>(count);
        sumZ = world.z * static_cast<float>(count);
        centerpoint = {world.x, posYCenter, world.z};
    }
    if (GameObject* label = player->canvas.Get()) {
        // Flattened and normalised so that a pitched container can't shorten the label's distance;
        // a forward that is almost vertical falls back to world -z.
        Vector3 back = container ? -container->transform().forward() : Vector3(0, 0, -1);
        back.y = 0;
        back = back.SqrMagnitude() > 1e-6f ? back.Normalized() : Vector3(0, 0, -1);
        label->transform().SetPosition(
            Vector3(centerpoint.x, posYCenter + kLabelHeight, centerpoint.z) + back * kLabelBehind);
    }
}

Vector3 CameraFollow::Target() {
    // The full length of posOffset is used as the distance back: {0, 9, -9} puts the camera about
    // 12.7 behind the centre and 9 above it.
    distanceCenter = posOffset.Magnitude();
    dir = Vector3::Zero();
    if (Player* player = Player::TryGet()) {
        Vector3 back = player->transform().rotation() * Vector3::Back();
        if (back.Magnitude() >= 0.00001f)
            dir = back.Normalized();
    }
    return centerpoint + Vector3(0, posOffset.y, 0) + dir * distanceCenter;
}

void CameraFollow::SnapToTarget() {
    UpdateCenterPoint();
    transform().SetPosition(Target());
}

void CameraFollow::LateUpdate() {
    FrameTheView();
    SceneShell* sc = SceneShell::TryGet();
    LevelManager* lm = LevelManager::TryGet();
    if (!lm || lm->levelState != LevelState::RunMode)
        return;
    if (!sc || !sc->isStartGame) {
        TiltForTheStart();
        return;
    }
    UpdateCenterPoint();
    // At 60 frames a second and a rate of 2 this is about 0.033; the clamp stops a frame longer
    // than half a second from overshooting the target.
    float t = std::clamp(Time::deltaTime() * time_, 0.0f, 1.0f);
    Transform& self = transform();
    self.SetPosition(Vector3::Lerp(self.position(), Target(), t));
    // The tilt stays; the heading follows the road.
    if (Player* player = Player::TryGet()) {
        float yaw = player->transform().eulerAngles().y;
        Quaternion heading = Quaternion::Euler(0, yaw, 0) * rot;
        self.SetRotation(Quaternion::Slerp(self.rotation(), heading, t));
    }
}

}  // namespace legion
