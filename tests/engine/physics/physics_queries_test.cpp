// Overlap-sphere and ray queries: masks, distances, triggers, buffers, and freshness.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/physics_world.h"

namespace legion::test {
namespace {

constexpr float kStep = 0.02f;  // seconds of game time per physics step

ColliderId AddBox(PhysicsWorld& w, Vector3 at, Vector3 half, int layer = 0, bool trigger = false) {
    ColliderDesc d;
    d.shape = ColliderShape::Box({}, half);
    d.pose.position = at;
    d.layer = layer;
    d.isTrigger = trigger;
    return w.CreateCollider(d);
}

ColliderId AddSphere(PhysicsWorld& w, Vector3 at, float r, int layer = 0) {
    ColliderDesc d;
    d.shape = ColliderShape::Sphere({}, r);
    d.pose.position = at;
    d.layer = layer;
    return w.CreateCollider(d);
}

// Two walls ahead on the z axis: a near one on layer 1 at distance 4, a far one on layer 2 at
// distance 9, and a trigger on layer 3 in front of both at distance 2.
struct Corridor {
    PhysicsWorld world;
    ColliderId nearWall, farWall, gate;
    Corridor() {
        nearWall = AddBox(world, {0, 0, 5}, {2, 2, 1}, 1);
        farWall = AddBox(world, {0, 0, 10}, {2, 2, 1}, 2);
        gate = AddBox(world, {0, 0, 2.5f}, {2, 2, 0.5f}, 3, true);
    }
};

struct RayMaskCase {
    const char* name;
    LayerMask mask;
    float maxDistance;
    TriggerQuery triggers;
    int expect;  // 0 none, 1 near wall, 2 far wall, 3 gate
    float distance;
};

class RayMaskTable : public testing::TestWithParam<RayMaskCase> {};

TEST_P(RayMaskTable, NearestHitHonoursMaskDistanceAndTriggers) {
    const RayMaskCase& c = GetParam();
    Corridor s;
    RaycastHit hit;

    bool got = s.world.Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, hit, c.triggers);

    ASSERT_EQ(got, c.expect != 0);
    if (!got)
        return;
    ColliderId want = c.expect == 1 ? s.nearWall : c.expect == 2 ? s.farWall : s.gate;
    EXPECT_EQ(hit.collider, want);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayMaskTable,
    testing::Values(
        RayMaskCase{"EverythingSolid", AllLayers, INFINITY, TriggerQuery::Ignore, 1, 4},
        RayMaskCase{"TriggersCountByDefault", AllLayers, INFINITY, TriggerQuery::UseWorldSetting, 3,
                    2},
        RayMaskCase{"TriggersAskedFor", AllLayers, 100, TriggerQuery::Collide, 3, 2},
        RayMaskCase{"OnlyFarLayer", LayerBit(2), 100, TriggerQuery::Collide, 2, 9},
        RayMaskCase{"NearAndFar", LayerBit(1) | LayerBit(2), 100, TriggerQuery::Collide, 1, 4},
        RayMaskCase{"NoLayer", 0, 100, TriggerQuery::Collide, 0, 0},
        RayMaskCase{"ShortOfTheNearWall", LayerBit(1) | LayerBit(2), 3.99f, TriggerQuery::Ignore, 0,
                    0},
        RayMaskCase{"JustReachesTheNearWall", LayerBit(1), 4.01f, TriggerQuery::Ignore, 1, 4},
        RayMaskCase{"FarWallBeyondReach", LayerBit(2), 8.5f, TriggerQuery::Ignore, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsQueries, WorldSettingDecidesWhetherTriggersAreHit) {
    Corridor s;
    PhysicsSettings settings = s.world.Settings();
    settings.queriesHitTriggers = false;
    s.world.SetSettings(settings);
    RaycastHit hit;

    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, AllLayers, hit));

