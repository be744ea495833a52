#include "game/ui/boss_portrait.h"

#include "game/run/soldier_model.h"
#include "game/run/soldier_poses.h"

namespace legion {

namespace {
constexpr float kPortraitYaw = 155;     // degrees: facing the viewer, turned a little aside
constexpr float kIdlePoseTime = 0.25f;  // a moment of the idle loop with the weapon held up
}  // namespace

std::shared_ptr<const ModelPicture> MakeBossPortrait(const SoldierLook& look) {
    DrawList body;
    // The figure at scale 1: the camera frames the model whatever its size.
    SoldierLook portrait = look;
    portrait.scale = 1;
    AddSoldierBody(
        body,
        Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(0, kPortraitYaw, 0), Vector3::One()),
        EvaluateSoldierPose(SoldierPoseKind::Idle, kIdlePoseTime), portrait,
        {.weapon = true, .horn = true});
    auto picture = std::make_shared<ModelPicture>();
    picture->meshes.assign(body.Meshes().begin(), body.Meshes().end());
    picture->viewDirection = {0, -0.2f, 1};
    picture->margin = 0.04f;
    return picture;
}

}  // namespace legion
