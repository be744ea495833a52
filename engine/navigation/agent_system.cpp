#include "engine/navigation/agent_system.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/math/mathf.h"

namespace legion {

namespace {

// An agent within its stopping distance plus this much (world units, horizontally) has
// arrived: the crowd brakes an agent in proportion to the distance left and lets it come to
// rest about a centimetre short of the point.
constexpr float kArrivalTolerance = 0.05f;
// A target that moved less than this since it was handed to the crowd is not handed over again:
// each new request re-plans the path and resets the agent's view of nearby walls.
constexpr float kRetargetDistance = 0.05f;
// Below this speed (world units per second) the facing holds: the small pushes between
// touching agents would otherwise make a standing unit twitch round.
constexpr float kMinTurnVelocity = 0.05f;
// Whatever the radii ratio, the neighbour search must at least reach an agent of the largest
// radius touching this one, with some room for the frame's approach.
constexpr float kContactMargin = 1.25f;
// How far ahead (in largest radii) an agent looks to straighten its path.
constexpr float kPathOptimizationRadii = 30.0f;
// Rounds of pushing overlapping pairs apart after the crowd's move: a body squeezed between
// several settles within a few, and a round that finds no overlap ends the work early.
constexpr int kSeparationPasses = 4;
constexpr int kMaxAgentsLimit = 4096;
constexpr float kMinCrowdRadius = 1e-3f;  // world units

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float HorizontalDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0)
        d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

// Every field finite and in range; a non-finite field keeps its previous value.
NavAgentParams Sanitized(const NavAgentParams& p, const NavAgentParams& previous, float maxRadius) {
    auto pick = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    NavAgentParams out;
    out.speed = std::max(0.0f, pick(p.speed, previous.speed));
    out.turnSpeed = std::max(0.0f, pick(p.turnSpeed, previous.turnSpeed));
    out.acceleration = std::max(0.0f, pick(p.acceleration, previous.acceleration));
    out.radius = Mathf::Clamp(pick(p.radius, previous.radius), 0.0f, maxRadius);
    const float height = pick(p.height, previous.height);
    out.height = height > 0 ? height : previous.height;
    out.stoppingDistance = std::max(0.0f, pick(p.stoppingDistance, previous.stoppingDistance));
    return out;
}

// See AgentSystemSettings::collisionQueryRadii for why this range is short.
float CollisionQueryRange(float radius, const AgentSystemSettings& settings) {
    return std::max(settings.collisionQueryRadii * radius,
                    kContactMargin * (radius + settings.maxAgentRadius));
}

// `steer` off: the agent stands, and the crowd neither samples velocities for it nor keeps it
// from others (SeparateBodies still does), nor straightens a path it does not walk.
dtCrowdAgentParams CrowdParams(const NavAgentParams& params, const AgentSystemSettings& settings,
                               bool separate, bool steer) {
    // The crowd divides by the radius when it brakes at the end of a path: a radius-0 agent
    // walks as a point of a tiny radius.
    const float r = std::max(params.radius, kMinCrowdRadius);
    const float rMax = settings.maxAgentRadius;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof p);
    p.radius = r;
    p.height = params.height;
    p.maxAcceleration = params.acceleration;
    p.maxSpeed = params.speed;
    p.collisionQueryRange = CollisionQueryRange(r, settings);
    p.pathOptimizationRange = kPathOptimizationRadii * rMax;
    p.separationWeight = settings.separationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (separate && settings.separationWeight > 0)
        p.updateFlags |= DT_CROWD_SEPARATION;
    if (!steer)
        p.updateFlags = 0;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

NavResult<AgentSystem> Fail(std::string message) {
    return {nullptr, "agent system: " + std::move(message)};
}

}  // namespace

void AgentSystem::CrowdDeleter::operator()(dtCrowd* p) const noexcept {
    dtFreeCrowd(p);
}

