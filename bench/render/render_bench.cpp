// Frame cost of the window backend on the machine it runs on (Mesa's llvmpipe where there is no
// GPU; measure as players and CI run it: `LP_NUM_THREADS=2 taskset -c 0,1 legion_render_bench`).
//
// BM_RunFrame is the frame the game's target is set on: 1280 × 720 landscape, the road with a
// crowd of the game's own soldier bodies (level 1, or every catalogue level mixed), their blob
// shadows, gates, an enemy squad and the run screen's counters and labels, rendered, shown in the
// window and waited for. The portrait frame, the frame with the interface's cached portraits and
// icons, the empty frame and the CPU side are kept beside it.
//
// Counters: draw_calls and triangles of the frame (draw calls must not grow with the crowd),
// fps (from the mean), min_ms and p50_ms (per frame: the minimum is what two idle cores give on a
// shared machine), cpu_ms (process CPU time per frame, every rasteriser thread included).
// Set LEGION_RENDER_BENCH_PNG=DIR to also write each frame as a PNG there,
// LEGION_RENDER_BENCH_EXTRA_FRAMES=N to draw N more frames after the warm-up, untimed (for
// instruction counts: bench/render/callgrind_frame.sh), and
// LEGION_RENDER_BENCH_OWN_FRAME=1 to draw into the renderer's own frame and copy it to the
// window, as before the window frontend drew straight into the window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/render/road_scene.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/vector_icon.h"
#include "game/ui/figure_portrait.h"
#include "game/ui/icon_set.h"

namespace legion::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The window, fonts, renderer and the soldiers' looks live for the whole program (one GL context
// per process).
struct Backend {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<FontAtlas> fonts;
    std::unique_ptr<GlRenderer> renderer;
    SoldierCatalogue catalogue;
    std::string error;
};

Backend& Get() {
    static Backend b = [] {
        Backend x;
        auto catalogue = LoadSoldierCatalogue(std::filesystem::path(LEGION_SOURCE_DIR) /
                                              "assets/data/soldiers.json");
        if (!catalogue) {
            x.error = catalogue.error;
            return x;
        }
        x.catalogue = *catalogue;
        WindowSettings ws;
        ws.width = kWidth;
        ws.height = kHeight;
        ws.offscreen = true;
        ws.highDpi = false;
        x.window = SdlWindow::Create(ws, x.error);
        if (x.window)
            x.fonts = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, x.error);
        if (x.fonts)
            x.renderer = GlRenderer::Create(x.fonts.get(), x.error);
        // As the window frontend does: landscape frames go straight into the window.
        if (x.renderer && !std::getenv("LEGION_RENDER_BENCH_OWN_FRAME"))
            x.renderer->SetWindowTarget(x.window->DrawableWidth(), x.window->DrawableHeight());
        return x;
    }();
    return b;
}

