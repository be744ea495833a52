#include "game/data/level_simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "game/data/road_frame.h"
#include "game/data/run_rules.h"
#include "game/data/square_spiral.h"

namespace legion {

namespace {

using namespace run_rules;

constexpr float kFrame = 1.0f / 60;  // seconds: the headless game's fixed step
constexpr float kInf = std::numeric_limits<float>::infinity();
// Kept between a soldier's capsule and a trap's edge when steering past it, world units.
constexpr float kEdgeMargin = 0.01f;

using Unit = CrowdView::Unit;

int Worth(int level) {
    return 1 << std::clamp(level - 1, 0, 20);
}

enum class Kind { Gate, Trap, Fall, Tnt, Switch, Kamikaze, Waiting, Collapse, Neutral };

// One trigger of the road: its centre and half extents (without a soldier's capsule).
struct Event {
    Kind kind = Kind::Neutral;
    float along = 0, lateral = 0;
    float halfAlong = 0, halfLateral = 0;
    const Obstacle* obstacle = nullptr;
    const WaitingSoldier* soldier = nullptr;
    const RoadPiece* road = nullptr;
    std::vector<std::size_t> reveals;  // a switch: the events it arms
    std::size_t order = 0;

    float Start() const { return along - halfAlong - kSoldierRadius; }
    float End() const { return along + halfAlong + kSoldierRadius; }
    bool Stays() const {
        return kind == Kind::Trap || kind == Kind::Fall || kind == Kind::Collapse;
    }
    std::string Id() const {
        if (obstacle)
            return obstacle->id;
        if (soldier)
            return soldier->id;
        return road ? road->id : std::string();
    }
};

struct EventState {
    bool spent = false;  // a gate taken, a kamikaze or waiting soldier met, a blast gone off
    bool armed = false;  // an explosive that can go off; a collapsing road not yet revealed
                         // (its whole width a fall zone)
};

struct RunState {
    std::vector<Unit> crowd;  // sorted by x, as Player.baseSoldiers
    float along = 0;          // the container's distance along the path
    float shift = 0;          // the container's sideways shift
    std::vector<EventState> events;
    RunSimulation result;

    int Power() const {
        int p = 0;
        for (const Unit& u : crowd)
            p += Worth(u.level);
        return p;
    }
    // The crowd's depth, in its own frame: asked several times a simulated frame, it changes
    // only when the crowd does (CrowdChanged).
    float FrontZ() const {
        Measure();
        return frontZ_;
    }
    float RearZ() const {
        Measure();
        return rearZ_;
    }
    // Call on any change of `crowd` other than its order (the crowd changes only in Road::Meet:
    // Spawn, Remove, Kill and a waiting soldier joining).
    void CrowdChanged() { measured_ = false; }

  private:
    void Measure() const {
        if (measured_)
            return;
        frontZ_ = -kInf;
        rearZ_ = kInf;
        for (const Unit& u : crowd) {
            frontZ_ = std::max(frontZ_, u.z);
            rearZ_ = std::min(rearZ_, u.z);
        }
        measured_ = true;
    }
    mutable float frontZ_ = -kInf, rearZ_ = kInf;
    mutable bool measured_ = false;
};

void SortX(std::vector<Unit>& crowd) {
    std::stable_sort(crowd.begin(), crowd.end(),
                     [](const Unit& a, const Unit& b) { return a.x < b.x; });
}

class Road {
  public:
    Road(const LevelTemplate& level, const RunPolicy& policy)
        : level_(level), policy_(policy), frame_(level.PathPoints()) {
        BuildEvents();
        frameDistance_ = frame_.speed() * kFrame;
    }

    float length() const { return frame_.length(); }
    const RoadFrame& frame() const { return frame_; }
    float maxMove(float seconds) const { return policy_.lateralSpeed * seconds; }

    RunState Start() const {
        RunState s;
        int placed = 0;
        WalkSquareSpiral(level_.startCrowd + 10, [&](int a, int b) {
            if (placed >= level_.startCrowd)
                return true;
            s.crowd.push_back({kSpawnSpacing * a, kSpawnSpacing * b, 1});
            ++placed;
            return false;
        });
        SortX(s.crowd);
        s.events.resize(events_.size());
        for (std::size_t i = 0; i < events_.size(); ++i) {
            const Event& e = events_[i];
            s.events[i].armed =
                e.kind == Kind::Collapse || (e.kind == Kind::Tnt && !e.obstacle->hidden);
        }
        return s;
    }

