#include "game/run/player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics_scene/physics_module.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/arena/arena.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/core/pool_soldier.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_manager.h"
#include "game/core/timer.h"
#include "game/run/camera_follow.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/run/road.h"
#include "game/run/run_fx.h"
#include "game/run/soldier.h"
#include "game/run/square_spiral.h"
#include "game/run/world_text.h"
#include "game/ui/form_main.h"

namespace legion {

namespace {

float LocalX(const Weak<SoldierBase>& s) {
    SoldierBase* unit = s.Get();
    return unit ? unit->transform().localPosition().x : 0;
}

// A stable bottom-up merge sort through `scratch`, whose capacity is kept from call to call, so
// that sorting the crowd allocates nothing once it has been as large.
template <class Less>
void MergeSort(std::vector<Weak<SoldierBase>>& list, std::vector<Weak<SoldierBase>>& scratch,
               Less less) {
    const std::size_t n = list.size();
    scratch.resize(n);
    std::vector<Weak<SoldierBase>>* from = &list;
    std::vector<Weak<SoldierBase>>* to = &scratch;
    for (std::size_t width = 1; width < n; width *= 2) {
        std::vector<Weak<SoldierBase>>& src = *from;
        std::vector<Weak<SoldierBase>>& dst = *to;
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t a = lo, b = mid, out = lo;
            while (a < mid && b < hi)
                dst[out++] = std::move(less(src[b], src[a]) ? src[b++] : src[a++]);
            while (a < mid)
                dst[out++] = std::move(src[a++]);
            while (b < hi)
                dst[out++] = std::move(src[b++]);
        }
        std::swap(from, to);
    }
    // The buffers are not swapped: each keeps its own capacity, so neither grows again.
    if (from != &list)
        std::move(scratch.begin(), scratch.end(), list.begin());
    scratch.clear();
}

// Stable sort by `key`: one pass on a sorted list, which is what the crowd almost always is
// (steering moves every soldier together); a few soldiers out of place are moved in; a list far
// from sorted (just after the removal order) is merge-sorted.
template <class Key>
void StableSortBy(std::vector<Weak<SoldierBase>>& list, std::vector<Weak<SoldierBase>>& scratch,
                  Key key) {
    // Each key is read once in this pass: a spawn or a death re-sorts the whole crowd, so the
    // pass is the cost of every change to a large crowd.
    std::size_t outOfOrder = 0;
    if (!list.empty()) {
        float previous = key(list[0]);
        for (std::size_t i = 1; i < list.size(); ++i) {
            float current = key(list[i]);
            outOfOrder += current < previous;
            previous = current;
        }
    }
    if (outOfOrder == 0)
        return;
    if (outOfOrder > 8) {
        MergeSort(list, scratch, [&](const auto& a, const auto& b) { return key(a) < key(b); });
        return;
    }
    // `largest` is the key of list[i - 1], the largest of the sorted prefix; moving a soldier
    // in leaves that soldier at the prefix's end.
    float largest = key(list[0]);
    for (std::size_t i = 1; i < list.size(); ++i) {
        float k = key(list[i]);
        if (!(k < largest)) {
            largest = k;
            continue;
        }
        Weak<SoldierBase> moving = std::move(list[i]);
        std::size_t j = i;
        for (; j > 0 && k < key(list[j - 1]); --j)
            list[j] = std::move(list[j - 1]);
        list[j] = std::move(moving);
    }
}

const Level* CurrentLevel() {
    LevelManager* lm = LevelManager::TryGet();
    return lm ? lm->currentLevel.Get() : nullptr;
}

}  // namespace

float Player::PathDuration(Vector3 start, std::span<const Vector3> points, float speed) {
    // Segments: start -> p0, p0 -> p1, ...; the one ending at the last point is left out.
    float length = 0;
    Vector3 from = start;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        length += Vector3::Distance(from, points[i]);
        from = points[i];
    }
    return speed > 0 ? length / speed : 0;
}

void Player::StartRun() {
    if (runStarted_)
        return;  // the start button is pressed once per run
    if (SceneController* sc = SceneController::ins())
        sc->isStartGame = true;

    pathPoints.clear();
    if (const Level* level = CurrentLevel())
        for (const Weak<Road>& road : level->roads)
            if (Road* r = road.Get())
                r->AppendWorldPathPoints(pathPoints);
    if (pathPoints.empty()) {
        LogError("Player.StartRun: the level has no way-points, the crowd stays where it is");
        return;
    }
    float duration = PathDuration(transform().position(), pathPoints, moveSpd);

    for (const Weak<Soldier>& s : soldiers)
        if (Soldier* unit = s.Get(); unit && unit->stateE != SoldierState::DieRun)
            unit->SwitchState(unit->runState);

    PathOptions options;
    options.resolution = 10;
    options.orientToPath = true;
    options.lookAhead = -1;  // the smallest look-ahead: face along the curve itself
    tweener = TweenManager::Current()
                  .Path(transform(), pathPoints, duration, options)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { OnPathComplete(); });
    runStarted_ = true;
}

