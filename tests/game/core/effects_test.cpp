// The scene-side effect players: FxPlay with the scene's PoolCollection, and AutoEnqueue_VFX
// giving itself back to the defense scene's effect pool.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/particle_burst.h"
#include "game/core/auto_enqueue_vfx.h"
#include "game/core/fx_play.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_collection.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Builds a PoolCollection whose prefab is an FxPlay with one particle effect on a child object,
// and counts in `built` how often the prefab is made.
class PoolCollectionTest : public test::CoreFixture {
  protected:
    PoolCollection* MakePool(int amountStart, bool isReturnPool, float timeReturn) {
        // Build holds back Awake until amountStart and prefab are set, so the pool does not wake
        // with default values.
        auto* pool = Build([&] {
            auto* p = GameObject::Create("PoolCollection")->AddComponent<PoolCollection>();
            p->amountStart = amountStart;
            p->prefab = {"Fx_Landing", [this, isReturnPool, timeReturn](Transform* parent) {
                             GameObject* go = GameObject::Create("Fx_Landing", parent);
                             auto* fx = go->AddComponent<FxPlay>();
                             fx->isReturnPool = isReturnPool;
                             fx->timeReturn = timeReturn;
                             // The particles sit on a child, so the tests can see that the pool
                             // switches the child on and off as well as the root.
                             GameObject* dust = GameObject::Create("Dust", &go->transform());
                             auto* ps = dust->AddComponent<ParticleEffect>();
                             ps->settings.count = 8;
                             fx->ps.push_back(ps);
                             ++built;
                             return go;
                         }};
            return p;
        });
        // The starting effects are made when the scene starts, so the queue must not be read
        // before this frame.
        RunFrames(1);  // the scene starts
        return pool;
    }
    // Works only for an effect from the prefab above, which puts exactly one entry in `ps`.
    static ParticleEffect& Dust(FxPlay& fx) { return *fx.ps[0].Get(); }

    int built = 0;
};

TEST_F(PoolCollectionTest, MakesItsStartAmountWhenTheSceneStartsAndGrowsByOne) {
    PoolCollection* pool = MakePool(2, false, 1.0f);
    EXPECT_EQ(PoolCollection::TryGet(), pool);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->qFx.size(), 2u);

    FxPlay* a = pool->GetPool({0, 0, 0});
    FxPlay* b = pool->GetPool({0, 0, 0});
    FxPlay* c = pool->GetPool({5, 1, 2});

    // Two effects come from the queue and the third call finds it empty, so one more is built: 2 +
    // 1 = 3.
    EXPECT_EQ(built, 3);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_TRUE(Dust(*c).gameObject().activeSelf());
    EXPECT_TRUE(Dust(*c).isPlaying());
    EXPECT_NEAR((c->transform().position() - Vector3{5, 1, 2}).Magnitude(), 0, 1e-5f);
}

TEST_F(PoolCollectionTest, GetPoolRestartsTheEffectFromItsBeginning) {
    PoolCollection* pool = MakePool(1, false, 1.0f);
    FxPlay* fx = pool->GetPool({0, 0, 0});
    RunSeconds(0.2);
    // A burst is 8 particles and the first is still alive after 0.2 s, so there are now 8 + 8 =
    // 16, of two ages.
    Dust(*fx).Play();  // a second burst on top of the aged first one
    ASSERT_EQ(Dust(*fx).burst()->AliveCount(), 16);

    pool->ReturnPool(fx);
    FxPlay* again = pool->GetPool({0, 0, 0});

    EXPECT_EQ(again, fx);
    const ParticleBurst& burst = *Dust(*fx).burst();
    // With a single effect in the pool the same object comes back, so old particles would show as
    // a count above 8 or an age above 0.
    ASSERT_EQ(burst.AliveCount(), 8) << "one fresh burst, nothing left over";
    for (int i = 0; i < burst.AliveCount(); ++i)
        EXPECT_EQ(burst.At(i).age, 0.0f);
}

TEST_F(PoolCollectionTest, ReturnPoolStopsDeactivatesAndQueuesTheEffect) {
    PoolCollection* pool = MakePool(1, false, 1.0f);
    FxPlay* fx = pool->GetPool({0, 0, 0});

    pool->ReturnPool(fx);

    EXPECT_FALSE(fx->gameObject().activeSelf());
    EXPECT_FALSE(Dust(*fx).isPlaying());
    EXPECT_FALSE(Dust(*fx).gameObject().activeSelf());
    // The queue was empty while the effect was out, so its one entry must be the effect just
    // returned.
    ASSERT_EQ(pool->qFx.size(), 1u);
    EXPECT_EQ(pool->qFx.front().Get(), fx);
}

