// The scripted scene both physics worlds run: a 60 × 60 road (a static solid box), 40 static
// trigger boxes turned about y, and 300 spheres that wander over the road on smooth paths,
// dipping into it and out again. Every step the spheres are placed at their scripted
// positions, then 20 overlap-sphere queries and 20 rays are asked, then contacts are found.
//
// Object numbers: 0 is the road, 1–40 the triggers, 41–340 the spheres.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace legion::bench {

struct ScenarioBox {
    Vector3 center, halfExtents;
    Quaternion rotation;
};

struct ScenarioSphere {
    Vector3 home;  // centre of its wandering
    float radius, phase, speed, reach;
};

struct ScenarioQuery {
    Vector3 center;
    float radius;
};

struct ScenarioRay {
    Vector3 origin, direction;  // direction unit length
    float maxDistance;
};

class BenchScenario {
  public:
    static constexpr float StepSeconds = 0.02f;  // game time of one step
    static constexpr int TriggerCount = 40;
    static constexpr int SphereCount = 300;
    static constexpr int QueriesPerStep = 20;
    static constexpr int RaysPerStep = 20;
    static constexpr int FirstTrigger = 1;
    static constexpr int FirstSphere = FirstTrigger + TriggerCount;
    static constexpr int ObjectCount = FirstSphere + SphereCount;

    BenchScenario();

    const ScenarioBox& Road() const { return road_; }
    const std::vector<ScenarioBox>& Triggers() const { return triggers_; }
    const std::vector<ScenarioSphere>& Spheres() const { return spheres_; }

    Vector3 SpherePosition(int sphere, int step) const;
    ScenarioQuery Query(int step, int index) const;
    ScenarioRay Ray(int step, int index) const;

  private:
    ScenarioBox road_;
    std::vector<ScenarioBox> triggers_;
    std::vector<ScenarioSphere> spheres_;
};

// What one world answered in one step, in object numbers.
struct StepAnswers {
    std::vector<std::pair<int, int>> pairs;  // touching pairs, lower number first, sorted
    std::array<std::vector<int>, BenchScenario::QueriesPerStep> overlaps;  // sorted
    std::array<int, BenchScenario::RaysPerStep> rayObject;                 // -1 for no hit
    std::array<float, BenchScenario::RaysPerStep> rayDistance;
};

}  // namespace legion::bench
