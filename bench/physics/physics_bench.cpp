// Our physics against Bullet's collision world on the same scripted scene (bench_scenario.h).
//
//   LegionStep, BulletStep/C: one scenario step each, timed by Google Benchmark (C = 0 Bullet's
//     default configuration, 1 its tuned one: bullet_runner.h).
//   SideBySide/C: both worlds step by step on the same positions, each timed on its own; every
//     step's answers (touching pairs, overlap-sphere hits, nearest ray hits) are compared, and
//     the counters report the speed-up (Bullet's time over ours), our allocations per warm
//     step (must be 0) and the mismatches (must be 0). Against the tuned configuration, the
//     fastest Bullet we found for this scene, ours must be at least 4 times faster. A shortfall
//     prints FAIL and makes the program exit with status 1.
//
//     build/release/bench/physics/legion_physics_bench --benchmark_filter=SideBySide
//
// Answers that differ only because a pair touches within 1e-3 units (float rounding decides
// them either way) are counted as ties, not mismatches. Where the nearest ray hits differ, an
// exact cast against every object in turn decides; the cases it gives to ours are counted as
// Bullet's ray errors.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/physics/bench_scenario.h"
#include "bench/physics/bullet_runner.h"
#include "bench/physics/legion_runner.h"
#include "engine/physics/shape_contact.h"
#include "engine/physics/shape_raycast.h"
#include "tests/support/allocation_counter.h"

