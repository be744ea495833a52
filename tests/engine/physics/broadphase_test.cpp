// The grid must never lose a pair or a query hit: compare the world with brute force over
// random scenes of moving and static colliders, for cell sizes from much smaller to much larger
// than the shapes, while the shapes move between steps by amounts both inside and beyond the
// grid's margin and colliders are destroyed and made again in their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/shape_raycast.h"

namespace legion::test {
namespace {

constexpr float kStep = 0.02f;  // seconds of game time per physics step

using PairSet = std::set<std::pair<std::uint32_t, std::uint32_t>>;

struct RandomScene {
    PhysicsWorld world;
    std::vector<ColliderId> colliders;
    std::vector<BodyId> bodies;
    std::vector<ColliderId> statics;
    std::mt19937 rng{11};

    explicit RandomScene(float cellSize) : world(Settings(cellSize)) {
        std::uniform_real_distribution<float> size(0.1f, 1.5f), unit(0, 1);
        for (int i = 0; i < 160; ++i) {
            BodyDesc desc;
            desc.type = BodyType::Kinematic;
            desc.position = Place();
            BodyId body = world.CreateBody(desc);
            ColliderDesc d;
            d.body = body;
            // Every pair with a trigger reports, whatever its kinds; two solids on kinematic
            // bodies never pair, which the grid must know without losing any other pair.
            d.isTrigger = i % 3 != 0;
            float pick = unit(rng);
            if (pick < 0.4f) {
                d.shape = ColliderShape::Sphere({}, size(rng));
            } else if (pick < 0.7f) {
                d.shape = ColliderShape::Capsule({}, size(rng) * 0.5f, size(rng) * 3);
            } else if (pick < 0.97f) {
                d.shape = ColliderShape::Box({}, {size(rng), size(rng), size(rng)});
            } else {
                d.shape = ColliderShape::Box({}, {60, 0.3f, 2});  // oversize at small cells
            }
            d.pose.rotation = Turn();
            bodies.push_back(body);
            colliders.push_back(world.CreateCollider(d));
        }
        // Static colliders (gates, traps, the road): they pair with the movers only, and stay
        // filed until one of them is moved.
        for (int i = 0; i < 40; ++i) {
            ColliderDesc d;
            d.isTrigger = i % 2 == 0;
            d.shape = ColliderShape::Box({}, {size(rng), size(rng), size(rng)});
            d.pose = {Place(), Turn()};
            statics.push_back(world.CreateCollider(d));
            colliders.push_back(statics.back());
        }
    }

    static PhysicsSettings Settings(float cellSize) {
        PhysicsSettings s;
        s.cellSize = cellSize;
        s.reportTriggerStay = true;
        return s;
    }
    Vector3 Place() {
        std::uniform_real_distribution<float> p(-12, 12);
        return {p(rng), p(rng) * 0.3f, p(rng)};
    }
    Quaternion Turn() {
        std::uniform_real_distribution<float> a(0, 360);
        return Quaternion::Euler(a(rng), a(rng), a(rng));
    }
    // Moves every body, or only `count` of them (so that queries take the path that checks
    // the few moved colliders one by one instead of rebuilding the grid).
    void Shuffle(float reach, std::size_t count = SIZE_MAX) {
        std::uniform_real_distribution<float> d(-reach, reach);
        std::uniform_int_distribution<std::size_t> pick(0, bodies.size() - 1);
        for (std::size_t i = 0; i < std::min(count, bodies.size()); ++i) {
            BodyId b = count >= bodies.size() ? bodies[i] : bodies[pick(rng)];
            Vector3 p = world.GetBodyPosition(b) + Vector3{d(rng), d(rng), d(rng)};
            world.SetBodyPose(b, p, Turn());
        }
        // A few statics move too (a trap's swing), by the same reach.
        for (std::size_t i = 0; i < statics.size(); i += 7) {
            Pose pose = world.GetColliderPose(statics[i]);
            world.SetColliderPose(statics[i], {pose.position + Vector3{d(rng), 0, d(rng)}, Turn()});
        }
    }
    // A collider destroyed and one made in its slot: the grid must forget the old one.
    void Replace(std::size_t k) {
        ColliderId old = colliders[k];
        ColliderDesc d;
        d.body = world.GetColliderBody(old);
        d.isTrigger = world.IsColliderTrigger(old);
        d.shape = world.GetColliderShape(old);
        d.pose = world.GetColliderPose(old);
        if (d.body.IsNone())
            d.pose.position = Place();
        world.DestroyCollider(old);
        colliders[k] = world.CreateCollider(d);
        for (ColliderId& s : statics)
            if (s == old)
                s = colliders[k];
    }
    PairSet BruteForcePairs() const {
        PairSet out;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            ShapeGeometry a = world.GetColliderGeometry(colliders[i]);
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                if (!world.IsColliderTrigger(colliders[i]) &&
                    !world.IsColliderTrigger(colliders[j])) {
                    continue;
                }
                if (world.GetColliderBody(colliders[i]).IsNone() &&
                    world.GetColliderBody(colliders[j]).IsNone()) {
                    continue;  // two static colliders never meet
                }
                if (ContactShapes(a, world.GetColliderGeometry(colliders[j]), nullptr)) {
                    out.insert({colliders[i].index, colliders[j].index});
                }
            }
        }
        return out;
    }
    std::size_t Exits() const {
        std::size_t n = 0;
        for (const ContactEvent& e : world.Events())
            n += e.type == ContactEventType::TriggerExit;
        return n;
    }
    PairSet ReportedPairs() const {
        PairSet out;
        for (const ContactEvent& e : world.Events()) {
            if (e.type != ContactEventType::TriggerExit)
                out.insert({e.a.index, e.b.index});
        }
        return out;
    }
};

