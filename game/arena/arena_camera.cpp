#include "game/arena/arena_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/arena/arena.h"
#include "game/core/main_camera.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_model.h"

namespace legion {

namespace {

void AddUnits(std::vector<Vector3>& out, const std::vector<Weak<SoldierBase>>& units,
              const Transform& arena) {
    for (const Weak<SoldierBase>& w : units) {
        const SoldierBase* s = w.Get();
        if (!s || !s->isAlive || !s->gameObject().activeInHierarchy())
            continue;
        const SoldierModel* model = s->model.Get();
        const Vector3 feet = model ? model->transform().position() : s->transform().position();
        AddUnitBox(out, arena.InverseTransformPoint(feet), model ? model->look.scale : 1);
    }
}

}  // namespace

void ArenaCamera::CollectUnits() {
    points_.clear();
    if (const Arena* arena = GetComponent<Arena>()) {
        AddUnits(points_, arena->enemyInArena, transform());
        AddUnits(points_, arena->soldiersInArena, transform());
    }
    if (points_.empty())
        return;
    // Never closer than a patch of ground of minFramedSize around the units, so that the last
    // few fighters still stand in their arena rather than fill the screen.
    float x0 = points_[0].x, x1 = x0, z0 = points_[0].z, z1 = z0;
    for (const Vector3& p : points_) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
    const float cx = 0.5f * (x0 + x1), cz = 0.5f * (z0 + z1);
    const float hx = 0.5f * std::max(x1 - x0, minFramedSize.x);
    const float hz = 0.5f * std::max(z1 - z0, minFramedSize.y);
    for (float x : {cx - hx, cx + hx})
        for (float z : {cz - hz, cz + hz})
            points_.push_back({x, 0, z});
}

Vector3 ArenaCamera::TargetPosition(float aspect) {
    const Quaternion turn = Quaternion::Euler(kArenaCameraEuler);
    const MainCamera* main = MainCamera::main();
    const float fov = main ? main->cameraNoSync().fieldOfView : 60.0f;
    const Arena* arena = GetComponent<Arena>();
    if (arenaPoints_.empty() && arena)
        arenaPoints_ = ArenaFramedPoints(arena->data);
    if (!arena || !arena->battleStarted())
        return FitCameraPosition(arenaPoints_, turn, fov, aspect, arenaInsets);
    if (arena->battleResult() == Arena::BattleResult::None) {
        CollectUnits();
        if (points_.empty())
            return FitCameraPosition(arenaPoints_, turn, fov, aspect, battleInsets);
        fightFit_ = FitCameraPosition(points_, turn, fov, aspect, battleInsets);
        Vector3 middle;
        for (const Vector3& p : points_)
            middle += p;
        fightMiddle_ = middle / static_cast<float>(points_.size());
        hasFightFit_ = true;
        return fightFit_;
    }
    // Decided: back away along the view from where the camera was at that moment (or, before it
    // has moved there, from the fight's last framing), so the winners cheer in a wider frame.
    if (!hasFightFit_)
        return FitCameraPosition(arenaPoints_, turn, fov, aspect, battleInsets);
    const Vector3 from = hasDecisionPose_ ? decisionPose_ : fightFit_;
    const Vector3 forward = turn * Vector3::Forward();
    const float distance = Vector3::Dot(fightMiddle_ - from, forward);
    return from - forward * (distance * (endPullBack - 1));
}

void ArenaCamera::Drive(bool snap) {
    driving_ = true;
    snap_ = snap;
}

void ArenaCamera::LateUpdate() {
    MainCamera* main = MainCamera::main();
    if (!driving_ || !main)
        return;
    Transform& t = main->transform();
    if (t.parent() != &transform())
        return;  // the camera went elsewhere (a test, another scene's view)
    const Arena* arena = GetComponent<Arena>();
    if (arena && arena->battleResult() != Arena::BattleResult::None && !hasDecisionPose_) {
        decisionPose_ = t.localPosition();
        hasDecisionPose_ = true;
    }
    const Vector3 target = TargetPosition(MainCamera::FrameAspect());
    t.SetLocalEulerAngles(kArenaCameraEuler);
    if (snap_) {
        snap_ = false;
        t.SetLocalPosition(target);
        return;
    }
    const float share = 1 - std::exp(-easeRate * Time::deltaTime());
    t.SetLocalPosition(Vector3::Lerp(t.localPosition(), target, share));
}

}  // namespace legion
