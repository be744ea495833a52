#include "app/bot_road.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/run/level_data.h"
#include "game/run/run_rules.h"

namespace legion {

namespace {

// A soldier dies as soon as its capsule, not its centre, reaches into a trigger; the crowd's
// spread is measured between centres, so every hazard is widened by a capsule's radius, plus a
// small margin for the crowd's soldiers settling into their places.
constexpr float kReach = run_rules::kSoldierRadius + 0.15f;
// An explosive goes off when any soldier enters its trigger across the whole road; it kills the
// soldiers whose capsule lies within its radius of a barrel. The front soldiers are at least half
// the trigger's depth plus a capsule radius in front of the barrels when it goes off, which leaves
// this much reach across the road (from a barrel's centre to a soldier's centre).
float TntLateralReach(float radius) {
    const float reach = radius + run_rules::kSoldierRadius;
    const float along = run_rules::kTntTriggerDepth * 0.5f + run_rules::kSoldierRadius;
    const float low = run_rules::kSoldierSegmentLow;
    return std::sqrt(std::max(0.0f, reach * reach - along * along - low * low));
}
// A dead soldier weighs a little more than a won one: the bot would rather keep what it has.
constexpr float kDeathWeight = 1.2f;
constexpr float kKeyValue = 1.5f;
// Lanes scoring within this of the best count as equally good.
constexpr float kTieMargin = 0.05f;
// Straddling two gates of a pair leaves the choice to chance.
constexpr float kStraddleCost = 0.5f;
constexpr float kMinCrowdWidth = 0.4f;

float Overlap(float a0, float a1, float b0, float b1) {
    return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
}

}  // namespace

BotRoad::BotRoad(const LevelTemplate& level) {
    points_ = level.PathPoints();
    cumulative_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i)
        cumulative_.push_back(cumulative_.back() + std::hypot(points_[i].x - points_[i - 1].x,
                                                              points_[i].z - points_[i - 1].z));

    auto add = [this](Kind kind, Vector3 at, float depth, float lo, float hi, float value,
                      int group) {
        float along = 0, lateral = 0;
        Locate(at, along, lateral);
        pieces_.push_back({kind, along, depth, lateral + lo, lateral + hi, value, group});
    };
    int group = 0;
    for (const Obstacle& o : level.obstacles) {
        switch (o.type) {
            case ObstacleType::Gate: {
                const float half = o.width * 0.5f;
                if (o.center)
                    add(Kind::Gate, o.position, 0.4f, -half, half, *o.center, group);
                if (o.left)
                    add(Kind::Gate, o.position, 0.4f, -half, 0, *o.left, group);
                if (o.right)
                    add(Kind::Gate, o.position, 0.4f, 0, half, *o.right, group);
                ++group;
                break;
            }
            case ObstacleType::Trap:
            case ObstacleType::Fall: {
                const float half = o.size.x * 0.5f + kReach;
                add(Kind::Hazard, o.position, o.size.z + 2 * kReach, -half, half, 0, -1);
                break;
            }
            case ObstacleType::Tnt: {
                const float half = TntLateralReach(o.radius) + kReach - run_rules::kSoldierRadius;
                for (float side : {-run_rules::kTntBarrelX, run_rules::kTntBarrelX})
                    add(Kind::Hazard, o.position, 2 * o.radius, side - half, side + half, 0, -1);
                break;
            }
            case ObstacleType::Kamikaze: {
                // It takes one soldier, the first whose capsule touches its own.
                const float half = run_rules::kKamikazeRadius + kReach;
                add(Kind::Kamikaze, o.position, 2 * half, -half, half, 1, -1);
                break;
            }
            case ObstacleType::Key:
                add(Kind::Join, o.position, 0.6f, -0.4f, 0.4f, kKeyValue, -1);
                break;
            default:
                break;  // switches and jumps: passed whatever the lane
        }
    }
    // A collapsing piece's middle closes when its switch is passed, but its sides stay open: a
    // soldier whose capsule reaches past the middle falls. (Before the switch the whole piece is
    // open, and no lane helps.)
    for (const RoadPiece& r : level.roads) {
        if (r.kind != RoadKind::Collapsing)
            continue;
        const float inner = r.width * 0.5f - r.sideWidth - kReach;
        const float outer = r.width * 0.5f + kSteerLimit;
        const Vector3 middle = (r.Start() + r.End()) * 0.5f;
        add(Kind::Hazard, middle, r.length + 2 * kReach, -outer, -inner, 0, -1);
        add(Kind::Hazard, middle, r.length + 2 * kReach, inner, outer, 0, -1);
    }
    for (const WaitingSoldier& s : level.soldiers)
        add(Kind::Join, s.position, 0.6f, -0.4f, 0.4f, static_cast<float>(s.level), -1);
}

