// DefenseMatch: the defense scene built on its own, without the start-up, on levels a test
// writes, with a save record of the test's own (no army unless the test gives one).
//
//     DefenseMatch m({OneWave({{EnemyType::enemy1, 10}})});
//     m.Start();                        // the scene's first frame: the match is set up
//     m.RunSeconds(3);
//     EXPECT_EQ(m.match().countSpawnedThisWave, 4);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "game/core/data_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/enemy.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/spot.h"
#include "game/defense/wall.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "tests/support/shipped_texts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/world_fixture.h"

namespace legion::test {

inline WaveData Wave(std::vector<EnemyTypeSetting> enemies, float between = 0.5f) {
    WaveData w;
    w.enemies = std::move(enemies);
    w.timeBetweenTwoSpawn = between;
    return w;
}

inline LevelData_challenge Level(std::vector<WaveData> waves, float runSpeed = 4) {
    LevelData_challenge l;
    l.waves = std::move(waves);
    l.runSpeed = runSpeed;
    return l;
}

// A level that spawns one goblin and then waits: a quiet field for tests that place their own
// enemies.
inline LevelData_challenge QuietLevel() {
    return Level({Wave({{EnemyType::enemy1, 1}}, 10000)});
}

class DefenseMatch : public FixedFrames<DefenseMatch> {
  public:
    explicit DefenseMatch(std::vector<LevelData_challenge> levels, int savedLevel = 2,
                          int allLevelWin = 8)
        : levels_(std::move(levels)) {
        auto now = DateTime::Parse("2026-12-29T10:00:00");
        Clock::Set(now.value);
        env_ = std::make_unique<GameEnvironment>(
            GameOptions{dir_.path(), std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 5,
                        BuildKind::Release});
        world_ = std::make_unique<World>();
        AddEngineModules(*world_);
        RegisterScenes(*world_);
        world_->LoadSceneImmediately("NewChallenge");
        auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->gameSave = std::make_shared<GameSave>(Clock::DayNumber(), Clock::HourNumber());
        save_ = data->gameSave.get();
        save_->level = savedLevel;
        save_->allLevelWin = allLevelWin;
        match().levels = &levels_;
    }
    ~DefenseMatch() {
        Time::SetTimeScale(1);
        world_.reset();
        env_.reset();
        Clock::Unset();
    }

    IngameManager_challenge& match() { return *IngameManager_challenge::ins.Get(); }
    ModeGameManager& mode() { return *ModeGameManager::ins.Get(); }
    Wall& wall() { return *Wall::ins.Get(); }
    GameSave& save() { return *save_; }

    // The first frame: ActiveMode and SetupGame run.
    void Start() { RunFrames(1); }
    void StepFrame(float step) {
        env_->Update(step);
        Clock::Advance(step);
        world_->Step(step);
    }

    // A boss of `id` with `health` on `lane` at `z`, walking (SpawnOneBoss, as a summoner does).
    Enemy* Boss(BossId id, int health, int lane, float z, int damage = 10) {
        Enemy* e = match().SpawnOneBoss({0, 0, z}, static_cast<int>(id), health, damage, lane);
        if (e)
            e->transform().SetPosition({(lane - 2) * 3.2f, 0, z});
        return e;
    }
    // Every rewarded advertisement the match asks for from now on is granted (or refused) at
    // once.
    void GrantAds(bool grant) {
        match().shell.rewardedAd = [grant](const std::string&, const std::string&,
                                           std::function<void()> ok, std::function<void()> no) {
            if (grant)
                ok();
            else
                no();
        };
    }
    // Every enemy standing in the lanes' lists.
    int InLanes() {
        int n = 0;
        for (const auto& lane : match().matrixEnemy)
            n += static_cast<int>(lane.size());
        return n;
    }

  private:
    TempDir dir_;
    ShippedTexts texts_;  // the scene's localized widgets read it
    std::vector<LevelData_challenge> levels_;
    std::unique_ptr<GameEnvironment> env_;
    std::unique_ptr<World> world_;
    GameSave* save_ = nullptr;
};

}  // namespace legion::test
