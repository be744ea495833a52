// One battle update: 15 soldiers against 15 enemies on the arena floor, each walking at its
// opposite number. Measured from the charge (open ground) and from the melee (a packed
// front), since the crowd's cost grows with the neighbours each agent sees.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/navigation/agent_system.h"

namespace legion {
namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Battle {
    std::unique_ptr<AgentSystem> system;
    std::vector<NavAgent> agents;  // soldiers at even indices, enemies at odd ones
};

Battle MakeBattle(int perSide) {
    NavMeshSettings mesh;
    mesh.agentRadius = 0.5f;
    NavResult<NavMesh> floor = NavMesh::BuildFloor({0, 0, 0}, {20, 14}, mesh);
    AgentSystemSettings settings;
    settings.maxAgents = 2 * perSide;
    settings.maxAgentRadius = 0.5f;
    Battle b{std::move(AgentSystem::Create(std::move(floor.value), settings).value), {}};
    b.agents.reserve(static_cast<size_t>(2 * perSide));
    NavAgentParams body;
    body.speed = 1.5f;
    body.radius = 0.5f;
    for (int i = 0; i < perSide; ++i) {  // a 5 × 3 grid per side
        const float x = 4.0f + static_cast<float>(i / 5) * 1.5f;
        const float z = -3.0f + static_cast<float>(i % 5) * 1.5f;
        b.agents.push_back(b.system->AddAgent({-x, 0, z}, body));
        b.agents.push_back(b.system->AddAgent({x, 0, z}, body));
    }
    for (size_t i = 0; i + 1 < b.agents.size(); i += 2) {
        b.agents[i].Follow(b.agents[i + 1]);
        b.agents[i + 1].Follow(b.agents[i]);
    }
    return b;
}

void BM_Update15v15(benchmark::State& state) {
    const int warmFrames = static_cast<int>(state.range(0));
    Battle battle = MakeBattle(15);
    for (int i = 0; i < warmFrames; ++i)
        battle.system->Update(kStep);
    int frame = 0;
    for (auto _ : state) {
        battle.system->Update(kStep);
        // Keep measuring the same phase of the battle: restart it every few seconds.
        if (++frame == 240) {
            state.PauseTiming();
            battle = MakeBattle(15);
            for (int i = 0; i < warmFrames; ++i)
                battle.system->Update(kStep);
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel(warmFrames == 0 ? "charge" : "melee");
    state.counters["agents"] = 30;
}
// 0: from the start of the charge; 300: from the fifth second, once the fronts have met.
BENCHMARK(BM_Update15v15)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legion

BENCHMARK_MAIN();
