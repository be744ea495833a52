// AgentSystem: moves agents over a NavMesh toward their follow targets, steering
// them round each other, and only while it is active.
//
//     NavResult<NavMesh> floor = NavMesh::BuildFloor({0, 0, 0}, {12, 8});
//     AgentSystemSettings settings{.maxAgents = 64, .maxAgentRadius = 0.5f};
//     NavResult<AgentSystem> built = AgentSystem::Create(std::move(floor.value), settings);
//     if (!built) { LogError(built.error); return; }
//     AgentSystem& agents = *built.value;
//     NavAgent knight = agents.AddAgent({-4, 0, 0}, {.speed = 1.5f, .radius = 0.4f});
//     NavAgent enemy = agents.AddAgent({4, 0, 0}, {.speed = 1.5f, .radius = 0.4f});
//     knight.Follow(enemy);
//     agents.SetActive(true);              // the battle starts
//     // every frame:
//     agents.Update(Time::deltaTime);      // seconds of game time
//     transform.SetPositionAndRotation(knight.position(), knight.rotation());
//
// Each agent is a crowd member: while it walks it plans along the mesh to its target and samples
// velocities that avoid its neighbours; an agent that stands (no target, arrived, stopped or at
// speed 0) skips that sampling, which is most of a crowd's cost once a fight has closed. Bodies
// never stay overlapped: after the crowd has moved everyone, each overlapping pair is pushed
// apart, an agent at speed 0 (rooted) not at all and its neighbour the whole way, two rooted
// agents half each. Positions never leave the mesh, and the mesh keeps the build's agentRadius
// from its edges, so bodies stay on the floor.
//
// Update allocates nothing: every buffer is sized by `maxAgents` at creation. Cost grows with
// the number of agents: about a microsecond each in a 30-unit fight, half of what DetourCrowd
// costs at its High preset (bench/navigation).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"

class dtCrowd;

namespace legion {

struct AgentSystemSettings {
    int maxAgents = 128;  // capacity, in [1, 4096]; AddAgent beyond it gives no agent
    // The largest radius any agent will have, world units (> 0); larger radii are clamped to
    // it. Build the mesh with an agentRadius at least this big, so that no body overhangs.
    float maxAgentRadius = 0.5f;
    // How far each agent looks for neighbours, in agent radii. The crowd keeps only the 6
    // nearest neighbours, chosen from at most 32 candidates that its grid returns in cell order,
    // not by distance. A wide range (12 radii, a common choice) fills those 32 with far agents
    // in a packed crowd and misses the ones actually touching, so bodies overlap; about 5 radii
    // still sees every contact and a frame's worth of approach, and keeps them apart.
    float collisionQueryRadii = 5.0f;
    // How strongly agents keep a gap between them while walking (0 = only when touching). An
    // agent drops it near its goal, so that it can still walk up to the agent it follows.
    float separationWeight = 2.0f;
    bool active = true;  // the system's active flag at creation
};

class AgentSystem {
  public:
    // Takes ownership of the mesh. Fails on a setting out of range.
    static NavResult<AgentSystem> Create(std::unique_ptr<NavMesh> mesh,
                                         const AgentSystemSettings& settings = {});
    ~AgentSystem();
    AgentSystem(const AgentSystem&) = delete;
    AgentSystem& operator=(const AgentSystem&) = delete;

    // Adds an agent at the point of the mesh nearest to `position`, with no target. Returns an
    // empty handle when the system is full or the position is not finite.
    NavAgent AddAgent(Vector3 position, const NavAgentParams& params = {});

    // While inactive, Update does nothing: agents keep their positions, speeds and facings.
    // Setters (warp, targets) still apply at once.
    bool active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // Advances every enabled agent by `deltaTime` seconds of game time. Ignored when inactive
    // or when deltaTime is not a positive finite number.
    void Update(float deltaTime);

    int agentCount() const { return static_cast<int>(live_.size()); }
    int maxAgents() const { return settings_.maxAgents; }
    const AgentSystemSettings& settings() const { return settings_; }
    const NavMesh& mesh() const { return *mesh_; }

  private:
    friend class NavAgent;
    enum class TargetKind : uint8_t { None, Point, Agent };

    struct Slot {
        NavAgentParams params;
        Vector3 position;           // mirror of the crowd's position (the truth while disabled)
        Vector3 velocity;           // world units per second, as of the last update
        Vector3 target;             // the destination for TargetKind::Point
        Vector3 requested;          // the goal last handed to the crowd
        float facing = 0;           // yaw, degrees in [0, 360)
        NavAgent* owner = nullptr;  // the handle that owns this slot; null when free
        uint32_t generation = 0;    // bumped on removal, so followers notice
        int crowdIndex = -1;        // index in the crowd, -1 while disabled or free
        int followSlot = -1;        // the followed slot for TargetKind::Agent
        uint32_t followGeneration = 0;
        TargetKind targetKind = TargetKind::None;
        bool enabled = true;
        bool stopped = false;
        bool moveRequested = false;  // the crowd has a move target for this agent
        bool separating = true;      // keeps its distance from others (off near its goal)
        bool steering = true;        // samples avoiding velocities (off while it stands)
    };

    AgentSystem() = default;

    // Handle operations.
    void Remove(int slot);
    void Rebind(int slot, NavAgent* owner) { slots_[static_cast<size_t>(slot)].owner = owner; }
    Slot& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const Slot& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    void SetParams(int slot, const NavAgentParams& params);
    bool Warp(int slot, Vector3 position);
    void SetEnabled(int slot, bool enabled);
    bool ResolveTarget(const Slot& s, Vector3& target) const;
    bool ReachedTarget(const Slot& s) const;

    // Update steps.
    void PrepareMove(Slot& s);
    bool RequestMove(Slot& s, Vector3 goal);
    void HoldRooted(Slot& s);
    void SeparateBodies();
    void FinishMove(Slot& s, float deltaTime);
    bool Join(Slot& s, Vector3 position);
    void Leave(Slot& s);
    void ApplyParams(const Slot& s);
    float NeighbourRange(const NavAgentParams& params) const;

    struct CrowdDeleter {
        void operator()(dtCrowd* p) const noexcept;
    };
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    AgentSystemSettings settings_;
    std::vector<Slot> slots_;      // maxAgents entries, fixed at creation
    std::vector<int> live_;        // indices of the used slots, capacity maxAgents
    std::vector<int> crowdSlot_;   // the slot of each crowd index, -1 when none (maxAgents)
    std::vector<Vector3> pushed_;  // SeparateBodies' positions by crowd index (maxAgents)
    bool active_ = true;
};

}  // namespace legion
