// LevelChallengeManager: the merge challenge — one puzzle of the challenge table on the arena:
// the player's army and an enemy formation on their grids. The player draws one chain through
// orthogonally adjacent equal soldiers (the arena's chain input); on release the chain gathers
// at its centre and becomes one melee soldier whose level is the chain's summed level (capped at
// the top level), and the whole army fights. A win pays triple gold and moves on to the next
// puzzle (the end-level popup), after the last puzzle the first again.
//
//     auto* manager = object->AddComponent<LevelChallengeManager>();
//     manager->arena = arena;                       // the scene's arena (with its agent system)
//     input->onMergeChain = [manager](auto& chain) { manager->MergeSoldiers(chain); };
//     // Start: the arena's grids are emptied and LoadLevel(GameSave::levelChallenge) fills them
//
// The battle's end in this scene reaches WIN / LOSE through Arena::challengeResult, which the
// manager sets when it wakes. Times are game time.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/data/challenge_levels.h"
#include "game/services/singleton.h"

namespace legion {

class Arena;
class EnemyMatrix;
class SoldierBase;

class LevelChallengeManager : public Singleton<LevelChallengeManager> {
  public:
    static constexpr float kGatherSeconds = 0.6f;  // the chain's walk to its centre

    int currentLevelChallenge = 0;
    DataSoldierChallengeLevel data;  // the loaded puzzle, levels capped
    Weak<EnemyMatrix> enemiesMatrix;
    Weak<Arena> arena;
    Weak<GameObject> agentSystem;  // the arena's navigation when unset
    Weak<GameObject> caro;         // scenery only

    // The merge in progress (one per chain).
    std::vector<Weak<SoldierBase>> sols;
    int countLevel = 0;
    Vector3 centerPoint;
    bool oneTime = false;

    void Awake() override;
    void Start() override;

    // Loads challenge level `levelChallenge` (GameManager::levelChallenge overrides it when
    // above 0); a number past the table's end wraps to level 1 and stores that in the record.
    // Soldiers and enemies above their type's top level are capped to it.
    void LoadLevel(int levelChallenge);
    // From the chain input: at least two soldiers (fewer does nothing).
    void MergeSoldiers(std::vector<Weak<SoldierBase>>& chain);
    void Fight();
    void WIN();
    void LOSE();
    Routine IE_HideNativeAds(bool firstCall);

    // The soldier the last merge made, or nullptr before it.
    SoldierBase* merged() const { return merged_.Get(); }

  private:
    void CompleteMerge();
    GameObject* AgentSystemObject() const;

    Weak<SoldierBase> merged_;
};

}  // namespace legion
