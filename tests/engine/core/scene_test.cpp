/*
 * Registers scenes as builder functions and checks what a load does to the objects of the scene
 * before it. LoadSceneImmediately puts the first scene in place without a Step, while
 * LoadSceneAsync returns a SceneLoad whose isDone turns true once the switch has happened. Tests
 * that load asynchronously therefore step twice before they look at the outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Scenes, LoadBecomesCurrentAtTheEndOfALaterFrame) {
    Journal j;
    World world;
    world.RegisterScene(
        "A", [&](SceneGraph&) { GameObject::Create("a")->AddComponent<Recorder>(j, "a"); });
    world.RegisterScene("B", [&](SceneGraph&) { GameObject::Create("b"); });
    ASSERT_TRUE(world.LoadSceneImmediately("A"));
    world.Step(kFrame);
    j.clear();

    // Asked for during a frame, the load lands at the end of the next one.
    struct Asker : Component {
        std::shared_ptr<SceneLoad> load;
        void Update() override {
            // Update runs every frame, so this keeps the request to a single one.
            if (!load)
                load = World::Current().LoadSceneAsync("B");
        }
    };
    Asker* asker = GameObject::Create("asker")->AddComponent<Asker>();
    world.Step(kFrame);
    // A shared copy, so that the load can still be read after the switch without going through the
    // asker.
    auto load = asker->load;
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.activeScene()->name(), "A");
    world.Step(kFrame);

    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.activeScene()->name(), "B");
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
    // Scene A gets two full frames of updates before it is disabled and destroyed.
    EXPECT_EQ(j, (Journal{"a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                          "a.OnDestroy"}));
}

TEST(Scenes, PersistentObjectsSurviveAndLoseTheirSceneReferences) {
    World world;
    Weak<GameObject> scoped, kept;
    world.RegisterScene("A", [&](SceneGraph&) {
        scoped = GameObject::Create("scoped");
        GameObject* k = GameObject::Create("kept");
        // Never marked as persistent itself; it has to survive through its parent.
        GameObject::Create("child", &k->transform());
        GameObject::DontDestroyOnLoad(k);
        kept = k;
    });
    world.RegisterScene("B", [](SceneGraph&) {});
    world.LoadSceneImmediately("A");

    world.LoadSceneAsync("B");
    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_FALSE(scoped);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform().childCount(), 1);
    EXPECT_EQ(&kept->scene(), &world.persistentScene());
}

TEST(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
    World world;
    world.RegisterScene("A", [](SceneGraph&) {});
    world.LoadSceneImmediately("A");

    // An unknown name still gives a load object to read, but its isDone stays false.
    auto load = world.LoadSceneAsync("Nowhere");
    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.activeScene()->name(), "A");
}

TEST(Scenes, FindObjectOfTypeSkipsInactiveObjects) {
    struct Marker : Component {};
    World world;
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Marker>();
    off->SetActive(false);
    // The only Marker sits on an inactive object, so the search must come back empty.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);

    GameObject* on = GameObject::Create("on");
    Marker* m = on->AddComponent<Marker>();

    EXPECT_EQ(FindObjectOfType<Marker>(), m);
}

}  // namespace
}  // namespace legion::test
