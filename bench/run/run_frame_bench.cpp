// One frame of the run with a crowd of 100 to 800 soldiers: physics (the crowd's kinematic
// bodies against the road's triggers), every component's update, the routines, the tweens (the
// path, the traps' motions) and the camera, as the main scene runs them. Reports the time and
// the heap allocations per frame.
//
//   BM_RunFrame/N            the crowd running through gates (value 0: consumed at the first
//                            touch) and past traps beside it. Target: under 1 ms at 400,
//                            doubling the crowd at most 2.2 times the cost, no allocation.
//                            Under callgrind only the timed frames are counted:
//                            bench/run/callgrind_run_frame.sh gives instructions per frame and
//                            per soldier.
//   BM_RunGateAndTrapFrame/N the same frame plus what a "+10" gate, a "-10" gate and a trap
//                            taking ten soldiers do to the crowd (spiral spawns from the warm
//                            pool, the removal order, ten deaths), so the crowd stays at N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/animation/animator_controller_json.h"
#include "engine/core/world.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/arena/arena.h"
#include "game/core/main_camera.h"
#include "game/data/soldier_catalogue.h"
#include "game/run/camera_follow.h"
#include "game/run/controller.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"
#include "game/run/player.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_prefab.h"
#include "game/services/game_environment.h"
#include "game/ui/scene_controller.h"
#include "tests/support/allocation_counter.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace legion {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 900;  // timed frames per run: fifteen seconds of the road (the callgrind
                              // script divides by it too)

// A long straight road, a gate of value 0 across it every 10 units and a trap just outside the
// crowd on each side every 10 units.
LevelTemplate BenchLevel(float crowdHalfWidth) {
    LevelTemplate t;
    t.level = 1;
    const int pieces = 30;
    for (int i = 0; i < pieces; ++i) {
        RoadPiece r;
        r.position = {0, 0, 20.0f * i};
        r.length = 20;
        r.width = 2 * crowdHalfWidth + 6;
        r.wayPoints = {{0, 0, 20.0f * i + 5}, {0, 0, 20.0f * i + 15}};
        t.roads.push_back(r);
    }
    int next = 0;
    for (float z = 12; z < 20.0f * pieces - 10; z += 10) {
        Obstacle gate;
        gate.type = ObstacleType::Gate;
        gate.id = "gate_" + std::to_string(next++);
        gate.position = {0, 0, z};
        gate.width = 2 * crowdHalfWidth + 1;
        gate.center = 0;
        t.obstacles.push_back(gate);
        for (float side : {-1.0f, 1.0f}) {
            Obstacle trap;
            trap.type = ObstacleType::Trap;
            trap.id = "trap_" + std::to_string(next++);
            trap.position = {side * (crowdHalfWidth + 1.5f), 0, z + 5};
            trap.size = {1.5f, 1, 1};
            trap.look = static_cast<TrapLook>(next % 3);
            t.obstacles.push_back(trap);
        }
    }
    t.arena.position = {0, 0, 20.0f * pieces + 12};
    return t;
}

struct RunBench {
    std::unique_ptr<GameEnvironment> env;
    std::unique_ptr<World> world;
    Player* player = nullptr;
    Controller* controller = nullptr;

