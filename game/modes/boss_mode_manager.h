// BossModeManager: boss mode — the player's saved army on the arena grid against one large
// boss. The boss's health and damage are 70 % of the army's summed maximum health and damage
// when the scene starts; soldiers bought or merged afterwards do not change them. The grid,
// the shop and the fight button work as in a normal arena, and the battle ends through
// LevelManager's WIN / LOSE (the scene wires its level manager to this arena).
//
//     manager->arena = arena;
//     manager->bosses = {...};                 // one inactive boss unit per boss level
//     DataManager::ins()->BossModeLevel = 2;   // chosen in the boss popup
//     // Start: LoadLevelBoss(), then the merge marks and the shop's prices
#pragma once

#include <vector>

#include "game/data/challenge_levels.h"
#include "game/services/singleton.h"

namespace legion {

class Arena;
class EnemyMatrix;
class SoldierBase;

class BossModeManager : public Singleton<BossModeManager> {
  public:
    static constexpr int kBossSharePercent = 70;

    Weak<Arena> arena;
    std::vector<Weak<SoldierBase>> bosses;  // index = boss level from 0
    Weak<GameObject> agentSystem;           // the arena's navigation when unset
    // Carried like the merge challenge's, without a use in this mode.
    int currentLevelChallenge = 0;
    DataSoldierChallengeLevel data;
    Weak<EnemyMatrix> enemiesMatrix;
    Weak<GameObject> caro;

    void Awake() override { Register(); }
    void Start() override;

    void LoadLevelBoss();
    Routine IE_HideNativeAds(bool firstCall);
    void WIN();
    void LOSE();

    // The boss of this scene's boss level, or nullptr (a level without a boss is logged).
    SoldierBase* boss() const { return boss_.Get(); }

    // The boss's health or damage from the army's sum: sum × 70 / 100, the division truncating,
    // and at least 1 so that even an empty army meets a living boss.
    static int BossStat(long long armySum);

  private:
    GameObject* AgentSystemObject() const;

    Weak<SoldierBase> boss_;
};

}  // namespace legion