// Level 1 melee soldiers (the run's crowd), or every level of both types in turn.
RoadCrowd Crowd(const SoldierCatalogue& catalogue, int soldiers, bool everyLevel) {
    RoadCrowd crowd;
    crowd.soldiers = soldiers;
    for (const auto* levels : {&catalogue.melee, &catalogue.range})
        for (const SoldierLevel& lv : *levels)
            if (everyLevel || (lv.level == 1 && levels == &catalogue.melee))
                crowd.looks.push_back(lv.look);
    for (const SoldierLevel& lv : catalogue.melee)
        crowd.enemies.push_back(lv.look);
    return crowd;
}

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Runs `frame` once per iteration and reports its timing counters.
template <typename Frame>
void Measure(benchmark::State& state, Frame&& frame) {
    static thread_local std::vector<double> times;
    times.clear();
    double cpu0 = ProcessCpuMs();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    if (times.empty())
        return;
    double cpu = ProcessCpuMs() - cpu0;
    std::sort(times.begin(), times.end());
    state.counters["min_ms"] = times.front();
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["cpu_ms"] = cpu / static_cast<double>(times.size());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Draws `frame` as many more times as LEGION_RENDER_BENCH_EXTRA_FRAMES asks (0 when unset or not
// a count): two runs that differ only in it differ by exactly those frames' work.
template <typename Frame>
void ExtraFrames(Frame&& frame) {
    const char* text = std::getenv("LEGION_RENDER_BENCH_EXTRA_FRAMES");
    const int n = text ? std::atoi(text) : 0;
    for (int i = 0; i < n; ++i)
        frame();
}

void Report(benchmark::State& state, const RenderStats& s) {
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["mesh_instances"] = s.meshInstances;
    state.counters["ui_quads"] = s.uiQuads;
}

void MaybeWritePng(GlRenderer& renderer, const std::string& name) {
    // Google Benchmark may run a function several times to size the run; one picture each.
    static std::vector<std::string> written;
    const char* dir = std::getenv("LEGION_RENDER_BENCH_PNG");
    if (!dir || std::find(written.begin(), written.end(), name) != written.end())
        return;
    written.push_back(name);
    std::filesystem::create_directories(dir);
    std::string path = std::string(dir) + "/" + name + ".png";
    std::string err = renderer.SaveScreenshot(path);
    std::fprintf(stderr, "%s\n", err.empty() ? ("wrote " + path).c_str() : err.c_str());
}

// The game's frame: draw list built, rendered, shown in the window, finished.
void BM_RunFrame(benchmark::State& state) {
    Backend& b = Get();
    if (!b.renderer) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    int soldiers = static_cast<int>(state.range(0));
    bool everyLevel = state.range(1) != 0;
    RoadCrowd crowd = Crowd(b.catalogue, soldiers, everyLevel);
    Camera camera = RoadCamera(kWidth, kHeight);
    DrawList list;
    float time = 0;
    auto frame = [&] {
        time += 1.0f / 60.0f;
        BuildRoadScene(list, camera, crowd, time);
        b.renderer->Render(list, camera);
        b.renderer->Present(b.window->DrawableWidth(), b.window->DrawableHeight());
        b.window->SwapBuffers();
        b.renderer->Finish();
    };
    frame();  // warms the pools and the glyph atlas outside the timing
    ExtraFrames(frame);
    Measure(state, frame);
    Report(state, b.renderer->Stats());
    if (b.renderer->FrameIsInWindow())
        b.renderer->RenderIntoOwnFrame(list);
    MaybeWritePng(*b.renderer, "run_" + std::to_string(soldiers) + (everyLevel ? "_mixed" : ""));
}
BENCHMARK(BM_RunFrame)
    ->ArgNames({"soldiers", "every_level"})
    ->Args({100, 0})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same scene in a portrait frame of 720 × 1280, rendered into the renderer's own frame (the
// window keeps its landscape size, so it is not shown).
void BM_PortraitFrame(benchmark::State& state) {
    Backend& b = Get();
    if (!b.renderer) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    RoadCrowd crowd = Crowd(b.catalogue, static_cast<int>(state.range(0)), false);
    Camera camera = RoadCamera(kHeight, kWidth);
    DrawList list;
    float time = 0;
    auto frame = [&] {
        time += 1.0f / 60.0f;
        BuildRoadScene(list, camera, crowd, time);
        b.renderer->Render(list, camera);
        b.renderer->Finish();
    };
    frame();
    Measure(state, frame);
    Report(state, b.renderer->Stats());
    MaybeWritePng(*b.renderer, "portrait_" + std::to_string(state.range(0)));
}
BENCHMARK(BM_PortraitFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// The run frame of 100 soldiers with a screen of pictures over it: every catalogue level's portrait
// (24 model pictures, as the roster and the shop show them) and every icon of the interface's set.
// The portraits are rendered into the picture cache once, by the warm-up frame; the timed frames
// draw them from there like any other rectangle.
void BM_PortraitsFrame(benchmark::State& state) {
    Backend& b = Get();
    if (!b.renderer) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    RoadCrowd crowd = Crowd(b.catalogue, 100, false);
    Camera camera = RoadCamera(kWidth, kHeight);
    std::vector<std::shared_ptr<const ModelPicture>> portraits;
    for (const auto* levels : {&b.catalogue.melee, &b.catalogue.range})
        for (const SoldierLevel& lv : *levels)
            portraits.push_back(MakeSoldierPortrait(lv.look));
    DrawList list;
    float time = 0;
    auto frame = [&] {
        time += 1.0f / 60.0f;
        BuildRoadScene(list, camera, crowd, time);
        constexpr float kCell = 64;
        for (std::size_t i = 0; i < portraits.size(); ++i) {
            UiRect r;
            r.rect = {20 + kCell * static_cast<float>(i % 12),
                      520 - kCell * static_cast<float>(i / 12), kCell - 4, kCell - 4};
            r.color = Color::White();
            list.AddPicture(r, portraits[i]);
        }
        for (int i = 0; i < static_cast<int>(Icon::Count); ++i)
            AddIcon(list, *GameIcon(static_cast<Icon>(i)),
                    {20 + 48 * static_cast<float>(i), 380, 44, 44}, Color::White(), 0, {0.5f, 0.5f},
                    0, std::nullopt);
        b.renderer->Render(list, camera);
        b.renderer->Present(b.window->DrawableWidth(), b.window->DrawableHeight());
        b.window->SwapBuffers();
        b.renderer->Finish();
    };
    frame();  // renders the portraits into the cache outside the timing
    ExtraFrames(frame);
    Measure(state, frame);
    Report(state, b.renderer->Stats());
    if (b.renderer->FrameIsInWindow())
        b.renderer->RenderIntoOwnFrame(list);
    MaybeWritePng(*b.renderer, "portraits");
}
BENCHMARK(BM_PortraitsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of any frame: clear, ground and sky over the whole landscape frame, nothing else.
void BM_EmptyFrame(benchmark::State& state) {
    Backend& b = Get();
    if (!b.renderer) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    Camera camera = RoadCamera(kWidth, kHeight);
    DrawList list;
    auto frame = [&] {
        b.renderer->Render(list, camera);
        b.renderer->Present(b.window->DrawableWidth(), b.window->DrawableHeight());
        b.window->SwapBuffers();
        b.renderer->Finish();
    };
    frame();
    Measure(state, frame);
    Report(state, b.renderer->Stats());
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling the draw list alone: the CPU side the game pays every frame, headless included.
void BM_BuildDrawList(benchmark::State& state) {
    Backend& b = Get();
    if (!b.error.empty() && b.catalogue.melee.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    RoadCrowd crowd = Crowd(b.catalogue, static_cast<int>(state.range(0)), true);
    Camera camera = RoadCamera(kWidth, kHeight);
    DrawList list;
    for (auto _ : state) {
        BuildRoadScene(list, camera, crowd, 0.5f);
        benchmark::DoNotOptimize(list.Meshes().data());
    }
}
BENCHMARK(BM_BuildDrawList)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legion::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    legion::bench::Get().renderer.reset();  // before the context goes
    benchmark::Shutdown();
    return 0;
}
