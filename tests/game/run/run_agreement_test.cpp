// The level checker's run simulation against the real main scene: the same road, the crowd
// steered by the same policy (RunPlanner, as the bot steers), the same soldiers lost. The roads
// are the pattern that once told the checker a level was safe while the game lost it: a trap
// and an explosive closer together than the crowd is deep, so the back rows are still passing
// the trap when the front sets the explosive off.
#include <gtest/gtest.h>

#include "game/data/level_simulation.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

struct AgreementCase {
    const char* name;
    int crowd;
    float trapX, trapWidth;  // a trap across part of the road at z 25.5
    bool explosive;          // a visible explosive at z 28, blast radius 1
};

LevelTemplate Road(const AgreementCase& c) {
    LevelTemplate t = StraightLevel(3, c.crowd);
    Obstacle trap =
        MakeObstacle(ObstacleType::Trap, "trap", {c.trapX, 0, 25.5f}, {c.trapWidth, 1, 1});
    t.obstacles.push_back(trap);
    if (c.explosive) {
        Obstacle tnt = MakeObstacle(ObstacleType::Tnt, "tnt", {0, 0, 28});
        tnt.radius = 1.0f;
        t.obstacles.push_back(tnt);
    }
    return t;
}

class RunAgreement : public RunScene, public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(RunAgreement, TheGameLosesTheSoldiersTheSimulationLoses) {
    const LevelTemplate t = Road(GetParam());
    const RunSimulation simulated = SimulateRun(t);
    Play(t);
    RunPlanner planner(t);

    player().StartRun();
    bool arrived = game.RunUntil(
        [&] {
            if (LevelManager::ins()->levelState == LevelState::ArenaMode || Crowd() == 0)
                return true;
            CrowdView view;
            view.shift = container().localPosition().x;
            // The road runs along +z from its first way-point at z 5.
            view.along = player().transform().position().z - 5;
            for (SoldierBase* s : CrowdSoldiers())
                view.units.push_back(
                    {s->transform().localPosition().x, s->transform().localPosition().z, s->level});
            Vector3 p = container().localPosition();
            p.x = planner.NextShift(view, GameHarness::kStep);
            container().SetLocalPosition(p);
            return false;
        },
        60);

    ASSERT_TRUE(arrived) << "the run did not end";
    EXPECT_GT(simulated.killed, 0) << "the road should cost soldiers";
    EXPECT_EQ(Crowd(), simulated.survivors);
}

INSTANTIATE_TEST_SUITE_P(
    TrapThenExplosive, RunAgreement,
    ::testing::Values(AgreementCase{"SawInTheMiddle", 12, 0, 1.4f, true},
                      AgreementCase{"SpikesOnTheLeft", 16, -1.75f, 2.4f, true},
                      AgreementCase{"SawAloneForAWideCrowd", 30, 0, 1.4f, false}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace legion::test
