// Whole levels headless, the way `legion --headless --bot` plays them: the start tap, the run with
// its gates and traps, the arena (purchases, merges), the battle and the reward, until the next
// level's screen is up. Start-up (the loading scene and its synthesised sounds) is not timed.
//
//   BM_WholeLevel   plays levels 1, 2, 3, ... one per iteration on one game. Counters:
//                   x_realtime  game seconds simulated per second of wall time (target ≥ 300),
//                   game_s      game seconds per level, frames per level.
//
//   BM_GameFrame/P  one frame of the whole game once it is warm, on the main screen (P = 0)
//                   and during the first seconds of level 1's run (P = 1), everything a
//                   headless frame does plus collecting what the window would draw. Counters:
//                   allocs_per_frame, which must be 0, and mesh_instances drawn.
//
//   BM_BotRun       the program's own headless bot run, `legion --headless --bot --levels 30
//                   --seed 1` (RunGame with that command line): start-up, the bot, the screens,
//                   popups and modes between the levels, everything. Counter x_realtime: game
//                   seconds (the sum of the event stream's `level` seconds) per second of wall
//                   time, target ≥ 1000 pinned to two cores:
//                       taskset -c 0,1 build/release/bench/level/legion_bench_level
//                           --benchmark_filter=BotRun
//
// The keys a level hands out are put back before each level, so that the lucky box (a later
// part of the game) does not stop the series.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/bot.h"
#include "app/command_line.h"
#include "app/game_runner.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/web_request.h"
#include "engine/render_scene/scene_render_module.h"
#include "engine/ui/ui_draw_collector.h"
#include "game/core/data_manager.h"
#include "game/core/main_camera.h"
#include "game/run/player.h"
#include "game/scenes/scenes.h"
#include "game/services/game_environment.h"
#include "game/ui/form_main.h"
#include "tests/support/allocation_counter.h"

namespace legion {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxFramesPerLevel = 60 * 60 * 10;  // ten minutes of game time

struct Game {
    std::filesystem::path dir;
    std::unique_ptr<GameEnvironment> env;
    std::unique_ptr<World> world;

    Game() {
        dir = std::filesystem::temp_directory_path() / "legion-bench-level";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Clock::Set(DateTime::FromCivil(2026, 12, 29, 10));
        env = std::make_unique<GameEnvironment>(GameOptions{
            dir, std::filesystem::path(LEGION_SOURCE_DIR) / "assets", 1, BuildKind::Release});
        world = std::make_unique<World>();
        AddEngineModules(*world);
        RegisterScenes(*world);
        world->LoadSceneImmediately("Loading");
    }
    ~Game() {
        world.reset();
        env.reset();
        Clock::Unset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Step() {
        env->Update(kStep);
        Clock::Advance(kStep);
        WebRequests::Pump();
        world->Step(kStep);
    }
};

void BM_WholeLevel(benchmark::State& state) {
    Game game;
    Bot bot({});
    double wall = 0, simulated = 0;
    long frames = 0;
    for (auto _ : state) {
        if (DataManager* data = DataManager::TryGet())
            if (data->gameSave)
                data->gameSave->keyCollected = 0;
        const int target = bot.levelsDone() + 1;
        const float gameStart = Time::time();
        const auto start = std::chrono::steady_clock::now();
        int n = 0;
        while (bot.levelsDone() < target && n < kMaxFramesPerLevel) {
            if (bot.Update() == Bot::Status::Failed) {
                state.SkipWithError(bot.failure().c_str());
                return;
            }
            game.Step();
            ++n;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += Time::time() - gameStart;
        frames += n;
        if (n >= kMaxFramesPerLevel) {
            state.SkipWithError("a level did not end within ten minutes of game time");
            return;
        }
    }
    const double levels = static_cast<double>(state.iterations());
    state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
    state.counters["game_s"] = simulated / levels;
    state.counters["frames"] = static_cast<double>(frames) / levels;
}
BENCHMARK(BM_WholeLevel)->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_GameFrame(benchmark::State& state) {
    const bool run = state.range(0) != 0;
    Game game;
    Bot bot({});
    // What the window draws each frame is collected too, as the window would (no GL here).
    UiDrawCollector ui;
    SceneRenderModule& render = *game.world->GetModule<SceneRenderModule>();
    render.SetCameraSource([]() -> Camera* {
        MainCamera* main = MainCamera::main();
        return main ? &main->camera() : nullptr;
    });
    render.SetUiSource([&](DrawList& list, const Camera&) { ui.Collect(*game.world, list); });
    render.SetFrameSize(1280, 720);
    render.SetCollectWithoutRenderer(true);
    // The bot taps the start button; from then on nobody steers (the bot's own bookkeeping is
    // not the game's), and the first stretch of level 1 is clear of traps.
    auto ready = [&] {
        Player* player = Player::TryGet();
        return run ? player && player->isRunning() && player->CrowdCount() > 0
                   : FormMain::TryGet() != nullptr;
    };
    for (int n = 0; !ready() && n < kMaxFramesPerLevel; ++n) {
        if (run)
            bot.Update();
        game.Step();
    }
    if (!ready()) {
        state.SkipWithError("the game did not get there");
        return;
    }
    for (int i = 0; i < (run ? 60 : 600); ++i)  // the main screen's opening popups come and go
        game.Step();
    long long before = test::AllocationCount();
    for (auto _ : state)
        game.Step();
    state.counters["allocs_per_frame"] = static_cast<double>(test::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["mesh_instances"] = static_cast<double>(render.drawList().Meshes().size());
    if (run && Player::ins()->CrowdCount() == 0)
        state.SkipWithError("the crowd was lost during the measured frames");
}

BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The game seconds of the levels in an event stream file.
double LevelSeconds(const std::filesystem::path& events) {
    std::ifstream in(events);
    double total = 0;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_object() && e.value("type", "") == "level")
            total += e.value("seconds", 0.0);
    }
    return total;
}

void BM_BotRun(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "legion-bench-bot-run";
    const std::filesystem::path events = dir / "events.jsonl";
    double wall = 0, simulated = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ParsedCommandLine parsed =
            ParseCommandLine({"--headless", "--bot", "--levels", std::to_string(state.range(0)),
                              "--seed", "1", "--now", "2026-12-30T10:00:00", "--data-dir",
                              (dir / "data").string(), "--events", events.string()});
        if (!parsed.error.empty()) {
            state.SkipWithError(parsed.error.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const int code = RunGame(parsed.options);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (code != 0) {
            state.SkipWithError("the bot run failed");
            return;
        }
        simulated += LevelSeconds(events);
    }
    std::filesystem::remove_all(dir);
    state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotRun)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace legion

BENCHMARK_MAIN();
