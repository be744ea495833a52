// ArenaInput: the player's touches on the arena grid — the arena part of the scene's Controller.
// In a normal level (and boss mode) a press picks a soldier up, holding drags it over the floor
// with the nearest cell highlighted, and releasing drops it there (Arena resolves the drop). In
// the merge challenge the finger draws a chain through orthogonally adjacent equal soldiers
// instead, handed to the challenge on release.
//
//     auto* input = controllerObject->AddComponent<ArenaInput>();
//     input->onMergeChain = [](std::vector<Weak<SoldierBase>>& chain) { ... };
//
// Input is read in Update only while SceneShell::isStartGame is set and isBlockControl is
// not; a drag also needs the level in ArenaMode, no battle (isFightMode) and no open popup
// (Controller::isBlockMergeControl). A press on a widget of the interface never picks a soldier.
// Rays: the soldiers' pick colliders on layer "SoldierRaycastArena", the floor on layer 9.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/physics_query.h"
#include "engine/tween/tween.h"
#include "game/services/singleton.h"

namespace legion {

class MainCamera;
class LineRenderer;
class SoldierBase;

class ArenaInput : public Singleton<ArenaInput> {
  public:
    Weak<MainCamera> camera;          // the ray camera; the scene's main camera when unset
    bool isFightMode = false;         // set when the battle starts; grid input is over until reload
    Weak<SoldierBase> chooseSoldier;  // the soldier being dragged
    RaycastHit m_Results[1];          // the one hit a ray cast keeps
    Weak<SoldierBase> solChoose;      // the chain's first soldier
    std::vector<Weak<SoldierBase>> solsChoose;  // the chain
    Weak<LineRenderer> line;                    // draws the chain
    std::vector<Vector3> poss;                  // the line's last points
    // The main screen's merge hint of the challenge, hidden on the first chain press.
    Weak<GameObject> mergeTutorial;
    // The merge challenge's handler of a released chain of two or more soldiers.
    std::function<void(std::vector<Weak<SoldierBase>>& chain)> onMergeChain;

    void Awake() override;
    void Update() override;

    // ---- the grid operations of a dragged soldier --------------------------------------------
    // A linear move to `targetMove` + up × 0.75 lasting this frame's time.
    void MoveToTarget(SoldierBase& soldier, Vector3 targetMove);
    // The cell whose marker is nearest (3D; a tie goes to the cell scanned later in fill order),
    // stored in coordinateNearestInMatrix and highlighted alone.
    void CheckPosNearestInMatrix(SoldierBase& soldier);
    void FallToNearestCoordinateInMatrix(SoldierBase& soldier);

    // ---- the steps of the input, given what the ray hit (nullptr: nothing) -------------------
    void DragPress(SoldierBase* hit);
    void DragHold(const RaycastHit* floorHit);
    void DragRelease();
    void ChainPress(SoldierBase* hit);
    void ChainHold(SoldierBase* hit);
    void ChainRelease();

    // Orthogonal grid neighbours: same x and y one apart, or same y and x one apart.
    static bool IsOnRowOrColRange1(const SoldierBase& s_check, const SoldierBase& s);
    static bool IsDuplicateInListSoldier(const SoldierBase& b,
                                         const std::vector<Weak<SoldierBase>>& bs);
    // Each soldier's position + up × 0.6 + back × 0.5, in order; kept in `poss`.
    const std::vector<Vector3>& ConvertToPosList(const std::vector<Weak<SoldierBase>>& list);

  private:
    SoldierBase* RaySoldier();
    const RaycastHit* RayFloor();
    void DragInput();
    void ChainInput();
    void ShowLine(bool show);

    Tween dragTween_;
    bool floorLost_ = false;  // "Did not hit" is logged once per loss, not every frame
};

}  // namespace legion
