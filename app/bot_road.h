// BotRoad: how the bot reads a level's road before steering — where every gate, trap and waiting
// soldier lies along the run path and across it, and which sideways lane is best for the crowd
// over the stretch just ahead. It only reads the authored level (what a player sees on the road);
// it moves nothing.
//
//     BotRoad road(*levelTemplate);
//     float along, lateral;
//     road.Locate(crowdCentre, along, lateral);
//     float target = road.BestLane(along, lateral, crowdHalfWidth, crowdCount);
//
// Units: world units. "Along" is the distance from the path's first point along the path's
// polyline on the ground plane; "lateral" the signed distance to the right of the direction of
// travel, the same axis as the crowd's sideways shift.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace legion {

struct LevelTemplate;

class BotRoad {
  public:
    // How far ahead of the crowd obstacles count (world units along the path).
    static constexpr float kLookAhead = 14;
    // The crowd's outermost soldier stays within this distance of the path (the steering rule).
    static constexpr float kSteerLimit = 2.5f;
    static constexpr float kLaneStep = 0.25f;

    explicit BotRoad(const LevelTemplate& level);

    void Locate(Vector3 world, float& along, float& lateral) const;

    // The lateral position to steer the crowd's centre to. `halfWidth`: half the crowd's spread
    // across the road; `count`: soldiers in the crowd.
    float BestLane(float along, float lateral, float halfWidth, int count) const;
    // The score of one lane for the crowd's centre (higher is better): the soldiers the gates
    // ahead add or remove, less the soldiers traps would kill, plus waiting soldiers and keys.
    float Score(float lane, float along, float halfWidth, int count) const;

    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

    enum class Kind { Gate, Hazard, Kamikaze, Join };
    struct Piece {
        Kind kind = Kind::Hazard;
        float along = 0;       // centre along the path
        float depth = 1;       // extent along the path
        float lo = 0, hi = 0;  // lateral extent
        float value = 0;       // gate: soldiers added (negative: removed); join: soldiers won
        int group = -1;        // gate: the pair it belongs to
    };
    const std::vector<Piece>& pieces() const { return pieces_; }

  private:
    std::vector<Vector3> points_;
    std::vector<float> cumulative_;
    std::vector<Piece> pieces_;
};

}  // namespace legion
