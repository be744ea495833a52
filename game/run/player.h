// Player: the crowd of the run. It follows a smooth path through the road's way-points at a
// constant speed, spawns new soldiers into a square spiral around the crowd's centre, removes
// soldiers, counts them on a floating label and hands the crowd to the arena when the path ends.
//
//     Player::ins()->StartRun();          // the main screen's start button
//     Player::ins()->SpawnSoldier(10);    // a "+10" gate
//     Player::ins()->RemoveSoldier(5);    // a "-5" gate: the outermost soldier first
//
// Frames: containerArmy is a child of the Player; crowd soldiers are children of containerArmy,
// and steering shifts containerArmy sideways in the Player's frame. "Local x" of a soldier is its
// x in containerArmy.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/tween/small_function.h"
#include "engine/tween/tween.h"
#include "game/data/run_rules.h"
#include "game/services/singleton.h"

namespace legion {

class LevelManager;
class Soldier;
class SoldierBase;
class WorldText;

class Player : public Singleton<Player> {
  public:
    using SpawnCallback = SmallFunction<void()>;

    Weak<GameObject> containerArmy;
    std::vector<Weak<Soldier>> soldiers;          // the crowd at the start, plus every capture
    std::vector<Weak<SoldierBase>> baseSoldiers;  // the living crowd, sorted by local x
    std::vector<Vector3> pathPoints;              // world, filled at StartRun
    float moveSpd = run_rules::kRunSpeed;         // world units per second
    Tween tweener;                                // the path tween
    Weak<LevelManager> levelManager;
    float radius = run_rules::kSpawnSpacing;  // spawn spacing and the free-place test's size
    Weak<GameObject> canvas;                  // where the count label floats (world)
    Weak<WorldText> txt_Count;
    Weak<SoldierBase> tempSol;            // the front soldier after the last spawn
    std::vector<Weak<SoldierBase>> sols;  // scratch of the crowd's sorts (kept empty)

    // Height of a soldier's pivot above the ground it stands on.
    static constexpr float kStandHeight = run_rules::kStandHeight;
    // The free-place test's radius is `radius` less this.
    static constexpr float kFreePlaceShrink = run_rules::kFreePlaceShrink;

    void Awake() override { Register(); }

    // Starts the run: path, duration, every starting soldier running, the path tween. A second
    // call while the run is on is ignored.
    void StartRun();
    // Places `amount` level-1 melee soldiers into the square spiral around the crowd's centre.
    void SpawnSoldier(int amount);
    // One level-1 melee soldier at `posSpawn` (containerArmy's frame) unless the place is taken;
    // calls OnSpawnOk after a spawn. Returns whether it spawned.
    bool SpawnMeleeLv1_RunMode(Vector3 posSpawn, const SpawnCallback& OnSpawnOk = {});
    // Kills `amount` soldiers (Disappear): the one farthest from the centre line first, then the
    // leftmost of those left, while any remain.
    void RemoveSoldier(int amount);
    void UpdateAmountSoldier();
    // baseSoldiers by local x, ascending, stable. In place and linear on a sorted list, so the
    // per-frame sort of steering costs one pass and no allocation.
    void SortBaseSoldiersX();

    // ---- the crowd's bookkeeping, used by the soldier states ----------------------------
    // Gives every crowd soldier back and stands the crowd down (a level being built again).
    void ResetCrowd();
    // Puts `count` captured level-1 melee soldiers in the spiral as the level's starting crowd
    // (they stand until StartRun).
    void PlaceStartCrowd(int count);
    // A waiting soldier touched by the crowd joins it (once).
    void JoinCrowd(Soldier& soldier);
    // Takes the soldier out of baseSoldiers (if there); the others keep their order.
    void RemoveFromCrowd(SoldierBase& soldier);
    // After a death on the road: when nobody is left, the path pauses and the lose popup opens
    // 0.5 s of game time later — once per run, however many deaths follow.
    void CheckCrowdEmpty();
    // The count of living crowd soldiers.
    int CrowdCount() const { return static_cast<int>(baseSoldiers.size()); }
    bool isRunning() const { return runStarted_; }

    // The duration rule of the run: distance from `start` to the first point plus the distances
    // between consecutive points, leaving out the segment that ends at the last point, divided
    // by `speed` (world units per second).
    static float PathDuration(Vector3 start, std::span<const Vector3> points, float speed);

  private:
    // Stable sort of baseSoldiers by ascending key.
    void SortCrowdBy(float (*key)(const Weak<SoldierBase>&));
    // Puts a new crowd soldier into baseSoldiers at its place by local x. Spawns and deaths
    // come in bursts (a gate, a trap), so each costs a search and a move, not a sort.
    void AddToCrowd(SoldierBase& soldier);
    void OnPathComplete();
    void EnterArena();
    void AfterCameraTurn();
    // Whether no collider but those of soldiers placed since the last physics step overlaps the
    // sphere.
    bool IsPlaceFree(Vector3 worldCenter, float testRadius) const;
    static constexpr int kPlaceTestHits = 32;
    SoldierBase* TakeMeleeLv1(Vector3 localPosition);
    // Where a new soldier's pivot goes above the container: its standing height on the ground,
    // or on the elevated deck the crowd has jumped onto.
    float SpawnHeight(float authored) const;

    struct SortKey {
        float key;
        std::uint32_t index;  // into baseSoldiers before the sort
    };
    std::vector<SortKey> sortKeys_, sortScratch_;  // kept between sorts: no allocation
    bool runStarted_ = false;
    bool crowdLost_ = false;
};

}  // namespace legion
