// Frame cost of the window backend on the machine it runs on (Mesa's llvmpipe where there is no
// GPU): the road scene at 720 × 1280 with 100 and then 500 soldiers. The draw-call counter must
// be the same for both (instancing); triangles grow with the crowd.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/render/road_scene.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/gl/gl_renderer.h"

namespace legion::bench {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

// The window, fonts and renderer live for the whole program (one GL context per process).
struct Backend {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<FontAtlas> fonts;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;
};

Backend& Get() {
    static Backend b = [] {
        Backend x;
        WindowSettings ws;
        ws.width = kWidth;
        ws.height = kHeight;
        ws.offscreen = true;
        x.window = SdlWindow::Create(ws, x.error);
        if (x.window)
            x.fonts = FontAtlas::Load(FontAtlas::kDefaultRegular, FontAtlas::kDefaultBold, x.error);
        if (x.fonts)
            x.renderer = GlRenderer::Create(x.fonts.get(), x.error);
        return x;
    }();
    return b;
}

void BM_RoadFrame(benchmark::State& state) {
    Backend& b = Get();
    if (!b.renderer) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    int soldiers = static_cast<int>(state.range(0));
    Camera camera = RoadCamera(kWidth, kHeight);
    DrawList list;
    float time = 0;
    // Warm the pools and the glyph atlas outside the timing.
    BuildRoadScene(list, camera, soldiers, time);
    b.renderer->Render(list, camera);
    b.renderer->Finish();

    for (auto _ : state) {
        time += 1.0f / 60.0f;
        BuildRoadScene(list, camera, soldiers, time);
        b.renderer->Render(list, camera);
        b.renderer->Finish();
    }
    const RenderStats& s = b.renderer->Stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["mesh_instances"] = s.meshInstances;
    state.counters["ui_quads"] = s.uiQuads;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);

    // Google Benchmark may run this function several times to size the run; one picture each.
    static int written = -1;
    const char* dir = std::getenv("LEGION_RENDER_BENCH_PNG");
    if (dir && written != soldiers) {
        written = soldiers;
        std::filesystem::create_directories(dir);
        std::string path = std::string(dir) + "/road_" + std::to_string(soldiers) + ".png";
        std::string err = b.renderer->SaveScreenshot(path);
        std::fprintf(stderr, "%s\n", err.empty() ? ("wrote " + path).c_str() : err.c_str());
    }
}
BENCHMARK(BM_RoadFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of any frame: clear, ground and sky over the whole frame, nothing else.
void BM_EmptyFrame(benchmark::State& state) {
    Backend& b = Get();
    if (!b.renderer) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    Camera camera = RoadCamera(kWidth, kHeight);
    DrawList list;
    for (auto _ : state) {
        b.renderer->Render(list, camera);
        b.renderer->Finish();
    }
    state.counters["draw_calls"] = b.renderer->Stats().drawCalls;
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling the draw list alone: the CPU side the game pays every frame, headless included.
void BM_BuildDrawList(benchmark::State& state) {
    Camera camera = RoadCamera(kWidth, kHeight);
    DrawList list;
    int soldiers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BuildRoadScene(list, camera, soldiers, 0.5f);
        benchmark::DoNotOptimize(list.Meshes().data());
    }
}
BENCHMARK(BM_BuildDrawList)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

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
