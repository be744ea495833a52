/*
 * Plays a level as plain numbers: obstacles, waiting soldiers and collapsing roads become events
 * sorted by distance along the path, and a crowd is taken through them one by one. For each event
 * Steer tries sideways shifts and keeps the one Score likes best, then Apply changes the crowd at
 * that shift. Both work out outcomes through GateTaken and Killed, so forecast and result agree.
 * Steps share the crowd, its shift and the ids switches have revealed, so an early event can
 * change what a later one does.
 */
#include "game/run/level_simulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "game/run/run_rules.h"
#include "game/run/square_spiral.h"

namespace legion {

namespace {

using namespace run_rules;

// Along-the-road distance and signed sideways offset (to the right of the direction of travel)
// of a point, against the run path's polyline on the ground plane.
class RoadFrame {
  public:
    // cumulative_[i] is the ground length from the first point to point i: (0,0), (0,10), (5,10)
    // in x,z give 0, 10, 15. The body must read points_, since the parameter has been moved from.
    explicit RoadFrame(std::vector<Vector3> points) : points_(std::move(points)) {
        cumulative_.push_back(0);
        for (std::size_t i = 1; i < points_.size(); ++i)
            cumulative_.push_back(cumulative_.back() + Flat(points_[i] - points_[i - 1]));
    }

    // Projects p onto each segment and keeps the nearest. For a segment from (0,0) to (0,10) in
    // x,z and p = (2,4), t is 0.4, along is 4 and lateral is +2. Points beyond either end of the
    // path are clamped to it, so along stays between 0 and the path's length.
    void Locate(Vector3 p, float& along, float& lateral) const {
        along = 0;
        lateral = 0;
        // Without a segment there is no direction, so every event lands at 0, 0 and only its
        // insertion order counts.
        if (points_.size() < 2)
            return;
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t i = 1; i < points_.size(); ++i) {
            Vector3 a = points_[i - 1], b = points_[i];
            float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
            // A repeated path point makes a segment of zero length; t = 0 avoids dividing by zero.
            float t =
                len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0;
            float qx = a.x + dx * t, qz = a.z + dz * t;
            float d = std::hypot(p.x - qx, p.z - qz);
            // Strictly less, so on an exact tie, as at a corner, the earlier segment decides the
            // side.
            if (d < best) {
                best = d;
                float len = std::sqrt(len2);
                along = cumulative_[i - 1] + t * len;
                // Right of the direction (fx, fz) is (fz, -fx).
                lateral = len > 0 ? ((p.x - qx) * dz - (p.z - qz) * dx) / len : 0;
            }
        }
    }

  private:
    static float Flat(Vector3 v) { return std::hypot(v.x, v.z); }
    std::vector<Vector3> points_;
    std::vector<float> cumulative_;
};

// A unit stands at shift_ + x across the road; a greater z is nearer the front.
struct Unit {
    float x = 0, z = 0;  // in the crowd's container frame
    int level = 1;
};

// Doubles per level: 1, 2, 3 give 1, 2, 4. The clamp makes levels below 1 count as 1 and keeps the
// shift within an int.
int Worth(int level) {
    return 1 << std::clamp(level - 1, 0, 20);
}

enum class Kind { Gate, Trap, Fall, Tnt, Switch, Kamikaze, Waiting, Collapse, Neutral };

// Exactly one of the three pointers is set. They point into the level's own containers, so the
// template must stay alive and unchanged during the run.
struct Event {
    float along = 0, lateral = 0;
    Kind kind = Kind::Neutral;
    const Obstacle* obstacle = nullptr;
    const WaitingSoldier* soldier = nullptr;
    const RoadPiece* road = nullptr;
    std::size_t order = 0;
};

// Good for one Run only: the crowd, events and result are appended to or added up, not reset.
class Simulator {
  public:
    Simulator(const LevelTemplate& level, const RunPolicy& policy)
        : level_(level), policy_(policy), frame_(level.PathPoints()) {}

