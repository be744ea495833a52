// One frame of the arena battle: 15 soldiers against 15 enemies in their fight states, walking
// on the arena's navigation, striking and shooting. Units are given so much health that nobody
// falls while it is measured. Reports time per frame and heap allocations per frame, and those of
// the fight's first strikes, seconds 1 to 15 (0 both: the fight sizes its pools of effects,
// projectiles and their timers when it starts). Target: under 0.3 ms a frame.
// Counting replaces the global operator new (legion_allocation_counter).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "game/arena/arena.h"
#include "game/arena/arena_input.h"
#include "game/arena/enemy_matrix.h"
#include "game/core/data_manager.h"
#include "game/core/fx_on_spawn.h"
#include "game/core/game_manager.h"
#include "game/core/object_pooler.h"
#include "game/data/soldier_catalogue.h"
#include "game/run/level_manager.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "game/ui/scene_controller.h"
#include "tests/support/allocation_counter.h"

namespace legion {
namespace {

SoldierCatalogue Catalogue() {
    SoldierCatalogue c;
    for (SoldierType type : {SoldierType::Melee, SoldierType::Range})
        for (int l = 1; l <= 5; ++l) {
            SoldierLevel s;
            s.type = type;
            s.level = l;
            s.maxHealth = 100 << l;
            s.damage = 10 << l;
            s.v_ProjectTile = type == SoldierType::Range ? 20.0f : 0.0f;
            s.look.weapon = type == SoldierType::Melee ? SoldierWeapon::Sword : SoldierWeapon::Bow;
            (type == SoldierType::Melee ? c.melee : c.range).push_back(s);
        }
    return c;
}

Prefab Empty(std::string name) {
    // A pooled effect that gives itself back after its time, as the game's effects do.
    return Prefab{name, [name](Transform* parent) {
                      GameObject* go = GameObject::Create(name, parent);
                      go->AddComponent<FxOnSpawn>();
                      return go;
                  }};
}

void BM_BattleFrame(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "legion_bench_battle";
    std::filesystem::create_directories(dir);
    GameEnvironment env(GameOptions{dir, std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 3,
                                    BuildKind::Release});
    World world;
    AddEngineModules(world);
    RegisterRunLayers();

    world.BeginDeferredActivation();
    SoldierCatalogue catalogue = Catalogue();
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->SetEnabled(false);
    gm->isCheat = true;
    gm->soldiersMeleeData = MakeSoldierData(catalogue, SoldierType::Melee, nullptr);
    gm->soldiersRangeData = MakeSoldierData(catalogue, SoldierType::Range, nullptr);
    auto* dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
    dm->gameSave = std::make_shared<GameSave>(0, 0);
    auto* pool = GameObject::Create("Pool_Soldier")->AddComponent<Pool_Soldier>();
    for (const SoldierData* data : {&gm->soldiersMeleeData, &gm->soldiersRangeData})
        for (const auto& [level, prefab] : data->lvPrefabs)
            pool->poolsSoldier.push_back({Pool_Soldier::Tag(data->type, level), prefab, 0});
    auto* fx = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    for (int l = 1; l <= 12; ++l)
        fx->pools.push_back({"Range_Lv" + std::to_string(l), Empty("P"), 8});
    for (const char* tag : {"Hit_1", "Hit_2", "Hit_3", "Merge"})
        fx->pools.push_back({tag, Empty(tag), 8});
    SceneController* sc = BuildSceneController("SceneController");
    sc->SetEnabled(false);
    auto* lm = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    lm->SetEnabled(false);
    lm->levelState = LevelState::ArenaMode;
    GameObject::Create("Controller")->AddComponent<ArenaInput>();
    auto* arena = GameObject::Create("Arena")->AddComponent<Arena>();
    arena->data.size = {14, 20};
    arena->data.grid.origin = {-4, 0, -6};
    arena->data.enemyGrid.origin = {-4, 0, 4};
    world.EndDeferredActivation();

    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y) {
            SoldierType type = (x + y) % 3 == 0 ? SoldierType::Range : SoldierType::Melee;
            arena->SpawnSoldierToTheArena(type, 1 + (x % 5), arena->CellMarkerPosition(x, y), x, y,
                                          false);
            EnemyMatrix* enemies = arena->enemyMatrix.Get();
            enemies->SpawnSoldierToTheArena(type, 1 + ((x + 2) % 5), enemies->CellPosition(x, y), x,
                                            y);
        }
    for (auto* side : {&arena->soldiersInArena, &arena->enemyInArena})
        for (const Weak<SoldierBase>& s : *side)
            s->health = s->maxHealth = 1 << 30;
    arena->StartBattle();
    for (int i = 0; i < 60; ++i)
        world.Step(1.0f / 60.0f);  // the physics and routines settle in; the first shots fly
    const long long firstSecond = test::AllocationCount();
    for (int i = 60; i < 900; ++i)
        world.Step(1.0f / 60.0f);  // walk into contact: the first blows land
    const long long firstStrikes = test::AllocationCount() - firstSecond;

    long long before = test::AllocationCount();
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    long long allocations = test::AllocationCount() - before;

    state.counters["units"] =
        static_cast<double>(arena->soldiersInArena.size() + arena->enemyInArena.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // The battle's pools are sized when it starts, so its first strikes allocate nothing either
    // (counted from its second second to its fifteenth).
    state.counters["allocs_first_strikes"] = static_cast<double>(firstStrikes);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legion

BENCHMARK_MAIN();