TEST_F(PoolCollectionTest, AReturningEffectGivesItselfBackAfterItsReturnTime) {
    PoolCollection* pool = MakePool(1, true, 0.5f);
    FxPlay* fx = pool->GetPool({0, 0, 0});
    EXPECT_TRUE(fx->isReturnTime);

    // The 0.5 s return time falls between the checks at 0.45 s and 0.55 s.
    RunSeconds(0.45);
    EXPECT_TRUE(fx->gameObject().activeSelf());
    EXPECT_THAT(pool->qFx.size(), 0u);
    RunSeconds(0.1);

    EXPECT_FALSE(fx->gameObject().activeSelf());
    EXPECT_FALSE(fx->isReturnTime);
    ASSERT_EQ(pool->qFx.size(), 1u);
    // A further second covers twice the return time, so a clock left running would queue the
    // effect again and let two callers share it.
    RunSeconds(1);
    EXPECT_EQ(pool->qFx.size(), 1u) << "given back once";
}

TEST_F(PoolCollectionTest, PlayWithoutReturnLeavesTheClockStopped) {
    // The 0.1 s return time is far shorter than the second run below, so only isReturnPool being
    // false keeps the effect out.
    PoolCollection* pool = MakePool(1, false, 0.1f);
    FxPlay* fx = pool->GetPool({0, 0, 0});

    RunSeconds(1);

    EXPECT_FALSE(fx->isReturnTime);
    EXPECT_TRUE(fx->gameObject().activeSelf());
}

// The defense scene's effect pool, reduced to what the effects see of it.
class FakeEffectPool : public Component, public IEffectPool {
  public:
    // Publishing makes this the pool that effects find through IEffectPool, so a test creates it
    // before an effect's time is up.
    void Awake() override { IEffectPool::Publish(this); }
    void EnQueueObj(int tag, GameObject* objToEnqueue) override {
        // Each return is recorded in order with its tag. The object is then deactivated, so that a
        // later SetActive(true) counts as a new activation.
        received.emplace_back(tag, objToEnqueue);
        objToEnqueue->SetActive(false);
    }
    std::vector<std::pair<int, GameObject*>> received;
};

class AutoEnqueueTest : public test::CoreFixture {
  protected:
    // The id is set inside Build, before the effect wakes; the effect is active on return, so its
    // two seconds are already running.
    AutoEnqueue_VFX* MakeEffect(int id) {
        return Build([&] {
            auto* vfx = GameObject::Create("Fx_Hit")->AddComponent<AutoEnqueue_VFX>();
            vfx->id = id;
            return vfx;
        });
    }
};

TEST_F(AutoEnqueueTest, GivesItselfBackUnderItsIdTwoSecondsAfterEachActivation) {
    auto* pool = GameObject::Create("VFX_ObjectPooling")->AddComponent<FakeEffectPool>();
    AutoEnqueue_VFX* vfx = MakeEffect(5);
    EXPECT_EQ(vfx->timeEnQueue, 2.0f);

    // The checks at 1.9 s and 2.1 s lie on either side of the 2 s wait.
    RunSeconds(1.9);
    EXPECT_THAT(pool->received, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(pool->received, ElementsAre(Pair(5, &vfx->gameObject())));

    // The pool hid the effect on its return, so showing it again starts a new wait and brings a
    // second entry.
    vfx->gameObject().SetActive(true);
    RunSeconds(2.1);
    EXPECT_EQ(pool->received.size(), 2u);
}

TEST_F(AutoEnqueueTest, AnEffectDeactivatedEarlyIsNotGivenBack) {
    auto* pool = GameObject::Create("VFX_ObjectPooling")->AddComponent<FakeEffectPool>();
    AutoEnqueue_VFX* vfx = MakeEffect(1);

    RunSeconds(1);
    vfx->gameObject().SetActive(false);
    // By now 3 s have passed since activation, beyond the 2 s mark, so a wait that outlived the
    // deactivation would have given the effect back.
    RunSeconds(2);

    EXPECT_THAT(pool->received, IsEmpty());
}

TEST_F(AutoEnqueueTest, WithoutAnEffectPoolTheEffectJustEnds) {
    // A pool is made and then destroyed, rather than left out, to check that a dead pool does not
    // stay published.
    auto* pool = GameObject::Create("VFX_ObjectPooling")->AddComponent<FakeEffectPool>();
    GameObject::Destroy(&pool->gameObject());  // its scene went away
    AutoEnqueue_VFX* vfx = MakeEffect(1);

    RunSeconds(2.1);

    EXPECT_EQ(IEffectPool::Current(), nullptr);
    // With no pool to take it, the effect deactivates itself when its time is up, and logs no
    // error.
    EXPECT_FALSE(vfx->gameObject().activeSelf());
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace legion::test
