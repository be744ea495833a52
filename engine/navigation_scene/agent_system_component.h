// AgentSystemComponent: navigation on an object of the scene. It builds a navigation
// mesh of a flat rectangular floor, owns the AgentSystem on it, and each frame moves the agents
// of its NavMeshAgentComponents — only while its object is active and the component enabled, by
// game time (Time::deltaTime), so a paused game or a deactivated system moves nothing.
//
//     auto* nav = arenaObject->AddComponent<AgentSystemComponent>();
//     nav->floorCenter = arenaCenter;            // world units
//     nav->floorSize = {14, 20};                 // x by z before the yaw
//     nav->settings.maxAgents = 64;
//     nav->gameObject().SetActive(false);        // off until the battle starts
//     unit->GetComponent<NavMeshAgentComponent>()->SetSystem(nav);
//     nav->gameObject().SetActive(true);         // the battle starts
//
// Each frame, in this component's Update: every registered agent takes in what changed on its
// object since it last wrote it (a tween moved or turned it, its speed or follow target
// changed), the crowd steps once, and every agent writes its object's position and facing.
// The mesh is built on first use (Build or system()), whether or not the object is active, so
// agents can register before the battle; a failed build is logged once and leaves no system.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/navigation/agent_system.h"

namespace legion {

class NavMeshAgentComponent;

class AgentSystemComponent : public Component {
  public:
    // The floor, read by the build: its centre (world units), its size along its own x and z,
    // and its turn about the vertical axis (degrees; the floor's x runs along (cos, 0, -sin)).
    Vector3 floorCenter;
    Vector2 floorSize{14, 20};
    float floorYaw = 0;
    NavMeshSettings meshSettings;  // agentRadius should be at least settings.maxAgentRadius
    AgentSystemSettings settings;  // `active` is ignored: the component's state decides

    // Builds the mesh and the system once; later calls return the first result. Empty on
    // success, else what was wrong (the build's own message).
    const std::string& Build();
    // The system, built on first use; nullptr when the build failed.
    AgentSystem* system();
    bool built() const { return system_ != nullptr; }
    // Agents registered now.
    int registeredCount() const { return static_cast<int>(agents_.size()); }

    // One navigation step of `deltaTime` game seconds, as Update does with the frame's time.
    // Does nothing unless the component is active and enabled.
    void Step(float deltaTime);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class NavMeshAgentComponent;
    // Agents join when they are enabled with this system and leave when disabled or destroyed.
    void Register(NavMeshAgentComponent& agent);
    void Unregister(NavMeshAgentComponent& agent);

    std::unique_ptr<AgentSystem> system_;
    std::string buildError_;
    bool buildTried_ = false;
    // Not owned; capacity reserved for settings.maxAgents at build, so joining never allocates.
    std::vector<Weak<NavMeshAgentComponent>> agents_;
};

}  // namespace legion
