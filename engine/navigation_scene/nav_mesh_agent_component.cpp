/*
 * Ties a scene object to one agent in an AgentSystemComponent. Join creates the agent from the
 * object's transform and registers it; Leave undoes both. During a step, PrepareStep compares the
 * transform and parameters with the last known ones and pushes only differences, then WriteBack
 * moves the object and records where it ended up. That record is how an outside move is told apart
 * from the agent's own.
 */
#include "engine/navigation_scene/nav_mesh_agent_component.h"

#include <cmath>

#include "engine/navigation_scene/agent_system_component.h"

namespace legion {

namespace {
bool SameParams(const NavAgentParams& a, const NavAgentParams& b) {
    return a.speed == b.speed && a.turnSpeed == b.turnSpeed && a.acceleration == b.acceleration &&
           a.radius == b.radius && a.height == b.height && a.stoppingDistance == b.stoppingDistance;
}
// The same orientation, give or take float noise from the parent chain.
bool SameRotation(Quaternion a, Quaternion b) {
    // q and -q are the same orientation, hence the absolute value. The threshold equals a turn of
    // about 0.5 degrees; smaller ones count as unchanged.
    return std::fabs(Quaternion::Dot(a, b)) > 0.99999f;
}
}  // namespace

NavAgentParams NavMeshAgentComponent::Params() const {
    NavAgentParams p;
    p.speed = speed;
    p.turnSpeed = turnSpeed;
    p.acceleration = acceleration;
    p.radius = radius;
    p.height = height;
    p.stoppingDistance = stoppingDistance;
    return p;
}

void NavMeshAgentComponent::SetSystem(AgentSystemComponent* system) {
    // Passing the same system again is a no-op only once joined, so a call after a failed join
    // tries again.
    if (system_.Get() == system && (agent_.valid() || !system))
        return;
    // Must run before system_ changes, since it unregisters from the old owner.
    Leave();
    system_ = system;
    if (isActiveAndEnabled())
        Join();
}

void NavMeshAgentComponent::Join() {
    AgentSystemComponent* owner = system_.Get();
    if (!owner || agent_.valid())
        return;
    AgentSystem* system = owner->system();
    if (!system)
        return;
    Transform& t = transform();
    pushed_ = Params();
    // The offset is taken off here and added back in WriteBack: an object at y 1.5 with baseOffset
    // 1.5 asks for an agent at y 0.
    agent_ = system->AddAgent(
        followMeshHeight ? t.position() - Vector3::Up() * baseOffset : t.position(), pushed_);
    if (!agent_.valid())
        return;  // the system is full
    agent_.SetFacing(t.eulerAngles().y);
    followed_.Reset();
    followsAgent_ = false;
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
    owner->Register(*this);
}

void NavMeshAgentComponent::Leave() {
    agent_.Reset();
    followed_.Reset();
    followsAgent_ = false;
    if (AgentSystemComponent* owner = system_.Get())
        owner->Unregister(*this);
}

void NavMeshAgentComponent::OnEnable() {
    Join();
}
void NavMeshAgentComponent::OnDisable() {
    Leave();
}
void NavMeshAgentComponent::OnDestroy() {
    Leave();
}
NavMeshAgentComponent::~NavMeshAgentComponent() {
    // Does not unregister; the owner's next active Step drops the expired handle.
    agent_.Reset();
}

void NavMeshAgentComponent::PrepareStep() {
    if (!agent_.valid())
        return;
    Transform& t = transform();
    // Someone else moved or turned the object since the last write: the agent starts from there.
    if (Vector3 p = t.position(); !Approximately(p, writtenPosition_, 1e-4f)) {
        agent_.Warp(followMeshHeight ? p - Vector3::Up() * baseOffset : p);
        writtenPosition_ = p;
    }
    if (Quaternion r = t.rotation(); !SameRotation(r, writtenRotation_)) {
        agent_.SetFacing(r.EulerAngles().y);
        writtenRotation_ = r;
    }
    if (NavAgentParams p = Params(); !SameParams(p, pushed_)) {
        agent_.SetParams(p);
        pushed_ = p;
    }

    GameObject* target = followTarget.Get();
    if (!target || !target->activeInHierarchy()) {
        if (agent_.hasTarget())
            agent_.ClearTarget();
        followed_.Reset();
        followsAgent_ = false;
        return;
    }
    // An agent already being followed needs no new request; if its target was lost, the code below
    // asks again.
    if (followsAgent_ && followed_.Get() == target && agent_.hasTarget())
        return;
    auto* other = target->GetComponent<NavMeshAgentComponent>();
    // When a check or Follow itself fails, control falls through to a plain destination.
    if (other && other != this && other->agent_.valid() && other->system_ == system_ &&
        agent_.Follow(other->agent_)) {
        followed_ = target;
        followsAgent_ = true;
        return;
    }
    // Not an agent of ours: walk to where it stands now, and look again next frame.
    agent_.SetDestination(target->transform().position());
    // Leaving followsAgent_ false keeps the early return above from firing, so the destination is
    // refreshed next step.
    followed_.Reset();
    followsAgent_ = false;
}

void NavMeshAgentComponent::WriteBack() {
    if (!agent_.valid())
        return;
    Transform& t = transform();
    if (updatePosition) {
        Vector3 p = agent_.position();
        p.y = followMeshHeight ? p.y + baseOffset : t.position().y;
        t.SetPosition(p);
    }
    if (updateRotation)
        t.SetRotation(agent_.rotation());
    // Read back from the transform, not copied from the agent, so that rounding, or a disabled
    // updatePosition or updateRotation, does not look like an outside move next step.
    writtenPosition_ = t.position();
    writtenRotation_ = t.rotation();
}

}  // namespace legion
