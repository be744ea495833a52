/*
 * Runs navigation through a whole game world: agent components register with one
 * AgentSystemComponent, World::Step moves them, and the results are read back from their objects'
 * transforms. The fixture builds the system first and then hands it to the units a test creates. A
 * test sets targets or switches something off, runs some simulated seconds and compares positions
 * or registration counts. GameObject::Create is given no world, so a World has to exist before it
 * is called.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/navigation_scene/agent_system_component.h"
#include "engine/navigation_scene/nav_mesh_agent_component.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Leaves out height, so an object's offset above the mesh does not count as distance.
float Flat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

struct NavigationScene : ::testing::Test {
    World world;
    // Borrowed from the object made in SetUp; the fixture does not delete it.
    AgentSystemComponent* nav = nullptr;

    void SetUp() override {
        GameObject* go = GameObject::Create("AgentSystem");
        nav = go->AddComponent<AgentSystemComponent>();
        // The 0.5 radius comes off both ends of each axis, which leaves 15 by 9 units to walk on.
        nav->floorSize = {16, 10};
        nav->meshSettings.agentRadius = 0.5f;
        nav->settings.maxAgents = 16;
        nav->settings.maxAgentRadius = 0.5f;
        // Build returns an error text that is empty on success. A fatal failure here makes
        // GoogleTest skip the test body, so no test runs without a system.
        ASSERT_EQ(nav->Build(), "");
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s is 6 frames, where plain truncation could
        // give 5 if the division lands just under 6.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            world.Step(kFrame);
    }
    NavMeshAgentComponent* Unit(const char* name, Vector3 at, float speed) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* agent = go->AddComponent<NavMeshAgentComponent>();
        agent->speed = speed;
        agent->radius = 0.4f;
        // Place, speed and radius are filled in before the unit joins the system, which counts it
        // at once, without a step.
        agent->SetSystem(nav);
        return agent;
    }
};

TEST_F(NavigationScene, AgentWalksToItsFollowTargetAndWritesItsObject) {
    NavMeshAgentComponent* walker = Unit("walker", {-5, 0, 0}, 2.0f);
    NavMeshAgentComponent* enemy = Unit("enemy", {5, 0, 0}, 0.0f);
    walker->stoppingDistance = 1.0f;
    walker->followTarget = &enemy->gameObject();

    // The walker has 9 units to go before its stopping distance, 4.5 s at full speed, so 8 s
    // leaves time to speed up and settle.
    Run(8);

    // The stopping distance of 1 plus 0.3 of slack.
    EXPECT_LT(Flat(walker->transform().position(), {5, 0, 0}), 1.3f);
    EXPECT_TRUE(walker->reachedTarget());
    // Walking along +x turns it to face +x (yaw 90).
    EXPECT_NEAR(walker->transform().eulerAngles().y, 90.0f, 15.0f);
}

TEST_F(NavigationScene, DeactivatedSystemMovesNothingUntilActivatedAgain) {
    NavMeshAgentComponent* walker = Unit("walker", {-5, 0, 0}, 2.0f);
    GameObject* goal = GameObject::Create("goal");
    goal->transform().SetPosition({5, 0, 0});
    walker->followTarget = goal;
    nav->gameObject().SetActive(false);

    Run(2);
    EXPECT_EQ(walker->transform().position(), Vector3(-5, 0, 0));
    // Enabling the component must not override its inactive object.
    nav->SetEnabled(true);
    nav->Step(1.0f);  // a direct step is refused too while the object is inactive
    EXPECT_EQ(walker->transform().position(), Vector3(-5, 0, 0));

    nav->gameObject().SetActive(true);
    Run(2);
    // Two seconds at speed 2 could bring the walker to about -1; asking only for -4 leaves room
    // for acceleration.
    EXPECT_GT(walker->transform().position().x, -4.0f);
}

TEST_F(NavigationScene, DisabledSystemComponentMovesNothing) {
    NavMeshAgentComponent* walker = Unit("walker", {-5, 0, 0}, 2.0f);
    GameObject* goal = GameObject::Create("goal");
    goal->transform().SetPosition({5, 0, 0});
    walker->followTarget = goal;
    // Here the object stays active and only the component is off; that alone must stop the
    // movement.
    nav->SetEnabled(false);

    Run(2);

    EXPECT_EQ(walker->transform().position(), Vector3(-5, 0, 0));
}

TEST_F(NavigationScene, AgentWithSpeedZeroDoesNotMoveEvenWhenWalkedInto) {
    NavMeshAgentComponent* archer = Unit("archer", {0, 0, 0}, 0.0f);
    GameObject* goal = GameObject::Create("goal");
    goal->transform().SetPosition({5, 0, 0});
    archer->followTarget = goal;
    // Another unit walks straight through where the archer stands.
    NavMeshAgentComponent* runner = Unit("runner", {-5, 0, 0}, 3.0f);
    runner->followTarget = goal;

    // At speed 3 the runner can cover 12 units, more than enough to pass the archer 5 units away.
    Run(4);

    EXPECT_TRUE(Approximately(archer->transform().position(), {0, 0, 0}, 1e-3f))
        << archer->transform().position().x << " " << archer->transform().position().y << " "
        << archer->transform().position().z;
}

TEST_F(NavigationScene, MoveFromOutsideIsTakenOverBeforeTheNextStep) {
    NavMeshAgentComponent* walker = Unit("walker", {-5, 0, 0}, 0.0f);
    // Lets the agent settle at the old place first, so that it holds a position which could
    // wrongly overwrite the move below.
    Run(0.1f);

    walker->transform().SetPosition({3, 0, 2});  // a placement tween, say
    Run(0.1f);

    Vector3 p = walker->transform().position();
    EXPECT_TRUE(Approximately(p, {3, 0, 2}, 1e-3f)) << p.x << " " << p.y << " " << p.z;
}

TEST_F(NavigationScene, ObjectKeepsItsHeightOrStandsBaseOffsetAboveTheMesh) {
    NavMeshAgentComponent* flat = Unit("flat", {0, 0.5f, -2}, 1.0f);
    NavMeshAgentComponent* onMesh = Unit("onMesh", {0, 0.9f, 2}, 1.0f);
    onMesh->followMeshHeight = true;
    onMesh->baseOffset = 0.3f;
    GameObject* goal = GameObject::Create("goal");
    goal->transform().SetPosition({4, 0, 0});
    flat->followTarget = goal;
    onMesh->followTarget = goal;

    Run(1);

    // The x check at the end shows that this unit really walked, so its height was kept while
    // moving and not just left untouched.
    EXPECT_FLOAT_EQ(flat->transform().position().y, 0.5f);
    // It starts at 0.9 and has to come down to 0.3 above the mesh, whose own height is only
    // accurate to the voxel grid.
    EXPECT_NEAR(onMesh->transform().position().y, 0.3f, 0.1f);
    EXPECT_GT(flat->transform().position().x, 0.5f);
}

TEST_F(NavigationScene, DestroyedTargetLeavesTheAgentStanding) {
    NavMeshAgentComponent* walker = Unit("walker", {-5, 0, 0}, 2.0f);
    NavMeshAgentComponent* enemy = Unit("enemy", {5, 0, 0}, 0.0f);
    walker->followTarget = &enemy->gameObject();
    Run(0.5f);

    GameObject::Destroy(&enemy->gameObject());
    // Gives the walker a second to notice the loss and brake before its resting place is taken.
    Run(1);
    Vector3 stoppedAt = walker->transform().position();
    Run(1);

    EXPECT_FALSE(walker->agent().hasTarget());
    // In the 1.5 s before the measurement it can have covered at most 3 of the 10 units, so it
    // stands because the target is gone, not because it arrived.
    EXPECT_LT(Flat(walker->transform().position(), stoppedAt), 0.2f);
    EXPECT_EQ(nav->registeredCount(), 1);
}

TEST_F(NavigationScene, DisablingAnAgentLeavesTheSystem) {
    NavMeshAgentComponent* walker = Unit("walker", {-5, 0, 0}, 2.0f);
    EXPECT_EQ(nav->registeredCount(), 1);

    walker->gameObject().SetActive(false);
    EXPECT_EQ(nav->registeredCount(), 0);
    // The agent must leave the underlying system too, not just the component's list.
    EXPECT_EQ(nav->system()->agentCount(), 0);

    walker->gameObject().SetActive(true);
    EXPECT_EQ(nav->registeredCount(), 1);
}

// Uses no fixture, because SetUp there would already have built a good floor.
TEST(NavigationSceneBuild, BadFloorIsAnErrorNamingTheObjectAndNoSystem) {
    World world;
    GameObject* go = GameObject::Create("ArenaNav");
    auto* nav = go->AddComponent<AgentSystemComponent>();
    nav->floorSize = {0, 0};

    EXPECT_NE(nav->Build().find("ArenaNav"), std::string::npos);
    EXPECT_EQ(nav->system(), nullptr);
}

}  // namespace
}  // namespace legion::test
