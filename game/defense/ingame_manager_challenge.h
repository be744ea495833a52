// IngameManager_challenge: the match manager of the defense challenge ("NewChallenge" scene).
// It places the saved army on the frontline spots, builds each stage from its level, spawns the
// waves lane by lane with their minibosses and boss, marks the enemy that carries a gift chest,
// counts kills, starts the next stage when one is cleared, ends the match when the wall falls,
// and lets the player drag defenders between spots.
//
//     IngameManager_challenge* m = IngameManager_challenge::ins;   // set when created
//     m->SetupGame();            // by the scene, after ModeGameManager::ActiveMode
//
// A match is an endless series of stages; what it leaves in the save record is the gold and
// bricks it earned and the game-speed choice. Waits are game time unless said otherwise. The
// interface above this folder (popups, counters, input blocking) is reached through `shell`,
// which the scene builder fills.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/physics_query.h"
#include "game/core/soldier_data.h"
#include "game/data/defense_data.h"

namespace legion {

class MainCamera;
class Enemy;
class Soldier_challenge;
class Spot;
class RectTransform;
class Text;
class Wall;
class WaveBanner;

// What the match needs from the scene's interface; any of these may be empty.
struct DefenseShell {
    std::function<void(bool)> blockInput;     // untimed block on or off
    std::function<void()> clearBlock;         // timeBlock = 0 and unblock
    std::function<void()> showLoss;           // the end-of-level popup as a loss
    std::function<void(int)> creditKillGold;  // the gold counter's delayed kill credit
    // A rewarded advertisement (scene, button name, granted, not granted); the game's ad facade
    // when empty.
    std::function<void(const std::string&, const std::string&, std::function<void()>,
                       std::function<void()>)>
        rewardedAd;
};

class IngameManager_challenge : public Component {
  public:
    static inline Weak<IngameManager_challenge> ins;
    static constexpr int kLanes = 5;
    static constexpr float kBannerSeconds = 2.25f;  // warning and danger banners

    std::shared_ptr<const DefenseData> data;                   // scene: levels, enemies, defenders
    const std::vector<LevelData_challenge>* levels = nullptr;  // scene: data->levels
    const LevelData_challenge* level = nullptr;
    const WaveData* currentWave = nullptr;
    int waveIndex = -1;
    std::vector<EnemyType> listEnemyOfThisLevel;
    int countSpawnedThisWave = 0;
    std::vector<float> atkSpeedSoldiers;  // scene: seconds by defender kind
    // scene: the defender templates by soldier level − 1
    std::vector<Prefab> meleeTemplates, rangeTemplates;
    std::vector<Weak<Spot>> frontline;         // scene
    std::array<Vector3, kLanes> posToSpawn{};  // scene: each lane's spawn point
    Weak<Wall> wall;                           // scene
    Weak<GameObject> cameraTran;               // scene
    Weak<MainCamera> mainCamera;               // scene: pointer rays
    Weak<WaveBanner> waveBanner;               // scene: its Open() is the trigger "open"
    Weak<Text> txt_waveInfo;
    Weak<RectTransform> tran_imgCoin;          // scene: the coin icon gold effects fly to
    Weak<GameObject> upSoldierFX;              // scene
    Weak<GameObject> obj_warning, obj_danger;  // scene
    float rangeAttack = 40;                    // world units
    float bulletSpeed = 30;                    // world units per second
    int allMustToKill = 0;
    int countDied = 0;
    int indexMiniboss = 0;
    int diedThisWave = 0;
    int mustToKillThisWave = 0;
    float multiAtkDamage_soldier = 1;
    Weak<Soldier_challenge> selectedSoldier;
    Weak<Spot> selectedSpot, newSpot;
    LayerMask layerSpot = 0, layerPlane = 0;  // scene
    bool isLoseGame = false;
    int lastLaneHasBoss = -1;
    std::array<std::vector<Weak<Enemy>>, kLanes> matrixEnemy;
    std::vector<SoldiersaveMatrix> soldierMatrix;
    std::vector<int> indexSpawnMiniBoss;
    std::vector<int> posSpawnOld;  // at most 3
    bool hasGift = false;
    std::vector<int> indexWaveHasGift;
    std::vector<int> indexEnemyHasGift;
    int giftIndex = 0;

    DefenseShell shell;  // scene

    void Awake() override;
    // The match begins: ModeGameManager::ActiveMode, every pool built, SetupGame.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetupGame();
    void LoadMySoldiers();
    void StartFight();
    void LoadLevel();
    void LoadWave();
    Routine BornInTurn();
    Enemy* SpawnOneEnemy(int isBoss = -1, bool isSpecial = false, bool isBigBoss = false);
    Enemy* SpawnOneBoss(Vector3 posSpawn, int isBoss = -1, int health = 0, int damage = 0,
                        int laneIndex = 0);
    void LoseGame();

    // A death (Enemy's die state) counts for the stage and the wave; once every kill of the
    // stage is made (and the match is not lost) the next stage starts.
    void CountKill();
    void CheckStageCleared();
    // Takes `enemy` out of its lane's list (no defender picks it again).
    void RemoveFromLane(Enemy& enemy);
    // The spawn interval now: timeBetweenTwoSpawn / (snow slow-down × game speed), seconds.
    float SpawnInterval() const;
    // The match's random source (the game's seeded one, or a local one in tests).
    std::mt19937& rng();
    // Uniform draws as the rules use them: an integer in [lo, hi) (lo for an empty range) and
    // a float in [lo, hi].
    int RandomRange(int lo, int hi);
    float RandomRange(float lo, float hi);

    // A rewarded advertisement through the shell (or the game's ad facade); exactly one of the
    // two callbacks runs, none when there is no way to show one (OnFail runs then).
    void ShowRewardedAd(const std::string& scene, const std::string& button,
                        std::function<void()> onFinish, std::function<void()> onFail);
    // The same over a stopped game: time scale 0 (and the input blocked with `block`) until the
    // answer; then time scale 1, the input free again, and the answer's callback.
    void ShowRewardedAdPaused(const std::string& scene, const std::string& button, bool block,
                              std::function<void()> onFinish, std::function<void()> onFail = {});

    // The defender on each spot, in spot order (none for an empty spot).
    Soldier_challenge* DefenderAt(int spot) const;

  private:
    void DrawMinibossIndices();
    void DrawGiftIndex();
    void ApplyGiftRule(Enemy& enemy);
    int DrawLane();
    void ShowBanner(Weak<GameObject>& banner);
    void EmitStage(const char* what);
    Routine WaitShowLoseGame();
    // Dragging defenders between spots.
    void DragInput();
    bool RaySpot(Spot*& spot);
    Soldier_challenge* MakeDefender(const SoldiersaveMatrix& entry);

    Coroutine bornInTurn_;
    std::unique_ptr<std::mt19937> ownRng_;
    std::array<RaycastHit, 1> hits_{};
};

}  // namespace legion