class BroadphaseAgreesWithBruteForce : public testing::TestWithParam<float> {};

TEST_P(BroadphaseAgreesWithBruteForce, PairsAndQueriesMatchOverManySteps) {
    RandomScene s(GetParam());
    std::uniform_real_distribution<float> unit(0, 1), p(-14, 14);
    std::size_t pairsSeen = 0;

    for (int step = 0; step < 30; ++step) {
        s.Shuffle(step % 3 == 0 ? 2.0f : 0.03f);  // mostly within the margin, sometimes not
        if (step % 5 == 4)
            for (std::size_t k = static_cast<std::size_t>(step); k < s.colliders.size(); k += 23)
                s.Replace(k);
        s.world.Step(kStep);
        PairSet want = s.BruteForcePairs();
        pairsSeen += want.size();
        ASSERT_EQ(s.ReportedPairs(), want) << "step " << step;
        ASSERT_EQ(s.world.Events().size(), want.size() + s.Exits()) << "a pair reported twice";

        // Queries between steps see the new places, whether few or all colliders moved.
        s.Shuffle(step % 2 == 0 ? 3.0f : 0.5f, step % 2 == 0 ? 8 : SIZE_MAX);
        for (int q = 0; q < 20; ++q) {
            Vector3 c{p(s.rng), p(s.rng) * 0.3f, p(s.rng)};
            float r = unit(s.rng) * 3;
            ColliderId found[256];
            int n = s.world.OverlapSphere(c, r, AllLayers, found);
            std::set<std::uint32_t> got, expect;
            for (int i = 0; i < n; ++i)
                got.insert(found[i].index);
            ShapeGeometry probe = ShapeGeometry::Of(SphereGeometry{c, r});
            for (ColliderId id : s.colliders) {
                if (ContactShapes(probe, s.world.GetColliderGeometry(id), nullptr)) {
                    expect.insert(id.index);
                }
            }
            ASSERT_EQ(got, expect) << "step " << step << " query " << q;

            Vector3 origin{p(s.rng), 8, p(s.rng)};
            Vector3 dir = Vector3{p(s.rng), -8, p(s.rng)}.Normalized();
            RaycastHit hit;
            bool any = s.world.Raycast(origin, dir, 40, AllLayers, hit);
            float best = INFINITY;
            for (ColliderId id : s.colliders) {
                RayShapeHit h;
                if (RaycastShape(origin, dir, 40, s.world.GetColliderGeometry(id), &h)) {
                    best = std::min(best, h.distance);
                }
            }
            ASSERT_EQ(any, best < INFINITY) << "step " << step << " ray " << q;
            if (any) {
                ASSERT_NEAR(hit.distance, best, 1e-5f);
            }
        }
    }
    EXPECT_GT(pairsSeen, 300u) << "the scene should be crowded enough to mean something";
}

// The pair search leaves out colliders whose layer meets no layer (pick colliders for rays), yet
// rays still find them, and a change of the matrix or of their layer brings their pairs back.
TEST(Broadphase, ALayerThatMeetsNothingMakesNoPairUntilTheMatrixOrTheLayerChanges) {
    PhysicsWorld world;
    constexpr int kPick = 3, kOther = 4;
    for (int layer = 0; layer < CollisionLayers::Count; ++layer)
        world.Layers().SetCollision(kPick, layer, false);
    BodyDesc b;
    b.type = BodyType::Kinematic;
    ColliderDesc pick;
    pick.body = world.CreateBody(b);
    pick.shape = ColliderShape::Sphere({}, 0.5f);
    pick.isTrigger = true;
    pick.layer = kPick;
    ColliderId picked = world.CreateCollider(pick);
    ColliderDesc gate;
    gate.shape = ColliderShape::Box({}, {1, 1, 1});
    gate.isTrigger = true;
    gate.layer = kOther;
    world.CreateCollider(gate);
    auto enters = [&] {
        int n = 0;
        for (const ContactEvent& e : world.Events())
            n += e.type == ContactEventType::TriggerEnter;
        return n;
    };

    world.Step(kStep);
    RaycastHit hit;
    EXPECT_EQ(enters(), 0);
    EXPECT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, 10, LayerBit(kPick), hit));

    world.Layers().SetCollision(kPick, kOther, true);
    world.Step(kStep);
    EXPECT_EQ(enters(), 1);

    world.Layers().SetCollision(kPick, kOther, false);
    world.Step(kStep);
    world.SetColliderLayer(picked, 0);
    world.Step(kStep);
    EXPECT_EQ(enters(), 1) << "layer 0 meets the gate's layer";
}

INSTANTIATE_TEST_SUITE_P(CellSizes, BroadphaseAgreesWithBruteForce,
                         testing::Values(0.25f, 2.0f, 40.0f));

}  // namespace
}  // namespace legion::test
