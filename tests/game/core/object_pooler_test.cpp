/*
 * Drives the object pooler in a fixture world. The tests build pools from a prefab factory that
 * counts its runs, take effects out with a time after which they go back, advance the clock, and
 * compare the queue with the instances they hold. The run count tells a reused instance from a new
 * one, and the queue's order shows which instance comes out next. A second, parameterised suite
 * checks the spin that FxOnSpawn gives to bullets.
 */
#include "game/core/object_pooler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/time.h"
#include "game/core/fx_on_spawn.h"
#include "game/core/particle_effect.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ObjectPoolerTest : public test::CoreFixture {
  protected:
    // An effect as the authored ones are: an FxOnSpawn on the root, its sparks on a child.
    Prefab Effect(const char* name) {
        // The lambda keeps `this` and the bare `name` pointer, so the prefab must not outlive the
        // fixture and the name should be a string literal.
        return {name, [this, name](Transform* parent) {
                    GameObject* go = GameObject::Create(name, parent);
                    GameObject* sparks = GameObject::Create("Sparks", &go->transform());
                    auto* ps = sparks->AddComponent<ParticleEffect>();
                    go->AddComponent<FxOnSpawn>()->fxs.push_back(ps);
                    ++built;
                    return go;
                }};
    }
    // The pools are filled in within the Build callback, and the instances already exist when it
    // returns: callers check `built` and the queues straight away.
    ObjectPooler* MakePooler(std::vector<ObjectPooler::Pool> pools) {
        return Build([&] {
            auto* pooler = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
            pooler->pools = std::move(pools);
            return pooler;
        });
    }
    // A snapshot with the front of the queue first. The tag must belong to one of the pools given
    // to MakePooler.
    std::vector<GameObject*> Queued(ObjectPooler& pooler, const std::string& tag) {
        std::vector<GameObject*> out;
        const ObjectPooler::Queue& q = pooler.dictionaryPool.at(tag);
        for (std::size_t i = 0; i < q.size(); ++i)
            out.push_back(q.at(i)->object.Get());
        return out;
    }
    // `timeEnqueue` is the number of seconds until the instance goes back to its queue; zero means
    // it does not go back.
    GameObject* Spawn(ObjectPooler& pooler, const char* tag, float timeEnqueue) {
        return pooler.SpawnFromPool(tag, Vector3::Zero(), Vector3::Zero(), timeEnqueue);
    }

    // Counts factory runs, not living objects, so destroying an instance does not lower it.
    int built = 0;
};

TEST_F(ObjectPoolerTest, MakesEachPoolsInstancesInactiveUnderItselfAndSurvivesSceneChanges) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 3}, {"Merge", Effect("Merge"), 1}});

    EXPECT_EQ(ObjectPooler::TryGet(), pooler);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(Queued(*pooler, "Hit").size(), 3u);
    EXPECT_EQ(Queued(*pooler, "Merge").size(), 1u);
    for (GameObject* fx : Queued(*pooler, "Hit")) {
        EXPECT_FALSE(fx->activeSelf());
        EXPECT_EQ(fx->transform().parent(), &pooler->transform());
    }
    EXPECT_EQ(&pooler->gameObject().scene(), &world.persistentScene());
}

TEST_F(ObjectPoolerTest, SpawningMoreThanTheSizeGrowsByOneAndEachReturnsAfterItsPlayTime) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 2}});

    // A set, so a size of 3 also proves that no instance was handed out twice.
    std::set<GameObject*> out;
    for (int i = 0; i < 3; ++i)
        out.insert(Spawn(*pooler, "Hit", 0.5f));
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(built, 3) << "one new instance for the third spawn";
    for (GameObject* fx : out) {
        EXPECT_TRUE(fx->activeSelf());
        EXPECT_TRUE(fx->GetComponentInChildren<ParticleEffect>()->isPlaying());
    }
    EXPECT_THAT(Queued(*pooler, "Hit"), IsEmpty());

    // 0.4 s is short of the 0.5 s play time; the next 0.2 s brings the total to 0.6 s, past it.
    RunSeconds(0.4);
    EXPECT_THAT(Queued(*pooler, "Hit"), IsEmpty());
    RunSeconds(0.2);

    // Compared as sets because all three fall due together and their order is not the point here.
    auto back = Queued(*pooler, "Hit");
    EXPECT_EQ(std::set<GameObject*>(back.begin(), back.end()), out);
    for (GameObject* fx : out)
        EXPECT_FALSE(fx->activeSelf());
    for (int i = 0; i < 3; ++i)
        Spawn(*pooler, "Hit", 0.5f);
    EXPECT_EQ(built, 3) << "a warm pool makes nothing";
}

TEST_F(ObjectPoolerTest, ReserveMakesInstancesUpToTheCountOutOnesIncluded) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 2}, {"Merge", Effect("Merge"), 1}});
    // Leaves one Hit queued and one out. Reserve counts both, so asking for 5 makes 3 more: 1 + 3
    // = 4 are queued, and asking for 3 afterwards finds 5 and makes none.
    GameObject* out = Spawn(*pooler, "Hit", 0.5f);

    pooler->Reserve("Hit", 5);
    pooler->Reserve("Hit", 3);      // already has more
    pooler->Reserve("Unknown", 4);  // no such pool: nothing

    EXPECT_EQ(built, 3 + 3) << "the three made first (one of them out), and three more";
    EXPECT_EQ(Queued(*pooler, "Hit").size(), 4u);
    EXPECT_EQ(Queued(*pooler, "Merge").size(), 1u);
    // No time passes, so `out` is still in use and none of the four may be it.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(Spawn(*pooler, "Hit", 0.5f), out);
    EXPECT_EQ(built, 6) << "five out at once come from what was reserved";
}

