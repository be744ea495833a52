/*
 * Builds the scene and its per-step questions from fixed arithmetic. The constructor draws the
 * triggers and spheres once from a seeded sequence. After that, positions, queries and rays depend
 * only on the step and index passed in, so steps can be asked in any order or repeated.
 */
#include "bench/physics/bench_scenario.h"

#include <cmath>
#include <cstdint>

namespace legion::bench {

namespace {

// A small fixed generator, so that both worlds and every run see the same scene.
class Sequence {
  public:
    explicit Sequence(std::uint32_t seed) : state_(seed) {}
    float Next() {  // [0, 1)
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still
        // below 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

  private:
    std::uint32_t state_;
};

// Keeps no state; c separates the draws of one step and index: Query uses 1 to 4, Ray 5 to 8.
float Hash01(int a, int b, int c) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^
                      static_cast<std::uint32_t>(b) * 19349663u ^
                      static_cast<std::uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace

BenchScenario::BenchScenario() {
    road_ = {{0, -0.5f, 0}, {30, 0.5f, 30}, {}};
    // One sequence feeds both loops, and braces evaluate left to right, so an added or reordered
    // draw changes everything after it.
    Sequence s(20240611u);
    for (int i = 0; i < TriggerCount; ++i) {
        float x = -25 + (i % 8) * 7.0f + s.Range(-1, 1);
        float z = -24 + (i / 8) * 11.0f + s.Range(-1, 1);
        triggers_.push_back({{x, 0.8f, z},
                             {s.Range(0.8f, 2.6f), s.Range(0.6f, 1.2f), s.Range(0.3f, 2.0f)},
                             Quaternion::Euler(0, s.Range(0, 180), 0)});
    }
    for (int i = 0; i < SphereCount; ++i) {
        spheres_.push_back({{s.Range(-26, 26), s.Range(0.35f, 0.75f), s.Range(-26, 26)},
                            s.Range(0.3f, 0.5f),
                            s.Range(0, 6.283f),
                            s.Range(0.5f, 1.5f),
                            s.Range(1, 4)});
    }
}

Vector3 BenchScenario::SpherePosition(int sphere, int step) const {
    const ScenarioSphere& p = spheres_[sphere];
    // The centre's height stays within 0.25 of home, so between 0.1 and 1.0, around the road's top
    // at 0.5.
    float t = step * StepSeconds * p.speed + p.phase;
    return {p.home.x + p.reach * std::sin(t), p.home.y + 0.25f * std::sin(2.3f * t),
            p.home.z + p.reach * std::cos(0.7f * t)};
}

ScenarioQuery BenchScenario::Query(int step, int index) const {
    return {{-28 + 56 * Hash01(step, index, 1), 0.2f + Hash01(step, index, 2),
             -28 + 56 * Hash01(step, index, 3)},
            0.37f + 1.2f * Hash01(step, index, 4)};
}

ScenarioRay BenchScenario::Ray(int step, int index) const {
    Vector3 origin{-28 + 56 * Hash01(step, index, 5), 10, -28 + 56 * Hash01(step, index, 6)};
    // Sideways slope is at most 0.5 per axis, so falling 9.5 to the road's top takes under 12 of
    // the 30 units.
    Vector3 dir{Hash01(step, index, 7) - 0.5f, -1, Hash01(step, index, 8) - 0.5f};
    return {origin, dir.Normalized(), 30};
}

}  // namespace legion::bench