    explicit RunBench(int crowd) {
        auto dir = std::filesystem::temp_directory_path() / "legion-bench-run";
        std::filesystem::create_directories(dir);
        Clock::Set(DateTime::FromCivil(2026, 12, 29, 10));
        std::filesystem::path assets = std::filesystem::path(LEGION_SOURCE_DIR) / "assets";
        env = std::make_unique<GameEnvironment>(GameOptions{dir, assets, 1, BuildKind::Release});
        world = std::make_unique<World>();
        world->AddModule<PhysicsModule>();
        world->AddModule<TweenManager>(4096);
        ConfigureRunPhysics();  // as the main scene does

        auto catalogue = LoadSoldierCatalogue(assets / "data/soldiers.json");
        auto animation = LoadAnimatorController(assets / "data/animations/soldier.json");
        if (!catalogue || !animation) {
            LogError("run bench: " + catalogue.error + animation.error);
            return;
        }
        // The pool makes its soldiers when it wakes, as in the loading scene: the templates go in
        // while its object is still inactive.
        GameObject* poolObject = GameObject::Create("Pool_Soldier");
        poolObject->SetActive(false);
        auto* pool = poolObject->AddComponent<Pool_Soldier>();
        pool->poolsSoldier.push_back(
            {"melee1",
             MakeSoldierPrefab(*catalogue->Find(SoldierType::Melee, 1), animation.controller),
             crowd + 64});
        poolObject->SetActive(true);

        GameObject::Create("SceneController")->AddComponent<SceneController>();
        auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        GameObject* root = GameObject::Create("Player");
        player = root->AddComponent<Player>();
        player->containerArmy = GameObject::Create("ContainerArmy", &root->transform());
        levels->player = player;
        controller = GameObject::Create("Controller")->AddComponent<Controller>();
        controller->player = player;
        controller->swipeIntense = 300;
        GameObject* camera = GameObject::Create("Main Camera");
        camera->transform().SetEulerAngles({38, 0, 0});
        camera->AddComponent<CameraFollow>()->posOffset = {0, 7, -7};
        camera->AddComponent<MainCamera>();
        world->Step(kFrame);  // every Awake and Start

        // The crowd's half width when it stands in its spiral.
        float half = std::sqrt(static_cast<float>(crowd)) * run_rules::kSpawnSpacing * 0.5f + 0.5f;
        static LevelTemplate level;  // outlives the build: the level keeps references into it
        level = BenchLevel(half);
        GameObject* map = GameObject::Create("Map");
        map->AddComponent<ArenaMaker>();  // the level ends in its arena, as in the main scene
        levels->currentLevel = BuildLevel(level, &map->transform());
        player->PlaceStartCrowd(crowd);
        player->StartRun();
        // Warm: past the first gates and traps, so contacts, pools and lists are at their size.
        for (int i = 0; i < 1500; ++i)
            world->Step(kFrame);
    }
    ~RunBench() {
        world.reset();
        env.reset();
        Clock::Unset();
    }
};

void Report(benchmark::State& state, long long allocations, int crowd) {
    state.counters["crowd"] = crowd;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Both cases: the crowd at 100, 200, 400 and 800, fifteen seconds of frames each.
void CrowdSizes(benchmark::internal::Benchmark* b) {
    for (int crowd : {100, 200, 400, 800})
        b->Arg(crowd);
    b->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
}

void BM_RunFrame(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    RunBench bench(crowd);
    long long before = test::AllocationCount();
    CALLGRIND_TOGGLE_COLLECT;  // on: the timed frames (run with --collect-atstart=no)
    for (auto _ : state) {
        bench.controller->Steer(0.0004f);  // a finger held on the screen
        bench.world->Step(kFrame);
    }
    CALLGRIND_TOGGLE_COLLECT;
    Report(state, test::AllocationCount() - before, bench.player->CrowdCount());
}
BENCHMARK(BM_RunFrame)->Apply(CrowdSizes);

// A "+10" gate, a "-10" gate and a trap taking ten soldiers, then the crowd topped up to `crowd`
// again, and the frame.
void GateAndTrapFrame(RunBench& bench, int crowd) {
    Player& p = *bench.player;
    p.SpawnSoldier(10);
    p.RemoveSoldier(10);
    for (int k = 0; k < 10 && p.CrowdCount() > crowd - 10; ++k) {
        std::size_t i = static_cast<std::size_t>(k * 7) % p.baseSoldiers.size();
        SoldierBase* s = p.baseSoldiers[i].Get();
        s->dieType = SoldierDieType::Trap;
        s->SwitchState(s->dieRunState);
    }
    p.SpawnSoldier(crowd - p.CrowdCount());
    bench.world->Step(kFrame);
}

void BM_RunGateAndTrapFrame(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    RunBench bench(crowd);
    for (int i = 0; i < 30; ++i)
        GateAndTrapFrame(bench, crowd);  // warm: the pool's queue at its working size
    long long before = test::AllocationCount();
    for (auto _ : state)
        GateAndTrapFrame(bench, crowd);
    Report(state, test::AllocationCount() - before, bench.player->CrowdCount());
}
BENCHMARK(BM_RunGateAndTrapFrame)->Apply(CrowdSizes);

}  // namespace
}  // namespace legion

BENCHMARK_MAIN();