void Player::OnPathComplete() {
    SoundManager::Play(SoundEffect::Ready);
    if (LevelManager* lm = LevelManager::ins())
        lm->SwitchStateLevel(LevelState::ArenaMode, [this] { EnterArena(); });
    if (FormMain* form = FormMain::TryGet()) {
        form->EnterBattle();
        form->UpdatePriceBuyArmyObject();
    }
}

void Player::EnterArena() {
    for (const Weak<SoldierBase>& s : baseSoldiers)
        if (SoldierBase* unit = s.Get())
            unit->SwitchState(unit->lockState);
    const Level* level = CurrentLevel();
    Arena* arena = level ? level->arena.Get() : nullptr;
    if (arena)
        arena->SetupBattle(baseSoldiers);

    if (GameObject* label = canvas.Get())
        label->SetActive(false);
    MainCamera* cam = MainCamera::main();
    if (!arena || !cam) {
        AfterCameraTurn();
        return;
    }
    Transform& t = cam->transform();
    t.SetParent(&arena->transform());
    TweenManager& tweens = TweenManager::Current();
    tweens.MoveLocal(t, {0, 8.49f, -11.37f}, 0.5f);
    tweens.RotateLocal(t, {47.222f, 0, 0}, 0.5f).OnComplete([this] { AfterCameraTurn(); });
}

void Player::AfterCameraTurn() {
    const Level* level = CurrentLevel();
    if (!level)
        return;
    if (GameObject* obstacles = level->trapParent.Get())
        obstacles->SetActive(false);
    if (GameObject* waiting = level->soldiersParent.Get())
        waiting->SetActive(false);
    for (std::size_t i = 0; i + 1 < level->roads.size(); ++i)
        if (Road* road = level->roads[i].Get())
            road->gameObject().SetActive(false);
}

void Player::SpawnSoldier(int amount) {
    if (amount <= 0)
        return;
    int remaining = amount;
    int limit = amount + CrowdCount() - 1 + (amount < 10 ? 10 : 0);
    SpawnCallback onSpawn = [&remaining] { --remaining; };
    WalkSquareSpiral(limit, [&](int a, int b) {
        if (SpawnMeleeLv1_RunMode({radius * a, kStandHeight, radius * b}, onSpawn))
            UpdateAmountSoldier();
        if (remaining > 0)
            return false;
        // The front soldier moves to the crowd's centre line: the last of the largest world z,
        // as the sort by z leaves it; each soldier's world position is computed once.
        SoldierBase* front = nullptr;
        float frontZ = 0;
        for (const Weak<SoldierBase>& s : baseSoldiers)
            if (SoldierBase* unit = s.Get()) {
                float z = unit->transform().position().z;
                if (!front || z >= frontZ) {
                    front = unit;
                    frontZ = z;
                }
            }
        if (front) {
            Vector3 p = front->transform().position();
            if (CameraFollow* cam = CameraFollow::TryGet())
                p.x = cam->centerpoint.x;
            front->transform().SetPosition(p);
        }
        tempSol = front;
        return true;
    });
}

float Player::SpawnHeight(float authored) const {
    CameraFollow* cam = CameraFollow::TryGet();
    return cam && cam->posYCenter > 0 ? cam->posYCenter : authored;
}

bool Player::IsPlaceFree(Vector3 worldCenter, float testRadius) const {
    PhysicsModule* physics = PhysicsModule::Current();
    if (!physics)
        return true;
    // The physics world as of its last step: soldiers placed earlier in the same burst are not
    // in it yet (the spiral's cells are distinct anyway), and a burst of spawns does not bring
    // the whole crowd's poses up to date once per cell.
    ColliderId hit[1];
    return physics->world().OverlapSphere(worldCenter, testRadius, AllLayers, hit) == 0;
}

SoldierBase* Player::TakeMeleeLv1(Vector3 local) {
    GameObject* container = containerArmy.Get();
    if (!container)
        return nullptr;
    Transform& parent = container->transform();
    GameObject* go = nullptr;
    bool pooled = false;
    const std::string tag = Pool_Soldier::Tag(SoldierType::Melee, 1);
    if (Pool_Soldier* pool = Pool_Soldier::TryGet()) {
        bool known = std::any_of(pool->poolsSoldier.begin(), pool->poolsSoldier.end(),
                                 [&](const PoolSoldier& e) { return e.tag == tag; });
        if (known) {
            go = pool->Get(tag, parent.TransformPoint(local), parent.rotation());
            pooled = go != nullptr;
        }
    }
    if (!go)
        if (GameManager* gm = GameManager::TryGet())
            if (const Prefab* prefab = gm->soldiersMeleeData.Find(1))
                go = Instantiate(*prefab, &parent);
    if (!go) {
        LogError("Player: no level-1 melee soldier template (soldiers.json did not load?)");
        return nullptr;
    }
    go->transform().SetParent(&parent, false);
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalRotation(Quaternion::Identity());
    auto* unit = go->GetComponent<SoldierBase>();
    if (!unit)
        return nullptr;
    if (pooled) {
        unit->InitFromPool();
        unit->ResetRunBody();
        unit->isEnemy = false;
        if (auto* soldier = dynamic_cast<Soldier*>(unit))
            soldier->isOnRoad = false;
    }
    return unit;
}

