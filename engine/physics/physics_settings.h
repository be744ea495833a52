// World-wide physics tuning. PhysicsWorld::SetSettings clamps every field into its range.
#pragma once

#include "engine/math/vector.h"

namespace legion {

struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};  // world units/s²
    // World units, [0.05, 1000]: a collider longer than eight of these along z (a road piece)
    // is checked one by one by the broadphase instead of widening its sweep.
    float cellSize = 2.0f;
    // World units, [0, cellSize]; kept for callers: the broadphase holds exact bounds and needs
    // no margin.
    float gridMargin = 0.05f;
    int solverIterations = 2;        // contact passes per step, [1, 16]
    float penetrationSlop = 0.005f;  // world units of overlap left in a resting contact, so
                                     // that it keeps touching (and keeps its Stay) every step
    float friction = 0.5f;           // Coulomb coefficient of every contact, [0, 10]
    bool reportTriggerStay = false;  // TriggerStay events are only made when asked for
    bool queriesHitTriggers = true;  // default of TriggerQuery::UseWorldSetting
};

}  // namespace legion
