/*
 * Runs the navigation of one rectangular floor: it builds the mesh and the agent system on first
 * demand, then steps the registered agents. A step goes in three passes: the agents push their
 * objects' changes in, the system updates, and the agents write the results back. Agents register
 * themselves through Register and are held weakly, so the list can contain dead handles between
 * steps.
 */
#include "engine/navigation_scene/agent_system_component.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/navigation_scene/nav_mesh_agent_component.h"
#include "engine/navigation_scene/nav_mesh_cache_module.h"
#include "engine/platform/log.h"

namespace legion {

const std::string& AgentSystemComponent::Build() {
    if (buildTried_)
        return buildError_;
    // Set before the work, so a failed build is not tried or logged again; later calls return the
    // stored message.
    buildTried_ = true;
    // The floor as two triangles, turned by its yaw like the rest of the arena.
    const float rad = floorYaw * 3.14159265358979f / 180.0f;
    // With a yaw of 90, right is (0, 0, -1) and forward is (1, 0, 0), so a 14 by 20 floor reaches
    // 7 units along z and 10 along x from its centre.
    const Vector3 right{std::cos(rad), 0, -std::sin(rad)};
    const Vector3 forward{std::sin(rad), 0, std::cos(rad)};
    const Vector3 hx = right * (floorSize.x * 0.5f);
    const Vector3 hz = forward * (floorSize.y * 0.5f);
    const Vector3 corners[4] = {floorCenter - hx - hz, floorCenter + hx - hz, floorCenter + hx + hz,
                                floorCenter - hx + hz};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    NavMeshCacheModule* kept = World::Current().GetModule<NavMeshCacheModule>();
    NavResult<NavMesh> mesh = kept ? kept->cache.Build(corners, indices, meshSettings)
                                   : NavMesh::Build(corners, indices, meshSettings);
    if (!mesh) {
        buildError_ = "AgentSystemComponent '" + gameObject().name() + "': floor: " + mesh.error;
        LogError(buildError_);
        return buildError_;
    }
    // Works on a copy, so the public settings keep their own `active` value.
    AgentSystemSettings s = settings;
    s.active = isActiveAndEnabled();
    NavResult<AgentSystem> created = AgentSystem::Create(std::move(mesh.value), s);
    if (!created) {
        buildError_ = "AgentSystemComponent '" + gameObject().name() + "': " + created.error;
        LogError(buildError_);
        return buildError_;
    }
    system_ = std::move(created.value);
    agents_.reserve(static_cast<std::size_t>(system_->maxAgents()));
    return buildError_;
}

AgentSystem* AgentSystemComponent::system() {
    Build();
    return system_.get();
}

void AgentSystemComponent::Step(float deltaTime) {
    // Written as !(deltaTime > 0) so that NaN is rejected along with zero and negative times.
    if (!system_ || !isActiveAndEnabled() || !(deltaTime > 0) || !std::isfinite(deltaTime))
        return;
    // Agents that died without leaving (their object was freed) are dropped here, in place.
    std::erase_if(agents_, [](const Weak<NavMeshAgentComponent>& a) { return !a; });
    // Handles were filtered just above, so they are used unchecked here. agents_ must not change
    // during either loop, because Register and Unregister can invalidate the iterators.
    for (const Weak<NavMeshAgentComponent>& a : agents_)
        a->PrepareStep();
    system_->Update(deltaTime);
    for (const Weak<NavMeshAgentComponent>& a : agents_)
        if (NavMeshAgentComponent* agent = a.Get())
            agent->WriteBack();
}

void AgentSystemComponent::Update() {
    Step(Time::deltaTime());
}

void AgentSystemComponent::OnEnable() {
    // Before the build there is nothing to switch; Build reads the component's state itself.
    if (system_)
        system_->SetActive(true);
}

void AgentSystemComponent::OnDisable() {
    if (system_)
        system_->SetActive(false);
}

void AgentSystemComponent::OnDestroy() {
    // The agents' handles empty themselves when the system goes; tell their owners too, so a
    // later SetSystem starts clean.
    for (const Weak<NavMeshAgentComponent>& a : agents_)
        if (NavMeshAgentComponent* agent = a.Get())
            agent->agent_.Reset();
    agents_.clear();
}

void AgentSystemComponent::Register(NavMeshAgentComponent& agent) {
    // A second entry would prepare and write the same agent twice per step.
    for (const Weak<NavMeshAgentComponent>& a : agents_)
        if (a.Get() == &agent)
            return;
    agents_.emplace_back(&agent);
}

void AgentSystemComponent::Unregister(NavMeshAgentComponent& agent) {
    std::erase_if(agents_, [&agent](const Weak<NavMeshAgentComponent>& a) {
        return !a || a.Get() == &agent;
    });
}

}  // namespace legion