    EXPECT_EQ(hit.collider, s.nearWall);
}

TEST(PhysicsQueries, RaycastAllReturnsNearestFirstAndKeepsTheNearestWhenFull) {
    Corridor s;
    RaycastHit all[8], two[2];

    int n = s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, AllLayers, all);
    int m = s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, AllLayers, two);

    ASSERT_EQ(n, 3);
    EXPECT_EQ(all[0].collider, s.gate);
    EXPECT_EQ(all[1].collider, s.nearWall);
    EXPECT_EQ(all[2].collider, s.farWall);
    ASSERT_EQ(m, 2);
    EXPECT_EQ(two[0].collider, s.gate);
    EXPECT_EQ(two[1].collider, s.nearWall);
}

TEST(PhysicsQueries, DisabledCollidersAreInvisible) {
    Corridor s;
    s.world.SetColliderEnabled(s.gate, false);
    s.world.SetColliderEnabled(s.nearWall, false);
    RaycastHit hit;
    ColliderId found[4];

    ASSERT_TRUE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, AllLayers, hit));
    EXPECT_EQ(hit.collider, s.farWall);
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 4}, 1.5f, AllLayers, found), 0);
}

TEST(PhysicsQueries, RayFromInsideAColliderSeesOnlyWhatIsAhead) {
    Corridor s;
    RaycastHit hit;

    ASSERT_TRUE(s.world.Raycast({0, 0, 5}, {0, 0, 1}, 100, AllLayers, hit));

    EXPECT_EQ(hit.collider, s.farWall);
}

TEST(PhysicsQueries, ZeroDirectionOrBadNumbersFindNothing) {
    Corridor s;
    RaycastHit hit;
    ColliderId found[4];

    EXPECT_FALSE(s.world.Raycast({0, 0, 0}, {0, 0, 0}, 100, AllLayers, hit));
    EXPECT_FALSE(s.world.Raycast({0, NAN, 0}, {0, 0, 1}, 100, AllLayers, hit));
    EXPECT_FALSE(s.world.Raycast({0, 0, 0}, {0, 0, 1}, -1, AllLayers, hit));
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 5}, NAN, AllLayers, found), 0);
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 5}, -1, AllLayers, found), 0);
}

struct OverlapCase {
    const char* name;
    Vector3 center;
    float radius;
    LayerMask mask;
    TriggerQuery triggers;
    std::vector<int> expect;  // indices into the fixture's colliders, in any order
};

