// NavAgent: the handle through which one unit drives its agent in an AgentSystem.
//
// The handle owns its agent: destroying (or resetting) the handle removes the agent from the
// system, and moving the handle moves that ownership. An empty handle (default-constructed, or
// returned by a full system) ignores every setter and reads defaults. When the system dies
// first, its handles become empty rather than dangling.
//
// Positions are world units with y up; speeds world units per second of game time; angles
// degrees. The facing is a yaw about y, 0 looking along +z and 90 along +x (left-handed).
#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace legion {

class AgentSystem;

struct NavAgentParams {
    float speed = 3.5f;             // top speed (>= 0); an agent at speed 0 does not move at all
    float turnSpeed = 120.0f;       // how fast the facing turns toward the velocity, degrees/s
    float acceleration = 8.0f;      // how fast the velocity changes, world units/s² (>= 0)
    float radius = 0.5f;            // body radius, [0, the system's maxAgentRadius]
    float height = 2.0f;            // body height (> 0)
    float stoppingDistance = 0.0f;  // the agent stops this close to its target (>= 0)
};

class NavAgent {
  public:
    NavAgent() = default;
    ~NavAgent() { Reset(); }
    NavAgent(NavAgent&& other) noexcept;
    NavAgent& operator=(NavAgent&& other) noexcept;
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    // True while this handle holds an agent.
    bool valid() const { return system_ != nullptr; }
    explicit operator bool() const { return valid(); }
    // Removes the agent now; the handle becomes empty. Agents following it stop.
    void Reset();

    // Parameters. Out-of-range values are clamped to the ranges of NavAgentParams, and a
    // non-finite value is ignored.
    const NavAgentParams& params() const;
    void SetParams(const NavAgentParams& params);
    float speed() const { return params().speed; }
    void SetSpeed(float worldUnitsPerSecond);
    float turnSpeed() const { return params().turnSpeed; }
    void SetTurnSpeed(float degreesPerSecond);
    float acceleration() const { return params().acceleration; }
    void SetAcceleration(float worldUnitsPerSecondSquared);
    float radius() const { return params().radius; }
    void SetRadius(float worldUnits);
    float stoppingDistance() const { return params().stoppingDistance; }
    void SetStoppingDistance(float worldUnits);

    // Where the agent is, always on the mesh.
    Vector3 position() const;
    // Moves the agent at once to the point of the mesh nearest to `position`, dropping its speed
    // (the target stays). False (and no move) for a non-finite position or an empty handle.
    bool Warp(Vector3 position);
    // Current velocity, world units per second (zero while disabled or its system inactive).
    Vector3 velocity() const;

    // Facing yaw in [0, 360) degrees. It turns toward the velocity at turnSpeed while the agent
    // moves, and holds still otherwise.
    float facing() const;
    void SetFacing(float yawDegrees);
    Quaternion rotation() const { return Quaternion::Euler(0, facing(), 0); }

    // The follow target: a fixed point (call again each frame to follow something that moves),
    // or another agent of the same system, whose position is read at every update. Following is
    // weak: when the followed agent is removed, this agent loses its target and stops. False
    // (target unchanged) for a non-finite point, an empty handle, itself or another system.
    bool SetDestination(Vector3 point);
    bool Follow(const NavAgent& target);
    void ClearTarget();
    bool hasTarget() const;
    // The target's current position (the followed agent's position), or this agent's own
    // position when it has no target.
    Vector3 destination() const;
    // True without a target, or when the target is within stoppingDistance (horizontally, give
    // or take 5 cm: the crowd lets an agent come to rest a little short of its goal).
    bool reachedTarget() const;

    // A brake the owner sets: a stopped agent keeps its target but does not walk toward it
    // (other agents can still push it, unless its speed is 0).
    bool isStopped() const;
    void SetStopped(bool stopped);

    // A disabled agent leaves the crowd: it does not move, is not steered round and keeps its
    // position, facing and target until it is enabled again.
    bool enabled() const;
    void SetEnabled(bool enabled);

  private:
    friend class AgentSystem;
    NavAgent(AgentSystem* system, int slot);  // registers itself as the slot's owner

    AgentSystem* system_ = nullptr;  // not owned; cleared by the system when it is destroyed
    int slot_ = -1;                  // the system's slot this handle owns
};

}  // namespace legion
