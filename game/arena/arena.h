// Arena: the 5 × 3 grid where the army stands between levels, and the battle ground in front of
// the enemy formation. It owns the grid's cells, places soldiers on them (bought, restored from
// the save record, or arriving from the run), resolves drops into moves and merges, shows which
// soldiers have a merge partner, writes the grid back to the save record, and starts and decides
// the battle.
//
//     Arena* arena = Arena::ins();
//     arena->SetupEarlyBattle_NormalMode();        // at level load: grid rebuilt, army restored
//     arena->SetupBattle(player->baseSoldiers);     // the run's survivors take free cells
//     arena->SpawnMelee();                          // a level-1 soldier on the first free cell
//     arena->CheckToMergeOrPlaceSoldier(*s, 2, 1);  // a drop: merge, move or back to its cell
//     arena->StartBattle();                         // saves the grid, everyone fights
//
// The grid and the soldiers' own x, y always agree: every drop that is neither a legal move into
// an empty cell nor a legal merge returns the soldier to its cell. A level built from data gets
// its cell markers, floor, enemy formation and navigation from the arena builder
// (arena_builder.h) when it wakes; a test may wire `matrixPos` itself first.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/tween/tween.h"
#include "game/arena/data_matrix.h"
#include "game/data/level_data.h"
#include "game/run/level_arena.h"
#include "game/services/singleton.h"

namespace legion {

class EnemyMatrix;
class Level;
class AgentSystemComponent;

class Arena : public Singleton<Arena, LevelArena> {
  public:
    ArenaTemplate data;                        // the level's authored arena (world units)
    ArenaArray<DataMatrix> matrixArena{};      // rebuilt by SetupMatrixDataTransPos
    ArenaArray<Weak<GameObject>> matrixPos{};  // cell markers, each with a TransPos
    float heightAdd = 0.5f;  // a soldier stands this high above its cell marker (world units)
    // (soldiersInArena, enemyInArena and the battle's navigation are the LevelArena's.)
    int totalEnemyHPBase = 0;  // the enemies' summed health before the fight
    Weak<EnemyMatrix> enemyMatrix;
    Weak<GameObject> s1Transform, s2Transform;  // anchors of the merge tutorial hand
    Weak<GameObject> floor;                     // the drag ray's target (layer 9)
    bool isSetUp = false;                       // SetupEarlyBattle_NormalMode has run

    // Set by the merge challenge: called instead of LevelManager's WIN/LOSE when the battle of
    // a challenge scene (SceneShell::isLevelBonus) is decided; true means a win.
    std::function<void(bool isWin)> challengeResult;

    void Awake() override;

    // ---- grid --------------------------------------------------------------------------------
    void SetupMatrixDataTransPos();
    // Rebuilds the grid and restores the army saved in the record.
    void PrepareBattle();
    void SaveSoldierInMatrix();
    // A pooled soldier of (type, level) on cell (x, y), standing at `position` + up × heightAdd
    // and turned to face the camera. Returns it, or nullptr when the cell is outside the grid,
    // the level has no soldier template or there is no soldier pool (logged).
    SoldierBase* SpawnSoldierToTheArena(SoldierType type, int level, Vector3 position, int x, int y,
                                        bool isPlaySound);
    // The run's survivors take free cells in fill order; those that find none become free melee
    // credits (GameSave::countFreeMelee) and are deactivated.
    void SetupBattle(std::span<SoldierBase* const> soldiers);
    void SetupBattle(const std::vector<Weak<SoldierBase>>& soldiers) override;
    bool CheckFullMatrix() const;
    // The first free cell in fill order; false when the grid is full.
    bool FindFreeCell(int& x, int& y) const;
    void SpawnMelee();
    void SpawnRanger();
    void SpawnMeleeLv(int level);
    void SpawnRangerLv(int level);
    void CheckCanMerge();
    void CheckToMergeOrPlaceSoldier(SoldierBase& soldierCheck, int x, int y);
    SoldierBase* ReturnSoldierByCoordinate(int x, int y) const;
    void RemoveASoldierInMatrix(int x, int y);
    void SetActiveGreenBorder(int x, int y, bool isChoose);
    void TurnOffAllMaterialToNormal();
    // Where a soldier of cell (x, y) stands: the marker's position + up × heightAdd.
    Vector3 CellStandPosition(int x, int y) const;
    Vector3 CellMarkerPosition(int x, int y) const;
    // A merge is on its way (its 0.2 s move): neither soldier may be picked up meanwhile.
    bool IsMerging(const SoldierBase& soldier) const;

    // The number of level templates of a type: its top level and the merge cap.
    static int TopLevel(SoldierType type);

    // ---- battle (arena_battle.cpp) -----------------------------------------------------------
    void SetupEarlyBattle_NormalMode() override;
    void SetUpBattle_ChallengeMode();
    // Saves the grid, then StartFight.
    void StartBattle();
    // Everyone on both sides fights: grid input ends, the merge indicators go. The merge
    // challenge starts its fight here, without saving its puzzle's grid; the caller switches the
    // agent system on when it is not the level manager's.
    void StartFight();
    int GetCurrentTotalEnemyHP() const;
    // Called on every death in battle: the player's side is checked first, so when the last
    // units of both sides are gone the battle is lost. Decides at most once, and only once the
    // battle has started (a soldier killed on the road decides nothing here).
    void CheckBattleResult() override;
    enum class BattleResult { None, Win, Lose };
    BattleResult battleResult() const { return battleResult_; }
    bool battleStarted() const { return battleStarted_; }

    // ---- camera (ArenaCamera on the same object) ---------------------------------------------
    Vector3 CameraPosition(float aspect) override;
    void CameraArrived() override;

  private:
    struct PendingMerge {
        Weak<SoldierBase> dragged, partner;
        Tween move;
    };
    void SpawnLevelOne(SoldierType type, int level, bool isMission);
    // Merge completion, once the dragged soldier has reached the target cell.
    void MergeSoldiers(SoldierType type, SoldierBase& dragged, int x, int y, int expectedLevel);
    void ReturnToOwnCell(SoldierBase& soldier);
    void PlaySpawnSound(SoldierType type, int level) const;
    void EnsurePickCollider(SoldierBase& soldier) const;
    // The grid changed (a purchase, a move, a merge, the survivors placed): the record's army
    // follows at once, so that the save on pause or quit keeps soldiers whose gold is already
    // spent. Only for the army the record holds, and only before the battle (which saves it).
    void ArmyChanged();

    std::vector<PendingMerge> merges_;  // at most a few at once
    BattleResult battleResult_ = BattleResult::None;
    bool battleStarted_ = false;  // StartBattle was called: the result may be decided
    // The grid holds the army of the save record (restored by PrepareBattle); the merge
    // challenge's grid is its own and never written into the record.
    bool armyFromRecord_ = false;
};

// The arena layer's LevelArenaMaker: the main scene puts one on the object it builds levels
// under, so that every level built there ends in an Arena.
class ArenaMaker : public LevelArenaMaker {
  public:
    LevelArena* MakeArena(GameObject& site, const ArenaTemplate& data) override;
};

// The Arena of a built level, or nullptr when it has none.
Arena* ArenaOf(const Level& level);

}  // namespace legion
