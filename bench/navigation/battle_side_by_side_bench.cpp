// Our agent system beside raw DetourCrowd with its High quality preset, on the same navigation
// mesh and the same fight: 15 against 15 on the arena floor, two thirds melee and one third
// ranged, as the game lines them up. Melee units walk at the nearest living opponent and strike
// once in reach; ranged units stand and shoot; the struck fall after a few hits and their
// neighbours pick new targets, so the crowd charges, packs into a front and thins out.
//
// Two line-ups: the arena's, and one packed so tight that the bodies start overlapping.
// Each iteration plays the whole battle (600 frames of 1/60 s) through both, interleaved, and
// times only the navigation (thread CPU time): our AgentSystem::Update, and for the raw crowd its
// move requests and dtCrowd::update. Counters:
//   ours_ns, detour_ns  time per agent per frame (30 agents), nanoseconds
//   ratio               ours_ns / detour_ns (the target is 0.6 or less)
//   ours_overlaps, detour_overlaps   pair-frames in the battle where two living bodies overlap
//                       by more than 1 cm (the target for ours is 0)
//   ours_deepest_cm, detour_deepest_cm   the deepest overlap seen (negative: the closest two
//                       living bodies came was that far apart)
//   ours_fallen, detour_fallen   units down at the end (both battles must be real fights)
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/navigation/agent_system.h"

namespace legion {
namespace {

constexpr int kPerSide = 15;
constexpr int kUnits = 2 * kPerSide;
constexpr int kFrames = 600;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kRadius = 0.4f;          // every unit's body, world units (the game's)
constexpr float kWalkSpeed = 1.5f;       // world units per second
constexpr float kMeleeReach = 1.2f;      // centre to centre, world units
constexpr float kAttackInterval = 0.8f;  // seconds between strikes
constexpr float kHealth = 300;           // a handful of hits each
constexpr float kMeleeDamage = 40, kRangedDamage = 25;
constexpr float kOverlapTolerance = 0.01f;  // world units: what counts as an overlap
constexpr float kRetarget = 0.05f;          // a raw move request is renewed past this drift

struct Unit {
    bool enemy = false;
    bool ranged = false;
    bool alive = true;
    float health = kHealth;
    float cooldown = 0;
};

// What the battle asks of the navigation, implemented once per contender.
class Steering {
  public:
    virtual ~Steering() = default;
    virtual Vector3 Position(int unit) const = 0;
    virtual void Walk(int unit, int target) = 0;  // towards another unit
    virtual void Stand(int unit) = 0;
    virtual void Fall(int unit) = 0;
    virtual void Update(float dt) = 0;  // the timed part
};

// The game's way: agents of our system following their targets, speed 0 while they strike,
// radius 0 once fallen (SoldierBase's fight and die states).
class OurSteering final : public Steering {
  public:
    explicit OurSteering(std::unique_ptr<AgentSystem> system) : system_(std::move(system)) {}
    void Add(Vector3 at) {
        NavAgentParams p;
        p.speed = 0;
        p.radius = kRadius;
        p.acceleration = 20;
        p.turnSpeed = 360;
        p.stoppingDistance = kMeleeReach * 0.5f;
        agents_.push_back(system_->AddAgent(at, p));
    }
    Vector3 Position(int unit) const override { return agents_[Index(unit)].position(); }
    void Walk(int unit, int target) override {
        NavAgent& a = agents_[Index(unit)];
        if (a.speed() != kWalkSpeed)
            a.SetSpeed(kWalkSpeed);
        a.Follow(agents_[Index(target)]);
    }
    void Stand(int unit) override {
        NavAgent& a = agents_[Index(unit)];
        if (a.speed() != 0)
            a.SetSpeed(0);
    }
    void Fall(int unit) override {
        NavAgent& a = agents_[Index(unit)];
        NavAgentParams p = a.params();
        p.speed = 0;
        p.radius = 0;
        a.SetParams(p);
        a.ClearTarget();
    }
    void Update(float dt) override { system_->Update(dt); }
    const NavMesh& mesh() const { return system_->mesh(); }