    // What the bot sees: spent obstacles behind the crowd's front, switches behind it passed.
    RunState FromView(const CrowdView& view) const {
        RunState s;
        s.crowd = view.units;
        SortX(s.crowd);
        s.along = view.along;
        s.shift = view.shift;
        s.events.resize(events_.size());
        const float front = s.along + s.FrontZ();
        for (std::size_t i = 0; i < events_.size(); ++i) {
            const Event& e = events_[i];
            bool behind = e.Start() <= front;
            s.events[i].spent = behind && !e.Stays();
            s.events[i].armed =
                e.kind == Kind::Collapse || (e.kind == Kind::Tnt && !e.obstacle->hidden && !behind);
        }
        for (std::size_t i = 0; i < events_.size(); ++i)
            if (events_[i].kind == Kind::Switch && events_[i].Start() <= front)
                for (std::size_t k : events_[i].reveals)
                    s.events[k].armed = events_[k].kind == Kind::Tnt ? !s.events[k].spent : false;
        return s;
    }

    // One frame: the shift moves towards `desired` by at most `move`, then the crowd runs on and
    // meets what its soldiers touch.
    void Step(RunState& s, float desired, float move) const {
        s.shift = Steered(s, desired, move);
        s.along += frameDistance_;
        const float rear = s.along + s.RearZ(), front = s.along + s.FrontZ();
        for (std::size_t i = FirstReaching(rear);
             i < events_.size() && events_[i].Start() < front && !s.crowd.empty(); ++i)
            if (events_[i].End() > rear)
                Meet(s, i);
    }

    // The next obstacle the policy steers for: the first live one the front has not reached.
    int Focus(const RunState& s) const {
        const float front = s.along + s.FrontZ();
        for (std::size_t i = 0; i < events_.size(); ++i) {
            const Event& e = events_[i];
            if (e.kind == Kind::Switch || e.kind == Kind::Neutral || s.events[i].spent)
                continue;
            if (e.Start() > front)
                return e.Start() <= front + policy_.lookAhead ? static_cast<int>(i) : -1;
        }
        return -1;
    }

    // The shift that does best over event `focus`: each candidate is held on a copy of the crowd
    // until its last row has passed the event (meeting whatever else it runs into meanwhile).
    float Plan(const RunState& s, int focus) const {
        if (focus < 0 || s.crowd.empty())
            return s.shift;
        const Event& e = events_[static_cast<std::size_t>(focus)];
        float lo = -kSteerLimit - s.crowd.front().x + kEdgeMargin;
        float hi = kSteerLimit - s.crowd.back().x - kEdgeMargin;
        if (lo > hi)
            return s.shift;  // wider than the road's steering range: the steering is stuck
        const int before = s.Power();
        auto score = [&](float c) {
            RunState copy = s;
            const float move = maxMove(kFrame);
            while (!copy.crowd.empty() && copy.along < length() &&
                   copy.along + copy.RearZ() <= e.End())
                Step(copy, c, move);
            return static_cast<float>(copy.Power() - before);
        };
        float bestC = std::clamp(s.shift, lo, hi);
        float bestScore = score(bestC);
        const float step = std::max(policy_.step, 0.01f);
        for (float c = lo; c <= hi + 1e-4f; c += step) {
            float v = score(c);
            if (v > bestScore + 1e-4f || (std::fabs(v - bestScore) <= 1e-4f &&
                                          std::fabs(c - s.shift) < std::fabs(bestC - s.shift))) {
                bestScore = v;
                bestC = c;
            }
        }
        return bestC;
    }

