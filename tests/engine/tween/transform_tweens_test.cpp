// Transform shortcuts: moves per axis, rotations, jumps, punches, shakes, look-at and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace legion::test {
namespace {

// Compares the angle between the two rotations and not their components, because a quaternion and
// its negation describe the same rotation.
bool Near(Quaternion a, Quaternion b, float degrees = 0.05f) {
    return Quaternion::Angle(a, b) <= degrees;
}

class TransformTweensTest : public ::testing::Test {
  protected:
    // Plays whole frames; the margin keeps rounding in `seconds` from adding one more.
    void Run(float seconds, float dt = 0.0625f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            tweens.Advance(dt, dt);
    }

    // The order of these members matters: the manager is fetched from the world, and the object is
    // created once the world exists, before its transform is bound.
    World world;
    TweenManager& tweens = TweenManager::Get(world);
    GameObject* go = GameObject::Create("Target");
    Transform& t = go->transform();
};

TEST_F(TransformTweensTest, AxisMovesLeaveTheOtherAxesFree) {
    // A shot flies to the wall with one tween for y and one for z, while x is steered by code.
    t.SetPosition({1, 0, 0});
    tweens.MoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear);
    tweens.MoveZ(t, 8.0f, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    // Only x is new here, while y and z are written back as they are. The final 3 shows that
    // neither running tween writes the x it saw at its start.
    t.SetPosition({3, t.position().y, t.position().z});
    Run(0.25f);

    EXPECT_EQ(t.position(), (Vector3{3, 2, 8}));
}

TEST_F(TransformTweensTest, WorldMoveUnderAParentEndsOnTheWorldPoint) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    // The object keeps its local values under the new parent. With the parent moved by 10 and
    // scaled by 2, the world point (4, 5, 6) lies at local (-3, 2.5, 3), which the move has to
    // work out.
    t.SetParent(&parent->transform(), false);

    tweens.Move(t, {4, 5, 6}, 0.5f);
    tweens.ScaleX(t, 3.0f, 0.5f);
    Run(0.5f);

    EXPECT_TRUE(Approximately(t.position(), {4, 5, 6}, 1e-4f));
    EXPECT_EQ(t.localScale(), (Vector3{3, 1, 1}));
}