bool Player::SpawnMeleeLv1_RunMode(Vector3 posSpawn, const SpawnCallback& OnSpawnOk) {
    Vector3 center = posSpawn;
    if (CameraFollow* cam = CameraFollow::TryGet())
        center = cam->centerpoint + posSpawn;
    else if (GameObject* container = containerArmy.Get())
        center = container->transform().TransformPoint(posSpawn);
    if (!IsPlaceFree(center, radius - kFreePlaceShrink))
        return false;
    posSpawn.y = SpawnHeight(posSpawn.y);
    SoldierBase* unit = TakeMeleeLv1(posSpawn);
    if (!unit)
        return false;
    baseSoldiers.emplace_back(unit);
    SortBaseSoldiersX();
    if (auto* soldier = dynamic_cast<Soldier*>(unit))
        soldier->isCapture = true;
    unit->isSpawn = true;
    unit->SwitchState(unit->runState);
    if (OnSpawnOk)
        OnSpawnOk();
    return true;
}

void Player::ResetCrowd() {
    tweener.Kill();
    for (const Weak<SoldierBase>& s : baseSoldiers)
        if (SoldierBase* unit = s.Get()) {
            unit->transform().SetParent(nullptr);
            if (unit->isOnPool)
                ReleaseSoldier(*unit);
            else
                GameObject::Destroy(&unit->gameObject());
        }
    baseSoldiers.clear();
    soldiers.clear();
    sols.clear();
    tempSol.Reset();
    if (GameObject* container = containerArmy.Get())
        container->transform().SetLocalPosition(Vector3::Zero());
    if (GameObject* label = canvas.Get())
        label->SetActive(true);
    runStarted_ = false;
    crowdLost_ = false;
    UpdateAmountSoldier();
}

void Player::PlaceStartCrowd(int count) {
    int placed = 0;
    WalkSquareSpiral(count + 10, [&](int a, int b) {
        if (placed >= count)
            return true;
        SoldierBase* unit = TakeMeleeLv1({radius * a, kStandHeight, radius * b});
        if (!unit)
            return true;
        auto* soldier = dynamic_cast<Soldier*>(unit);
        if (soldier) {
            soldier->isCapture = true;
            soldiers.emplace_back(soldier);
        }
        unit->isSpawn = false;
        unit->SwitchState(unit->normalState);
        baseSoldiers.emplace_back(unit);
        ++placed;
        return false;
    });
    SortBaseSoldiersX();
    UpdateAmountSoldier();
}

void Player::RemoveSoldier(int amount) {
    if (amount <= 0) {
        UpdateAmountSoldier();
        return;
    }
    std::erase_if(baseSoldiers, [](const Weak<SoldierBase>& s) { return !s; });
    MergeSort(baseSoldiers, sols, [](const auto& a, const auto& b) {
        return std::fabs(LocalX(a)) > std::fabs(LocalX(b));
    });
    for (int k = 0; k < amount && !baseSoldiers.empty(); ++k) {
        SoldierBase* unit = baseSoldiers.front().Get();
        if (!unit) {
            baseSoldiers.erase(baseSoldiers.begin());
            continue;
        }
        unit->dieType = SoldierDieType::Disappear;
        unit->SwitchState(unit->dieRunState);  // takes it out of baseSoldiers, sorted by x
    }
    UpdateAmountSoldier();
}

void Player::UpdateAmountSoldier() {
    if (WorldText* label = txt_Count.Get())
        label->SetText(std::to_string(baseSoldiers.size()));
}

void Player::SortBaseSoldiersX() {
    StableSortBy(baseSoldiers, sols, LocalX);
}

void Player::JoinCrowd(Soldier& soldier) {
    if (soldier.isCapture)
        return;
    GameObject* container = containerArmy.Get();
    if (!container)
        return;
    soldier.ResetRunBody();
    soldier.SwitchState(soldier.runState);
    soldier.isCapture = true;
    soldier.isOnRoad = false;
    soldier.transform().SetParent(&container->transform());
    soldiers.emplace_back(&soldier);
    baseSoldiers.emplace_back(&soldier);
    SortBaseSoldiersX();
    UpdateAmountSoldier();
    SoundManager::Play(SoundEffect::NewSoldier);
}

void Player::RemoveFromCrowd(SoldierBase& soldier) {
    auto it = std::find_if(baseSoldiers.begin(), baseSoldiers.end(),
                           [&](const Weak<SoldierBase>& s) { return s.Get() == &soldier; });
    if (it == baseSoldiers.end())
        return;
    baseSoldiers.erase(it);
    SortBaseSoldiersX();
}

void Player::CheckCrowdEmpty() {
    if (!baseSoldiers.empty() || crowdLost_)
        return;
    crowdLost_ = true;
    tweener.Pause();
    Timer::Schedule(this, 0.5f, [] {
        if (SceneController* sc = SceneController::ins())
            sc->ShowPopupLose();
    });
}

}  // namespace legion