    // The shift after moving towards `desired` by at most `move`, inside the steering limit, and
    // stopped where a soldier passing a trap, hole or fall zone would be dragged into it.
    float Steered(const RunState& s, float desired, float move) const {
        if (s.crowd.empty())
            return s.shift;
        float lo = -kSteerLimit - s.crowd.front().x, hi = kSteerLimit - s.crowd.back().x;
        if (lo <= hi)
            desired = std::clamp(desired, lo, hi);
        float delta = std::clamp(desired - s.shift, -move, move);
        if (delta == 0)
            return s.shift;
        // Only the triggers beside the crowd can hold it; a little slack keeps the window from
        // dropping one that the exact test below, computed another way, would keep.
        constexpr float kSlack = 1e-3f;
        const float rear = s.along + s.RearZ() - kSlack, front = s.along + s.FrontZ() + kSlack;
        for (std::size_t i = FirstReaching(rear); i < events_.size() && events_[i].Start() < front;
             ++i) {
            const Event& e = events_[i];
            if (!e.Stays())
                continue;
            for (const Unit& u : s.crowd) {
                if (!AlongSide(s, u, e))
                    continue;
                const float l = s.shift + u.x;
                if (e.kind == Kind::Collapse) {
                    if (!s.events[i].armed) {
                        // Revealed: only the sides fall; soldiers keep inside their inner edges.
                        const float edge = Inner(e) - kSoldierRadius - kEdgeMargin;
                        if (std::fabs(l - e.lateral) < edge)
                            delta = std::clamp(delta, e.lateral - edge - l, e.lateral + edge - l);
                    }
                    continue;
                }
                const float bl = e.lateral - e.halfLateral - kSoldierRadius;
                const float bh = e.lateral + e.halfLateral + kSoldierRadius;
                if (l <= bl && delta > 0)
                    delta = std::min(delta, std::max(0.0f, bl - kEdgeMargin - l));
                else if (l >= bh && delta < 0)
                    delta = std::max(delta, std::min(0.0f, bh + kEdgeMargin - l));
            }
        }
        return s.shift + delta;
    }

    // For a gate of two sides at `focus`: the middle of the side shift `chosen` does not put the
    // crowd's middle on, and that shift.
    std::optional<RunPlanner::OtherSide> OtherSide(const RunState& s, int focus,
                                                   float chosen) const {
        if (focus < 0 || s.crowd.empty())
            return std::nullopt;
        const Event& e = events_[static_cast<std::size_t>(focus)];
        if (e.kind != Kind::Gate || !e.obstacle->left || !e.obstacle->right)
            return std::nullopt;
        float middle = 0;
        for (const Unit& u : s.crowd)
            middle += u.x;
        middle /= static_cast<float>(s.crowd.size());
        const float quarter = e.obstacle->width * 0.25f;
        const bool onLeft = chosen + middle < e.lateral;
        const float other = e.lateral + (onLeft ? quarter : -quarter);
        return RunPlanner::OtherSide{e.Id(), other - middle};
    }

  private:
    // The first event whose trigger may reach back beyond `rear`: every one before it ends at
    // or before `rear` (events are sorted by their start; maxEnd_ is the running maximum of
    // their ends), so the frame's walks start here instead of at the start of the road.
    std::size_t FirstReaching(float rear) const {
        return static_cast<std::size_t>(std::upper_bound(maxEnd_.begin(), maxEnd_.end(), rear) -
                                        maxEnd_.begin());
    }

    void BuildEvents() {
        auto add = [&](Vector3 p, Kind kind, float halfAlong, float halfLateral) -> Event& {
            Event e;
            frame_.Locate(p, e.along, e.lateral);
            e.kind = kind;
            e.halfAlong = halfAlong;
            e.halfLateral = halfLateral;
            e.order = events_.size();
            events_.push_back(e);
            return events_.back();
        };
        for (const Obstacle& o : level_.obstacles) {
            switch (o.type) {
                case ObstacleType::Gate:
                    add(o.position, Kind::Gate, 0.2f, o.width * 0.5f).obstacle = &o;
                    break;
                case ObstacleType::Trap:
                    add(o.position, Kind::Trap, o.size.z * 0.5f, o.size.x * 0.5f).obstacle = &o;
                    break;
                case ObstacleType::Fall:
                    add(o.position, Kind::Fall, o.size.z * 0.5f, o.size.x * 0.5f).obstacle = &o;
                    break;
                case ObstacleType::Tnt:
                    add(o.position, Kind::Tnt, kTntTriggerDepth * 0.5f, kTntTriggerWidth * 0.5f)
                        .obstacle = &o;
                    break;
                case ObstacleType::Switch:
                    add(o.position, Kind::Switch, o.size.z * 0.5f, o.size.x * 0.5f).obstacle = &o;
                    break;
                case ObstacleType::Kamikaze:
                    add(o.position, Kind::Kamikaze, kKamikazeRadius, kKamikazeRadius).obstacle = &o;
                    break;
                default:
                    break;  // jumps and keys change no soldier's fate
            }
        }
        for (const WaitingSoldier& s : level_.soldiers)
            add(s.position, Kind::Waiting, kSoldierRadius, kSoldierRadius).soldier = &s;
        for (const RoadPiece& r : level_.roads)
            if (r.kind == RoadKind::Collapsing)
                add((r.Start() + r.End()) * 0.5f, Kind::Collapse, r.length * 0.5f, r.width * 0.5f)
                    .road = &r;
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.Start() < b.Start() || (a.Start() == b.Start() && a.order < b.order);
        });
        float reach = -kInf;
        for (const Event& e : events_)
            maxEnd_.push_back(reach = std::max(reach, e.End()));
        for (Event& e : events_) {
            if (e.kind != Kind::Switch)
                continue;
            for (const std::string& id : e.obstacle->traps)
                for (std::size_t k = 0; k < events_.size(); ++k)
                    if (events_[k].Id() == id &&
                        (events_[k].kind == Kind::Tnt || events_[k].kind == Kind::Collapse))
                        e.reveals.push_back(k);
        }
    }

