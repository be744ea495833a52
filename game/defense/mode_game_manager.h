// ModeGameManager: the match-wide factors of the defense challenge — the level index of the
// current stage, the stage counter, the kills towards the next experience level, the damage,
// attack-speed, gold and crit factors, the gold unit of the match, and the game-speed, quit and
// settings buttons. Upgrades, experience rewards and stage rewards plug in here (their calls are
// LevelUp and PassStage); until they exist these two say so in the log, once.
//
//     ModeGameManager* mode = ModeGameManager::ins;
//     mode->ActiveMode();      // first when the scene starts: factors, level index, wall
#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/data/game_save.h"

namespace legion {

class Image;
class Text;

class ModeGameManager : public Component {
  public:
    static inline Weak<ModeGameManager> ins;
    static constexpr int kTopLevelIndex = 30;

    Weak<Text> txt_level;
    Weak<Image> img_levelProcess;
    int levelModeDailyMission = 1;  // level index of the current stage
    int stageIndex_challenge = 0;   // stages cleared in this match
    int expLevel = 0;
    int coutKilled = 0;  // kills since the last level-up
    std::vector<int> amoutNeedKillToLevelUp{20, 30, 45, 60, 80, 100};
    float ratioDame = 1, ratioAtkSpeed = 1, ratioGold = 1;
    float rateCrit_base = 0;  // percent
    int goldSpawnOneSoldier = 100;
    Weak<Image> img_btnSpeedGame;
    Weak<Text> txt_speedGame;            // the button's face: "x1" or "x2"
    std::function<void()> openSettings;  // scene: the pause popup

    void Awake() override;
    void Start() override;

    // Match start, before the army is placed: factors back to 1, the level index from the
    // saved level (1..30), the wall's maximum from the levels won.
    void ActiveMode();
    // A kill: the experience bar fills; a full bar is a level-up.
    void OnKill();
    void LevelUp();
    // A cleared stage of level index `stageIndex` pays its reward.
    void PassStage(int stageIndex);

    void btn_setting();
    void btn_quitChallengeMode();
    void btn_x2Speedgame();

    // min(level − 1, 30), and 1 below 2.
    static int LevelIndexFor(int savedLevel);
    // The higher of the two soldier prices of the army shop.
    static int GoldUnitFor(const GameSave& save);

  private:
    void ShowSpeedFace();
};

}  // namespace legion
