// The level's look on a real main scene: the dressing sits on the pieces it belongs to, never on
// the road or the arena where it would hide the crowd, its marks lie on the road surface, and the
// camera starts behind the crowd in the pose the follower keeps during the run.
#include "game/scenes/level_look.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/run/player.h"
#include "game/scenes/loading_screens.h"
#include "tests/game/scenes/look_fixture.h"

namespace legion::test {
namespace {

using LevelLookTest = RunScene;

int DressingsOn(const GameObject& go) {
    std::vector<LevelDressing*> found;
    go.GetComponents<LevelDressing>(found);
    return static_cast<int>(found.size());
}

TEST_F(LevelLookTest, DressesEachRoadPieceOnceEvenWhenAskedAgain) {
    const LevelTemplate data = LookLevel(3);
    Play(data);

    AddLevelLook(level(), data);

    ASSERT_EQ(level().roads.size(), 3u);
    for (const Weak<Road>& road : level().roads) {
        ASSERT_TRUE(road);
        EXPECT_EQ(DressingsOn(road->gameObject()), 1) << road->gameObject().name();
        EXPECT_FALSE(road->GetComponent<LevelDressing>()->pieces.empty());
    }
    GameObject* gate = FindIn(&level().gameObject(), "Gate_gate_a");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(DressingsOn(*gate), 1);
    int sceneries = 0;
    for (Transform* child : level().transform().children())
        sceneries += child->gameObject().name() == "Scenery";
    EXPECT_EQ(sceneries, 1);
}

class SceneryPlacement : public RunScene, public ::testing::WithParamInterface<float> {};

TEST_P(SceneryPlacement, KeepsTreesAndRocksOffTheRoadAndTheArena) {
    const LevelTemplate data = LookLevel(4, GetParam());
    Play(data);

    GameObject* scenery = FindIn(&level().gameObject(), "Scenery");
    ASSERT_NE(scenery, nullptr);
    const LevelDressing* plants = scenery->GetComponent<LevelDressing>();
    ASSERT_NE(plants, nullptr);
    std::vector<Vector3> centres = PieceCentres(*plants);

    EXPECT_GT(centres.size(), 20u) << "a road of 80 has trees along it";
    const ArenaTemplate& a = data.arena;
    for (Vector3 p : centres) {
        for (const RoadPiece& r : data.roads)
            EXPECT_FALSE(r.Covers(p, 1.0f)) << "a plant at (" << p.x << ", " << p.z << ")";
        Vector3 d = p - a.position;
        float x = Vector3::Dot(d, YawRight(a.yaw)), z = Vector3::Dot(d, YawForward(a.yaw));
        EXPECT_TRUE(std::fabs(x) > a.size.x * 0.5f + 1 || std::fabs(z) > a.size.y * 0.5f + 1)
            << "a plant on the arena at (" << x << ", " << z << ")";
        EXPECT_GT(p.y, kFieldHeight) << "plants stand on the fields";
        EXPECT_LT(p.y, kFieldHeight + 4.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(RoadHeadings, SceneryPlacement, ::testing::Values(0.0f, 90.0f, -35.0f));

TEST_F(LevelLookTest, RoadMarksLieJustOnTheSurface) {
    Play(LookLevel(2));

    int marks = 0;
    for (const Weak<Road>& road : level().roads)
        for (const LevelDressing::Piece& p : road->GetComponent<LevelDressing>()->pieces) {
            float bottom = p.local.MultiplyPoint({0, -0.5f, 0}).y;
            float top = p.local.MultiplyPoint({0, 0.5f, 0}).y;
            if (top - bottom > 0.05f)
                continue;  // the causeway and the slab behind the start
            ++marks;
            // Under the surface a mark is hidden or flickers; much above it, it floats.
            EXPECT_GT(bottom, 0.0f);
            EXPECT_LT(top, 0.05f);
        }
    EXPECT_GT(marks, 40) << "kerbs and lane dashes on two pieces";
}

class StartCamera : public RunScene, public ::testing::WithParamInterface<float> {};

TEST_P(StartCamera, StandsBehindTheCrowdLookingDownTheRoad) {
    const float yaw = GetParam();
    const LevelTemplate data = LookLevel(3, yaw);
    Play(data);

    const Camera& cam = camera();
    const Vector3 start = data.roads[0].Start();  // where the crowd waits
    const Vector3 forward = YawForward(yaw);
    Vector3 flat = cam.Forward();
    flat.y = 0;
    EXPECT_GT(Vector3::Dot(flat.Normalized(), forward), 0.999f);
    EXPECT_GT(Vector3::Dot(start - cam.position, forward), 5.0f) << "behind the start";
    EXPECT_GT(cam.position.y, start.y + 4);

    // Portrait framing: the crowd in the lower part of the middle, the road running up the
    // screen, a band of sky above the far fields.
    Vector3 crowd = cam.WorldToViewportPoint(start);
    EXPECT_NEAR(crowd.x, 0.5f, 0.02f);
    EXPECT_GT(crowd.y, 0.2f);
    EXPECT_LT(crowd.y, 0.45f);
    Vector3 ahead = cam.WorldToViewportPoint(start + forward * 40.0f);
    EXPECT_NEAR(ahead.x, 0.5f, 0.02f);
    EXPECT_GT(ahead.y, crowd.y + 0.2f);
    Vector3 horizon = cam.WorldToViewportPoint(cam.position + forward * 5000.0f);
    EXPECT_LT(horizon.y, 0.95f) << "some sky is seen";
}

INSTANTIATE_TEST_SUITE_P(RoadHeadings, StartCamera, ::testing::Values(0.0f, 90.0f, -35.0f));

TEST_F(LevelLookTest, TheRunKeepsTheStartingPitchAndHeight) {
    Play(LookLevel(4));
    const Camera before = camera();

    Player::ins()->StartRun();
    game.RunSeconds(1.5);

    const Camera& during = camera();
    EXPECT_NEAR(during.position.y, before.position.y, 0.3f);
    float pitchBefore = std::asin(-before.Forward().y) * Mathf::Rad2Deg;
    float pitchDuring = std::asin(-during.Forward().y) * Mathf::Rad2Deg;
    EXPECT_NEAR(pitchDuring, pitchBefore, 0.5f) << "the follower turned the camera";
}

TEST(LoadingBarCurve, MovesAtOnceStaysUnderHalfAtEightyPercentAndEndsFull) {
    AnimationCurve curve = LoadingBarCurve();

    EXPECT_NEAR(curve.Evaluate(0), 0, 1e-4);
    EXPECT_NEAR(curve.Evaluate(1), 1, 1e-4);
    EXPECT_GT(curve.Evaluate(0.15f), 0.12f) << "the bar moves as soon as it starts";
    EXPECT_LT(curve.Evaluate(0.8f), 0.48f);
    float last = 0;
    for (int i = 0; i <= 200; ++i) {
        float v = curve.Evaluate(i / 200.0f);
        EXPECT_GE(v, last - 1e-5f) << "the bar went back at " << i / 200.0f;
        EXPECT_LE(v, 1.0f + 1e-5f);
        last = v;
    }
}

}  // namespace
}  // namespace legion::test
