// The level checker's run simulation: the rules it plays by, one obstacle at a time, and the
// check it backs.
#include "game/data/level_simulation.h"

#include <gtest/gtest.h>

#include "game/data/level_validation.h"

namespace legion::test {
namespace {

// A straight road from z 0 with pieces 20 long, so piece i covers 20 * i to 20 * i + 20. The arena
// sits 12 past the end: three pieces put it at 72, four at 92.
LevelTemplate Road(int pieces, int startCrowd) {
    LevelTemplate t;
    t.level = 1;
    t.startCrowd = startCrowd;
    for (int i = 0; i < pieces; ++i) {
        RoadPiece r;
        r.position = {0, 0, 20.0f * i};
        r.length = 20;
        r.wayPoints = {{0, 0, 20.0f * i + 5}, {0, 0, 20.0f * i + 15}};
        // Matches indices 2, 6, 10 and so on; for piece 2 the pair of billboards stands at z 50,
        // one on either side.
        if (i % 4 == 2)
            r.billboards = {{{-4.5f, 0, 20.0f * i + 10}, 90}, {{4.5f, 0, 20.0f * i + 10}, -90}};
        t.roads.push_back(r);
    }
    t.arena.position = {0, 0, 20.0f * pieces + 12};
    EnemyPlacement e;
    e.cellX = 2;
    e.cellY = 0;
    t.arena.enemies.push_back(e);
    return t;
}

Obstacle Make(ObstacleType type, const char* id, Vector3 at, Vector3 size = {}) {
    Obstacle o;
    o.type = type;
    o.id = id;
    o.position = at;
    o.size = size;
    return o;
}

Obstacle Gate(const char* id, float z, int left, int right) {
    Obstacle g = Make(ObstacleType::Gate, id, {0, 0, z});
    g.left = left;
    g.right = right;
    return g;
}

// The right gate turns 1 soldier into 9; the left one would have taken more than the crowd has.
TEST(LevelSimulation, TakesTheBetterGateOfAPairAndPlacesItsSoldiers) {
    LevelTemplate t = Road(3, 1);
    t.obstacles.push_back(Gate("g", 10, -2, 8));

    RunSimulation run = SimulateRun(t);

    EXPECT_EQ(run.survivors, 9);
    EXPECT_EQ(run.gatesGained, 8);
}

// The pair cannot be skipped: 10 - 2 leaves 8, where the left gate would have left 4.
TEST(LevelSimulation, WhenBothGatesLoseItTakesTheLesserLoss) {
    LevelTemplate t = Road(3, 10);
    t.obstacles.push_back(Gate("g", 10, -6, -2));

    EXPECT_EQ(SimulateRun(t).survivors, 8);
}

// The side trap is 2 wide around x 1.75, so it covers 0.75 to 2.75 and leaves the other half free.
// The wall covers -3 to 3, no lane is left, and emptyAt names the obstacle that took the last
// soldier.
TEST(LevelSimulation, SteersAroundATrapOnOneSideButNotAWallAcrossTheRoad) {
    LevelTemplate side = Road(3, 4);
    side.obstacles.push_back(Make(ObstacleType::Trap, "t", {1.75f, 0, 10}, {2, 1, 1}));
    LevelTemplate wall = Road(3, 4);
    wall.obstacles.push_back(Make(ObstacleType::Trap, "t", {0, 0, 10}, {6, 1, 1}));

    EXPECT_EQ(SimulateRun(side).survivors, 4);
    RunSimulation lost = SimulateRun(wall);
    EXPECT_EQ(lost.survivors, 0);
    EXPECT_EQ(lost.emptyAt, "t");
}

TEST(LevelSimulation, AKamikazeInTheWayTakesOneSoldier) {
    LevelTemplate t = Road(3, 40);  // wider than the road's free lanes: it cannot be dodged
    t.obstacles.push_back(Make(ObstacleType::Kamikaze, "k", {0, 0, 10}));

    RunSimulation run = SimulateRun(t);

    EXPECT_EQ(run.survivors, 39);
    EXPECT_EQ(run.killed, 1);
}

// The two levels differ only by the switch, which lies at z 20, ahead of the explosive at 30, and
// names it by id. How many die is left open; the dead and the survivors must still add up to the
// 12 who started.
TEST(LevelSimulation, AHiddenExplosiveGoesOffOnlyAfterItsSwitch) {
    LevelTemplate hidden = Road(3, 12);
    Obstacle tnt = Make(ObstacleType::Tnt, "tnt", {0, 0, 30});
    tnt.hidden = true;
    hidden.obstacles.push_back(tnt);
    LevelTemplate revealed = hidden;
    Obstacle sw = Make(ObstacleType::Switch, "sw", {0, 0, 20}, {6, 0.2f, 1});
    sw.traps = {"tnt"};
    revealed.obstacles.push_back(sw);

    EXPECT_EQ(SimulateRun(hidden).survivors, 12);
    RunSimulation blown = SimulateRun(revealed);
    EXPECT_GT(blown.killed, 0);
    EXPECT_EQ(blown.survivors + blown.killed, 12);
}

// Piece 2 covers z 40 to 60, so the switch at 35 is crossed before the cut is reached. The id is
// set before the copy is made, since the switch finds the road through it.
TEST(LevelSimulation, ACollapsingRoadTakesEveryoneUnlessASwitchRevealsItFirst) {
    LevelTemplate shut = Road(4, 3);
    shut.roads[2].kind = RoadKind::Collapsing;
    shut.roads[2].id = "cut";
    LevelTemplate open = shut;
    Obstacle sw = Make(ObstacleType::Switch, "sw", {0, 0, 35}, {6, 0.2f, 1});
    sw.traps = {"cut"};
    open.obstacles.push_back(sw);

    EXPECT_EQ(SimulateRun(shut).survivors, 0);
    EXPECT_EQ(SimulateRun(open).survivors, 3);
}

// Either gate brings the crowd from 4 to 9, yet the full-width wall at z 25 still takes them all.
// The run's verdict is expected as the last problem, with the file name in front and the id of the
// fatal obstacle in it.
TEST(LevelSimulation, TheCheckerRefusesALevelTheSimpleCrowdCannotSurvive) {
    LevelTemplate t = Road(3, 4);
    t.obstacles.push_back(Gate("g", 10, 5, 5));
    t.obstacles.push_back(Make(ObstacleType::Trap, "wall", {0, 0, 25}, {6, 1, 1}));

    auto problems = ValidateLevel(t, "level_1.json");

    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("level_1.json: obstacles: a crowd steered by the simple "
                                   "policy loses its last soldier at \"wall\""),
              std::string::npos)
        << problems.back();
}

}  // namespace
}  // namespace legion::test