TEST_F(ObjectPoolerTest, AReturnedEffectJoinsTheEndOfTheQueue) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 3}});
    // The queue starts as a, b, third. The two spawns take a and b; b returns after 0.2 s and a
    // after 0.5 s, so behind the untouched third come fast and then slow.
    GameObject* third = Queued(*pooler, "Hit")[2];

    GameObject* slow = Spawn(*pooler, "Hit", 0.5f);
    GameObject* fast = Spawn(*pooler, "Hit", 0.2f);
    RunSeconds(0.6);

    EXPECT_THAT(Queued(*pooler, "Hit"), ElementsAre(third, fast, slow));
}

TEST_F(ObjectPoolerTest, UnknownTagLogsTheTagWithTheErrorTextAndGivesNone) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 1}});

    // An unknown tag gives null and a single error that starts with the tag, and `built` stays at
    // 1 because no instance is made for it.
    GameObject* fx = Spawn(*pooler, "Boom", 1.0f);

    EXPECT_EQ(fx, nullptr);
    EXPECT_THAT(errors, ElementsAre("Boomnot excist !"));
    EXPECT_EQ(built, 1);
}

TEST_F(ObjectPoolerTest, SpawnPlacesAndTurnsTheInstanceInTheWorld) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 1}});
    // Instances are children of the pooler, so moving it tells world placement from local: a local
    // position would put the effect at x = 101 instead of 1.
    pooler->transform().SetPosition({100, 0, 0});

    GameObject* fx = pooler->SpawnFromPool("Hit", {1, 2, 3}, {0, 90, 0}, 1.0f);

    EXPECT_NEAR((fx->transform().position() - Vector3{1, 2, 3}).Magnitude(), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(fx->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0,
                0.01f);
}

TEST_F(ObjectPoolerTest, ZeroPlayTimeLeavesTheEffectOutOfThePool) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 1}});

    // Five seconds is ample for any short default delay to show itself; the effect must still be
    // active and the queue empty.
    GameObject* fx = Spawn(*pooler, "Hit", 0.0f);
    RunSeconds(5);

    EXPECT_TRUE(fx->activeSelf());
    EXPECT_THAT(Queued(*pooler, "Hit"), IsEmpty());
}

TEST_F(ObjectPoolerTest, EveryEntryOfAnEmptyTagAddsOneInstance) {
    // Both entries share one tag and start with no instances. The spawn finds the queue empty and
    // each entry adds one, in list order: "Hit" is handed out and "HitBig" stays queued.
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 0}, {"Hit", Effect("HitBig"), 0}});

    GameObject* fx = Spawn(*pooler, "Hit", 1.0f);

    EXPECT_EQ(fx->name(), "Hit");
    EXPECT_EQ(built, 2);
    ASSERT_EQ(Queued(*pooler, "Hit").size(), 1u);
    EXPECT_EQ(Queued(*pooler, "Hit")[0]->name(), "HitBig");
}

TEST_F(ObjectPoolerTest, AnInstanceDestroyedElsewhereIsSkipped) {
    ObjectPooler* pooler = MakePooler({{"Hit", Effect("Hit"), 2}});
    GameObject* first = Queued(*pooler, "Hit")[0];
    GameObject* second = Queued(*pooler, "Hit")[1];

    // The frame lets the destruction take effect. The next spawn must then pass over the dead
    // first entry and give `second`; the one after finds nothing left and makes a third instance.
    GameObject::Destroy(first);
    RunFrames(1);

    EXPECT_EQ(Spawn(*pooler, "Hit", 1.0f), second);
    EXPECT_NE(Spawn(*pooler, "Hit", 1.0f), nullptr);
    EXPECT_EQ(built, 3);
}

struct SpinCase {
    bool isHorizontalRotate;
    Vector3 eulerAfterSixFrames;  // degrees
};

class FxOnSpawnSpinTest : public test::CoreFixture,
                          public ::testing::WithParamInterface<SpinCase> {};

TEST_P(FxOnSpawnSpinTest, ABulletSpinsAboutItsOwnAxis) {
    auto* fx = Build([&] {
        auto* f = GameObject::Create("Bullet")->AddComponent<FxOnSpawn>();
        f->isBullet = true;
        f->isHorizontalRotate = GetParam().isHorizontalRotate;
        return f;
    });
    // With this roll the bullet's local y axis points along the world's -x, so a spin about the
    // wrong set of axes gives a different rotation.
    fx->transform().SetEulerAngles({0, 0, 90});  // the local axes differ from the world's

    RunFrames(6);

    // The spin is the right-hand factor, which applies it about the local axes; the other order
    // would turn the bullet about the world's.
    Quaternion expected =
        Quaternion::Euler(0, 0, 90) * Quaternion::Euler(GetParam().eulerAfterSixFrames);
    EXPECT_NEAR(Quaternion::Angle(fx->transform().rotation(), expected), 0, 0.05f);
}

// Six frames of 1/60 s are 0.1 s: 750 × 0.1 = 75° about y when horizontal, 250 × 0.1 = 25° about x
// otherwise.
INSTANTIATE_TEST_SUITE_P(Axes, FxOnSpawnSpinTest,
                         ::testing::Values(SpinCase{true, {0, 75, 0}},     // 750 °/s
                                           SpinCase{false, {25, 0, 0}}));  // 250 °/s

}  // namespace
}  // namespace legion::test
