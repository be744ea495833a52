// ModeGameManager: the match-wide factors of the defense challenge — the level index of the
// current stage, the stage counter, the experience bar that fills with kills, the damage,
// attack-speed, gold and crit factors the upgrade cards raise, the space-stone timer, the gold
// unit of the match, the stage rewards, and the game-speed, quit and settings buttons.
//
//     ModeGameManager* mode = ModeGameManager::ins;
//     mode->ActiveMode();      // first when the scene starts: factors, level index, wall
//     mode->OnKill();          // a death: the bar fills; a full bar opens the upgrade cards
//     mode->PassStage(3);      // a cleared stage of level index 3 pays gold and bricks
//
// Everything here lives for one match; only the stage rewards, the speed choice and the two
// volumes reach the save record. Seconds are game time unless said otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/data/defense_data.h"
#include "game/data/game_save.h"

namespace legion {

class Image;
class Text;
class Popup_levelUpChallenge;
class Popup_SettingChallenge;
class SpaceStoneManager;

class ModeGameManager : public Component {
  public:
    static inline Weak<ModeGameManager> ins;
    static constexpr int kTopLevelIndex = 30;
    static constexpr float kSpaceStoneFirstPick = 1.5f;  // seconds the first stone pick takes off
    static constexpr float kRewardDelay = 2;             // seconds from the clear to the pay-out
    static constexpr int kRewardIcons = 8;               // icons of one reward fly-in

    Weak<Text> txt_level;
    Weak<Image> img_levelProcess;
    Weak<Popup_levelUpChallenge> popup_levelUpChallenge;  // scene
    Weak<Popup_SettingChallenge> popup_SettingChallenge;  // scene
    Weak<SpaceStoneManager> spaceStoneManager;            // scene
    int levelModeDailyMission = 1;                        // level index of the current stage
    std::shared_ptr<const DefenseData> data;              // scene: the stage rewards
    int stageIndex_challenge = 0;                         // stages cleared in this match
    int expLevel = 0;
    int coutKilled = 0;  // kills since the last level-up
    // scene: kills per experience level; the last entry serves every higher level
    std::vector<int> amoutNeedKillToLevelUp{20, 30, 45, 60, 80, 100};
    int countUpdateStateGame = 0;  // upgrade picks made in this match
    float ratioDame = 1, ratioAtkSpeed = 1, ratioGold = 1;
    bool canOneHit = false;
    float rateKillOneHit_base = 0;  // percent
    bool hasSpaceStone = false;
    float timeCountSpaceStone = 0;  // seconds since the last strike
    float rateCrit_base = 0;        // percent
    float percentUpdateDame = 5, percentUpdateGold = 10, percentUpdateAtkSpeed = 5;  // percent
    float rateKillOneHit = 0.5f;             // percentage points per pick
    float timeBetween2SpaceStone = 10;       // seconds, the interval of the first pick
    float timeBetween2SpaceStone_base = 10;  // seconds, the interval now
    float reduceLevelUp = 15;                // percent
    float rateCrit = 2;                      // percentage points per pick
    float rateDoubleShot = 5;                // not used
    std::vector<int> choosedSkills;          // every card picked, in pick order
    int goldSpawnOneSoldier = 100;
    Weak<Text> txt_goldPass, txt_brickPass;
    Weak<Image> img_btnSpeedGame;
    Weak<Text> txt_speedGame;  // the button's face: "x1" or "x2"
    // scene: the reward fly-ins to the gold and brick counters (count up included)
    std::function<void(int amount)> flyGold, flyBricks;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The authored values of the cards and the experience table.
    void Configure(const DefenseData& data);
    // Match start, before the army is placed: factors back to 1, the level index from the
    // saved level (1..30), the card pools, the wall's maximum from the levels won.
    void ActiveMode();
    // A kill: the experience bar fills; a full bar is a level-up.
    void OnKill();
    void LevelUp();
    // A cleared stage of level index `stageIndex` pays its reward 2 s later.
    void PassStage(int stageIndex);
    void UpdateAtkSpeedSoldierModeChallenge();

    void btn_setting();
    void btn_quitChallengeMode();
    void btn_x2Speedgame();

    // Kills the current experience level needs (at least 1).
    int KillsNeeded() const;
    // min(level − 1, 30), and 1 below 2.
    static int LevelIndexFor(int savedLevel);
    // The higher of the two soldier prices of the army shop.
    static int GoldUnitFor(const GameSave& save);
    // The wall's maximum for a record: 500 per level won beyond the third, and never below the
    // 500 of the fourth, so a new player's wall stands too.
    static float WallHealthFor(const GameSave& save);
    // A factor as the cards and the pause print it: "5", "0.5", "11.5" (two decimals at most,
    // no trailing zeros).
    static std::string FactorText(float value);
    // The gold of a stage reward: the unit × earnGoldSpawn, truncated.
    static int StageGold(int goldUnit, const RewardPassStage& reward);

  private:
    void ShowSpeedFace();
    void PayStage(int stageIndex);
};

}  // namespace legion
