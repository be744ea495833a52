// NavMeshAgentComponent: one unit's agent in an AgentSystemComponent. While the system runs it
// walks its object towards the follow target at `speed`, round the other agents, and writes the
// object's position and facing every frame. On a flat floor the object keeps its own height
// (a unit may stand a little above a marker); with followMeshHeight it stands
// `baseOffset` above the mesh instead (the mesh surface lies within a cell height of the floor).
//
//     auto* agent = knight->AddComponent<NavMeshAgentComponent>();
//     agent->radius = 0.4f;
//     agent->SetSystem(arenaNavigation);          // joins at the object's position
//     agent->followTarget = enemy->gameObject();  // walks to it while the system is active
//     agent->speed = 0;                           // stands (and cannot be pushed)
//
// Fields are read at every step, so a change takes effect at the next one. A follow target that
// carries an agent of the same system is followed agent to agent (the crowd knows where it goes);
// any other object is walked to as a point taken each frame. The agent also takes over any move
// or turn made to its object from outside (a tween, a placement) before each step, so the two
// never fight. Out-of-range values are clamped as NavAgent does; units: world units, seconds of
// game time, degrees.
#pragma once

#include "engine/core/game_object.h"
#include "engine/navigation/nav_agent.h"

namespace legion {

class AgentSystemComponent;

class NavMeshAgentComponent : public Component {
  public:
    using KindFamily = NavMeshAgentComponent;
    static constexpr ComponentKind kKind = ComponentKind::NavMeshAgent;
    NavMeshAgentComponent() { AddKind(kKind); }

    float speed = 3.5f;         // world units per second; 0 stands still, unpushable
    float turnSpeed = 120.0f;   // degrees per second towards the walking direction
    float acceleration = 8.0f;  // world units per second squared
    float radius = 0.5f;        // clamped to the system's maxAgentRadius
    float height = 2.0f;
    float stoppingDistance = 0.0f;  // stops this close to its target (horizontal distance)
    bool followMeshHeight = false;  // false: x and z from the agent, y kept
    float baseOffset = 0.0f;        // with followMeshHeight: height above the mesh
    bool updatePosition = true;     // write the object's position
    bool updateRotation = true;     // write the object's facing (a yaw)
    // Where to walk; none stands still. Weak: a destroyed target reads as none.
    Weak<GameObject> followTarget;

    // Joins `system` (nullptr: leaves its current one). Takes effect at once while enabled and
    // active, else when the component is next enabled.
    void SetSystem(AgentSystemComponent* system);
    AgentSystemComponent* agentSystem() const { return system_.Get(); }
    // The agent, empty while not joined.
    const NavAgent& agent() const { return agent_; }
    NavAgent& agent() { return agent_; }
    // True without a target or when within stoppingDistance of it.
    bool reachedTarget() const { return agent_.reachedTarget(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~NavMeshAgentComponent() override;

  private:
    friend class AgentSystemComponent;
    void Join();
    void Leave();
    NavAgentParams Params() const;
    // Before the crowd steps: outside moves, parameters and the target go to the agent.
    void PrepareStep();
    // After it: the agent's pose goes to the object.
    void WriteBack();

    Weak<AgentSystemComponent> system_;
    NavAgent agent_;
    NavAgentParams pushed_;      // the parameters last handed to the agent
    Weak<GameObject> followed_;  // the target last handed to the agent as an agent
    bool followsAgent_ = false;
    Vector3 writtenPosition_;
    Quaternion writtenRotation_;
};

}  // namespace legion