  private:
    static std::size_t Index(int unit) { return static_cast<std::size_t>(unit); }
    std::unique_ptr<AgentSystem> system_;
    std::vector<NavAgent> agents_;
};

// DetourCrowd as its demo sets it up at High quality: avoidance of 7 directions, 3 rings and 3
// refinements, a collision query range of 12 radii, every steering flag; a move request per
// target that moved, the move target reset while striking, the agent removed when it falls.
class RawCrowd final : public Steering {
  public:
    explicit RawCrowd(const NavMesh& mesh) : crowd_(dtAllocCrowd()), filter_(mesh.detourFilter()) {
        crowd_->init(kUnits, kRadius, mesh.detourMesh());
        dtObstacleAvoidanceParams high = *crowd_->getObstacleAvoidanceParams(0);
        high.velBias = 0.5f;
        high.adaptiveDivs = 7;
        high.adaptiveRings = 3;
        high.adaptiveDepth = 3;
        crowd_->setObstacleAvoidanceParams(0, &high);
        *crowd_->getEditableFilter(0) = filter_;
    }
    ~RawCrowd() override { dtFreeCrowd(crowd_); }
    RawCrowd(const RawCrowd&) = delete;
    RawCrowd& operator=(const RawCrowd&) = delete;

    void Add(Vector3 at) {
        dtCrowdAgentParams p{};
        p.radius = kRadius;
        p.height = 2;
        p.maxAcceleration = 20;
        p.maxSpeed = kWalkSpeed;
        p.collisionQueryRange = kRadius * 12.0f;
        p.pathOptimizationRange = kRadius * 30.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.separationWeight = 2;
        const float pos[3] = {at.x, at.y, at.z};
        Agent a;
        a.index = crowd_->addAgent(pos, &p);
        agents_.push_back(a);
    }
    Vector3 Position(int unit) const override {
        const dtCrowdAgent* a = crowd_->getAgent(agents_[Index(unit)].index);
        return {a->npos[0], a->npos[1], a->npos[2]};
    }
    void Walk(int unit, int target) override {
        Agent& a = agents_[Index(unit)];
        a.goal = Position(target);
        a.walk = true;
    }
    void Stand(int unit) override { agents_[Index(unit)].walk = false; }
    void Fall(int unit) override {
        Agent& a = agents_[Index(unit)];
        crowd_->removeAgent(a.index);
        a.fallen = true;
        a.walk = false;
    }
    void Update(float dt) override {
        const float* extents = crowd_->getQueryHalfExtents();
        for (Agent& a : agents_) {
            if (a.fallen)
                continue;
            if (!a.walk) {
                if (a.requested) {
                    crowd_->resetMoveTarget(a.index);
                    a.requested = false;
                }
                continue;
            }
            const float dx = a.goal.x - a.sent.x, dz = a.goal.z - a.sent.z;
            if (a.requested && dx * dx + dz * dz <= kRetarget * kRetarget)
                continue;
            const float goal[3] = {a.goal.x, a.goal.y, a.goal.z};
            float nearest[3];
            dtPolyRef ref = 0;
            crowd_->getNavMeshQuery()->findNearestPoly(goal, extents, &filter_, &ref, nearest);
            if (ref && crowd_->requestMoveTarget(a.index, ref, nearest)) {
                a.sent = a.goal;
                a.requested = true;
            }
        }
        crowd_->update(dt, nullptr);
    }

  private:
    struct Agent {
        int index = -1;
        Vector3 goal, sent;
        bool walk = false, requested = false, fallen = false;
    };
    static std::size_t Index(int unit) { return static_cast<std::size_t>(unit); }
    dtCrowd* crowd_;
    dtQueryFilter filter_;
    std::vector<Agent> agents_;
};

// CPU time of this thread: on a busy machine wall time also counts the time others ran.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Outcome {
    double seconds = 0;  // spent in Steering::Update
    int overlaps = 0;
    float deepest = -1;
    int fallen = 0;
};

// Both sides in 5 × 3 grids facing each other across the middle of the floor, `spacing` world
// units between columns and three quarters of it between rows.
std::array<Unit, kUnits> LineUp(float spacing, std::array<Vector3, kUnits>& at) {
    std::array<Unit, kUnits> units{};
    for (int i = 0; i < kPerSide; ++i) {
        const int column = i % 5, row = i / 5;
        const float x = spacing * static_cast<float>(column - 2);
        const float z = 2.5f + 0.75f * spacing * static_cast<float>(row);
        for (int side = 0; side < 2; ++side) {
            const int u = 2 * i + side;
            units[static_cast<std::size_t>(u)].enemy = side == 1;
            units[static_cast<std::size_t>(u)].ranged = (column + row) % 3 == 0;
            at[static_cast<std::size_t>(u)] = {x, 0, side == 1 ? z : -z};
        }
    }
    return units;
}

// Plays the battle through `nav`, the same rules for both contenders.
Outcome Fight(Steering& nav, std::array<Unit, kUnits> units) {
    Outcome out;
    std::array<Vector3, kUnits> pos{};
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int u = 0; u < kUnits; ++u)
            pos[static_cast<std::size_t>(u)] = nav.Position(u);
        for (int u = 0; u < kUnits; ++u) {
            Unit& me = units[static_cast<std::size_t>(u)];
            if (!me.alive)
                continue;
            int target = -1;
            float best = 1e30f;
            for (int o = 0; o < kUnits; ++o) {
                const Unit& other = units[static_cast<std::size_t>(o)];
                if (!other.alive || other.enemy == me.enemy)
                    continue;
                const float d = Vector3::Distance(pos[static_cast<std::size_t>(u)],
                                                  pos[static_cast<std::size_t>(o)]);
                if (d < best) {
                    best = d;
                    target = o;
                }
            }
            me.cooldown = std::max(0.0f, me.cooldown - kStep);
            if (target < 0) {
                nav.Stand(u);
                continue;
            }
            const bool inReach = me.ranged || best <= kMeleeReach;
            if (!inReach) {
                nav.Walk(u, target);
                continue;
            }
            nav.Stand(u);
            if (me.cooldown > 0)
                continue;
            me.cooldown = kAttackInterval;
            Unit& victim = units[static_cast<std::size_t>(target)];
            victim.health -= me.ranged ? kRangedDamage : kMeleeDamage;
            if (victim.health <= 0 && victim.alive) {
                victim.alive = false;
                nav.Fall(target);
                ++out.fallen;
            }
        }

