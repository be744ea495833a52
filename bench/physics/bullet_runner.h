// The bench scenario in Bullet's collision world: a dbvt broadphase, the road a static
// collision object, the gates ghost objects (no contact response), the spheres plain collision
// objects moved by setting their transforms. Touching pairs are read from the dispatcher's
// contact manifolds (exact shapes), not from the ghosts' bounding-box overlap lists.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bench/physics/bench_scenario.h"

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btGhostPairCallback;

namespace legion::bench {

class BulletRunner {
  public:
    explicit BulletRunner(const BenchScenario& scenario);
    ~BulletRunner();

    void RunStep(int step);
    void Collect(StepAnswers& out) const;
    // The deepest contact distance Bullet holds for a pair (0 when it holds none).
    float PairDistance(int a, int b) const;

  private:
    const BenchScenario& scenario_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btGhostPairCallback> ghostCallback_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;  // by object number
    std::vector<std::unique_ptr<btCollisionShape>> queryShapes_;
    std::vector<std::unique_ptr<btCollisionObject>> queryObjects_;
    std::array<std::vector<int>, BenchScenario::QueriesPerStep> found_;
    std::array<int, BenchScenario::RaysPerStep> rayObject_{};
    std::array<float, BenchScenario::RaysPerStep> rayDistance_{};
};

}  // namespace legion::bench
