// A flat arena with an agent system on it, and a fixed-step clock, for the navigation tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/agent_system.h"

namespace legion::test {

inline constexpr float kStep = 1.0f / 60.0f;  // seconds of game time per simulated frame

struct ArenaLayout {
    float width = 16.0f;  // x extent, world units, centred on the origin
    float depth = 10.0f;  // z extent
    float radius = 0.5f;  // largest agent radius; also kept from the floor's edges
    int maxAgents = 64;
};

inline std::unique_ptr<AgentSystem> MakeArena(const ArenaLayout& layout = {}) {
    NavMeshSettings mesh;
    mesh.agentRadius = layout.radius;
    NavResult<NavMesh> floor = NavMesh::BuildFloor({0, 0, 0}, {layout.width, layout.depth}, mesh);
    EXPECT_TRUE(floor) << floor.error;
    if (!floor)
        return nullptr;
    AgentSystemSettings settings;
    settings.maxAgents = layout.maxAgents;
    settings.maxAgentRadius = layout.radius;
    NavResult<AgentSystem> system = AgentSystem::Create(std::move(floor.value), settings);
    EXPECT_TRUE(system) << system.error;
    return std::move(system.value);
}

inline NavAgentParams Body(float speed, float radius = 0.5f) {
    NavAgentParams p;
    p.speed = speed;
    p.radius = radius;
    return p;
}

inline void Simulate(AgentSystem& system, float seconds) {
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i)
        system.Update(kStep);
}

inline float Flat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace legion::test
