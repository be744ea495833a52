// The crowd: spawning into the spiral, the removal order, the path and its duration, the end of
// the run when nobody is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_manager.h"
#include "game/run/pool_soldier.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

struct Spot {
    float x, z;
};

// The crowd's positions in the container, as (x, z), in crowd order.
std::vector<Spot> Spots(const std::vector<SoldierBase*>& soldiers) {
    std::vector<Spot> out;
    for (SoldierBase* s : soldiers)
        out.push_back({s->transform().localPosition().x, s->transform().localPosition().z});
    return out;
}

::testing::AssertionResult HasSpot(const std::vector<Spot>& spots, float x, float z) {
    for (const Spot& s : spots)
        if (std::fabs(s.x - x) < 1e-3f && std::fabs(s.z - z) < 1e-3f)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no soldier at (" << x << ", " << z << ")";
}

TEST_F(RunScene, SpawnOnAnEmptyCrowdWalksTheSpiralFromTheCentre) {
    Play(StraightLevel(3, 1));
    player().ResetCrowd();
    game.RunFrames(1);
    const float r = player().radius;
    // The centre on the third cell's line, so the front soldier's step to it changes nothing.
    CameraFollow::ins()->centerpoint = container().TransformPoint({r, 0, 0});

    player().SpawnSoldier(3);

    auto spots = Spots(CrowdSoldiers());
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_TRUE(HasSpot(spots, 0, 0));
    EXPECT_TRUE(HasSpot(spots, 0, r));
    EXPECT_TRUE(HasSpot(spots, r, r));
    EXPECT_FLOAT_EQ(player().tempSol->transform().localPosition().z, r);
    EXPECT_EQ(player().txt_Count->text, "3");
}

TEST_F(RunScene, SpawnSkipsCellsTakenByTheCrowdAndBringsTheFrontToTheCentreLine) {
    Play(StraightLevel(3, 1));  // one soldier at (0, 0), seen by the physics world
    CameraFollow::ins()->UpdateCenterPoint();
    const float r = player().radius;

    player().SpawnSoldier(2);

    // (0, 0) and its neighbours along the axes are taken; the diagonals (r, r) and (r, -r) are
    // free. The front one, (r, r), then steps onto the crowd's centre line, x = 0.
    auto spots = Spots(CrowdSoldiers());
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_TRUE(HasSpot(spots, 0, 0));
    EXPECT_TRUE(HasSpot(spots, r, -r));
    EXPECT_TRUE(HasSpot(spots, 0, r));
    ASSERT_TRUE(player().tempSol);
    EXPECT_NEAR(player().tempSol->transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(player().tempSol->transform().localPosition().z, r, 1e-3f);
}

// Soldiers placed since the last physics step do not count in the free-place test, whether the
// pool had them ready (their colliders are in the physics world at once) or had to make them (in
// it only from the next step): a gate leaves the same crowd either way.
TEST_F(RunScene, ABurstFillsTheSameCellsWhetherThePoolHadSoldiersOrNot) {
    Play(StraightLevel(3, 1));
    auto burst = [&](bool emptyPool) {
        player().ResetCrowd();
        player().PlaceStartCrowd(1);
        game.RunFrames(2);  // the physics world sees the starting soldier
        if (emptyPool)
            for (auto& queue =
                     Pool_Soldier::ins()->dicPool[Pool_Soldier::Tag(SoldierType::Melee, 1)];
                 !queue.empty();)
                queue.pop_front();
        player().SpawnSoldier(12);
        std::vector<std::pair<float, float>> cells;
        for (const Spot& spot : Spots(CrowdSoldiers()))
            cells.push_back({std::round(spot.x * 100), std::round(spot.z * 100)});
        std::sort(cells.begin(), cells.end());
        return cells;
    };

    auto fromPool = burst(false);
    auto made = burst(true);

    EXPECT_EQ(fromPool.size(), 13u);
    EXPECT_EQ(fromPool, made);
}

struct RemovalCase {
    int amount;
    std::vector<float> left;  // local x of the soldiers left, ascending
};

class RemovalOrder : public RunScene, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalOrder, FarthestFromTheCentreLineFirstThenTheLeftmost) {
    Play(StraightLevel(3, 5));
    const float xs[] = {-1.0f, 0.9f, -0.5f, 1.4f, 0.2f};
    auto crowd = CrowdSoldiers();
    for (std::size_t i = 0; i < crowd.size(); ++i)
        crowd[i]->transform().SetLocalPosition({xs[i], Player::kStandHeight, 0.5f * i});
    player().SortBaseSoldiersX();

    player().RemoveSoldier(GetParam().amount);

    std::vector<float> left;
    for (SoldierBase* s : CrowdSoldiers())
        left.push_back(s->transform().localPosition().x);
    EXPECT_EQ(left, GetParam().left);
    EXPECT_EQ(player().txt_Count->text, std::to_string(GetParam().left.size()));
}

INSTANTIATE_TEST_SUITE_P(Amounts, RemovalOrder,
                         ::testing::Values(RemovalCase{0, {-1.0f, -0.5f, 0.2f, 0.9f, 1.4f}},
                                           RemovalCase{1, {-1.0f, -0.5f, 0.2f, 0.9f}},
                                           RemovalCase{3, {0.2f, 0.9f}}, RemovalCase{5, {}},
                                           RemovalCase{8, {}}));

