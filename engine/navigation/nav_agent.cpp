/*
 * Turns calls on a unit's handle into reads and writes of one slot in an AgentSystem. The agent's
 * state lives in that slot, so a handle is just a system pointer and an index. Targets, the brake
 * and the facing are written straight into the slot, while parameters, warps and enabling go
 * through the system's own methods. The slot points back at its handle, so a handle that moves has
 * to rebind it. A null system pointer marks an empty handle.
 */
#include "engine/navigation/nav_agent.h"

#include <cmath>

#include "engine/navigation/agent_system.h"

namespace legion {

namespace {
const NavAgentParams kEmptyParams{};
}  // namespace

NavAgent::NavAgent(AgentSystem* system, int slot) : system_(system), slot_(slot) {
    system_->Rebind(slot_, this);
}

// Empties the source so that its destructor's Reset does not remove the agent that now belongs
// here, then points the slot at the new address.
NavAgent::NavAgent(NavAgent&& other) noexcept : system_(other.system_), slot_(other.slot_) {
    other.system_ = nullptr;
    other.slot_ = -1;
    if (system_)
        system_->Rebind(slot_, this);
}

NavAgent& NavAgent::operator=(NavAgent&& other) noexcept {
    // Without this test, a self-assignment would remove its own agent in Reset.
    if (this != &other) {
        Reset();
        system_ = other.system_;
        slot_ = other.slot_;
        other.system_ = nullptr;
        other.slot_ = -1;
        if (system_)
            system_->Rebind(slot_, this);
    }
    return *this;
}

void NavAgent::Reset() {
    if (!system_)
        return;
    system_->Remove(slot_);
    system_ = nullptr;
    slot_ = -1;
}

const NavAgentParams& NavAgent::params() const {
    // For a live handle the reference points into the slot, so a later SetParams shows through it.
    return system_ ? system_->slot(slot_).params : kEmptyParams;
}

void NavAgent::SetParams(const NavAgentParams& params) {
    if (system_)
        system_->SetParams(slot_, params);
}

void NavAgent::SetSpeed(float worldUnitsPerSecond) {
    // Changes one field of a copy and sends the whole set through SetParams, which handles range
    // checks and the empty handle; the setters below do the same.
    NavAgentParams p = params();
    p.speed = worldUnitsPerSecond;
    SetParams(p);
}

void NavAgent::SetTurnSpeed(float degreesPerSecond) {
    NavAgentParams p = params();
    p.turnSpeed = degreesPerSecond;
    SetParams(p);
}

void NavAgent::SetAcceleration(float worldUnitsPerSecondSquared) {
    NavAgentParams p = params();
    p.acceleration = worldUnitsPerSecondSquared;
    SetParams(p);
}

void NavAgent::SetRadius(float worldUnits) {
    NavAgentParams p = params();
    p.radius = worldUnits;
    SetParams(p);
}

void NavAgent::SetStoppingDistance(float worldUnits) {
    NavAgentParams p = params();
    p.stoppingDistance = worldUnits;
    SetParams(p);
}

Vector3 NavAgent::position() const {
    return system_ ? system_->slot(slot_).position : Vector3{};
}

bool NavAgent::Warp(Vector3 position) {
    return system_ && system_->Warp(slot_, position);
}

Vector3 NavAgent::velocity() const {
    // The slot keeps its last velocity while the system is inactive, so the flag decides what is
    // reported.
    if (!system_ || !system_->active())
        return {};
    return system_->slot(slot_).velocity;
}

float NavAgent::facing() const {
    return system_ ? system_->slot(slot_).facing : 0.0f;
}

void NavAgent::SetFacing(float yawDegrees) {
    if (!system_ || !std::isfinite(yawDegrees))
        return;
    // fmod keeps the sign: -90 stays -90 and becomes 270. A tiny negative angle can round up to
    // exactly 360 after the addition, which the last line turns into 0.
    float d = std::fmod(yawDegrees, 360.0f);
    if (d < 0)
        d += 360.0f;
    system_->slot(slot_).facing = d >= 360.0f ? 0.0f : d;
}

bool NavAgent::SetDestination(Vector3 point) {
    if (!system_ || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        return false;
    }
    AgentSystem::Slot& s = system_->slot(slot_);
    s.targetKind = AgentSystem::TargetKind::Point;
    s.target = point;
    return true;
}

bool NavAgent::Follow(const NavAgent& target) {
    // An empty target fails the second test, since its system is null and ours is not.
    if (!system_ || target.system_ != system_ || target.slot_ == slot_)
        return false;
    AgentSystem::Slot& s = system_->slot(slot_);
    s.targetKind = AgentSystem::TargetKind::Agent;
    s.followSlot = target.slot_;
    // The generation tells this agent from a later one that reuses the slot.
    s.followGeneration = system_->slot(target.slot_).generation;
    return true;
}

void NavAgent::ClearTarget() {
    if (system_)
        system_->slot(slot_).targetKind = AgentSystem::TargetKind::None;
}

bool NavAgent::hasTarget() const {
    Vector3 unused;
    return system_ && system_->ResolveTarget(system_->slot(slot_), unused);
}

Vector3 NavAgent::destination() const {
    if (!system_)
        return {};
    const AgentSystem::Slot& s = system_->slot(slot_);
    // Own position is the fallback that remains when ResolveTarget finds no target.
    Vector3 target = s.position;
    system_->ResolveTarget(s, target);
    return target;
}

bool NavAgent::reachedTarget() const {
    return !system_ || system_->ReachedTarget(system_->slot(slot_));
}

bool NavAgent::isStopped() const {
    return system_ && system_->slot(slot_).stopped;
}

void NavAgent::SetStopped(bool stopped) {
    if (system_)
        system_->slot(slot_).stopped = stopped;
}

bool NavAgent::enabled() const {
    return system_ && system_->slot(slot_).enabled;
}

void NavAgent::SetEnabled(bool enabled) {
    if (system_)
        system_->SetEnabled(slot_, enabled);
}

}  // namespace legion