namespace legion::bench {
namespace {

constexpr int WarmSteps = 50;

bool checksFailed = false;  // set by BM_SideBySide, read by main
constexpr float Tolerance = 1e-3f;
constexpr float BulletRayError = 0.01f;  // how far short Bullet's GJK ray cast may stop

const BenchScenario& Scenario() {
    static const BenchScenario scenario;
    return scenario;
}

void BM_LegionStep(benchmark::State& state) {
    LegionRunner run(Scenario());
    int step = 0;
    while (step < WarmSteps)
        run.RunStep(step++);
    long steps = 0;
    test::StartCountingAllocations();
    for (auto _ : state) {
        run.RunStep(step++);
        ++steps;
    }
    long long allocations = test::StopCountingAllocations();
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}
BENCHMARK(BM_LegionStep)->Unit(benchmark::kMicrosecond);

BulletConfig ConfigOf(const benchmark::State& state) {
    return state.range(0) == 0 ? BulletConfig::Default : BulletConfig::Tuned;
}

void BM_BulletStep(benchmark::State& state) {
    state.SetLabel(NameOf(ConfigOf(state)));
    BulletRunner run(Scenario(), ConfigOf(state));
    int step = 0;
    while (step < WarmSteps)
        run.RunStep(step++);
    for (auto _ : state)
        run.RunStep(step++);
}
BENCHMARK(BM_BulletStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An object's shape where the script puts it in `step`, built without either world.
ShapeGeometry ScriptedGeometry(int object, int step) {
    const BenchScenario& s = Scenario();
    if (object >= BenchScenario::FirstSphere) {
        int i = object - BenchScenario::FirstSphere;
        return ShapeGeometry::Of(SphereGeometry{s.SpherePosition(i, step), s.Spheres()[i].radius});
    }
    const ScenarioBox& b =
        object == 0 ? s.Road() : s.Triggers()[object - BenchScenario::FirstTrigger];
    return PlaceShape(ColliderShape::Box({}, b.halfExtents), {b.center, b.rotation});
}

// A copy of a sphere grown (or shrunk) by `by`, for deciding whether a difference is a tie.
ShapeGeometry Grown(ShapeGeometry g, float by) {
    g.sphere.radius = std::fmax(0.0f, g.sphere.radius + by);
    return g;
}

bool IsTie(const ShapeGeometry& other, const ShapeGeometry& sphere) {
    return ContactShapes(other, Grown(sphere, Tolerance), nullptr) !=
           ContactShapes(other, Grown(sphere, -Tolerance), nullptr);
}

struct Tally {
    long pairs = 0, pairMismatches = 0, queryMismatches = 0, ties = 0, bulletRayErrors = 0;
    int reported = 0;  // mismatches described on stderr so far

    void Report(const char* what, int step, int a, int b, float x, float y) {
        if (reported++ < 10) {
            std::fprintf(stderr, "step %d: %s %d %d (%g, %g)\n", step, what, a, b, x, y);
        }
    }
};

// Walks two sorted lists and hands every element found in only one of them to `differ`.
template <class T, class F>
void ForEachDifference(const std::vector<T>& a, const std::vector<T>& b, F&& differ) {
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i] < b[j])) {
            differ(a[i++]);
        } else if (i == a.size() || b[j] < a[i]) {
            differ(b[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

void Compare(int step, const StepAnswers& ours, const StepAnswers& bullet, Tally& t) {
    t.pairs += static_cast<long>(ours.pairs.size());
    // The higher-numbered object of every pair is a sphere (spheres come last).
    ForEachDifference(ours.pairs, bullet.pairs, [&](std::pair<int, int> p) {
        if (IsTie(ScriptedGeometry(p.first, step), ScriptedGeometry(p.second, step))) {
            ++t.ties;
        } else {
            ++t.pairMismatches;
            bool oursHasIt = std::binary_search(ours.pairs.begin(), ours.pairs.end(), p);
            t.Report(oursHasIt ? "pair only ours" : "pair only Bullet", step, p.first, p.second, 0,
                     0);
        }
    });
    for (int q = 0; q < BenchScenario::QueriesPerStep; ++q) {
        ScenarioQuery query = Scenario().Query(step, q);
        ShapeGeometry probe = ShapeGeometry::Of(SphereGeometry{query.center, query.radius});
        ForEachDifference(ours.overlaps[q], bullet.overlaps[q], [&](int object) {
            if (IsTie(ScriptedGeometry(object, step), probe)) {
                ++t.ties;
            } else {
                ++t.queryMismatches;
                bool oursHasIt =
                    std::binary_search(ours.overlaps[q].begin(), ours.overlaps[q].end(), object);
                t.Report(oursHasIt ? "overlap only ours" : "overlap only Bullet", step, q, object,
                         query.radius, 0);
            }
        });
    }
    for (int r = 0; r < BenchScenario::RaysPerStep; ++r) {
        ScenarioRay ray = Scenario().Ray(step, r);
        float a = ours.rayObject[r] >= 0 ? ours.rayDistance[r] : ray.maxDistance;
        float b = bullet.rayObject[r] >= 0 ? bullet.rayDistance[r] : ray.maxDistance;
        if (ours.rayObject[r] == bullet.rayObject[r] && std::fabs(a - b) <= BulletRayError) {
            continue;
        }
        // Bullet's GJK ray cast stops within a few thousandths and now and then misses a large
        // box, so a disagreement is judged by an exact cast against every object, one by one.
        int nearest = -1;
        float best = ray.maxDistance;
        for (int object = 0; object < BenchScenario::ObjectCount; ++object) {
            RayShapeHit h;
            if (RaycastShape(ray.origin, ray.direction, best, ScriptedGeometry(object, step), &h) &&
                (nearest < 0 || h.distance < best)) {
                nearest = object;
                best = h.distance;
            }
        }
        // A grazing hit is ill-conditioned: the same object a little apart is still agreement.
        bool sameObject = nearest == ours.rayObject[r] && std::fabs(best - a) <= BulletRayError;
        if (sameObject || std::fabs(best - a) <= Tolerance) {
            ++t.bulletRayErrors;
        } else {
            ++t.queryMismatches;
            t.Report("ray differs", step, ours.rayObject[r], nearest, a, best);
        }
    }
}

void BM_SideBySide(benchmark::State& state) {
    const BulletConfig config = ConfigOf(state);
    state.SetLabel(std::string("against Bullet ") + NameOf(config));
    LegionRunner legion(Scenario());
    BulletRunner bullet(Scenario(), config);
    StepAnswers oursAnswers, bulletAnswers;
    int step = 0;
    while (step < WarmSteps) {
        legion.RunStep(step);
        bullet.RunStep(step++);
    }
    // Warm the answer buffers too, so that collecting them later does not allocate while our
    // world is being counted.
    legion.Collect(oursAnswers);
    bullet.Collect(bulletAnswers);

    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, bulletSeconds = 0;
    long steps = 0, allocations = 0;
    Tally tally;
    for (auto _ : state) {
        test::StartCountingAllocations();
        Clock::time_point t0 = Clock::now();
        legion.RunStep(step);
        Clock::time_point t1 = Clock::now();
        allocations += test::StopCountingAllocations();
        bullet.RunStep(step);
        Clock::time_point t2 = Clock::now();
        double ours = std::chrono::duration<double>(t1 - t0).count();
        double theirs = std::chrono::duration<double>(t2 - t1).count();
        oursSeconds += ours;
        bulletSeconds += theirs;
        state.SetIterationTime(ours + theirs);

        legion.Collect(oursAnswers);
        bullet.Collect(bulletAnswers);
        Compare(step, oursAnswers, bulletAnswers, tally);
        ++step;
        ++steps;
    }

    double speedup = bulletSeconds / oursSeconds;
    state.counters["ours_us_per_step"] = oursSeconds * 1e6 / steps;
    state.counters["bullet_us_per_step"] = bulletSeconds * 1e6 / steps;
    state.counters["speedup"] = speedup;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
    state.counters["pairs_per_step"] = static_cast<double>(tally.pairs) / steps;
    state.counters["pair_mismatches"] = static_cast<double>(tally.pairMismatches);
    state.counters["query_mismatches"] = static_cast<double>(tally.queryMismatches);
    state.counters["ties"] = static_cast<double>(tally.ties);
    state.counters["bullet_ray_errors"] = static_cast<double>(tally.bulletRayErrors);
    auto fail = [](const char* why) {
        std::fprintf(stderr, "FAIL: %s\n", why);
        checksFailed = true;
    };
    if (tally.pairMismatches > 0 || tally.queryMismatches > 0) {
        fail("ours and Bullet disagree on touching pairs or query hits");
    }
    if (allocations > 0)
        fail("our world allocated during warm steps");
    if (config == BulletConfig::Tuned && speedup < 4.0)
        fail("ours is less than 4 times faster than Bullet's best on this scene");
}
BENCHMARK(BM_SideBySide)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legion::bench

// The usual benchmark main, except that a failed check makes the exit status 1.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return legion::bench::checksFailed ? 1 : 0;
}