NavResult<AgentSystem> AgentSystem::Create(std::unique_ptr<NavMesh> mesh,
                                           const AgentSystemSettings& settings) {
    if (!mesh)
        return Fail("no navigation mesh given");
    if (settings.maxAgents < 1 || settings.maxAgents > kMaxAgentsLimit) {
        return Fail("setting maxAgents must be in [1, " + std::to_string(kMaxAgentsLimit) +
                    "], got " + std::to_string(settings.maxAgents));
    }
    if (!std::isfinite(settings.maxAgentRadius) || settings.maxAgentRadius <= 0) {
        return Fail("setting maxAgentRadius must be > 0 (the largest agent radius), got " +
                    std::to_string(settings.maxAgentRadius));
    }
    if (!std::isfinite(settings.collisionQueryRadii) || settings.collisionQueryRadii <= 0) {
        return Fail("setting collisionQueryRadii must be > 0, got " +
                    std::to_string(settings.collisionQueryRadii));
    }
    if (!std::isfinite(settings.separationWeight) || settings.separationWeight < 0) {
        return Fail("setting separationWeight must be >= 0, got " +
                    std::to_string(settings.separationWeight));
    }

    std::unique_ptr<AgentSystem> system(new AgentSystem());
    system->settings_ = settings;
    system->active_ = settings.active;
    system->mesh_ = std::move(mesh);
    system->crowd_.reset(dtAllocCrowd());
    // The crowd sizes its neighbour grid from the largest radius: a smaller value than the
    // real one makes big agents miss neighbours, a much larger one makes every search slower.
    if (!system->crowd_ || !system->crowd_->init(settings.maxAgents, settings.maxAgentRadius,
                                                 system->mesh_->detourMesh())) {
        return Fail("could not create the crowd for " + std::to_string(settings.maxAgents) +
                    " agents");
    }
    // Velocity sampling: 7 directions, 2 rings, 3 refinements (about 45 samples per agent)
    // avoids well at a cost that stays small for a few dozen units.
    dtObstacleAvoidanceParams avoidance = *system->crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    system->crowd_->setObstacleAvoidanceParams(0, &avoidance);
    *system->crowd_->getEditableFilter(0) = system->mesh_->detourFilter();

    system->slots_.resize(static_cast<size_t>(settings.maxAgents));
    system->live_.reserve(static_cast<size_t>(settings.maxAgents));
    system->crowdSlot_.assign(static_cast<size_t>(settings.maxAgents), -1);
    system->pushed_.resize(static_cast<size_t>(settings.maxAgents));
    return {std::move(system), {}};
}

AgentSystem::~AgentSystem() {
    for (int index : live_) {
        if (NavAgent* owner = slot(index).owner) {
            owner->system_ = nullptr;
            owner->slot_ = -1;
        }
    }
}

NavAgent AgentSystem::AddAgent(Vector3 position, const NavAgentParams& params) {
    if (!Finite(position))
        return {};
    int free = -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].owner == nullptr) {
            free = static_cast<int>(i);
            break;
        }
    }
    if (free < 0)
        return {};
    Slot& s = slot(free);
    const uint32_t generation = s.generation;
    s = Slot{};
    s.generation = generation;
    s.params = Sanitized(params, NavAgentParams{}, settings_.maxAgentRadius);
    if (!Join(s, position))
        return {};
    live_.push_back(free);
    return NavAgent(this, free);  // the handle registers itself as the slot's owner
}

void AgentSystem::Remove(int index) {
    Slot& s = slot(index);
    Leave(s);
    const uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation;
    auto it = std::find(live_.begin(), live_.end(), index);
    if (it != live_.end()) {
        *it = live_.back();
        live_.pop_back();
    }
}

