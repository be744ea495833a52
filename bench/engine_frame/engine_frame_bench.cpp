// One engine frame with many live objects, tweens and routines, and one save of a full record.
// Reports time per item and heap allocations per frame (0 once the pools are warm).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/tween/tween_manager.h"
#include "game/core/data_manager.h"
#include "game/services/game_environment.h"
#include "tests/support/allocation_counter.h"

namespace legion {
namespace {

// Turns its object by 90 degrees a second, 1.5 degrees per step of 1/60 s, so that the transform
// is written to in every frame.
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90.0f * Time::deltaTime();
        transform().SetLocalEulerAngles({0, angle, 0});
    }
};

// Sleeps 1000 s at a time, about 60,000 steps of 1/60 s, so a typical measured frame pays for a
// waiting routine and not for resuming it.
struct Waiter : Component {
    int woken = 0;
    Routine Wait() {
        for (;;) {
            co_await WaitForSeconds(1000.0f);
            ++woken;
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    auto& tweens = world.AddModule<TweenManager>(n + 16);
    // Each object carries three items of work: a component update, a tween and a sleeping routine.
    // With n = 1000 that makes the 3000 items reported below.
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("object");
        go->AddComponent<Spinner>();
        tweens.Move(go->transform(), {10, 0, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
        auto* w = go->AddComponent<Waiter>();
        w->StartCoroutine(w->Wait());
    }
    for (int i = 0; i < 10; ++i)
        world.Step(1.0f / 60.0f);  // warm: starts, first tween steps

    long long before = test::AllocationCount();
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    long long allocations = test::AllocationCount() - before;

    state.counters["items"] = n * 3;
    // Items divided by time, then inverted, gives seconds per item: a frame of 60 µs over 3000
    // items is 20e-9, which the console prints with an SI suffix as 20n.
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n * 3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SaveFullRecord(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "legion-bench-save";
    // Starts from an empty folder, so LoadData cannot pick up a record left by an earlier run.
    std::filesystem::remove_all(dir);
    Clock::Set(DateTime::FromCivil(2026, 12, 29, 10));
    {
        // The inner scope ends the world first and then the environment, both before the folder is
        // deleted and the clock is released.
        GameEnvironment env(
            {dir, std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 1, BuildKind::Release});
        World world;
        DataManager* data = GameObject::Create("data")->AddComponent<DataManager>();
        data->LoadData();
        GameSave& s = *data->gameSave;
        // Fills a 5 × 3 grid with 15 soldiers; odd columns are ranged, which gives 6 ranged and 9
        // melee.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                s.soldiersSaveMatrix.emplace_back(
                    x, y, x % 2 ? SoldierType::Range : SoldierType::Melee, 9);
        for (int i = 1; i <= 3; ++i)
            s.saveMission.emplace_back(i, 2.5f, false);
        for (int i = 1; i <= 8; ++i)
            s.SaveStatues.emplace_back(i, 12);
        s.language = "Vietnamese";
        for (auto _ : state) {
            // Changes the record before each save, so consecutive saves never hold identical data.
            s.gold += 1;
            data->SaveData();
        }
    }
    std::filesystem::remove_all(dir);
    Clock::Unset();
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legion

BENCHMARK_MAIN();
