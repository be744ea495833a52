// Once the pools are warm, effects spawned, played and given back — and the frame overlay —
// allocate nothing. The program counts its heap allocations (tests/support/allocation_counter.h).
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "game/core/fps_script.h"
#include "game/core/fx_on_spawn.h"
#include "game/core/fx_play.h"
#include "game/core/object_pooler.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_collection.h"
#include "game/services/timer.h"
#include "tests/game/core/core_fixture.h"
#include "tests/support/allocation_counter.h"

namespace legion::test {
namespace {

class EffectPoolAllocationTest : public test::CoreFixture {
  protected:
    void SetUp() override {
        pooler = Build([] {
            auto* p = GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
            p->pools.push_back({"Hit",
                                {"Hit",
                                 [](Transform* parent) {
                                     GameObject* go = GameObject::Create("Hit", parent);
                                     auto* ps = go->AddComponent<ParticleEffect>();
                                     go->AddComponent<FxOnSpawn>()->fxs.push_back(ps);
                                     return go;
                                 }},
                                2});
            return p;
        });
        collection = Build([] {
            auto* p = GameObject::Create("PoolCollection")->AddComponent<PoolCollection>();
            p->amountStart = 1;
            p->prefab = {"Fx_Landing", [](Transform* parent) {
                             GameObject* go = GameObject::Create("Fx_Landing", parent);
                             auto* fx = go->AddComponent<FxPlay>();
                             fx->isReturnPool = true;
                             fx->timeReturn = 0.2f;
                             fx->ps.push_back(go->AddComponent<ParticleEffect>());
                             return go;
                         }};
            return p;
        });
        auto* fps = GameObject::Create("FPS")->AddComponent<FPSScript>();
        fps->text = fps->gameObject().AddComponent<Text>();
        RunFrames(1);  // the scene starts
    }

    // A burst of play: more hits than the pool's size, landing puffs, half a second of frames.
    void Play() {
        for (int i = 0; i < 5; ++i)
            pooler->SpawnFromPool("Hit", {float(i), 0, 0}, {0, 45, 0}, 0.25f);
        collection->GetPool({0, 0, 0});
        collection->GetPool({1, 0, 0});
        RunSeconds(0.5);
    }

    ObjectPooler* pooler = nullptr;
    PoolCollection* collection = nullptr;
};

TEST_F(EffectPoolAllocationTest, SpawningAndReturningAllocateNothingOnceWarm) {
    for (int i = 0; i < 3; ++i)
        Play();

    const long long before = legion::test::AllocationCount();
    for (int i = 0; i < 5; ++i)
        Play();

    EXPECT_EQ(legion::test::AllocationCount() - before, 0);
    EXPECT_EQ(pooler->dictionaryPool.at("Hit").size(), 5u) << "every hit came back";
    EXPECT_EQ(collection->qFx.size(), 2u);
}

// A battle sizes its pools before the first blow: then even the first burst, more hits than the
// pool was made with, takes nothing from the heap.
TEST_F(EffectPoolAllocationTest, AReservedBurstAllocatesNothingTheFirstTime) {
    // The world's lists of enabled components grow to eight more effects first (shown with no
    // play time, so no wait is scheduled, and never given back): that growth belongs to the
    // scene, not to the pool.
    std::vector<GameObject*> shown;
    for (int i = 0; i < 8; ++i)
        shown.push_back(pooler->SpawnFromPool("Hit", {}, {}, 0));
    for (GameObject* fx : shown)
        fx->SetActive(false);
    RunFrames(1);

    pooler->Reserve("Hit", 16);  // the eight out for good, and eight for the burst
    Timer::Reserve(8);

    const long long before = legion::test::AllocationCount();
    for (int i = 0; i < 8; ++i)
        pooler->SpawnFromPool("Hit", {float(i), 0, 0}, {0, 45, 0}, 0.25f);
    RunSeconds(0.5);

    EXPECT_EQ(legion::test::AllocationCount() - before, 0);
    EXPECT_EQ(pooler->dictionaryPool.at("Hit").size(), 8u) << "every hit came back";
}

}  // namespace
}  // namespace legion::test
