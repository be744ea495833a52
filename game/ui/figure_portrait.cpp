#include "game/ui/figure_portrait.h"

#include "game/arena/arena_catalog.h"
#include "game/run/soldier_model.h"
#include "game/run/soldier_poses.h"

namespace legion {

namespace {
constexpr float kPortraitYaw = 155;     // degrees: facing the viewer, turned a little aside
constexpr float kIdlePoseTime = 0.25f;  // a moment of the idle loop with the weapon held up
// Soldiers far beyond the catalogue's last level are not shown; this bounds the cache.
constexpr int kMaxPortraitLevel = 64;

std::shared_ptr<const ModelPicture> MakePortrait(const SoldierLook& look, SoldierBodyGear gear,
                                                 float margin) {
    DrawList body;
    // The figure at scale 1: the camera frames the model whatever its size.
    SoldierLook portrait = look;
    portrait.scale = 1;
    AddSoldierBody(
        body,
        Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(0, kPortraitYaw, 0), Vector3::One()),
        EvaluateSoldierPose(SoldierPoseKind::Idle, kIdlePoseTime), portrait, gear);
    auto picture = std::make_shared<ModelPicture>();
    picture->meshes.assign(body.Meshes().begin(), body.Meshes().end());
    picture->viewDirection = {0, -0.2f, 1};
    picture->margin = margin;
    return picture;
}
}  // namespace

std::shared_ptr<const ModelPicture> MakeBossPortrait(const SoldierLook& look) {
    return MakePortrait(look, {.weapon = true, .horn = true}, 0.04f);
}

std::shared_ptr<const ModelPicture> MakeSoldierPortrait(const SoldierLook& look) {
    return MakePortrait(look, {.weapon = true, .horn = false}, 0.06f);
}

std::shared_ptr<const ModelPicture> SoldierPortraits::Soldier(SoldierType type, int level) {
    if (level < 1 || level > kMaxPortraitLevel)
        return nullptr;
    auto& cache = type == SoldierType::Range ? range_ : melee_;
    const auto i = static_cast<std::size_t>(level - 1);
    if (i < cache.size() && cache[i])
        return cache[i];
    ArenaCatalog::Stats stats;
    if (!ArenaCatalog::TemplateStats(type, level, stats))
        return nullptr;
    if (cache.size() <= i)
        cache.resize(i + 1);
    cache[i] = MakeSoldierPortrait(stats.look);
    return cache[i];
}

}  // namespace legion