// Four runners in a row along x at 0, 1, 2, 3 (radius 0.3, layer 8; the last on layer 9) and
// a trigger box around x = 1.
class OverlapTable : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTable, FindsExactlyTheOverlappingColliders) {
    const OverlapCase& c = GetParam();
    PhysicsWorld w;
    std::vector<ColliderId> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(AddSphere(w, {static_cast<float>(i), 0, 0}, 0.3f, i < 3 ? 8 : 9));
    }
    ids.push_back(AddBox(w, {1, 0, 0}, {0.2f, 0.2f, 0.2f}, 8, true));
    ColliderId found[8];

    int n = w.OverlapSphere(c.center, c.radius, c.mask, found, c.triggers);

    std::vector<ColliderId> want;
    for (int i : c.expect)
        want.push_back(ids[i]);
    std::vector<ColliderId> got(found, found + n);
    auto byIndex = [](ColliderId a, ColliderId b) { return a.index < b.index; };
    std::sort(want.begin(), want.end(), byIndex);
    std::sort(got.begin(), got.end(), byIndex);
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTable,
    testing::Values(
        OverlapCase{"OneRunner", {0, 0, 0.5f}, 0.3f, AllLayers, TriggerQuery::Ignore, {0}},
        OverlapCase{
            "TouchingDoesNotCount", {0, 0, 0.6f}, 0.3f, AllLayers, TriggerQuery::Ignore, {}},
        OverlapCase{"RunnerAndGate", {1, 0.4f, 0}, 0.3f, AllLayers, TriggerQuery::Collide, {1, 4}},
        OverlapCase{"GateIgnored", {1, 0.4f, 0}, 0.3f, AllLayers, TriggerQuery::Ignore, {1}},
        OverlapCase{"Row", {1.5f, 0, 0}, 1.3f, AllLayers, TriggerQuery::Ignore, {0, 1, 2, 3}},
        OverlapCase{"RowOnOneLayer", {1.5f, 0, 0}, 1.3f, LayerBit(9), TriggerQuery::Ignore, {3}},
        OverlapCase{
            "HugeRadius", {0, 0, 0}, 5000.0f, LayerBit(8), TriggerQuery::Collide, {0, 1, 2, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsQueries, OverlapStopsAtTheBufferSize) {
    PhysicsWorld w;
    for (int i = 0; i < 10; ++i)
        AddSphere(w, {i * 0.1f, 0, 0}, 0.3f);
    ColliderId found[4];

    EXPECT_EQ(w.OverlapSphere({0.5f, 0, 0}, 1.0f, AllLayers, found), 4);
    EXPECT_EQ(w.OverlapSphere({0.5f, 0, 0}, 1.0f, AllLayers, std::span<ColliderId>()), 0);
}

// Which hits a full buffer keeps, and which of two equally near surfaces a ray reports, must not
// depend on how the grid happens to have filed the colliders (its cell size, where they were
// before): the game acts on the first hits it gets.
TEST(PhysicsQueries, AFullBufferAndARayTieAnswerTheSameWhereverTheGridFiledThem) {
    for (float cellSize : {0.5f, 2.0f, 7.0f}) {
        PhysicsSettings settings;
        settings.cellSize = cellSize;
        PhysicsWorld w(settings);
        std::vector<ColliderId> balls;
        for (int i = 0; i < 10; ++i)
            balls.push_back(AddSphere(w, {0, 0, 40.0f - i * 9.0f}, 0.3f));
        ColliderId lowSlab = AddBox(w, {-0.5f, 0, -20}, {1, 0.5f, 1});
        ColliderId highSlab = AddBox(w, {0.5f, 0, 20}, {1, 0.5f, 1});
        w.Step(kStep);
        // Gathered around the origin in the opposite order, the last one placed first; both
        // slabs' tops meet the ray at the same height.
        for (int i = 9; i >= 0; --i)
            w.SetColliderPose(balls[static_cast<std::size_t>(i)],
                              {{(i % 3) * 0.2f, 0, i * 0.05f}, {}});
        w.SetColliderPose(highSlab, {{0.5f, -5, 0}, {}});
        w.SetColliderPose(lowSlab, {{-0.5f, -5, 0}, {}});
        ColliderId found[4];
        RaycastHit hit;

        ASSERT_EQ(w.OverlapSphere({0.2f, 0, 0.2f}, 1.0f, AllLayers, found), 4) << cellSize;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(found[i], balls[static_cast<std::size_t>(i)]) << cellSize;
        ASSERT_TRUE(w.Raycast({0, -1, 0}, {0, -1, 0}, 100, AllLayers, hit)) << cellSize;
        EXPECT_EQ(hit.collider, lowSlab) << cellSize;
        EXPECT_FLOAT_EQ(hit.distance, 3.5f) << cellSize;
    }
}

// A capsule on a body keeps its turned axis while the body runs with its heading held; a new
// shape, pose or heading must still reach the queries at once.
TEST(PhysicsQueries, ACapsuleOnABodyAnswersWithItsLatestShapePoseAndHeading) {
    PhysicsWorld w;
    BodyDesc b;
    b.type = BodyType::Kinematic;
    BodyId body = w.CreateBody(b);
    ColliderDesc d;
    d.body = body;
    d.shape = ColliderShape::Capsule({}, 0.25f, 2.0f);  // upright, to y = ±1
    ColliderId capsule = w.CreateCollider(d);
    RaycastHit hit;
    auto hitsAt = [&](float y) { return w.Raycast({-5, y, 0}, {1, 0, 0}, 10, AllLayers, hit); };

    ASSERT_TRUE(hitsAt(0.9f));
    w.SetBodyPose(body, {0, 0, 0.1f}, {});  // a move with the same heading
    EXPECT_TRUE(hitsAt(0.9f));

    w.SetColliderShape(capsule, ColliderShape::Capsule({}, 0.25f, 1.0f));
    EXPECT_FALSE(hitsAt(0.9f)) << "shorter now";
    w.SetColliderShape(capsule, ColliderShape::Capsule({0, 1, 0}, 0.25f, 1.0f));
    EXPECT_TRUE(hitsAt(1.2f)) << "its centre raised";
    w.SetBodyPose(body, {0, 0, 0.1f}, Quaternion::Euler(0, 0, 90));  // lying down
    EXPECT_FALSE(hitsAt(1.2f));
    EXPECT_TRUE(w.Raycast({-1.2f, 5, 0.1f}, {0, -1, 0}, 10, AllLayers, hit)) << "along x now";
}

// The crowd's spawner places a runner, then asks whether the next cell is free, with no step
// in between: the query must see the new runner, and see a moved one where it is now.
TEST(PhysicsQueries, QueriesSeeCollidersAddedOrMovedSinceTheLastStep) {
    PhysicsWorld w;
    for (int i = 0; i < 100; ++i)
        AddSphere(w, {i * 3.0f, 0, 50}, 0.3f);
    w.Step(kStep);
    ColliderId found[4];
    RaycastHit hit;

    ColliderId fresh = AddSphere(w, {0, 0, 0}, 0.3f);
    ASSERT_EQ(w.OverlapSphere({0.42f, 0, 0}, 0.37f, AllLayers, found), 1);
    EXPECT_EQ(found[0], fresh);

    w.SetColliderPose(fresh, {{20, 0, 0}, {}});
    EXPECT_EQ(w.OverlapSphere({0.42f, 0, 0}, 0.37f, AllLayers, found), 0);
    ASSERT_TRUE(w.Raycast({20, 10, 0}, {0, -1, 0}, 100, AllLayers, hit));
    EXPECT_EQ(hit.collider, fresh);

    // Many moves at once take the rebuild path; the answers must not change.
    for (int i = 0; i < 100; ++i) {
        w.SetColliderPose({static_cast<std::uint32_t>(i), 0}, {{i * 3.0f, 0, -50}, {}});
    }
    EXPECT_EQ(w.OverlapSphere({3, 0, -50}, 0.5f, AllLayers, found), 1);
    EXPECT_EQ(w.OverlapSphere({3, 0, 50}, 0.5f, AllLayers, found), 0);
}

TEST(PhysicsQueries, LongFloorIsFoundAnywhereAlongIt) {
    PhysicsWorld w;
    ColliderId floor = AddBox(w, {0, -0.5f, 0}, {5000, 0.5f, 5000});
    AddSphere(w, {0, 1, 0}, 0.3f);
    RaycastHit hit;
    ColliderId found[4];

    ASSERT_TRUE(w.Raycast({3000, 10, -2000}, {0, -1, 0}, 100, AllLayers, hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    ASSERT_EQ(w.OverlapSphere({-4000, 0, 4000}, 0.1f, AllLayers, found), 1);
    EXPECT_EQ(found[0], floor);
}

TEST(PhysicsQueries, HitCarriesUserDataAndBody) {
    PhysicsWorld w;
    int marker = 0;
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    desc.position = {0, 0, 5};
    BodyId body = w.CreateBody(desc);
    ColliderDesc d;
    d.shape = ColliderShape::Sphere({}, 1);
    d.body = body;
    d.userData = &marker;
    w.CreateCollider(d);
    RaycastHit hit;

    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, AllLayers, hit));

    EXPECT_EQ(hit.userData, &marker);
    EXPECT_EQ(hit.body, body);
}

}  // namespace
}  // namespace legion::test