bool AgentSystem::Join(Slot& s, Vector3 position) {
    std::optional<Vector3> onMesh = mesh_->ClampToMesh(position);
    if (!onMesh)
        return false;
    s.position = *onMesh;
    s.velocity = {};
    s.moveRequested = false;
    const dtCrowdAgentParams p = CrowdParams(s.params, settings_, s.separating, s.steering);
    const float pos[3] = {onMesh->x, onMesh->y, onMesh->z};
    const int index = crowd_->addAgent(pos, &p);
    if (index < 0)
        return false;
    s.crowdIndex = index;
    crowdSlot_[static_cast<size_t>(index)] = static_cast<int>(&s - slots_.data());
    const dtCrowdAgent* agent = crowd_->getAgent(index);
    s.position = {agent->npos[0], agent->npos[1], agent->npos[2]};
    return true;
}

void AgentSystem::Leave(Slot& s) {
    if (s.crowdIndex >= 0) {
        crowd_->removeAgent(s.crowdIndex);
        crowdSlot_[static_cast<size_t>(s.crowdIndex)] = -1;
    }
    s.crowdIndex = -1;
    s.velocity = {};
    s.moveRequested = false;
}

void AgentSystem::ApplyParams(const Slot& s) {
    if (s.crowdIndex < 0)
        return;
    const dtCrowdAgentParams p = CrowdParams(s.params, settings_, s.separating, s.steering);
    crowd_->updateAgentParameters(s.crowdIndex, &p);
}

void AgentSystem::SetParams(int index, const NavAgentParams& params) {
    Slot& s = slot(index);
    s.params = Sanitized(params, s.params, settings_.maxAgentRadius);
    ApplyParams(s);
}

bool AgentSystem::Warp(int index, Vector3 position) {
    Slot& s = slot(index);
    std::optional<Vector3> onMesh = mesh_->ClampToMesh(position);
    if (!onMesh)
        return false;
    if (s.crowdIndex < 0) {
        s.position = *onMesh;
        s.velocity = {};
        return true;
    }
    // The crowd has no teleport: leaving and joining again resets the path and velocity.
    Leave(s);
    if (!Join(s, *onMesh))
        s.position = *onMesh;
    return true;
}

void AgentSystem::SetEnabled(int index, bool enabled) {
    Slot& s = slot(index);
    if (s.enabled == enabled)
        return;
    s.enabled = enabled;
    if (enabled) {
        Join(s, s.position);
    } else {
        Leave(s);
    }
}

bool AgentSystem::ResolveTarget(const Slot& s, Vector3& target) const {
    switch (s.targetKind) {
        case TargetKind::None:
            return false;
        case TargetKind::Point:
            target = s.target;
            return true;
        case TargetKind::Agent: {
            const Slot& followed = slot(s.followSlot);
            if (followed.owner == nullptr || followed.generation != s.followGeneration) {
                return false;
            }
            target = followed.position;
            return true;
        }
    }
    return false;
}

bool AgentSystem::ReachedTarget(const Slot& s) const {
    Vector3 target;
    if (!ResolveTarget(s, target))
        return true;
    return HorizontalDistance(s.position, target) <= s.params.stoppingDistance + kArrivalTolerance;
}

void AgentSystem::Update(float deltaTime) {
    if (!active_ || !std::isfinite(deltaTime) || deltaTime <= 0)
        return;
    for (int index : live_)
        PrepareMove(slot(index));
    crowd_->update(deltaTime, nullptr);
    for (int index : live_)
        HoldRooted(slot(index));
    SeparateBodies();
    for (int index : live_)
        FinishMove(slot(index), deltaTime);
}

float AgentSystem::NeighbourRange(const NavAgentParams& params) const {
    return CollisionQueryRange(std::max(params.radius, kMinCrowdRadius), settings_);
}