    static bool AlongSide(const RunState& s, const Unit& u, const Event& e) {
        return std::fabs(s.along + u.z - e.along) < e.halfAlong + kSoldierRadius;
    }
    static bool Within(const RunState& s, const Unit& u, float lateral, float half) {
        return std::fabs(s.shift + u.x - lateral) < half + kSoldierRadius;
    }
    static float Inner(const Event& e) { return e.halfLateral - e.road->sideWidth; }

    void Kill(RunState& s, std::vector<std::size_t>& dead, const Event& e) const {
        std::sort(dead.rbegin(), dead.rend());
        dead.erase(std::unique(dead.begin(), dead.end()), dead.end());
        for (std::size_t i : dead)
            s.crowd.erase(s.crowd.begin() + static_cast<std::ptrdiff_t>(i));
        s.CrowdChanged();
        s.result.killed += static_cast<int>(dead.size());
        if (!dead.empty() && s.crowd.empty())
            s.result.emptyAt = e.Id();
    }

    void Meet(RunState& s, std::size_t index) const {
        const Event& e = events_[index];
        EventState& state = s.events[index];
        std::vector<std::size_t> dead;
        switch (e.kind) {
            case Kind::Gate:
                if (!state.spent)
                    if (auto v = GateTaken(s, e)) {
                        state.spent = true;
                        if (*v > 0)
                            Spawn(s, *v);
                        else if (*v < 0)
                            Remove(s, -*v, e);
                    }
                break;
            case Kind::Trap:
            case Kind::Fall:
                for (std::size_t i = 0; i < s.crowd.size(); ++i)
                    if (AlongSide(s, s.crowd[i], e) &&
                        Within(s, s.crowd[i], e.lateral, e.halfLateral))
                        dead.push_back(i);
                break;
            case Kind::Collapse:
                for (std::size_t i = 0; i < s.crowd.size(); ++i)
                    if (AlongSide(s, s.crowd[i], e) &&
                        (state.armed ||
                         std::fabs(s.shift + s.crowd[i].x - e.lateral) + kSoldierRadius > Inner(e)))
                        dead.push_back(i);
                break;
            case Kind::Switch:
                for (const Unit& u : s.crowd)
                    if (AlongSide(s, u, e) && Within(s, u, e.lateral, e.halfLateral)) {
                        for (std::size_t k : e.reveals)
                            s.events[k].armed = events_[k].kind == Kind::Tnt;
                        break;
                    }
                break;
            case Kind::Tnt: {
                if (!state.armed)
                    break;
                float frontZ = -kInf;
                for (const Unit& u : s.crowd)
                    if (AlongSide(s, u, e) && Within(s, u, e.lateral, e.halfLateral))
                        frontZ = std::max(frontZ, u.z);
                if (std::isinf(frontZ))
                    break;
                // It goes off on the first touch: the front soldier's capsule just reaching the
                // trigger, whatever this frame's step overshot.
                state.armed = false;
                state.spent = true;
                const float reach = e.obstacle->radius + kSoldierRadius;
                for (std::size_t i = 0; i < s.crowd.size(); ++i) {
                    const Unit& u = s.crowd[i];
                    float dAlong = e.halfAlong + kSoldierRadius + (frontZ - u.z);
                    for (float barrel : {-kTntBarrelX, kTntBarrelX}) {
                        float dLat = s.shift + u.x - (e.lateral + barrel);
                        float d2 =
                            dLat * dLat + dAlong * dAlong + kSoldierSegmentLow * kSoldierSegmentLow;
                        if (d2 < reach * reach) {
                            dead.push_back(i);
                            break;
                        }
                    }
                }
                break;
            }
            case Kind::Kamikaze: {
                if (state.spent)
                    break;
                std::size_t best = s.crowd.size();
                for (std::size_t i = 0; i < s.crowd.size(); ++i) {
                    const Unit& u = s.crowd[i];
                    float d = std::hypot(s.shift + u.x - e.lateral, s.along + u.z - e.along);
                    if (d < kKamikazeRadius + kSoldierRadius &&
                        (best == s.crowd.size() || u.z > s.crowd[best].z))
                        best = i;
                }
                if (best < s.crowd.size()) {
                    state.spent = true;
                    dead.push_back(best);
                }
                break;
            }
            case Kind::Waiting: {
                if (state.spent)
                    break;
                bool touched = std::any_of(s.crowd.begin(), s.crowd.end(), [&](const Unit& u) {
                    return std::hypot(s.shift + u.x - e.lateral, s.along + u.z - e.along) <
                           2 * kSoldierRadius;
                });
                if (touched) {
                    state.spent = true;
                    s.crowd.push_back({e.lateral - s.shift, e.along - s.along, e.soldier->level});
                    SortX(s.crowd);
                    s.CrowdChanged();
                }
                break;
            }
            case Kind::Neutral:
                break;
        }
        if (!dead.empty())
            Kill(s, dead, e);
    }

