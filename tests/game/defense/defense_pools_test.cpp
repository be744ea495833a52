/*
 * Checks the object pools and the interstitial timer inside a whole defense scene, where the boss
 * pool already holds idle objects once the first frame has run. Each test builds its own
 * DefenseMatch and calls Start before it reads a pool or a component. The pool tests hand objects
 * out and back and compare which object returns; the timer test only moves the clock.
 */
#include "game/defense/capping_show_inter.h"
#include "tests/game/defense/defense_fixture.h"

namespace legion::test {
namespace {

TEST(DefensePools, AnEmptyQueueGrowsAndTheOldestIdleObjectIsTakenFirst) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Boss_ObjectPooling& pool = *Boss_ObjectPooling::ins();
    const std::size_t size = pool.IdleCount(BossId::banXa2);
    ASSERT_GT(size, 0u);

    std::vector<Enemy*> out;
    // Asks for two more than were idle, so the last two can only come from the pool growing.
    for (std::size_t i = 0; i < size + 2; ++i)
        out.push_back(pool.SpawnFromPool(BossId::banXa2));
    EXPECT_EQ(pool.IdleCount(BossId::banXa2), 0u);
    for (Enemy* e : out)
        EXPECT_NE(e, nullptr);
    for (Enemy* e : out)
        pool.EnQueueObj(BossId::banXa2, e);
    EXPECT_EQ(pool.IdleCount(BossId::banXa2), size + 2);

    Enemy* first = pool.SpawnFromPool(BossId::banXa2);
    EXPECT_EQ(first, out[0]);
    pool.EnQueueObj(BossId::banXa2, first);
    EXPECT_EQ(pool.SpawnFromPool(BossId::banXa2), out[1]) << "a given-back object waits its turn";
    EXPECT_FALSE(first->gameObject().activeSelf());
}

TEST(DefensePools, TrackingPoolsKnowWhatIsOutAndAnUnknownTagIsRefused) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Bullet_ObjectPooling& bullets = *Bullet_ObjectPooling::ins();
    Bullet* a = bullets.SpawnFromPool(0);
    Bullet* b = bullets.SpawnFromPool(0);
    EXPECT_EQ(bullets.notInQueue.size(), 2u);

    bullets.EnQueueObj(0, a);
    EXPECT_EQ(bullets.notInQueue.size(), 1u);
    // Checks which bullet is left, since the count alone would also fit if the wrong one had been
    // dropped.
    EXPECT_EQ(bullets.notInQueue[0].Get(), b);
    EXPECT_EQ(bullets.SpawnFromPool(99), nullptr);
}

TEST(DefenseInterstitial, FirstAfterFortyFiveSecondsOfPlayThenEverySeventyFive) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    CappingShowInter* capping = nullptr;
    for (auto* c : {GameObject::Find("CappingShowInter")})
        capping = c ? c->GetComponent<CappingShowInter>() : nullptr;
    ASSERT_NE(capping, nullptr);

    m.RunSeconds(30);
    Time::SetTimeScale(0);  // a popup stops the clock: its time does not count
    m.RunSeconds(20);
    Time::SetTimeScale(1);
    // 30 + 14.8 = 44.8 seconds of play, just short of 45, and the next 0.3 crosses it. The second
    // request is due at 45 + 75 = 120; the checks stand at 119.9 and 120.2.
    m.RunSeconds(14.8);
    EXPECT_EQ(capping->requests, 0);
    m.RunSeconds(0.3);
    EXPECT_EQ(capping->requests, 1);
    m.RunSeconds(74.8);
    EXPECT_EQ(capping->requests, 1);
    m.RunSeconds(0.3);
    EXPECT_EQ(capping->requests, 2);
}

}  // namespace
}  // namespace legion::test
