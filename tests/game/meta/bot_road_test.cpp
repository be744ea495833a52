// How the bot reads a road: the lane it picks in front of gates and traps.
#include "app/bot_road.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/run/level_data.h"
#include "game/run/run_rules.h"

namespace legion {
namespace {

// A straight road along +z with the given obstacles.
LevelTemplate Road(std::vector<Obstacle> obstacles) {
    LevelTemplate level;
    RoadPiece piece;
    piece.length = 60;
    piece.wayPoints = {{0, 0, 0}, {0, 0, 60}};
    level.roads.push_back(piece);
    level.obstacles = std::move(obstacles);
    return level;
}

Obstacle Gate(float z, std::optional<int> left, std::optional<int> right) {
    Obstacle o;
    o.type = ObstacleType::Gate;
    o.position = {0, 0, z};
    o.left = left;
    o.right = right;
    return o;
}

Obstacle Trap(float x, float z) {
    Obstacle o;
    o.type = ObstacleType::Trap;
    o.position = {x, 0, z};
    o.size = {2, 1, 1};
    return o;
}

Obstacle Kamikaze(float x, float z) {
    Obstacle o;
    o.type = ObstacleType::Kamikaze;
    o.position = {x, 0, z};
    return o;
}

TEST(BotRoad, LocatesPointsAlongAndAcrossThePath) {
    BotRoad road(Road({}));
    float along = 0, lateral = 0;

    road.Locate({1.5f, 0, 20}, along, lateral);

    EXPECT_FLOAT_EQ(along, 20);
    EXPECT_FLOAT_EQ(lateral, 1.5f);  // +x is the right of a road running along +z
}

struct LaneCase {
    const char* name;
    std::vector<Obstacle> obstacles;
    float crowdLateral;
    int side;  // -1 left of the middle, +1 right, 0 the middle
};

void PrintTo(const LaneCase& c, std::ostream* os) {
    *os << c.name;
}

class BotLane : public ::testing::TestWithParam<LaneCase> {};

TEST_P(BotLane, PicksTheSideAPlayerWould) {
    BotRoad road(Road(GetParam().obstacles));

    const float lane = road.BestLane(10, GetParam().crowdLateral, 0.4f, 5);

    switch (GetParam().side) {
        case -1:
            EXPECT_LT(lane, -0.5f);
            break;
        case 1:
            EXPECT_GT(lane, 0.5f);
            break;
        default:
            EXPECT_NEAR(lane, 0, 0.5f);
    }
    EXPECT_LE(std::fabs(lane) + 0.4f, BotRoad::kSteerLimit);  // reachable under the steering rule
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotLane,
    ::testing::Values(LaneCase{"TakesTheAddingGate", {Gate(18, 3, -2)}, 1.0f, -1},
                      LaneCase{"TakesTheBiggerGate", {Gate(18, 2, 10)}, -1.0f, 1},
                      LaneCase{"AvoidsTheSubtractingGateWhenTheOtherSideIsEmpty",
                               {Gate(18, std::nullopt, -5)},
                               1.0f,
                               -1},
                      LaneCase{"StepsAroundATrapAhead", {Trap(-0.3f, 16)}, 0.0f, 1},
                      LaneCase{"StaysPutWithNothingAhead", {Trap(0, 40)}, 0.0f, 0},
                      LaneCase{"GoesForTheGateButNotThroughTheTrapBehindIt",
                               {Gate(14, 5, 5), Trap(-1.75f, 19)},
                               -1.5f,
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

// A soldier dies when its capsule touches a trigger, so a crowd whose centres clear a hazard's edge
// by less than a capsule radius still loses its outer soldiers: the lane keeps every capsule off.
TEST(BotRoad, KeepsTheOuterSoldiersCapsulesOffHazards) {
    constexpr float kHalf = 0.4f;  // the crowd's spread between centres, each side
    constexpr float kCapsule = run_rules::kSoldierRadius;
    struct Case {
        const char* name;
        Obstacle hazard;
        float edgeLo, edgeHi;  // the trigger's extent across the road
    } cases[] = {{"trap", Trap(1.75f, 16), 0.75f, 2.75f},
                 {"kamikaze", Kamikaze(0.3f, 16), 0.3f - run_rules::kKamikazeRadius,
                  0.3f + run_rules::kKamikazeRadius}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotRoad road(Road({c.hazard}));
        const float lane = road.BestLane(10, 0.1f, kHalf, 5);
        const bool clearLeft = lane + kHalf + kCapsule < c.edgeLo;
        const bool clearRight = lane - kHalf - kCapsule > c.edgeHi;
        EXPECT_TRUE(clearLeft || clearRight) << "lane " << lane;
    }
}

// Past its switch a collapsing piece keeps only its middle: the crowd is brought inside it before
// the piece starts and kept there while it crosses.
TEST(BotRoad, KeepsTheCrowdOnTheMiddleOfACollapsingPiece) {
    LevelTemplate level = Road({});
    RoadPiece collapsing;
    collapsing.kind = RoadKind::Collapsing;
    collapsing.id = "road_1";
    collapsing.position = {0, 0, 60};
    collapsing.length = 20;
    collapsing.sideWidth = 1.5f;
    collapsing.wayPoints = {{0, 0, 65}, {0, 0, 75}};
    level.roads.push_back(collapsing);
    level.roads.front().wayPoints = {{0, 0, 0}, {0, 0, 55}};
    BotRoad road(level);
    const float inner = collapsing.width * 0.5f - collapsing.sideWidth;
    constexpr float kHalf = 0.4f;

    for (float along : {56.0f, 60.0f, 70.0f, 79.0f})
        for (float crowd : {-2.0f, 2.0f}) {
            const float lane = road.BestLane(along, crowd, kHalf, 6);
            EXPECT_LT(std::fabs(lane) + kHalf + run_rules::kSoldierRadius, inner)
                << "along " << along << " from " << crowd;
        }
}

}  // namespace
}  // namespace legion