    // The gate value the crowd takes now, or nothing: the side its front-most touching soldier
    // touches; on a tie of contacts, the worse gate.
    std::optional<int> GateTaken(const RunState& s, const Event& e) const {
        const Obstacle& o = *e.obstacle;
        struct Side {
            std::optional<int> value;
            float lateral, half;
        };
        float quarter = o.width * 0.25f;
        Side sides[] = {{o.center, e.lateral, o.width * 0.5f - 0.025f},
                        {o.left, e.lateral - quarter, quarter - 0.025f},
                        {o.right, e.lateral + quarter, quarter - 0.025f}};
        float frontZ = -kInf;
        std::optional<int> taken;
        for (const Unit& u : s.crowd) {
            if (!AlongSide(s, u, e))
                continue;
            for (const Side& side : sides) {
                if (!side.value || !Within(s, u, side.lateral, side.half))
                    continue;
                if (u.z > frontZ + 1e-4f) {
                    frontZ = u.z;
                    taken = side.value;
                } else if (std::fabs(u.z - frontZ) <= 1e-4f && taken) {
                    taken = std::min(*taken, *side.value);
                }
            }
        }
        return taken;
    }

    // Player.SpawnSoldier: the spiral around the container's origin, each place tested around
    // the crowd's centre against the soldiers as they stood before the burst (the game's
    // free-place test does not see the soldiers placed since the last physics step).
    void Spawn(RunState& s, int amount) const {
        s.CrowdChanged();
        std::vector<Unit>& crowd = s.crowd;
        const std::vector<Unit> before = crowd;
        float meanX = 0, meanZ = 0;
        for (const Unit& u : crowd) {
            meanX += u.x;
            meanZ += u.z;
        }
        if (!crowd.empty()) {
            meanX /= static_cast<float>(crowd.size());
            meanZ /= static_cast<float>(crowd.size());
        }
        const float clear = kSpawnSpacing - kFreePlaceShrink + kSoldierRadius;
        int remaining = amount;
        int limit = amount + static_cast<int>(crowd.size()) - 1 + (amount < 10 ? 10 : 0);
        WalkSquareSpiral(limit, [&](int a, int b) {
            float tx = meanX + kSpawnSpacing * a, tz = meanZ + kSpawnSpacing * b;
            bool free = std::none_of(before.begin(), before.end(), [&](const Unit& u) {
                return std::hypot(u.x - tx, u.z - tz) < clear;
            });
            if (free) {
                crowd.push_back({kSpawnSpacing * a, kSpawnSpacing * b, 1});
                SortX(crowd);
                --remaining;
            }
            if (remaining > 0)
                return false;
            std::size_t front = 0;
            for (std::size_t i = 0; i < crowd.size(); ++i)
                if (crowd[i].z >= crowd[front].z)
                    front = i;
            crowd[front].x = meanX;
            SortX(crowd);
            return true;
        });
        s.result.gatesGained += amount - remaining;
    }

