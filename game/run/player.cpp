#include "game/run/player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/core/main_screen.h"
#include "game/core/scene_shell.h"
#include "game/core/sound_manager.h"
#include "game/data/square_spiral.h"
#include "game/run/camera_follow.h"
#include "game/run/level.h"
#include "game/run/level_arena.h"
#include "game/run/level_manager.h"
#include "game/run/pool_soldier.h"
#include "game/run/road.h"
#include "game/run/run_fx.h"
#include "game/run/soldier.h"
#include "game/run/world_text.h"
#include "game/services/timer.h"

namespace legion {

namespace {

float LocalX(const Weak<SoldierBase>& s) {
    SoldierBase* unit = s.Get();
    return unit ? unit->transform().localPosition().x : 0;
}

// A stable bottom-up merge sort through `scratch`, whose capacity is kept from call to call, so
// that sorting the crowd allocates nothing once it has been as large.
template <class T, class Less>
void MergeSort(std::vector<T>& list, std::vector<T>& scratch, Less less) {
    const std::size_t n = list.size();
    scratch.resize(n);
    std::vector<T>* from = &list;
    std::vector<T>* to = &scratch;
    for (std::size_t width = 1; width < n; width *= 2) {
        std::vector<T>& src = *from;
        std::vector<T>& dst = *to;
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
    if (SceneShell* sc = SceneShell::ins())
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
    if (MainScreen* form = MainScreen::TryGet()) {
        form->EnterBattle();
        form->UpdatePriceBuyArmyObject();
    }
}

void Player::EnterArena() {
    for (const Weak<SoldierBase>& s : baseSoldiers)
        if (SoldierBase* unit = s.Get())
            unit->SwitchState(unit->lockState);
    const Level* level = CurrentLevel();
    LevelArena* arena = level ? level->arena.Get() : nullptr;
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
    tweens.MoveLocal(t, arena->CameraPosition(MainCamera::FrameAspect()), 0.5f);
    tweens.RotateLocal(t, kArenaCameraEuler, 0.5f).OnComplete([this] { AfterCameraTurn(); });
}

void Player::AfterCameraTurn() {
    const Level* level = CurrentLevel();
    if (!level)
        return;
    if (LevelArena* arena = level->arena.Get())
        arena->CameraArrived();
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
            RemoveFromCrowd(*front);  // to its new place by x
            AddToCrowd(*front);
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
    // The physics world as of its last step, not brought up to date for each cell of a burst.
    // Soldiers placed since that step do not count, wherever their colliders stand: a soldier
    // taken from the pool is in the world at once, a new one only from the next step, and the
    // crowd a gate leaves must not depend on which kind the pool handed out. The spiral's cells
    // are distinct, so the burst's own soldiers never stand in each other's place.
    PhysicsWorld& world = physics->world();
    auto placedSinceStep = [&](ColliderId id) {
        auto* collider = static_cast<Collider*>(world.GetColliderUserData(id));
        auto* unit = collider ? collider->gameObject().GetComponent<SoldierBase>() : nullptr;
        return unit && unit->placedAtStep == physics->stepsTaken();
    };
    // Most places are free or plainly taken: one hit tells. Only a newcomer found first needs the
    // full list.
    ColliderId first[1];
    if (world.OverlapSphere(worldCenter, testRadius, AllLayers, first) == 0)
        return true;
    if (!placedSinceStep(first[0]))
        return false;
    ColliderId hits[kPlaceTestHits];
    int n = world.OverlapSphere(worldCenter, testRadius, AllLayers, hits);
    for (int i = 0; i < n; ++i)
        if (!placedSinceStep(hits[i]))
            return false;
    return n < static_cast<int>(std::size(hits));  // a full buffer may hide an older collider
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
    if (PhysicsModule* physics = PhysicsModule::Current())
        unit->placedAtStep = physics->stepsTaken();
    AddToCrowd(*unit);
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
    SortCrowdBy([](const Weak<SoldierBase>& s) { return -std::fabs(LocalX(s)); });
    for (int k = 0; k < amount && !baseSoldiers.empty(); ++k) {
        SoldierBase* unit = baseSoldiers.front().Get();
        if (!unit) {
            baseSoldiers.erase(baseSoldiers.begin());
            continue;
        }
        unit->dieType = SoldierDieType::Disappear;
        unit->SwitchState(unit->dieRunState);  // takes it out of baseSoldiers
        if (k == 0)
            SortBaseSoldiersX();  // by x again: each further soldier is the leftmost one left
    }
    UpdateAmountSoldier();
}

void Player::UpdateAmountSoldier() {
    if (WorldText* label = txt_Count.Get())
        label->SetText(std::to_string(baseSoldiers.size()));
}

void Player::SortBaseSoldiersX() {
    SortCrowdBy(LocalX);
}

// Each soldier's key is read once (a transform behind a handle), then only the keys are sorted
// and the crowd is put in their order: a gate's burst of spawns and deaths sorts a large crowd
// several times in a frame. A list already in order, as steering leaves it, costs one pass.
void Player::SortCrowdBy(float (*key)(const Weak<SoldierBase>&)) {
    sortKeys_.clear();
    bool inOrder = true;
    for (std::size_t i = 0; i < baseSoldiers.size(); ++i) {
        float k = key(baseSoldiers[i]);
        inOrder = inOrder && (i == 0 || !(k < sortKeys_.back().key));
        sortKeys_.push_back({k, static_cast<std::uint32_t>(i)});
    }
    if (inOrder)
        return;
    MergeSort(sortKeys_, sortScratch_,
              [](const SortKey& a, const SortKey& b) { return a.key < b.key; });
    sols.clear();
    for (const SortKey& k : sortKeys_)
        sols.push_back(std::move(baseSoldiers[k.index]));
    std::move(sols.begin(), sols.end(), baseSoldiers.begin());
    sols.clear();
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
    AddToCrowd(soldier);
    UpdateAmountSoldier();
    SoundManager::Play(SoundEffect::NewSoldier);
}

void Player::AddToCrowd(SoldierBase& soldier) {
    // The crowd is sorted already: the newcomer goes after every soldier not to its right, where
    // a stable sort of the list with it appended would put it.
    float x = soldier.transform().localPosition().x;
    auto at =
        std::upper_bound(baseSoldiers.begin(), baseSoldiers.end(), x,
                         [](float key, const Weak<SoldierBase>& s) { return key < LocalX(s); });
    baseSoldiers.emplace(at, &soldier);
}

void Player::RemoveFromCrowd(SoldierBase& soldier) {
    auto it = std::find_if(baseSoldiers.begin(), baseSoldiers.end(),
                           [&](const Weak<SoldierBase>& s) { return s.Get() == &soldier; });
    if (it != baseSoldiers.end())
        baseSoldiers.erase(it);  // what is left keeps its order
}

void Player::CheckCrowdEmpty() {
    if (!baseSoldiers.empty() || crowdLost_)
        return;
    crowdLost_ = true;
    tweener.Pause();
    Timer::Schedule(this, 0.5f, [] {
        if (SceneShell* sc = SceneShell::ins())
            sc->ShowPopupLose();
    });
}

}  // namespace legion
