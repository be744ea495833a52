/*
 * Drives Pool_Soldier through pools made from one-line entries of tag, prefab and starting count.
 * The prefab's factory counts each soldier it builds, so a test can tell a reused soldier from a
 * new one. The tests then follow soldiers out through Get and back through Return or ReturnAll,
 * and read the queue of a tag directly to see who is waiting and how often.
 */
#include "game/run/pool_soldier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/run/soldier_base.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

using ::testing::UnorderedElementsAre;

class PoolSoldierTest : public test::CoreFixture {
  protected:
    // The factory captures the fixture to raise its counter, so a prefab must not outlive the test
    // that made it.
    Prefab Soldier(SoldierType type, int level) {
        return {"Soldier", [this, type, level](Transform* parent) {
                    GameObject* go = GameObject::Create("Soldier", parent);
                    auto* base = go->AddComponent<SoldierBase>();
                    base->type = type;
                    base->level = level;
                    ++built;
                    return go;
                }};
    }
    Pool_Soldier* MakePool(std::vector<PoolSoldier> entries) {
        // The entries are set inside the callback, so the pool already has them when the callback
        // hands it to Build.
        return Build([&] {
            auto* pool = GameObject::Create("Pool_Soldier")->AddComponent<Pool_Soldier>();
            pool->poolsSoldier = std::move(entries);
            return pool;
        });
    }
    std::vector<GameObject*> Queued(Pool_Soldier& pool, const std::string& tag) {
        std::vector<GameObject*> out;
        for (const Weak<GameObject>& s : pool.dicPool[tag])
            out.push_back(s.Get());
        return out;
    }

    int built = 0;
};

TEST_F(PoolSoldierTest, TagsAreTheTypeFollowedByTheLevel) {
    EXPECT_EQ(Pool_Soldier::Tag(SoldierType::Melee, 1), "melee1");
    EXPECT_EQ(Pool_Soldier::Tag(SoldierType::Range, 3), "range3");
    EXPECT_EQ(Pool_Soldier::Tag(SoldierType::Range, 12), "range12");
}

TEST_F(PoolSoldierTest, AnEmptyTagGrowsByOneMarkedAndListedSoldier) {
    Pool_Soldier* pool = MakePool({{"melee1", Soldier(SoldierType::Melee, 1), 1}});
    // One soldier exists before the first Get: the entry's count of 1 was filled up front. The
    // second Get below therefore finds the queue empty and must build.
    ASSERT_EQ(built, 1);

    GameObject* first = pool->Get("melee1", {1, 0, 2}, Quaternion::Identity());
    GameObject* second = pool->Get("melee1", {3, 0, 4}, Quaternion::Euler(0, 180, 0));

    EXPECT_NE(first, second);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->soldiers.size(), 2u);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(second->GetComponent<SoldierBase>()->isOnPool);
    EXPECT_NEAR((second->transform().position() - Vector3{3, 0, 4}).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(second->transform().rotation(), Quaternion::Euler(0, 180, 0)), 0,
                0.01f);
}

TEST_F(PoolSoldierTest, ReturnAllQueuesEachActiveSoldierOnceAndLeavesInactiveOnesAlone) {
    Pool_Soldier* pool = MakePool({{"melee1", Soldier(SoldierType::Melee, 1), 3},
                                   {"range3", Soldier(SoldierType::Range, 3), 1}});
    GameObject* fighting = pool->Get("melee1", {}, {});
    GameObject* returned = pool->Get("melee1", {}, {});
    GameObject* fallen = pool->Get("melee1", {}, {});
    GameObject* archer = pool->Get("range3", {}, {});
    // The three melee soldiers now differ: `fighting` is active and out, `returned` is already
    // queued, and `fallen` will be inactive but not queued.
    pool->Return("melee1", returned);
    fallen->SetActive(false);  // died on the road: out of the pool, inactive

    pool->ReturnAll();
    pool->ReturnAll();  // nothing is active any more: a second call changes nothing

    // `returned` appearing once shows it was not queued twice, and the missing `fallen` shows
    // inactive soldiers are skipped. The order is left open here.
    EXPECT_THAT(Queued(*pool, "melee1"), UnorderedElementsAre(returned, fighting));
    EXPECT_THAT(Queued(*pool, "range3"), UnorderedElementsAre(archer));
    for (GameObject* s : {fighting, returned, fallen, archer})
        EXPECT_FALSE(s->activeSelf());
}

TEST_F(PoolSoldierTest, ASoldierTakenAfterReturnAllIsTheOldestQueuedOne) {
    Pool_Soldier* pool = MakePool({{"melee2", Soldier(SoldierType::Melee, 2), 1}});
    GameObject* a = pool->Get("melee2", {}, {});
    GameObject* b = pool->Get("melee2", {}, {});

    // Returning b by hand puts it ahead of a, which only ReturnAll queues. First in, first out
    // then gives b before a, and a count still at 2 proves both were reused.
    pool->Return("melee2", b);
    pool->ReturnAll();

    EXPECT_EQ(pool->Get("melee2", {}, {}), b);
    EXPECT_EQ(pool->Get("melee2", {}, {}), a);
    EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace legion::test