// New soldiers go in at their place and deaths keep the order, without a sort of the crowd:
// the list must still read left to right after a burst of both.
TEST_F(RunScene, CrowdStaysInLocalXOrderThroughSpawnsAndDeaths) {
    Play(StraightLevel(3, 5));
    player().StartRun();
    game.RunFrames(2);
    auto inOrder = [&] {
        auto crowd = CrowdSoldiers();
        return std::is_sorted(crowd.begin(), crowd.end(), [](SoldierBase* a, SoldierBase* b) {
            return a->transform().localPosition().x < b->transform().localPosition().x;
        });
    };

    player().SpawnSoldier(12);
    ASSERT_EQ(Crowd(), 17);
    EXPECT_TRUE(inOrder());
    for (int k : {3, 8, 0}) {
        SoldierBase* s = CrowdSoldiers()[static_cast<std::size_t>(k)];
        s->dieType = SoldierDieType::Trap;
        s->SwitchState(s->dieRunState);
    }
    EXPECT_EQ(Crowd(), 14);
    EXPECT_TRUE(inOrder());
    player().SpawnSoldier(6);
    EXPECT_EQ(Crowd(), 20);
    EXPECT_TRUE(inOrder());
    EXPECT_EQ(player().txt_Count->text, "20");
}

TEST_F(RunScene, RemovingMoreThanTheCrowdPausesThePathAndOpensTheLosePopupHalfASecondLater) {
    Play(StraightLevel(3, 4));
    player().StartRun();
    game.RunFrames(10);

    player().RemoveSoldier(9);

    EXPECT_EQ(Crowd(), 0);
    float z = player().transform().position().z;
    game.RunSeconds(0.45);
    EXPECT_FALSE(PopupOpened("PopupLose"));
    EXPECT_FLOAT_EQ(player().transform().position().z, z);  // the path is paused
    game.RunSeconds(0.1);
    EXPECT_TRUE(PopupOpened("PopupLose"));
}

TEST_F(RunScene, TheLastSoldierKilledOnTheRoadOpensTheLosePopupHalfASecondLater) {
    LevelTemplate t = StraightLevel(3, 1);
    t.obstacles.push_back(MakeObstacle(ObstacleType::Trap, "wall", {0, 0, 10}, {6, 1, 1}));
    Play(t);
    player().StartRun();

    ASSERT_TRUE(game.RunUntil([&] { return Crowd() == 0; }, 10));
    EXPECT_TRUE(player().tweener.IsActive());
    EXPECT_FALSE(player().tweener.IsPlaying());
    game.RunSeconds(0.45);
    EXPECT_FALSE(PopupOpened("PopupLose"));
    game.RunSeconds(0.1);
    EXPECT_TRUE(PopupOpened("PopupLose"));
    EXPECT_EQ(LevelManager::ins()->levelState, LevelState::RunMode);
}

struct DurationCase {
    const char* name;
    Vector3 start;
    std::vector<Vector3> points;
    float seconds;  // at the default speed of 3
};

class PathDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(PathDuration, CountsEverySegmentButTheOneEndingAtTheLastPoint) {
    const DurationCase& c = GetParam();
    EXPECT_FLOAT_EQ(Player::PathDuration(c.start, c.points, 3), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathDuration,
    ::testing::Values(DurationCase{"Straight", {0, 0, 0}, {{0, 0, 6}, {0, 0, 15}, {0, 0, 300}}, 5},
                      DurationCase{
                          "Bent", {0, 0, 0}, {{3, 0, 4}, {3, 0, 10}, {9, 0, 10}}, (5 + 6) / 3.0f},
                      DurationCase{"TwoPoints", {0, 0, -3}, {{0, 0, 0}, {0, 0, 30}}, 1},
                      DurationCase{"OnePoint", {0, 0, 0}, {{0, 0, 30}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunScene, TheRunFollowsTheRoadsWayPointsForTheRuleDuration) {
    Play(StraightLevel(4, 1));

    player().StartRun();

    ASSERT_EQ(player().pathPoints.size(), 8u);
    EXPECT_EQ(player().pathPoints.front(), Vector3(0, 0, 5));
    EXPECT_EQ(player().pathPoints.back(), Vector3(0, 0, 75));
    // 0 -> 5, then 5 -> 65 in 10s: 65 units; the last 10 are left out.
    EXPECT_FLOAT_EQ(player().tweener.Duration(), 65 / 3.0f);
    EXPECT_TRUE(SceneController::ins()->isStartGame);
    for (SoldierBase* s : CrowdSoldiers())
        EXPECT_EQ(s->stateE, SoldierState::Run);
}

TEST_F(RunScene, AtThePathsEndTheLevelEntersArenaModeAndTheCrowdStopsRunning) {
    Play(StraightLevel(2, 3));
    player().StartRun();

    ASSERT_TRUE(game.RunUntil([&] { return SawState("ArenaMode"); }, 30));
    game.RunSeconds(1);

    EXPECT_EQ(LevelManager::ins()->levelState, LevelState::ArenaMode);
    ASSERT_EQ(Crowd(), 3);
    for (SoldierBase* s : CrowdSoldiers())
        EXPECT_NE(s->stateE, SoldierState::Run);
    EXPECT_FALSE(level().trapParent->activeSelf());
    EXPECT_FALSE(level().roads.front()->gameObject().activeSelf());
    EXPECT_TRUE(level().roads.back()->gameObject().activeSelf());
}

}  // namespace
}  // namespace legion::test
