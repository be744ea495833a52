// The bench scenario in our PhysicsWorld: spheres are dynamic bodies without gravity, placed
// at their scripted positions before each step (so the push-out of the step does not carry
// over), the road is a static solid, the gates static triggers.
#pragma once

#include <array>
#include <vector>

#include "bench/physics/bench_scenario.h"
#include "engine/physics/physics_world.h"

namespace legion::bench {

class LegionRunner {
  public:
    static constexpr int MaxOverlapHits = 64;

    explicit LegionRunner(const BenchScenario& scenario);

    // Places the spheres, asks this step's queries and rays, then steps the world.
    void RunStep(int step);
    // This step's answers in object numbers (not part of the timed work).
    void Collect(StepAnswers& out) const;

  private:
    int ObjectOf(ColliderId id) const { return objectOfSlot_[id.index]; }

    const BenchScenario& scenario_;
    PhysicsWorld world_;
    std::vector<BodyId> sphereBodies_;
    std::vector<int> objectOfSlot_;
    std::array<std::array<ColliderId, MaxOverlapHits>, BenchScenario::QueriesPerStep> found_;
    std::array<int, BenchScenario::QueriesPerStep> foundCount_{};
    std::array<RaycastHit, BenchScenario::RaysPerStep> rays_;
    std::array<bool, BenchScenario::RaysPerStep> rayHit_{};
};

}  // namespace legion::bench