TEST_F(TransformTweensTest, RotationModes) {
    struct Case {
        const char* name;
        RotateMode mode;
        Vector3 end;
        float at;
        Quaternion expected;
    };
    // Each tween lasts one second, so `at` is also the share of the turn. The second case stops at
    // 690 = 720 − 30 degrees, the same pose as -30.
    const Case cases[] = {
        // Two whole turns of a spin wheel: a quarter of the time is half a turn.
        {"beyond 360", RotateMode::Beyond360, {0, 0, 720}, 0.25f, Quaternion::Euler(0, 0, 180)},
        {"beyond 360 end", RotateMode::Beyond360, {0, 0, 690}, 1.0f, Quaternion::Euler(0, 0, -30)},
        // 270 degrees is reached the short way round, through -45 at half time.
        {"shortest", RotateMode::Shortest, {0, 270, 0}, 0.5f, Quaternion::Euler(0, -45, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to start unrotated, or the pose left by the previous one would shift its
        // result.
        t.SetLocalRotation(Quaternion::Identity());
        tweens.RotateLocal(t, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Run(c.at);
        EXPECT_TRUE(Near(t.localRotation(), c.expected));
        // Two of the cases stop midway, and their tweens would go on turning the object during the
        // next case.
        tweens.KillAll();
    }
}

TEST_F(TransformTweensTest, JumpArcsToPowerAndLandsExactly) {
    t.SetPosition({0, 1, 0});
    // Two hops of power 2 share one second, so each takes eight frames. The tops come at frames 4
    // and 12 and reach 1 + 2 = 3; index 7 is the eighth frame, between the hops.
    tweens.Jump(t, {4, 1, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    float highest = 0.0f;
    std::vector<float> heights;
    for (int i = 0; i < 16; ++i) {
        Run(0.0625f);
        highest = std::max(highest, t.position().y);
        heights.push_back(t.position().y);
    }
    EXPECT_NEAR(highest, 3.0f, 1e-4f);     // top of each hop: start + power
    EXPECT_NEAR(heights[7], 1.0f, 1e-4f);  // between the two hops it touches down
    EXPECT_EQ(t.position(), (Vector3{4, 1, 0}));
}

TEST_F(TransformTweensTest, ShakesStayWithinStrengthAndEndOnTheStart) {
    const Vector3 start{1, 2, 3};
    // Plays one whole shake, 30 frames of 1/60 s, and returns the offset from the start after each
    // frame. The position is reset first, so that two recordings can be compared value by value.
    auto record = [&](std::uint64_t seed, Vector3 strength) {
        t.SetLocalPosition(start);
        tweens.ShakePosition(t, 0.5f, strength, {.vibrato = 20, .randomness = 90, .seed = seed});
        std::vector<Vector3> offsets;
        for (int i = 0; i < 30; ++i) {
            tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
            offsets.push_back(t.localPosition() - start);
        }
        return offsets;
    };

    const std::vector<Vector3> a = record(7, {0.3f, 0.3f, 0.0f});
    for (const Vector3& o : a) {
        EXPECT_LE(std::fabs(o.x), 0.3f + 1e-5f);
        EXPECT_LE(std::fabs(o.y), 0.3f + 1e-5f);
        EXPECT_EQ(o.z, 0.0f);  // no strength on z: that axis never moves
    }
    // An object that never moved would pass the limits above, so the widest offset must also be
    // clearly visible.
    EXPECT_GT(
        std::max_element(a.begin(), a.end(),
                         [](Vector3 l, Vector3 r) { return l.SqrMagnitude() < r.SqrMagnitude(); })
            ->Magnitude(),
        0.1f);
    EXPECT_EQ(t.localPosition(), start);
    EXPECT_EQ(record(7, {0.3f, 0.3f, 0.0f}), a);  // same seed, same shake
    EXPECT_NE(record(8, {0.3f, 0.3f, 0.0f}), a);
}

TEST_F(TransformTweensTest, PunchesSwingAndReturn) {
    t.SetLocalScale({1, 1, 1});
    tweens.PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 4.0f, 0.0f);
    // Both begin outside the expected range, so the first frame replaces them.
    float largest = 0.0f, smallest = 2.0f;
    for (int i = 0; i < 8; ++i) {
        Run(0.0625f);
        largest = std::max(largest, t.localScale().x);
        smallest = std::min(smallest, t.localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_GE(smallest, 1.0f);  // elasticity 0: never past the start
    // Eight frames of 1/16 s are exactly the duration, so the scale must be back without a
    // remainder.
    EXPECT_EQ(t.localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TransformTweensTest, LookAtAboutTheVerticalAxisOnly) {
    t.SetPosition({0, 0, 0});
    // The target lies above and to the side. Turning about the vertical axis drops the height, so
    // (5, 10, 5) becomes the direction (5, 0, 5), which is (1, 0, 1) normalised.
    tweens.LookAt(t, {5, 10, 5}, 0.2f, AxisConstraint::Y);
    Run(0.25f);
    EXPECT_TRUE(Approximately(t.forward(), Vector3{1, 0, 1}.Normalized(), 1e-4f));
}

TEST_F(TransformTweensTest, DestroyedObjectStopsItsTweensSilently) {
    int callbacks = 0;
    tweens.Move(t, {0, 0, 10}, 1.0f).OnUpdate([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    tweens.ShakeRotation(t, 1.0f, 30.0f).OnComplete([&] { ++callbacks; });
    // One frame gets both tweens going; the count is then cleared, so only calls from Destroy
    // onwards are checked.
    world.Step(1.0f / 60.0f);
    callbacks = 0;

    GameObject::Destroy(go);
    world.Step(1.0f / 60.0f);  // removed at the end of this frame
    world.Step(1.0f / 60.0f);

    EXPECT_EQ(callbacks, 1);  // only the update of the frame in which Destroy was asked
    EXPECT_EQ(tweens.activeCount(), 0);
}

// A road like a level's: the crowd starts behind the first way-point.
const std::vector<Vector3> kRoad = {{0, 0, 5}, {0, 0, 15}, {6, 0, 25}, {6, 0, 40}};

TEST_F(TransformTweensTest, PathKeepsItsSpeedFacesAheadAndEndsExactly) {
    t.SetPosition({0, 0, 0});
    std::vector<int> reached;
    // The position at the start becomes way-point 0 and the four road points become 1 to 4, which
    // is why five indices are expected below.
    Tween run =
        tweens.Path(t, kRoad, 8.0f, {.resolution = 10, .orientToPath = true, .lookAhead = 0})
            .SetEase(Ease::Linear)
            .OnWaypointChange([&](int i) { reached.push_back(i); });

    std::vector<float> steps;
    Vector3 prev = t.position();
    // A frame of 1/64 s is exact in a float, so 512 of them make the 8 seconds without drift.
    const int frames = 8 * 64;
    for (int i = 0; i < frames; ++i) {
        tweens.Advance(1.0f / 64.0f, 1.0f / 64.0f);
        Vector3 p = t.position();
        steps.push_back(Vector3::Distance(prev, p));
        // Facing is sampled every twentieth frame against the step just made; a dot product above
        // 0.999 allows less than 3 degrees between them.
        if (i % 20 == 10 && i < frames - 1) {
            Vector3 along = (p - prev).Normalized();
            EXPECT_GT(Vector3::Dot(t.forward(), along), 0.999f) << "frame " << i;
        }
        prev = p;
    }

    auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    // If the slowest and the fastest step agree within 1%, so do the ones between.
    EXPECT_NEAR(*lo, *hi, *hi * 0.01f);  // constant speed
    EXPECT_EQ(t.position(), kRoad.back());
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(run.IsActive());
}

TEST_F(TransformTweensTest, PathCanPauseAndJumpToAWaypoint) {
    t.SetPosition({0, 0, 0});
    Tween run = tweens.Path(t, kRoad, 8.0f).SetEase(Ease::Linear);
    Run(1.0f);
    run.Pause();
    const Vector3 held = t.position();
    Run(1.0f);
    EXPECT_EQ(t.position(), held);

    run.GotoWaypoint(2);
    EXPECT_TRUE(Approximately(t.position(), kRoad[1], 1e-3f));  // way-point 0 is the start
    // The jump takes effect at once, without a frame, but leaves the tween paused; Play has to
    // follow before it moves again.
    EXPECT_FALSE(run.IsPlaying());
    run.Play();
    Run(8.0f);
    EXPECT_EQ(t.position(), kRoad.back());
}

TEST_F(TransformTweensTest, LocalClosedPathFollowsItsParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({100, 0, 0});
    t.SetParent(&parent->transform(), false);
    // The object's own local origin is put in front, so these three points close a square with
    // sides of 5.
    const std::vector<Vector3> loop = {{5, 0, 0}, {5, 0, 5}, {0, 0, 5}};
    tweens.Path(t, loop, 2.0f, {.closed = true, .local = true});
    Run(1.0f);
    // Without this check an object that stayed at its start would pass the rest of the test.
    EXPECT_GT(t.localPosition().SqrMagnitude(), 1.0f);
    Run(1.0f);
    EXPECT_EQ(t.localPosition(), (Vector3{0, 0, 0}));  // back at its start
    EXPECT_TRUE(Approximately(t.position(), {100, 0, 0}, 1e-4f));
}

}  // namespace
}  // namespace legion::test