void AgentSystem::PrepareMove(Slot& s) {
    if (s.crowdIndex < 0)
        return;
    Vector3 target;
    const bool hasTarget = ResolveTarget(s, target);
    if (!hasTarget && s.targetKind == TargetKind::Agent)
        s.targetKind = TargetKind::None;

    bool walk = hasTarget && !s.stopped && s.params.speed > 0 && !ReachedTarget(s);
    if (walk) {
        // The crowd brakes an agent as it nears the end of its path, so aim at the point short
        // of the target by the stopping distance: the agent slows into it instead of running
        // on past it after the stop.
        Vector3 goal = target;
        const float dx = target.x - s.position.x, dz = target.z - s.position.z;
        const float length = std::sqrt(dx * dx + dz * dz);
        if (s.params.stoppingDistance > 0 && length > 0) {
            const float k = std::min(s.params.stoppingDistance / length, 1.0f);
            goal.x -= dx * k;
            goal.z -= dz * k;
        }
        // Separation pushes an agent away from everyone within its neighbour range, the agent
        // it walks up to included, and near the goal the crowd's braking is weaker than that
        // push: an agent would hover short of its target for ever. So it keeps its distance
        // from others only while its goal is farther than that range.
        const bool separate = HorizontalDistance(s.position, goal) > NeighbourRange(s.params);
        if (separate != s.separating) {
            s.separating = separate;
            ApplyParams(s);
        }
        if (!s.moveRequested || HorizontalDistance(s.requested, goal) > kRetargetDistance) {
            walk = RequestMove(s, goal);
        }
    }
    if (!walk && s.moveRequested) {
        crowd_->resetMoveTarget(s.crowdIndex);
        s.moveRequested = false;
    }
    if (walk != s.steering) {
        s.steering = walk;
        ApplyParams(s);
    }
}

bool AgentSystem::RequestMove(Slot& s, Vector3 goal) {
    // Near the goal first (cheap); anywhere on the mesh if the goal is off it.
    const float* e = crowd_->getQueryHalfExtents();
    const Vector3 extents{e[0], e[1], e[2]};
    dtPolyRef ref = 0;
    std::optional<Vector3> onMesh = mesh_->Nearest(goal, goal - extents, goal + extents, &ref);
    if (!onMesh)
        onMesh = mesh_->Nearest(goal, mesh_->boundsMin(), mesh_->boundsMax(), &ref);
    if (!onMesh)
        return false;
    const float pos[3] = {onMesh->x, onMesh->y, onMesh->z};
    if (!crowd_->requestMoveTarget(s.crowdIndex, ref, pos))
        return false;
    s.requested = goal;
    s.moveRequested = true;
    return true;
}

void AgentSystem::HoldRooted(Slot& s) {
    if (s.crowdIndex < 0 || s.params.speed > 0)
        return;
    // The crowd pushes apart every pair that overlaps, standing agents included. An agent at
    // speed 0 is rooted (a unit striking, or fallen): put it back where it stood, along its
    // corridor so that its path stays consistent. SeparateBodies moves its neighbours instead.
    dtCrowdAgent* agent = crowd_->getEditableAgent(s.crowdIndex);
    const float held[3] = {s.position.x, s.position.y, s.position.z};
    if (dtVdist2DSqr(agent->npos, held) > 0) {
        agent->corridor.movePosition(held, mesh_->detourQuery(), &mesh_->detourFilter());
        dtVcopy(agent->npos, agent->corridor.getPos());
    }
    dtVset(agent->vel, 0, 0, 0);
    dtVset(agent->nvel, 0, 0, 0);
    dtVset(agent->dvel, 0, 0, 0);
}