void BotRoad::Locate(Vector3 p, float& along, float& lateral) const {
    along = 0;
    lateral = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vector3 a = points_[i - 1], b = points_[i];
        const float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
        const float t =
            len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0;
        const float qx = a.x + dx * t, qz = a.z + dz * t;
        const float d = std::hypot(p.x - qx, p.z - qz);
        if (d < best) {
            best = d;
            const float len = std::sqrt(len2);
            along = cumulative_[i - 1] + t * len;
            // The right of the direction (dx, dz) is (dz, -dx).
            lateral = len > 0 ? ((p.x - qx) * dz - (p.z - qz) * dx) / len : 0;
        }
    }
}

float BotRoad::Score(float lane, float along, float halfWidth, int count) const {
    const float hw = std::max(halfWidth, kMinCrowdWidth * 0.5f);
    const float lo = lane - hw, hi = lane + hw, width = hi - lo;
    float score = 0;

    // Gates: only the nearest row ahead decides, and a crowd touching two gates of a pair may
    // take either, so it counts the worse.
    float nearestGate = std::numeric_limits<float>::infinity();
    for (const Piece& p : pieces_)
        if (p.kind == Kind::Gate && p.along > along - hw * 0.5f && p.along < nearestGate)
            nearestGate = p.along;
    if (nearestGate - along <= kLookAhead) {
        int touched = 0;
        float worst = std::numeric_limits<float>::infinity();
        for (const Piece& p : pieces_)
            if (p.kind == Kind::Gate && p.along == nearestGate && Overlap(lo, hi, p.lo, p.hi) > 0) {
                ++touched;
                worst = std::min(worst, p.value);
            }
        if (touched > 0)
            score += worst - (touched > 1 ? kStraddleCost : 0);
    }

    for (const Piece& p : pieces_) {
        if (p.kind == Kind::Gate)
            continue;
        // Measured to the piece's near edge: a long piece (a collapsing road) counts as soon as
        // its start comes into view.
        const float ahead = p.along - p.depth * 0.5f - along;
        if (ahead > kLookAhead || ahead < -(hw + p.depth))
            continue;
        const float weight = 1.0f / (1.0f + std::max(0.0f, ahead) / 10.0f);
        const float share = Overlap(lo, hi, p.lo, p.hi) / width;
        if (share <= 0)
            continue;
        switch (p.kind) {
            case Kind::Hazard:
                score -= weight * kDeathWeight * std::max(1.0f, share * static_cast<float>(count));
                break;
            case Kind::Kamikaze:
                score -= weight;
                break;
            case Kind::Join:
                score += weight * p.value;
                break;
            case Kind::Gate:
                break;
        }
    }
    return score;
}

float BotRoad::BestLane(float along, float lateral, float halfWidth, int count) const {
    const float reach = std::max(0.0f, kSteerLimit - halfWidth - 0.05f);
    const int lanes = static_cast<int>(std::floor(2 * reach / kLaneStep + 1e-4f)) + 1;
    auto laneAt = [&](int i) { return -reach + static_cast<float>(i) * kLaneStep; };
    std::vector<float> scores(static_cast<std::size_t>(lanes));
    float best = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < lanes; ++i) {
        scores[static_cast<std::size_t>(i)] = Score(laneAt(i), along, halfWidth, count);
        best = std::max(best, scores[static_cast<std::size_t>(i)]);
    }
    // Every lane about as good as the best forms runs across the road; the bot aims at the middle
    // of the run nearest to the crowd, so that the crowd keeps a margin on both sides.
    const float good = best - kTieMargin;
    int nearest = -1;
    for (int i = 0; i < lanes; ++i)
        if (scores[static_cast<std::size_t>(i)] >= good &&
            (nearest < 0 || std::fabs(laneAt(i) - lateral) < std::fabs(laneAt(nearest) - lateral)))
            nearest = i;
    if (nearest < 0)
        return std::clamp(lateral, -reach, reach);
    int first = nearest, last = nearest;
    while (first > 0 && scores[static_cast<std::size_t>(first - 1)] >= good)
        --first;
    while (last + 1 < lanes && scores[static_cast<std::size_t>(last + 1)] >= good)
        ++last;
    // A run that reaches the crowd needs no move at all.
    const float lo = laneAt(first), hi = laneAt(last);
    if (lateral >= lo && lateral <= hi && hi - lo < 2 * kLaneStep)
        return lateral;
    return (lo + hi) * 0.5f;
}

}  // namespace legion