    // Player.RemoveSoldier: the soldier farthest from the centre line first, then the leftmost.
    void Remove(RunState& s, int amount, const Event& e) const {
        s.CrowdChanged();
        std::vector<Unit>& crowd = s.crowd;
        std::stable_sort(crowd.begin(), crowd.end(), [](const Unit& a, const Unit& b) {
            return std::fabs(a.x) > std::fabs(b.x);
        });
        for (int k = 0; k < amount && !crowd.empty(); ++k) {
            crowd.erase(crowd.begin());
            SortX(crowd);
            --s.result.gatesGained;
        }
        SortX(crowd);
        if (crowd.empty())
            s.result.emptyAt = e.Id();
    }

    const LevelTemplate& level_;
    RunPolicy policy_;
    RoadFrame frame_;
    std::vector<Event> events_;  // by where their triggers start along the path
    std::vector<float> maxEnd_;  // maxEnd_[i]: the farthest end of events_[0..i]
    float frameDistance_ = 0;
};

// The policy's choice, made again when the next obstacle comes up or the crowd's size changes.
struct Choice {
    int focus = -2;
    std::size_t count = 0;
    float target = 0;

    float For(const Road& road, const RunState& s) {
        const int f = road.Focus(s);
        if (f != focus || s.crowd.size() != count) {
            target = road.Plan(s, f);
            focus = f;
            count = s.crowd.size();
        }
        return target;
    }
};

}  // namespace

RunSimulation SimulateRun(const LevelTemplate& level, const RunPolicy& policy) {
    Road road(level, policy);
    RunState s = road.Start();
    Choice choice;
    while (!s.crowd.empty() && s.along < road.length())
        road.Step(s, choice.For(road, s), road.maxMove(kFrame));
    s.result.survivors = static_cast<int>(s.crowd.size());
    s.result.power = s.Power();
    return s.result;
}

struct RunPlanner::Impl {
    Impl(const LevelTemplate& level, const RunPolicy& policy) : road(level, policy) {}
    Road road;
    Choice choice;
    std::optional<RunPlanner::OtherSide> otherSide;  // of the last choice's gate, if it is one
};

RunPlanner::RunPlanner(const LevelTemplate& level, const RunPolicy& policy)
    : impl_(std::make_unique<Impl>(level, policy)) {}
RunPlanner::~RunPlanner() = default;

void RunPlanner::Locate(Vector3 world, float& along, float& lateral) const {
    impl_->road.frame().Locate(world, along, lateral);
}

float RunPlanner::target() const {
    return impl_->choice.target;
}

float RunPlanner::NextShift(const CrowdView& crowd, float seconds) {
    return Toward(crowd, Choose(crowd), seconds);
}

float RunPlanner::Choose(const CrowdView& crowd) {
    if (crowd.units.empty())
        return crowd.shift;
    const RunState s = impl_->road.FromView(crowd);
    const int focus = impl_->choice.focus;
    const std::size_t count = impl_->choice.count;
    const float target = impl_->choice.For(impl_->road, s);
    if (impl_->choice.focus != focus || impl_->choice.count != count)
        impl_->otherSide = impl_->road.OtherSide(s, impl_->choice.focus, target);
    return target;
}

float RunPlanner::Toward(const CrowdView& crowd, float target, float seconds) const {
    if (crowd.units.empty())
        return crowd.shift;
    const RunState s = impl_->road.FromView(crowd);
    return impl_->road.Steered(s, target, impl_->road.maxMove(std::max(0.0f, seconds)));
}

std::optional<RunPlanner::OtherSide> RunPlanner::OtherSideOfGate() const {
    return impl_->otherSide;
}

}  // namespace legion