void AgentSystem::SeparateBodies() {
    // The crowd resolves overlaps by moving both agents half way, a few rounds over each agent's
    // nearest neighbours; HoldRooted then takes a rooted agent's half back, and a packed front
    // keeps what the rounds did not finish. Here the pairs the crowd found as neighbours (every
    // body in contact is among them) are pushed apart in full, the rooted side not at all.
    for (int index : live_) {
        const Slot& s = slot(index);
        if (s.crowdIndex >= 0) {
            const float* p = crowd_->getAgent(s.crowdIndex)->npos;
            pushed_[static_cast<size_t>(s.crowdIndex)] = {p[0], p[1], p[2]};
        }
    }
    bool moved = false;
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        bool any = false;
        for (int index : live_) {
            const Slot& a = slot(index);
            if (a.crowdIndex < 0 || a.params.radius <= 0)
                continue;
            const dtCrowdAgent* agent = crowd_->getAgent(a.crowdIndex);
            for (int k = 0; k < agent->nneis; ++k) {
                const int other = agent->neis[k].idx;
                const int otherSlot = crowdSlot_[static_cast<size_t>(other)];
                if (otherSlot < 0)
                    continue;
                const Slot& b = slot(otherSlot);
                if (b.params.radius <= 0)
                    continue;
                Vector3& pa = pushed_[static_cast<size_t>(a.crowdIndex)];
                Vector3& pb = pushed_[static_cast<size_t>(other)];
                float dx = pb.x - pa.x, dz = pb.z - pa.z;
                const float reach = a.params.radius + b.params.radius;
                const float d2 = dx * dx + dz * dz;
                if (d2 >= reach * reach)
                    continue;
                const float d = std::sqrt(d2);
                if (d > 1e-5f) {
                    dx /= d;
                    dz /= d;
                } else {
                    // On top of each other: apart along a direction fixed by the crowd index,
                    // so that a run stays the same for the same input.
                    const float angle = static_cast<float>(a.crowdIndex) * 2.39996323f;
                    dx = std::cos(angle);
                    dz = std::sin(angle);
                }
                float wa = a.params.speed > 0 ? 1.0f : 0.0f, wb = b.params.speed > 0 ? 1.0f : 0.0f;
                if (wa + wb == 0)
                    wa = wb = 1;  // two rooted bodies still may not overlap: half each
                const float overlap = reach - d;
                const float ka = overlap * wa / (wa + wb), kb = overlap * wb / (wa + wb);
                pa.x -= dx * ka;
                pa.z -= dz * ka;
                pb.x += dx * kb;
                pb.z += dz * kb;
                any = true;
            }
        }
        moved = moved || any;
        if (!any)
            break;
    }
    if (!moved)
        return;
    for (int index : live_) {
        const Slot& s = slot(index);
        if (s.crowdIndex < 0)
            continue;
        dtCrowdAgent* agent = crowd_->getEditableAgent(s.crowdIndex);
        const Vector3& p = pushed_[static_cast<size_t>(s.crowdIndex)];
        if (p.x == agent->npos[0] && p.z == agent->npos[2])
            continue;
        // Along the corridor, so that the push never takes a body off the mesh.
        const float to[3] = {p.x, p.y, p.z};
        agent->corridor.movePosition(to, mesh_->detourQuery(), &mesh_->detourFilter());
        dtVcopy(agent->npos, agent->corridor.getPos());
    }
}

void AgentSystem::FinishMove(Slot& s, float deltaTime) {
    if (s.crowdIndex < 0)
        return;
    dtCrowdAgent* agent = crowd_->getEditableAgent(s.crowdIndex);
    const Vector3 moved{agent->npos[0], agent->npos[1], agent->npos[2]};
    if (!Finite(moved)) {
        // Never hand a broken position to the game: put the agent back where it last was.
        Leave(s);
        Join(s, s.position);
        return;
    }
    s.position = moved;
    s.velocity = {agent->vel[0], agent->vel[1], agent->vel[2]};

    const float vx = s.velocity.x, vz = s.velocity.z;
    if (vx * vx + vz * vz > kMinTurnVelocity * kMinTurnVelocity) {
        const float wanted = std::atan2(vx, vz) * Mathf::Rad2Deg;
        const float step = s.params.turnSpeed * deltaTime;
        const float delta = Mathf::Clamp(Mathf::DeltaAngle(s.facing, wanted), -step, step);
        s.facing = WrapDegrees(s.facing + delta);
    }
}

}  // namespace legion
