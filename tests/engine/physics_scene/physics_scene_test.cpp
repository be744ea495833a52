/*
 * Drives PhysicsModule through a whole World: objects with colliders and bodies are built, the
 * world is stepped, and the tests then read transforms, the events a Listener recorded, or the
 * answers of Physics queries. The PhysicsScene fixture sets the fixed step equal to the frame, so
 * Run(n) takes n physics steps. Several tests change the scene and call Run before they check, so
 * that the change reaches the physics world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics_scene/collider.h"
#include "engine/physics_scene/collision.h"
#include "engine/physics_scene/physics_module.h"
#include "engine/physics_scene/rigidbody.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 50.0f;  // one physics step a frame

// Keeps the events in the order they arrive, each with the other object's name, so a test can
// compare the whole history and catch repeats.
struct Listener : Component {
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider& o) override { heard.push_back("enter " + o.gameObject().name()); }
    void OnTriggerExit(Collider& o) override { heard.push_back("exit " + o.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("hit " + c.gameObject->name());
    }
};

struct PhysicsScene : ::testing::Test {
    World world;
    // Members are built in the order they are declared, so `world` must stay above this line.
    PhysicsModule& physics = world.AddModule<PhysicsModule>();

    void SetUp() override { world.time().fixedDeltaTime = kFrame; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    GameObject* Gate(Vector3 at) {
        GameObject* g = GameObject::Create("gate");
        g->transform().SetPosition(at);
        auto* box = g->AddComponent<BoxCollider>();
        // Full size, not half extents: the gate reaches 0.25 to each side of its centre along z.
        box->size = {4, 2, 0.5f};
        box->SetTrigger(true);
        g->AddComponent<Listener>();
        return g;
    }
    GameObject* Runner(Vector3 at, bool kinematic) {
        GameObject* s = GameObject::Create("runner");
        s->transform().SetPosition(at);
        s->AddComponent<SphereCollider>()->radius = 0.4f;
        s->AddComponent<Rigidbody>()->SetKinematic(kinematic);
        s->AddComponent<Listener>();
        return s;
    }
};

// The longest frame the clock allows (1/3 s) moves a body as far as 1/3 s of game time does, at
// a step that divides it and at the default step that carries a rest from frame to frame.
TEST_F(PhysicsScene, TheLongestFrameAdvancesPhysicsByAllOfItsTime) {
    // One frame at 1/60 s is 20 steps. At 0.02 s a frame holds 16.67 steps, so the fraction must
    // carry over for three frames to make 50.
    const struct {
        float step;
        int frames;
    } cases[] = {{1 / 60.f, 1}, {0.02f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        world.time().fixedDeltaTime = c.step;
        GameObject* mover = GameObject::Create("mover");
        auto* body = mover->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({3, 0, 0});
        mover->AddComponent<SphereCollider>()->radius = 0.4f;
        const std::uint64_t stepsBefore = physics.stepsTaken();

        for (int i = 0; i < c.frames; ++i)
            world.Step(1 / 3.f);

        EXPECT_NEAR(mover->transform().position().x, 3.0f * static_cast<float>(c.frames) / 3.0f,
                    1e-4f);
        // Adding 0.5 before the cast rounds to the nearest step, so 19.9999 becomes 20 and not 19.
        EXPECT_EQ(physics.stepsTaken() - stepsBefore,
                  static_cast<std::uint64_t>(static_cast<float>(c.frames) / 3.0f / c.step + 0.5f));
        GameObject::Destroy(mover);
        world.Step(0);
    }
}

TEST_F(PhysicsScene, BothObjectsHearATriggerOnceAndItsExit) {
    GameObject* gate = Gate({0, 0, 5});
    GameObject* runner = Runner({0, 0, 0}, true);

    // The runner goes from z 0 to 12 in steps of 0.2. With radius 0.4 it touches the gate between
    // 4.35 and 5.65, which is seven frames, 4.4 to 5.6, yet one enter is expected.
    for (int i = 0; i < 60; ++i) {
        runner->transform().Translate({0, 0, 0.2f});
        Run(1);
    }

    EXPECT_EQ(gate->GetComponent<Listener>()->heard,
              (std::vector<std::string>{"enter runner", "exit runner"}));
    EXPECT_EQ(runner->GetComponent<Listener>()->heard,
              (std::vector<std::string>{"enter gate", "exit gate"}));
}

TEST_F(PhysicsScene, AnInactiveObjectHearsNothing) {
    GameObject* gate = Gate({0, 0, 0});
    gate->SetActive(false);
    Runner({0, 0, 0}, true);

    Run(5);

    EXPECT_TRUE(gate->GetComponent<Listener>()->heard.empty());
}

TEST_F(PhysicsScene, ADynamicBodyFallsAndRestsOnTheRoad) {
    GameObject* road = GameObject::Create("road");
    road->AddComponent<BoxCollider>()->size = {10, 1, 10};
    GameObject* runner = Runner({0, 3, 0}, false);

    Run(150);

    // The road's top is at 0.5 and the sphere's radius is 0.4, so the centre rests at 0.9.
    EXPECT_NEAR(runner->transform().position().y, 0.9f, 0.05f);
    EXPECT_EQ(runner->GetComponent<Listener>()->heard.front(), "hit road");
}

TEST_F(PhysicsScene, ScaleIsBakedIntoTheShapeAndRaysNameTheComponent) {
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition({0, 0, 10});
    wall->transform().SetLocalScale({2, 2, 2});
    auto* box = wall->AddComponent<BoxCollider>();

    RaycastHit hit;
    Collider* found = nullptr;
    // No step has run since the collider was added, so the query itself must take it in. The unit
    // box scaled by 2 reaches 1 in front of its centre: 10 - 1 = 9, against 9.5 without the scale.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, AllLayers, hit, &found));

    EXPECT_EQ(found, box);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

TEST_F(PhysicsScene, ADestroyedColliderLeavesTheWorld) {
    GameObject* gate = Gate({0, 0, 0});
    // Puts the collider into the physics world first, so that its removal is what is tested.
    Run(1);
    Collider* hits[4];

    GameObject::Destroy(gate);
    Run(1);

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, AllLayers, hits), 0);
}

// A collider keeps the body it found above it only until the tree changes: a body added to an
// ancestor, the collider moved under another body or out from under it.
TEST_F(PhysicsScene, AColliderFollowsTheBodyAboveItAsTheTreeChanges) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* part = GameObject::Create("part", &holder->transform());
    auto* sphere = part->AddComponent<SphereCollider>();
    Run(1);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);

    auto* body = holder->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    Run(1);
    EXPECT_EQ(sphere->attachedRigidbody(), body);

    GameObject* other = GameObject::Create("other");
    auto* otherBody = other->AddComponent<Rigidbody>();
    otherBody->SetKinematic(true);
    Run(1);
    part->transform().SetParent(&other->transform());
    Run(1);
    EXPECT_EQ(sphere->attachedRigidbody(), otherBody);

    part->transform().SetParent(nullptr);
    Run(1);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
}

// The sync skips objects whose transform has not changed since the last step, but not what
// changed on the collider itself: a size, a capsule's axis, the object's layer.
TEST_F(PhysicsScene, SettingsChangedWithoutAMoveReachTheWorld) {
    GameObject* post = GameObject::Create("post");
    auto* capsule = post->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 4;
    Run(1);
    Collider* hits[4];
    // Upright, with height 4, the capsule reaches y 2, so a probe at 1.5 finds it; after the turn
    // to X only a probe at x 1.5 does. Height 1 then ends it at 0.5, short of that probe.
    ASSERT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.1f, AllLayers, hits), 1);

    capsule->direction = CapsuleAxis::X;
    Run(1);
    EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 0.1f, AllLayers, hits), 0);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.1f, AllLayers, hits), 1);

    capsule->height = 1;
    Run(1);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.1f, AllLayers, hits), 0);

    post->SetLayer(5);
    Run(1);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, LayerBit(4), hits), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, LayerBit(5), hits), 1);
}

// An object that stands still is skipped by the sync, yet one moved from outside, or through
// its parent, still reaches the world.
TEST_F(PhysicsScene, MovesFromOutsideReachTheWorldThroughTheParentToo) {
    GameObject* crowd = GameObject::Create("crowd");
    GameObject* runner = Runner({0, 0, 0}, true);
    runner->transform().SetParent(&crowd->transform());
    // Lets the runner stand still for a step, so that the sync would skip it if it looked only at
    // the object's own transform.
    Run(2);
    Collider* hits[4];

    crowd->transform().SetPosition({10, 0, 0});
    Run(1);
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f, AllLayers, hits), 1);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, AllLayers, hits), 0);

    GameObject* gate = Gate({0, 0, 20});
    Run(1);
    // No Run follows this move, so the query must pick it up itself. The gate is a trigger, so
    // triggers count in this query too.
    gate->transform().SetPosition({0, 0, 30});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 30}, 0.1f, AllLayers, hits), 1)
        << "a query sees a static collider where it is now";
}

}  // namespace
}  // namespace legion::test