    RunSimulation Run() {
        PlaceStart();
        BuildEvents();
        float lastAlong = 0;
        for (const Event& e : events_) {
            // Steer reads the crowd's front and back, so an empty crowd must stop here. This also
            // covers a level that starts with nobody.
            if (crowd_.empty())
                break;
            Steer(e, e.along - lastAlong);
            lastAlong = e.along;
            Apply(e);
            // Set at most once, because the next pass of the loop breaks.
            if (crowd_.empty())
                result_.emptyAt = Id(e);
        }
        // Survivors counts heads while power weighs levels: units of level 1, 1 and 3 give 3
        // survivors and a power of 6.
        result_.survivors = static_cast<int>(crowd_.size());
        for (const Unit& u : crowd_)
            result_.power += Worth(u.level);
        return result_;
    }

  private:
    static std::string Id(const Event& e) {
        if (e.obstacle)
            return e.obstacle->id;
        if (e.soldier)
            return e.soldier->id;
        return e.road ? e.road->id : std::string();
    }

    // ---- the crowd, as Player keeps it -------------------------------------------------------
    void SortX() {
        // Steer takes the first and last units as the crowd's edges, so each change of x or added
        // unit needs this sort.
        std::stable_sort(crowd_.begin(), crowd_.end(),
                         [](const Unit& a, const Unit& b) { return a.x < b.x; });
    }

    void PlaceStart() {
        int placed = 0;
        // The callback returns true once startCrowd units stand, and adds none after that.
        WalkSquareSpiral(level_.startCrowd + 10, [&](int a, int b) {
            if (placed >= level_.startCrowd)
                return true;
            crowd_.push_back({kSpawnSpacing * a, kSpawnSpacing * b, 1});
            ++placed;
            return false;
        });
        SortX();
    }

    void Spawn(int amount) {
        if (amount <= 0)
            return;
        // Slots are tested against this copy, so soldiers added in the burst don't block each
        // other.
        std::vector<Unit> before = crowd_;  // the physics world's view during the burst
        float meanX = 0, meanZ = 0;
        for (const Unit& u : before) {
            meanX += u.x;
            meanZ += u.z;
        }
        if (!before.empty()) {
            meanX /= static_cast<float>(before.size());
            meanZ /= static_cast<float>(before.size());
        }
        // Compared between centres, so a soldier blocks a slot as soon as its body, not just its
        // centre, reaches in.
        const float clear = kSpawnSpacing - kFreePlaceShrink + kSoldierRadius;
        int remaining = amount;
        // For 5 new soldiers and a crowd of 8 this is 5 + 8 - 1 + 10 = 22; for 20 new ones it is
        // 27. If the walk ends first, fewer soldiers join and gatesGained counts only those
        // placed.
        int limit = amount + static_cast<int>(crowd_.size()) - 1 + (amount < 10 ? 10 : 0);
        WalkSquareSpiral(limit, [&](int a, int b) {
            float tx = meanX + kSpawnSpacing * a, tz = meanZ + kSpawnSpacing * b;
            bool free = std::none_of(before.begin(), before.end(), [&](const Unit& u) {
                return std::hypot(u.x - tx, u.z - tz) < clear;
            });
            if (free) {
                crowd_.push_back({kSpawnSpacing * a, kSpawnSpacing * b, 1});
                SortX();
                --remaining;
            }
            if (remaining > 0)
                return false;
            // Runs once the last soldier is placed. With `>=` on a crowd sorted by x, the
            // rightmost of equally forward units is picked; its x changes, hence the new sort.
            std::size_t front = 0;
            for (std::size_t i = 0; i < crowd_.size(); ++i)
                if (crowd_[i].z >= crowd_[front].z)
                    front = i;
            crowd_[front].x = meanX;
            SortX();
            return true;
        });
        result_.gatesGained += amount - remaining;
    }

    // The first to go is the unit farthest from x = 0; the sort by x inside the loop then makes
    // each further loss the leftmost one. From -2, -1, 0, 3, removing two takes 3, then -2. Stops
    // at an empty crowd, and gatesGained falls only by units really removed.
    void Remove(int amount) {
        std::stable_sort(crowd_.begin(), crowd_.end(), [](const Unit& a, const Unit& b) {
            return std::fabs(a.x) > std::fabs(b.x);
        });
        for (int k = 0; k < amount && !crowd_.empty(); ++k) {
            crowd_.erase(crowd_.begin());
            SortX();
            --result_.gatesGained;
        }
        SortX();
    }

