// The bench scenario in Bullet's collision world: the road a static collision object, the gates
// objects without contact response, the spheres plain collision objects moved by setting their
// transforms. Touching pairs are read from the dispatcher's contact manifolds (exact shapes).
//
// Two configurations, with the same answers:
//   Default  what a first use of Bullet gives: its default collision configuration (sphere–box
//            pairs go through its generic convex solver), a dbvt broadphase, the gates ghost
//            objects with the ghost pair callback.
//   Tuned    Bullet at its best on this scene: its own sphere–box algorithm registered for both
//            orders of the pair, the gates plain objects (nothing reads a ghost's pair list),
//            the broadphase that measured fastest here (see BulletBroadphase in the source).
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
class btBroadphaseInterface;
class btGhostPairCallback;
struct btCollisionAlgorithmCreateFunc;

namespace legion::bench {

enum class BulletConfig { Default, Tuned };

const char* NameOf(BulletConfig config);

class BulletRunner {
  public:
    BulletRunner(const BenchScenario& scenario, BulletConfig config);
    ~BulletRunner();

    void RunStep(int step);
    void Collect(StepAnswers& out) const;
    // The deepest contact distance Bullet holds for a pair (0 when it holds none).
    float PairDistance(int a, int b) const;

  private:
    const BenchScenario& scenario_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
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
