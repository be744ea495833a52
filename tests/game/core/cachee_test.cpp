/*
 * Queries Cachee twice around a change to the scene, to tell a remembered answer from a fresh
 * lookup. Waits are compared by address, since equal durations must share one object, and routines
 * started at different moments then await that shared object. For components, the first answer for
 * a key stands, even a null one, until the key's object dies. Host, TestEnemy, TestSpot and
 * TestCollider are empty components that give the tests something to start routines on and to look
 * up.
 */
#include "game/core/cachee.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

class Host : public Component {};
// Stand-ins for the defense scene's components, reached through the templates' parameters.
class TestEnemy : public Component {};
class TestSpot : public Component {};
class TestCollider : public Component {};

class CacheeTest : public test::CoreFixture {};

TEST_F(CacheeTest, GetWFSHandsOutOneSharedWaitPerDuration) {
    const WaitForSeconds& half = Cachee::GetWFS(0.5f);

    EXPECT_EQ(&Cachee::GetWFS(0.5f), &half);
    EXPECT_NE(&Cachee::GetWFS(0.25f), &half);
}

// Both parameters are references held across the suspension, so the wait and the variable behind
// `at` must outlive the routine.
Routine WaitThenMark(const WaitForSeconds& wait, double& at) {
    co_await wait;
    at = Time::time();
}

TEST_F(CacheeTest, TheSharedWaitTimesEachRoutineFromItsOwnStart) {
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    double first = -1, second = -1;

    host->StartCoroutine(WaitThenMark(Cachee::GetWFS(0.5f), first));
    RunSeconds(0.25);
    host->StartCoroutine(WaitThenMark(Cachee::GetWFS(0.5f), second));
    RunSeconds(1);

    // The routines start at 0 s and 0.25 s, so a 0.5 s wait ends at 0.5 s and 0.75 s. A start time
    // kept in the shared wait would spoil one of them. The tolerance of 0.02 s is just over one
    // 1/60 s frame.
    EXPECT_NEAR(first, 0.5, 0.02);
    EXPECT_NEAR(second, 0.75, 0.02);
}

TEST_F(CacheeTest, GetImageLooksUpOnceAndRemembersNone) {
    GameObject* icon = GameObject::Create("icon");
    Image* image = icon->AddComponent<Image>();
    GameObject* plain = GameObject::Create("plain");

    EXPECT_EQ(Cachee::GetImage(icon), image);
    EXPECT_EQ(Cachee::GetImage(plain), nullptr);
    // A fresh lookup would now find this Image, so the null below can only be the remembered
    // answer.
    plain->AddComponent<Image>();

    EXPECT_EQ(Cachee::GetImage(plain), nullptr) << "the first answer stands";
    EXPECT_EQ(Cachee::GetImage(nullptr), nullptr);
}

TEST_F(CacheeTest, ANewObjectIsNeverAnsweredWithADeadOnesEntry) {
    // Freed objects' memory is reused, often at once and at the same address: the entry of the
    // dead object must not answer for the new one.
    std::vector<GameObject*> before;
    for (int i = 0; i < 8; ++i) {
        GameObject* go = GameObject::Create("old");
        // Asking here leaves a null entry for each old object; without it there would be nothing
        // stale to find later.
        EXPECT_EQ(Cachee::GetImage(go), nullptr);
        before.push_back(go);
    }
    for (GameObject* go : before)
        GameObject::Destroy(go);
    RunFrames(1);

    for (int i = 0; i < 8; ++i) {
        GameObject* go = GameObject::Create("new");
        Image* image = go->AddComponent<Image>();
        // Each old entry was null and each new object has an Image, so a stale entry at a reused
        // address shows up as null here.
        EXPECT_EQ(Cachee::GetImage(go), image);
    }
}

TEST_F(CacheeTest, GetEnemyAndGetSpotAnswerForTheKeysObject) {
    GameObject* enemy = GameObject::Create("Enemy");
    auto* e = enemy->AddComponent<TestEnemy>();
    auto* hitBox = enemy->AddComponent<TestCollider>();
    GameObject* spot = GameObject::Create("Spot");
    auto* s = spot->AddComponent<TestSpot>();
    auto* wall = GameObject::Create("Wall")->AddComponent<TestCollider>();

    // The key is the collider, not the enemy: the answer is found on the object that both
    // components sit on.
    EXPECT_EQ(Cachee::GetEnemy<TestEnemy>(hitBox), e);
    EXPECT_EQ(Cachee::GetEnemy<TestEnemy>(wall), nullptr);
    EXPECT_EQ(Cachee::GetSpot<TestSpot>(&spot->transform()), s);
    EXPECT_EQ(Cachee::GetSpot<TestSpot>(&wall->transform()), nullptr);

    wall->gameObject().AddComponent<TestEnemy>();
    EXPECT_EQ(Cachee::GetEnemy<TestEnemy>(wall), nullptr) << "none is remembered too";
}

}  // namespace
}  // namespace legion::test