        const double t0 = ThreadSeconds();
        nav.Update(kStep);
        out.seconds += ThreadSeconds() - t0;

        for (int a = 0; a < kUnits; ++a) {
            if (!units[static_cast<std::size_t>(a)].alive)
                continue;
            const Vector3 pa = nav.Position(a);
            for (int b = a + 1; b < kUnits; ++b) {
                if (!units[static_cast<std::size_t>(b)].alive)
                    continue;
                const Vector3 pb = nav.Position(b);
                const float depth = 2 * kRadius - std::hypot(pa.x - pb.x, pa.z - pb.z);
                out.deepest = std::max(out.deepest, depth);
                if (depth > kOverlapTolerance)
                    ++out.overlaps;
            }
        }
    }
    return out;
}

std::unique_ptr<AgentSystem> ArenaSystem() {
    NavMeshSettings mesh;
    mesh.agentRadius = kRadius;
    NavResult<NavMesh> floor = NavMesh::BuildFloor({0, 0, 0}, {14, 20}, mesh);
    AgentSystemSettings settings;
    settings.maxAgents = 64;  // as the arena builds it
    settings.maxAgentRadius = kRadius;
    return std::move(AgentSystem::Create(std::move(floor.value), settings).value);
}

void BM_BattleSideBySide(benchmark::State& state) {
    std::array<Vector3, kUnits> at{};
    const std::array<Unit, kUnits> units = LineUp(static_cast<float>(state.range(0)) / 10, at);
    Outcome ours, detour;
    int battles = 0;
    for (auto _ : state) {
        OurSteering mine(ArenaSystem());
        RawCrowd raw(mine.mesh());
        for (const Vector3& p : at) {
            mine.Add(p);
            raw.Add(p);
        }
        // The battle is deterministic: every iteration sees the same overlaps and falls, and
        // only the times add up.
        const double oursSoFar = ours.seconds, detourSoFar = detour.seconds;
        ours = Fight(mine, units);
        detour = Fight(raw, units);
        ours.seconds += oursSoFar;
        detour.seconds += detourSoFar;
        ++battles;
    }
    const double agentFrames = static_cast<double>(battles) * kFrames * kUnits;
    const double oursNs = ours.seconds * 1e9 / agentFrames;
    const double detourNs = detour.seconds * 1e9 / agentFrames;
    state.counters["ours_ns"] = oursNs;
    state.counters["detour_ns"] = detourNs;
    state.counters["ratio"] = detourNs > 0 ? oursNs / detourNs : 0;
    state.counters["ours_overlaps"] = ours.overlaps;
    state.counters["detour_overlaps"] = detour.overlaps;
    state.counters["ours_deepest_cm"] = ours.deepest * 100;
    state.counters["detour_deepest_cm"] = detour.deepest * 100;
    state.counters["ours_fallen"] = ours.fallen;
    state.counters["detour_fallen"] = detour.fallen;
}
// Spacing in tenths of a world unit: 20, the arena's own lines (bodies apart at the start); 10,
// lines packed so tight that neighbouring bodies start 5 cm into each other and must be parted,
// standing ones too.
BENCHMARK(BM_BattleSideBySide)
    ->ArgName("spacing_dm")
    ->Arg(20)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace legion