    // ---- the road ------------------------------------------------------------------------------
    void BuildEvents() {
        auto add = [&](Vector3 p, Kind kind, const Obstacle* o, const WaitingSoldier* s,
                       const RoadPiece* r) {
            Event e;
            frame_.Locate(p, e.along, e.lateral);
            e.kind = kind;
            e.obstacle = o;
            e.soldier = s;
            e.road = r;
            // Taken before the push, so it is the event's own index and serves as the tie-breaker
            // below.
            e.order = events_.size();
            events_.push_back(e);
        };
        for (const Obstacle& o : level_.obstacles) {
            Kind kind = Kind::Neutral;
            switch (o.type) {
                case ObstacleType::Gate:
                    kind = Kind::Gate;
                    break;
                case ObstacleType::Trap:
                    kind = Kind::Trap;
                    break;
                case ObstacleType::Fall:
                    kind = Kind::Fall;
                    break;
                case ObstacleType::Tnt:
                    kind = Kind::Tnt;
                    break;
                case ObstacleType::Switch:
                    kind = Kind::Switch;
                    break;
                case ObstacleType::Kamikaze:
                    kind = Kind::Kamikaze;
                    break;
                // Other obstacle types stay Neutral: they are listed, but neither steer nor change
                // the crowd.
                default:
                    break;
            }
            add(o.position, kind, &o, nullptr, nullptr);
        }
        for (const WaitingSoldier& s : level_.soldiers)
            add(s.position, Kind::Waiting, nullptr, &s, nullptr);
        for (const RoadPiece& r : level_.roads)
            if (r.kind == RoadKind::Collapsing)
                add(r.Start(), Kind::Collapse, nullptr, nullptr, &r);
        // At equal distance obstacles come before soldiers and soldiers before roads, each in
        // template order. A switch level with its trap therefore works in time only if it is
        // listed first.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.along < b.along || (a.along == b.along && a.order < b.order);
        });
    }

    // Soldiers whose capsule reaches across into a band of `halfWidth` around `lateral`, with
    // the crowd shifted by `c`.
    bool Touches(const Unit& u, float c, float lateral, float halfWidth) const {
        // With shift 1 and x 0.5 the soldier stands at 1.5; a band at 2 with half width 0.3 is
        // touched only if the soldier's radius exceeds 0.2. Merely meeting the edge doesn't count.
        return std::fabs(c + u.x - lateral) < halfWidth + kSoldierRadius;
    }

    // ---- outcomes (without changing the crowd, for the policy; then for real) ----------------
    // The gate value the crowd takes at shift c, or nothing.
    std::optional<int> GateTaken(const Obstacle& o, float lateral, float c) const {
        struct Side {
            std::optional<int> value;
            float lateral, half;
        };
        // A gate 4 wide gives quarter 1: the left half spans -1.975 to -0.025 around the gate's
        // middle, the right half 0.025 to 1.975. A soldier near the middle can still touch both.
        float quarter = o.width * 0.25f;
        Side sides[] = {{o.center, lateral, o.width * 0.5f - 0.025f},
                        {o.left, lateral - quarter, quarter - 0.025f},
                        {o.right, lateral + quarter, quarter - 0.025f}};
        float frontZ = -std::numeric_limits<float>::infinity();
        std::optional<int> taken;
        for (const Unit& u : crowd_)
            for (const Side& s : sides) {
                if (!s.value || !Touches(u, c, s.lateral, s.half))
                    continue;
                // The frontmost contact decides, as it reaches the gate first. If two units level
                // in z touch +5 and -3, the crowd takes -3.
                if (u.z > frontZ + 1e-4f) {
                    frontZ = u.z;
                    taken = s.value;
                } else if (std::fabs(u.z - frontZ) <= 1e-4f && taken) {
                    taken = std::min(*taken, *s.value);  // a tie of contacts: the worse gate
                }
            }
        return taken;
    }

    // Returns indexes into the crowd's present order, each at most once, since Score counts them
    // as losses and Apply erases by them.
    std::vector<std::size_t> Killed(const Event& e, float c) const {
        std::vector<std::size_t> dead;
        const Obstacle* o = e.obstacle;
        switch (e.kind) {
            case Kind::Trap:
            case Kind::Fall:
                for (std::size_t i = 0; i < crowd_.size(); ++i)
                    if (Touches(crowd_[i], c, e.lateral, o->size.x * 0.5f))
                        dead.push_back(i);
                break;
            case Kind::Kamikaze: {
                // crowd_.size() stands for "nobody yet". Only one soldier is lost, the frontmost
                // of those touching.
                std::size_t best = crowd_.size();
                for (std::size_t i = 0; i < crowd_.size(); ++i)
                    if (Touches(crowd_[i], c, e.lateral, kKamikazeRadius) &&
                        (best == crowd_.size() || crowd_[i].z > crowd_[best].z))
                        best = i;
                if (best < crowd_.size())
                    dead.push_back(best);
                break;
            }
            case Kind::Tnt: {
                // Until a touched switch has revealed it, hidden tnt kills nobody, so Steer sees
                // no reason to avoid it either.
                if (o->hidden && !revealed_.count(o->id))
                    break;
                float frontZ = -std::numeric_limits<float>::infinity();
                for (const Unit& u : crowd_)
                    if (Touches(u, c, e.lateral, kTntTriggerWidth * 0.5f))
                        frontZ = std::max(frontZ, u.z);
                if (std::isinf(frontZ))
                    break;
                float reach = o->radius + kSoldierRadius;
                for (std::size_t i = 0; i < crowd_.size(); ++i) {
                    const Unit& u = crowd_[i];
                    // Measured at the moment the frontmost touching soldier meets the trigger's
                    // near face: a unit 2 behind that soldier is 2 farther from the barrels.
                    float dAlong = kTntTriggerDepth * 0.5f + kSoldierRadius + (frontZ - u.z);
                    for (float barrel : {-kTntBarrelX, kTntBarrelX}) {
                        float dLat = c + u.x - (e.lateral + barrel);
                        float d2 =
                            dLat * dLat + dAlong * dAlong + kSoldierSegmentLow * kSoldierSegmentLow;
                        if (d2 < reach * reach) {
                            dead.push_back(i);
                            // One barrel in reach is enough; going on could list the same soldier
                            // twice.
                            break;
                        }
                    }
                }
                break;
            }
            case Kind::Collapse: {
                const RoadPiece& r = *e.road;
                bool open = revealed_.count(r.id) != 0;
                // With width 6 and sideWidth 1, inner is 2: on a revealed road a soldier dies if
                // any of its body lies beyond 2 from the middle. On an unrevealed one the whole
                // crowd dies at every shift.
                float inner = r.width * 0.5f - r.sideWidth;
                for (std::size_t i = 0; i < crowd_.size(); ++i)
                    if (!open || std::fabs(c + crowd_[i].x - e.lateral) + kSoldierRadius > inner)
                        dead.push_back(i);
                break;
            }
            default:
                break;
        }
        return dead;
    }

    // How good the event turns out at shift c: soldiers gained minus soldiers lost.
    float Score(const Event& e, float c) const {
        // A gate scores its full value even when the crowd is smaller than the loss. Deaths count
        // heads, whatever the level, while a waiting soldier counts by Worth.
        switch (e.kind) {
            case Kind::Gate: {
                auto v = GateTaken(*e.obstacle, e.lateral, c);
                return v ? static_cast<float>(*v) : 0.0f;
            }
            case Kind::Waiting: {
                bool touched = std::any_of(crowd_.begin(), crowd_.end(), [&](const Unit& u) {
                    return Touches(u, c, e.lateral, kSoldierRadius);
                });
                return touched ? static_cast<float>(Worth(e.soldier->level)) : 0.0f;
            }
            case Kind::Trap:
            case Kind::Fall:
            case Kind::Kamikaze:
            case Kind::Tnt:
            case Kind::Collapse:
                return -static_cast<float>(Killed(e, c).size());
            default:
                return 0;
        }
    }

    // Needs a non-empty crowd sorted by x. A switch doesn't attract the crowd: it is pressed only
    // if the shift left by earlier events touches it.
    void Steer(const Event& e, float distance) {
        if (e.kind == Kind::Neutral || e.kind == Kind::Switch)
            return;
        float minX = crowd_.front().x, maxX = crowd_.back().x;
        // Keeps both outer units within the limit: if kSteerLimit were 3, a crowd from -1 to 2
        // could shift from -2 to 1.
        float lo = -kSteerLimit - minX, hi = kSteerLimit - maxX;
        if (lo > hi)
            return;  // wider than the road's steering range: the steering is stuck
        // Running the distance takes distance / kRunSpeed, and the crowd can drift sideways only
        // for that long.
        float reach = policy_.lateralSpeed * std::max(0.0f, distance) / kRunSpeed;
        lo = std::max(lo, shift_ - reach);
        hi = std::min(hi, shift_ + reach);
        // The crowd may have widened, leaving the shift outside its range by more than reach. With
        // shift 3, range -2 to 1 and reach 0.5, lo is 2.5 and hi is 1, so the clamp gives 2.5: as
        // far back as the distance allows.
        if (lo > hi) {
            shift_ = std::clamp(shift_, std::min(lo, hi), std::max(lo, hi));
            return;
        }
        float bestC = std::clamp(shift_, lo, hi);
        float bestScore = Score(e, bestC);
        // The floor keeps the loop moving when the policy's step is zero or negative.
        float step = std::max(policy_.step, 0.005f);
        for (float c = lo; c <= hi + 1e-4f; c += step) {
            float s = Score(e, c);
            // Among equal scores the shift nearest the current one wins, so the crowd doesn't move
            // without gain.
            if (s > bestScore + 1e-4f || (std::fabs(s - bestScore) <= 1e-4f &&
                                          std::fabs(c - shift_) < std::fabs(bestC - shift_))) {
                bestScore = s;
                bestC = c;
            }
        }
        shift_ = bestC;
    }

    // Uses the shift Steer has just set, so it must run after it for the same event.
    void Apply(const Event& e) {
        switch (e.kind) {
            case Kind::Gate:
                if (auto v = GateTaken(*e.obstacle, e.lateral, shift_)) {
                    if (*v > 0)
                        Spawn(*v);
                    else if (*v < 0)
                        Remove(-*v);
                }
                break;
            case Kind::Switch: {
                bool touched = std::any_of(crowd_.begin(), crowd_.end(), [&](const Unit& u) {
                    return Touches(u, shift_, e.lateral, e.obstacle->size.x * 0.5f);
                });
                // Only events still to come look these ids up; a trap already passed is not
                // affected.
                if (touched)
                    revealed_.insert(e.obstacle->traps.begin(), e.obstacle->traps.end());
                break;
            }
            case Kind::Waiting:
                // Worth is at least 1, so a positive score means exactly that someone touched the
                // soldier.
                if (Score(e, shift_) > 0) {
                    float frontZ = crowd_.front().z;
                    for (const Unit& u : crowd_)
                        frontZ = std::max(frontZ, u.z);
                    // Taking shift_ off turns the road position into the crowd's frame: lateral
                    // 1.5 at shift 0.5 is stored as x = 1. The newcomer joins level with the
                    // front.
                    crowd_.push_back({e.lateral - shift_, frontZ, e.soldier->level});
                    SortX();
                }
                break;
            case Kind::Trap:
            case Kind::Fall:
            case Kind::Kamikaze:
            case Kind::Tnt:
            case Kind::Collapse: {
                std::vector<std::size_t> dead = Killed(e, shift_);
                // Erasing from the highest index down keeps the rest valid: for 1 and 3, removing
                // 1 first would move unit 3 to 2. Erasing keeps the x order, so no sort follows.
                std::sort(dead.rbegin(), dead.rend());
                dead.erase(std::unique(dead.begin(), dead.end()), dead.end());
                for (std::size_t i : dead)
                    crowd_.erase(crowd_.begin() + static_cast<std::ptrdiff_t>(i));
                result_.killed += static_cast<int>(dead.size());
                break;
            }
            case Kind::Neutral:
                break;
        }
    }

    const LevelTemplate& level_;
    RunPolicy policy_;
    RoadFrame frame_;
    std::vector<Event> events_;
    std::vector<Unit> crowd_;  // sorted by x, as Player.baseSoldiers
    // Ids named by touched switches; Killed looks up both tnt and collapsing roads here.
    std::set<std::string> revealed_;
    float shift_ = 0;  // the container's sideways shift
    RunSimulation result_;
};

}  // namespace

// Each call gets a new Simulator, so no crowd, shift or revealed trap carries over between runs.
RunSimulation SimulateRun(const LevelTemplate& level, const RunPolicy& policy) {
    return Simulator(level, policy).Run();
}

}  // namespace legion
