// One frame of the defense challenge in full swing: the real scene (pools, wall, spots, the
// match manager), 15 defenders of the saved army on the frontline, 60 enemies walking down each
// of the five lanes and 300 defender bullets in flight, topped up every frame as they land. The
// enemies are too tough to die, so the field stays this full. Everything a frame runs headless
// is in: enemy states and animators, the defenders' searches and shots, homing flights, hit
// effects from their pool, health-bar tweens, routines. Target: under 0.5 ms, no allocation.
//
// BM_DefenseFrameWithHelp runs the same field with the player's help going all the time: the
// attack-speed booster on, snow falling, a 20-stone strike every 2 s and a gift chest opening
// every 5 s with its offers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "game/core/data_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/defense_field.h"
#include "game/defense/defense_pools.h"
#include "game/defense/gift_box.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/space_stone_manager.h"
#include "game/defense/spot.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "tests/support/allocation_counter.h"

namespace legion {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPerLane = 60;
constexpr int kBullets = 300;
constexpr int kDefenders = 15;
constexpr int kToughness = 1000000000;  // hit points: nobody dies in the bench

struct DefenseBench {
    std::unique_ptr<GameEnvironment> env;
    std::unique_ptr<World> world;
    std::vector<LevelData_challenge> levels;
    std::vector<Enemy*> enemies;

    explicit DefenseBench(bool help = false) : help(help) {
        auto dir = std::filesystem::temp_directory_path() / "legion-bench-defense";
        std::filesystem::create_directories(dir);
        Clock::Set(DateTime::FromCivil(2026, 12, 29, 10));
        env = std::make_unique<GameEnvironment>(GameOptions{
            dir, std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 1, BuildKind::Release});
        world = std::make_unique<World>();
        AddEngineModules(*world);
        RegisterScenes(*world);
        world->LoadSceneImmediately("NewChallenge");
        auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->gameSave = std::make_shared<GameSave>(Clock::DayNumber(), Clock::HourNumber());
        data->gameSave->allLevelWin = 1000000;  // a wall that stands through the bench
        for (int i = 0; i < kDefenders; ++i)
            data->gameSave->soldiersSaveMatrix.push_back(
                {i % 5, i / 5, i % 2 ? SoldierType::Range : SoldierType::Melee, 1 + i % 6});
        // An empty wave that waits for a death that never comes: the bench places its own
        // enemies, and no stage ends while it runs.
        WaveData wave;
        LevelData_challenge level;
        level.waves = {wave};
        level.GiftConfig = {{1, {TypeGift::gold, TypeGift::snow, TypeGift::spaceStone}}};
        levels.assign(3, level);
        IngameManager_challenge& m = *IngameManager_challenge::ins.Get();
        m.levels = &levels;
        // The field is far busier than a wave: the pools that feed it are made larger up front
        // (four hundred hits land every second, each effect playing 0.6 s, on five random tags).
        for (auto& p : VFX_ObjectPooling::ins()->pools)
            p.size = 160;
        for (auto& p : Bullet_ObjectPooling::ins()->pools)
            p.size = 60;
        world->Step(kFrame);  // Awake, Start: the match is set up

        Enemy_ObjectPooling& pool = *Enemy_ObjectPooling::ins();
        for (int lane = 0; lane < DefenseField::kLanes; ++lane)
            for (int i = 0; i < kPerLane; ++i) {
                Enemy* e = pool.SpawnFromPool((lane * kPerLane + i) % kEnemyPoolTags);
                e->maxHealth = kToughness;
                m.matrixEnemy[static_cast<std::size_t>(lane)].push_back(e);
                // The first three of a lane at the wall, hitting it; the rest in a queue behind
                // them, walking on the spot (their walk runs, but they stay where they are).
                e->transform().SetPosition(
                    {DefenseField::LaneX(lane), 0, -7.5f + 0.7f * static_cast<float>(i)});
                e->speedRun = 0;
                e->Setup(lane);
                enemies.push_back(e);
            }
        // Warm: every pool, queue and tween slot at its working size. The hit effects' queues
        // grow with the peaks of the landings (each effect plays 0.6 s), so a minute of frames.
        for (int i = 0; i < 3600; ++i)
            Frame();
    }
    ~DefenseBench() {
        world.reset();
        env.reset();
        Clock::Unset();
    }

    // Tops the bullets in flight up to 300 (the defenders in turn, each at the next enemy of
    // a walk through every lane), then runs the frame.
    void Frame() {
        IngameManager_challenge& m = *IngameManager_challenge::ins.Get();
        Bullet_ObjectPooling& bullets = *Bullet_ObjectPooling::ins();
        while (bullets.notInQueue.size() < static_cast<std::size_t>(kBullets)) {
            Soldier_challenge* s = m.DefenderAt(nextShooter++ % kDefenders);
            Bullet* b = bullets.SpawnFromPool(s->id);
            b->transform().SetPosition(s->transform().position() + Vector3::Up() * 4);
            nextTarget = (nextTarget + 37) % enemies.size();
            b->Setup(enemies[nextTarget], 10, s);
        }
        if (help)
            Help();
        ++frame;
        world->Step(kFrame);
    }

    // The player's help on its own clock (frames of 1/60 s): the attack-speed booster on, snow
    // every 10 s, a stone strike every 2 s, a chest every 5 s at an enemy of the next lane.
    void Help() {
        if (frame == 0) {
            BoosterManager::ins.Get()->x2AtkSeconds = 3600;  // on through the whole bench
            BoosterManager::ins.Get()->Done_x2Atk();
        }
        if (frame % 600 == 0)
            SnowBoosterManager::ins.Get()->ActiveSnow();
        if (frame % 120 == 0)
            SpaceStoneManager::ins.Get()->Attack(20, false);
        if (frame % 300 == 0) {
            GameSave& save = *DataManager::Record();
            save.offeringMoney = save.snow_offering = save.spaceStone_offering = false;
            save.snowBoosterAmount = save.spaceStoneAmount = 0;
            if (GiftBox* box = Gift_ObjectPooling::ins()->SpawnFromPool(0)) {
                const int lane = (frame / 300) % DefenseField::kLanes;
                box->transform().SetPosition({DefenseField::LaneX(lane), 0, 0});
                box->Setup();
            }
        }
    }
    bool help = false;
    long long frame = 0;
    int nextShooter = 0;
    std::size_t nextTarget = 0;
};

void BM_DefenseFrame(benchmark::State& state) {
    DefenseBench bench;
    long long before = test::AllocationCount();
    for (auto _ : state)
        bench.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(test::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["enemies"] = static_cast<double>(bench.enemies.size());
    state.counters["bullets"] = static_cast<double>(Bullet_ObjectPooling::ins()->notInQueue.size());
}
BENCHMARK(BM_DefenseFrame)->Iterations(1800)->Unit(benchmark::kMicrosecond);

void BM_DefenseFrameWithHelp(benchmark::State& state) {
    DefenseBench bench(true);
    long long before = test::AllocationCount();
    for (auto _ : state)
        bench.Frame();
    state.counters["allocs_per_frame"] = static_cast<double>(test::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_DefenseFrameWithHelp)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legion

BENCHMARK_MAIN();
