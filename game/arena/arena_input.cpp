/*
 * Each frame's mouse state becomes one of two gestures: dragging a soldier to a cell, or drawing a
 * chain through soldiers. Update settles which gesture may run, and DragInput or ChainInput then
 * splits it into press, hold and release steps that receive what the ray hit. A drag carries its
 * state between frames in chooseSoldier and in the soldier's coordinateNearestInMatrix, which the
 * hold writes and the release reads. A chain lives in solsChoose, which a press must start before
 * a hold can extend it. Both ray helpers write to the same m_Results slot.
 */
#include "game/arena/arena_input.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/platform/log.h"
#include "engine/render_scene/mesh_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/main_camera.h"
#include "game/core/scene_shell.h"
#include "game/run/controller.h"
#include "game/run/level_manager.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"

namespace legion {

namespace {
constexpr float kRayLength = 100000.0f;  // "unbounded": far beyond any arena
}

// A line assigned beforehand is kept; otherwise a child object is built with its own renderer and
// left inactive until ShowLine turns it on. Both vectors get room for 15 entries, one per cell, so
// a chain covering the whole grid does not reallocate in the middle of a gesture.
void ArenaInput::Awake() {
    Register();
    if (!line) {
        GameObject* go = GameObject::Create("ChainLine", &transform());
        auto* renderer = go->AddComponent<LineRenderer>();
        renderer->startWidth = renderer->endWidth = 0.15f;
        renderer->startColor = renderer->endColor = Color::Hex(0xffe066);
        line = renderer;
        go->SetActive(false);
    }
    solsChoose.reserve(kArenaCells);
    poss.reserve(kArenaCells);
}

void ArenaInput::Update() {
    SceneShell* sc = SceneShell::TryGet();
    if (!sc || !sc->isStartGame || sc->isBlockControl)
        return;
    // This branch returns before the level state, isFightMode and the popup flag are looked at, so
    // none of them holds back a chain. A bonus level in boss mode falls through to the drag
    // instead.
    if (sc->isLevelBonus && !sc->isBossMode) {
        ChainInput();
        return;
    }
    LevelManager* lm = LevelManager::TryGet();
    // A normal level needs a LevelManager in ArenaMode, while boss mode skips that test and
    // depends on isFightMode alone.
    const bool normal = !sc->isLevelBonus && !sc->isBossMode && lm &&
                        lm->levelState == LevelState::ArenaMode && !isFightMode;
    const bool boss = sc->isBossMode && !isFightMode;
    if (!normal && !boss)
        return;
    if (Controller* c = Controller::TryGet(); c && c->isBlockMergeControl)
        return;
    DragInput();
}

// The hit object's ColliderRaycastArena names the soldier when its reference is set; if not, the
// search climbs from the hit object to a SoldierBase above it. A missing camera or physics module
// gives nullptr, the same answer as a ray that hits nothing.
SoldierBase* ArenaInput::RaySoldier() {
    MainCamera* cam = camera ? camera.Get() : MainCamera::main();
    PhysicsModule* physics = PhysicsModule::Current();
    if (!cam || !physics)
        return nullptr;
    Ray ray = cam->camera().ScreenPointToRay(Input::mousePosition());
    Collider* collider = nullptr;
    // The pick colliders are triggers, so the query has to ask for triggers explicitly with
    // Collide.
    if (!physics->Raycast(ray.origin, ray.direction, kRayLength,
                          LayerBit(RunLayer::SoldierRaycastArena), m_Results[0], &collider,
                          TriggerQuery::Collide) ||
        !collider)
        return nullptr;
    GameObject& hit = collider->gameObject();
    if (auto* pick = hit.GetComponent<ColliderRaycastArena>(); pick && pick->soldierScript)
        return pick->soldierScript.Get();
    return hit.GetComponentInParent<SoldierBase>();
}

// The result points into m_Results, so it must be used before the next ray cast of either kind
// overwrites it.
const RaycastHit* ArenaInput::RayFloor() {
    MainCamera* cam = camera ? camera.Get() : MainCamera::main();
    PhysicsModule* physics = PhysicsModule::Current();
    if (!cam || !physics)
        return nullptr;
    Ray ray = cam->camera().ScreenPointToRay(Input::mousePosition());
    if (!physics->Raycast(ray.origin, ray.direction, kRayLength, kGroundMask, m_Results[0], nullptr,
                          TriggerQuery::Collide))
        return nullptr;
    return &m_Results[0];
}

void ArenaInput::DragInput() {
    if (Input::GetMouseButtonDown(0)) {
        EventSystem* ui = EventSystem::Current();
        if (ui && ui->IsPointerOverGameObject()) {
            chooseSoldier.Reset();  // a tap on the interface (a buy button) picks nothing
        } else {
            SoldierBase* hit = RaySoldier();
            if (hit)
                Log(hit->gameObject().name());
            DragPress(hit);
        }
    }
    // The hold comes after the press, so a soldier picked in this frame can start to follow the
    // pointer at once. RayFloor is not called when no soldier is chosen.
    if (Input::GetMouseButton(0) && chooseSoldier)
        DragHold(RayFloor());
    if (Input::GetMouseButtonUp(0))
        DragRelease();
}

// Each refusal clears chooseSoldier, which turns the following hold and release into no-ops. An
// accepted press also rearms the floor-loss message for the new drag.
void ArenaInput::DragPress(SoldierBase* hit) {
    if (!hit) {
        Log("Did not hit");
        chooseSoldier.Reset();
        return;
    }
    Arena* arena = Arena::TryGet();
    // A soldier on its way into a merge is no longer the player's to move.
    if (hit->isEnemy || (arena && arena->IsMerging(*hit))) {
        chooseSoldier.Reset();
        return;
    }
    chooseSoldier = hit;
    floorLost_ = false;
    // IsArenaCell must pass before matrixArena is indexed: x = 5 would lie past the last column.
    // The merge effect of the cell the soldier is picked up from is switched off.
    if (arena && IsArenaCell(hit->x, hit->y))
        if (TransPos* marker = arena->matrixArena[hit->x][hit->y].transPos.Get())
            if (GameObject* fx = marker->fx_CanMerge.Get())
                fx->SetActive(false);
}

void ArenaInput::DragHold(const RaycastHit* floorHit) {
    SoldierBase* s = chooseSoldier.Get();
    // The state is read on each hold, so a soldier that becomes Lock in the middle of a drag stops
    // following the pointer.
    if (!s || s->isEnemy || s->stateE == SoldierState::Lock)
        return;
    // Off the floor, neither the move nor the nearest cell is updated, so a release there still
    // uses the last cell found.
    if (!floorHit) {
        if (!floorLost_)
            Log("Did not hit");
        floorLost_ = true;
        return;
    }
    floorLost_ = false;
    MoveToTarget(*s, floorHit->point);
    CheckPosNearestInMatrix(*s);
}

void ArenaInput::DragRelease() {
    SoldierBase* s = chooseSoldier.Get();
    if (!s || s->isEnemy || s->stateE == SoldierState::Lock)
        return;
    FallToNearestCoordinateInMatrix(*s);
    chooseSoldier.Reset();
}

void ArenaInput::MoveToTarget(SoldierBase& soldier, Vector3 targetMove) {
    // The previous frame's tween is killed first, or two tweens would pull the same transform
    // towards different points.
    dragTween_.Kill();
    dragTween_ =
        TweenManager::Current()
            .Move(soldier.transform(), targetMove + Vector3::Up() * 0.75f, Time::deltaTime())
            .SetEase(Ease::Linear);
}

void ArenaInput::CheckPosNearestInMatrix(SoldierBase& soldier) {
    Arena* arena = Arena::TryGet();
    if (!arena)
        return;
    // Distances start from the soldier's transform, not from the floor point under the pointer, so
    // the highlight follows where the soldier is.
    const Vector3 p = soldier.transform().position();
    float best = 99999.0f;
    GridCell nearest = soldier.coordinateNearestInMatrix;
    for (ArenaCell c : ArenaFillOrder()) {
        float d = Vector3::Distance(p, arena->CellMarkerPosition(c.x, c.y));
        // With markers at distances 1.2, 0.8 and 0.8 in scan order, best becomes 1.2, then 0.8,
        // and the equal third marker takes over. If no marker lies within the starting limit, the
        // previous nearest cell stays.
        if (d <= best) {
            best = d;
            nearest = {c.x, c.y};
        }
    }
    soldier.coordinateNearestInMatrix = nearest;
    // The pass covers the whole grid because the border lit in an earlier frame has to go out as
    // well.
    for (ArenaCell c : ArenaFillOrder())
        arena->SetActiveGreenBorder(c.x, c.y, c.x == nearest.x && c.y == nearest.y);
}

void ArenaInput::FallToNearestCoordinateInMatrix(SoldierBase& soldier) {
    // The drag tween is stopped before Arena places the soldier; left running, it could move the
    // soldier away from its cell again.
    dragTween_.Kill();
    Arena* arena = Arena::TryGet();
    if (!arena)
        return;
    arena->TurnOffAllMaterialToNormal();
    arena->CheckToMergeOrPlaceSoldier(soldier, soldier.coordinateNearestInMatrix.x,
                                      soldier.coordinateNearestInMatrix.y);
}

// ---- chain (merge challenge) --------------------------------------------------------------

void ArenaInput::ChainInput() {
    // Press and hold cast separate rays. In a frame that reports both, the hold finds the pressed
    // soldier already in the chain and shows a line with a single point.
    if (Input::GetMouseButtonDown(0)) {
        SoldierBase* hit = RaySoldier();
        if (hit)
            Log(hit->gameObject().name());
        ChainPress(hit);
    }
    if (Input::GetMouseButton(0))
        ChainHold(RaySoldier());
    if (Input::GetMouseButtonUp(0))
        ChainRelease();
}

// A press that hits nothing leaves the existing chain alone; a hit replaces it with a chain of
// one.
void ArenaInput::ChainPress(SoldierBase* hit) {
    if (!hit)
        return;
    solChoose = hit;
    solsChoose.clear();
    solsChoose.emplace_back(hit);
    if (GameObject* hint = mergeTutorial.Get(); hint && hint->activeSelf()) {
        hint->SetActive(false);
        if (DataManager* dm = DataManager::TryGet(); dm && dm->gameSave)
            dm->gameSave->isFirstTimePlayLevelChallenge = false;
    }
}

void ArenaInput::ChainHold(SoldierBase* hit) {
    if (!hit)
        return;
    // Destroyed soldiers are dropped first, so that back() below yields a living soldier whenever
    // the chain is not empty.
    std::erase_if(solsChoose, [](const Weak<SoldierBase>& w) { return !w; });
    const bool inChain = IsDuplicateInListSoldier(*hit, solsChoose);
    SoldierBase* last = solsChoose.empty() ? nullptr : solsChoose.back().Get();
    // A new link must match the last soldier in type and level, be absent from the chain and touch
    // the last cell. After (0,0) and (1,0), an equal soldier at (1,1) is added, but one at (2,1)
    // is refused as diagonal. With an empty chain nothing can be added.
    if (last && hit->type == last->type && hit->level == last->level && !inChain &&
        IsOnRowOrColRange1(*hit, *last)) {
        solsChoose.emplace_back(hit);
    } else if (inChain) {
        // Backing up along the chain: it now ends at that soldier.
        auto it = std::find_if(solsChoose.begin(), solsChoose.end(),
                               [hit](const Weak<SoldierBase>& w) { return w.Get() == hit; });
        // For a chain A, B, C, D with the pointer on B, C and D are removed. On the last soldier
        // it + 1 equals end(), so nothing is erased and the line is merely redrawn.
        solsChoose.erase(it + 1, solsChoose.end());
    } else {
        return;
    }
    ShowLine(true);
    if (LineRenderer* l = line.Get())
        l->points = ConvertToPosList(solsChoose);
}

void ArenaInput::ChainRelease() {
    // A lone soldier is no merge, so the chain is dropped and isStartGame stays as it is, which
    // lets the player try again.
    if (solsChoose.size() < 2) {
        solsChoose.clear();
        solChoose.Reset();
        ShowLine(false);
        return;
    }
    // The handler gets the list itself by reference, and it is not cleared here afterwards.
    if (onMergeChain)
        onMergeChain(solsChoose);
    else
        LogError("ArenaInput::ChainRelease: no merge-challenge handler for the chain");
    // Clearing the flag makes Update return early, so no further gesture starts until it is set
    // again. This happens after the handler has run, and also when there is none.
    if (SceneShell* sc = SceneShell::TryGet())
        sc->isStartGame = false;
    ShowLine(false);
}

void ArenaInput::ShowLine(bool show) {
    if (LineRenderer* l = line.Get(); l && l->gameObject().activeSelf() != show)
        l->gameObject().SetActive(show);
}

bool ArenaInput::IsOnRowOrColRange1(const SoldierBase& s_check, const SoldierBase& s) {
    // Cells (2,1) and (2,2) qualify; (2,1) and (3,2) do not, and neither does a cell paired with
    // itself, since its difference is 0.
    return (s_check.x == s.x && std::abs(s_check.y - s.y) == 1) ||
           (s_check.y == s.y && std::abs(s_check.x - s.x) == 1);
}

bool ArenaInput::IsDuplicateInListSoldier(const SoldierBase& b,
                                          const std::vector<Weak<SoldierBase>>& bs) {
    return std::any_of(bs.begin(), bs.end(),
                       [&b](const Weak<SoldierBase>& w) { return w.Get() == &b; });
}

const std::vector<Vector3>& ArenaInput::ConvertToPosList(
    const std::vector<Weak<SoldierBase>>& list) {
    // The buffer is reused, so the returned reference shows new contents after the next call. Dead
    // entries are skipped, which can make the result shorter than the list.
    poss.clear();
    for (const Weak<SoldierBase>& w : list)
        if (SoldierBase* s = w.Get())
            poss.push_back(s->transform().position() + Vector3::Up() * 0.6f +
                           Vector3::Back() * 0.5f);
    return poss;
}

}  // namespace legion
