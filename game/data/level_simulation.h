// A run of a level played on paper: the crowd as a set of positions in its own frame, carried
// along the road a frame's distance at a time and steered by a simple policy, through the real
// rules and numbers of the game (run_rules.h): the spawn spiral with its free-place test, the
// removal order, gates, traps, falls, explosives, collapsing roads, kamikaze and waiting soldiers.
// Every soldier meets every trigger where its own capsule is at that moment, so a crowd deeper
// than the gap between two obstacles meets both at once, as in the game. The level checker uses it
// to prove that a level can be won; the level generator to tune what it writes; the bot steers by
// the same policy (RunPlanner), so what the checker promises is what the bot plays.
//
//     RunSimulation run = SimulateRun(level);
//     if (run.survivors == 0) Report("the crowd is lost at " + run.emptyAt);
//
// The policy looks at one obstacle at a time, in road order: when the crowd's front reaches the
// previous one it picks the sideways shift that does the most good or the least harm over the
// next one (trying each shift on a copy of the crowd until its last row is past that obstacle),
// preferring the smallest move on a tie. It moves no faster than a finger comfortably swipes,
// never past the steering limit, and never drags a soldier sideways into a trap, hole or fall zone
// it is passing. Where the game's outcome would hang on the order of contacts within one physics
// step (soldiers of one row touching both gates of a pair), the simulation takes the worse one.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/level_data.h"

namespace legion {

struct RunPolicy {
    float lateralSpeed = 4;  // world units per second the crowd can be shifted sideways
    float step = 0.1f;       // the steering positions tried, world units apart
    // How far past the crowd's front the policy sees, world units: the next obstacle is steered
    // for only once its trigger starts within this distance; until then the shift stays. A
    // player who reads the road late has a short one; the level checker sees the whole road.
    float lookAhead = std::numeric_limits<float>::infinity();
};

struct RunSimulation {
    int survivors = 0;    // soldiers reaching the arena
    int power = 0;        // their worth: a level-L soldier counts 2^(L-1)
    int gatesGained = 0;  // soldiers the gates added, minus those they removed
    int killed = 0;       // soldiers traps, falls, explosives and kamikaze took
    std::string emptyAt;  // id of the obstacle that took the last soldier, if it came to that
};

RunSimulation SimulateRun(const LevelTemplate& level, const RunPolicy& policy = {});

// The crowd as a player sees it on the screen, for RunPlanner.
struct CrowdView {
    struct Unit {
        float x = 0, z = 0;  // in the crowd container's frame (x across, z forward), world units
        int level = 1;
    };
    std::vector<Unit> units;
    float along = 0;  // the crowd container's distance along the run path, world units
    float shift = 0;  // the container's sideways shift (its local x), world units
};

// The simulation's policy for a crowd in the real game. Obstacles behind the crowd's front count
// as spent (a gate taken, an explosive gone off) except the traps, holes and fall zones that stay
// where they are; the switches behind it as passed.
class RunPlanner {
  public:
    // `level` must outlive the planner.
    explicit RunPlanner(const LevelTemplate& level, const RunPolicy& policy = {});
    ~RunPlanner();
    RunPlanner(const RunPlanner&) = delete;
    RunPlanner& operator=(const RunPlanner&) = delete;

    // Where the container's shift should be after `seconds` more of the run: a step towards the
    // policy's choice for the next obstacle, no longer than the policy's speed allows and stopped
    // short of dragging a soldier into a trap beside it. The choice is kept until the next
    // obstacle comes up or the crowd's size changes.
    float NextShift(const CrowdView& crowd, float seconds);
    // The two halves of NextShift, for a player who acts on a choice made a moment ago: the
    // policy's choice for the crowd as it stands now (kept as NextShift keeps it), and a step
    // towards any `target` shift under the same speed and trap rules.
    float Choose(const CrowdView& crowd);
    float Toward(const CrowdView& crowd, float target, float seconds) const;
    // When the obstacle the last choice steered for is a gate of two sides: the shift that puts
    // the middle of the crowd on the side the choice does not take — a player's wrong pick —
    // with the gate's id. Nothing when it is not such a gate.
    struct OtherSide {
        std::string gateId;
        float shift = 0;
    };
    std::optional<OtherSide> OtherSideOfGate() const;
    // Where a world point lies on the level's road: distance along the run path and signed
    // offset to the right of it (RoadFrame), world units.
    void Locate(Vector3 world, float& along, float& lateral) const;
    // The shift the policy chose last (world units).
    float target() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace legion
