/*
 * Exercises what bosses and ordinary enemies do when they are shot at, hit or killed.
 * OnBulletLaunched lowers the predicted health in fakeHealth and sets off the bosses' reactions,
 * while GetHit lowers the real health and leads to death, gold and the return to the pool. The
 * tests call these two directly and run the match's clock only where a timer or a movement
 * matters. Most bosses have 1000 health, so damage reads easily as a percentage.
 */
#include <algorithm>
#include <set>

#include "engine/animation/animator.h"
#include "tests/game/defense/defense_fixture.h"

namespace legion::test {
namespace {

// Looks only through the lane lists, skipping entries whose enemy is gone, so a minion that has
// left its lane is not counted.
std::vector<Enemy*> Summoned(IngameManager_challenge& m) {
    std::vector<Enemy*> out;
    for (const auto& lane : m.matrixEnemy)
        for (const Weak<Enemy>& w : lane)
            if (Enemy* e = w.Get(); e && e->isSummon)
                out.push_back(e);
    return out;
}

TEST(DefenseBosses, TheSummonerCallsOncePerThresholdItsPredictedHealthPasses) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Enemy* boss = m.Boss(BossId::trieuHoi, 1000, 2, 20);

    boss->OnBulletLaunched(400);  // 60 %: past 95 % only (one threshold per launch)
    EXPECT_EQ(Summoned(m.match()).size(), 4u);
    boss->OnBulletLaunched(1);  // still <= 65 %: the next threshold
    EXPECT_EQ(Summoned(m.match()).size(), 8u);
    boss->OnBulletLaunched(1);  // above 35 %: nothing more
    EXPECT_EQ(Summoned(m.match()).size(), 8u);
    // The quiet goblin, the summoner (placed as summoners place theirs) and eight minions.
    EXPECT_EQ(m.match().allMustToKill, 1 + 1 + 8) << "the minions count for the stage";
}

TEST(DefenseBosses, SummonedMinionsRiseOnTheOtherLanesNearTheWallAndOnALanePairFarAway) {
    struct Case {
        int lane;
        float z;
        // A multiset, because two minions may rise on the same lane and both must count.
        std::multiset<int> lanes;
    } cases[] = {
        {2, -5, {0, 1, 3, 4}}, {2, 20, {2, 2, 1, 1}}, {0, 20, {0, 0, 1, 1}}, {4, -6, {0, 1, 2, 3}}};
    // The wall side is at z -10. At z -5 the summoner is 5 away, within 7, so the minions take the
    // four other lanes. At z 20 they come in twos on its own lane and a neighbour, which for lane
    // 0 can only be lane 1.
    for (const Case& c : cases) {
        DefenseMatch m({QuietLevel(), QuietLevel()});
        m.Start();
        Enemy* boss = m.Boss(BossId::trieuHoi, 1000, c.lane, c.z, 200);

        // 900 of 1000 is 90 %, past the 95 % threshold alone, so exactly one group is called.
        boss->OnBulletLaunched(100);

        std::multiset<int> lanes;
        for (Enemy* minion : Summoned(m.match())) {
            lanes.insert(minion->laneIndex);
            EXPECT_EQ(minion->maxHealth, 30);
            EXPECT_FLOAT_EQ(minion->damage, 6);  // 3 % of 200
            EXPECT_FLOAT_EQ(minion->transform().localScale().x, 0.6f);
            EXPECT_FLOAT_EQ(minion->transform().position().y, -7);
            EXPECT_EQ(minion->currentState, &minion->enemy_idleState);
            const float dz = minion->transform().position().z - c.z;
            // Near the wall the minions rise 2 to 4 behind the summoner, where there is room;
            // farther out they rise 2 to 7 in front of it, on the way to the wall.
            if (c.z - (-10) <= 7)
                EXPECT_TRUE(dz >= 2 && dz <= 4) << dz;
            else
                EXPECT_TRUE(dz >= -7 && dz <= -2) << dz;
        }
        EXPECT_EQ(lanes, c.lanes) << "summoner on lane " << c.lane << " at z " << c.z;
        // Just over a second is enough for them to come up from y -7 to the ground and start to
        // move.
        m.RunSeconds(1.1);
        for (Enemy* minion : Summoned(m.match())) {
            EXPECT_NEAR(minion->transform().position().y, 0, 1e-3f);
            EXPECT_EQ(minion->currentState, &minion->enemy_moveState);
        }
    }
}

TEST(DefenseBosses, TheHealerHealsFourTimesInEachOfItsTwoPhases) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Enemy* boss = m.Boss(BossId::hoiMau, 1000, 1, 20);

    boss->OnBulletLaunched(450);  // to 55 %: heals 15 %
    // 1000 - 450 = 550, and 15 % of 1000 is 150, which makes 700.
    EXPECT_FLOAT_EQ(boss->fakeHealth, 700);

    int heals = 1;
    // The limit of 20 launches ends the loop even if the boss never leaves its first phase.
    for (int i = 0; i < 20 && boss->countHealing == 0; ++i) {
        // What the launch would leave without a heal; any higher value afterwards shows that one
        // took place.
        float before = boss->fakeHealth - 150;
        boss->OnBulletLaunched(150);
        // The heal that begins the second phase also raises the health, so the phase is checked as
        // well and that heal is counted below instead.
        if (boss->fakeHealth > before && boss->countHealing == 0)
            ++heals;
    }
    EXPECT_EQ(heals, 4);
    ASSERT_EQ(boss->countHealing, 1) << "the second phase began at 30 %";
    int second = 1;  // the heal that started it
    for (int i = 0; i < 20 && boss->fakeHealth > 0; ++i) {
        float before = boss->fakeHealth - 50;
        boss->OnBulletLaunched(50);
        if (boss->fakeHealth > before)
            ++second;
    }
    EXPECT_EQ(second, 4);
    // The heals must not lift the real health over its maximum, since none of these launches has
    // lowered it.
    EXPECT_LE(boss->health, boss->maxHealth);
}

TEST(DefenseBosses, AHurtShooterShootsFasterUntilTenSecondsAfterTheLastLaunch) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Enemy* boss = m.Boss(BossId::banXa1, 1000, 3, 30);
    Animator* anim = boss->_animator.Get();
    ASSERT_NE(anim, nullptr);

    boss->OnBulletLaunched(600);  // 40 %
    m.RunSeconds(6);
    boss->OnBulletLaunched(1);
    // 15.5 seconds after the first launch but only 9.5 after the second, so the speed still holds
    // because the second launch began the ten seconds anew.
    m.RunSeconds(9.5);
    EXPECT_FLOAT_EQ(anim->GetFloat("multiAtkApd"), 1.5f);
    m.RunSeconds(1);
    EXPECT_FLOAT_EQ(anim->GetFloat("multiAtkApd"), 1);
}

TEST(DefenseBosses, ABossTakesOneFifthFromTheFirstSpaceStoneOnlyAMinionTakesEveryStone) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Enemy* boss = m.Boss(BossId::tank, 1000, 1, 30);
    Enemy* minion = m.Boss(BossId::trieuHoi, 5000, 3, 30);
    // Marked as a minion by hand, which is all that separates it from the boss above in this test.
    minion->isSummon = true;

    boss->GetHit(1e6f, true, true);
    boss->GetHit(1e6f, true, true);
    minion->GetHit(1000, true, true);
    minion->GetHit(1000, true, true);

    // The boss loses 200, a fifth of 1000, whatever the size of the hit, and nothing to the second
    // stone. The minion takes both hits in full: 5000 - 2 * 1000 = 3000.
    EXPECT_FLOAT_EQ(boss->health, 800);
    EXPECT_FLOAT_EQ(minion->health, 3000);
}

TEST(DefenseEnemies, AKillPaysFiveHundredthsOfTheGoldUnitABossOneAndAHalf) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    std::vector<int> credited;
    m.match().shell.creditKillGold = [&](int gold) { credited.push_back(gold); };
    // A unit of 100 and a ratio of 1 make the shares readable: 0.05 * 100 = 5 for the goblin and
    // 1.5 * 100 = 150 for the boss.
    m.mode().goldSpawnOneSoldier = 100;
    m.mode().ratioGold = 1;

    m.match().matrixEnemy[0].clear();
    Enemy* goblin = Enemy_ObjectPooling::ins()->SpawnFromPool(0);
    goblin->Setup(0);
    goblin->GetHit(1e9f);
    m.Boss(BossId::tank, 100, 2, 30)->GetHit(1e9f);

    EXPECT_EQ(credited, (std::vector<int>{5, 150}));
}

TEST(DefenseEnemies, ADeadEnemyIgnoresHitsAndGoesBackToItsPoolTwoSecondsLater) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    Enemy* boss = m.Boss(BossId::tank, 100, 2, 30);
    // Counted after the boss has left the pool, so one more later on means that it came back.
    const std::size_t idle = Boss_ObjectPooling::ins()->IdleCount(BossId::tank);

    boss->GetHit(150);
    boss->GetHit(50);
    // 100 - 150 = -50; had the second hit counted, it would be -100, and the death might have been
    // counted twice.
    EXPECT_FLOAT_EQ(boss->health, -50);
    EXPECT_EQ(m.match().countDied, 1);
    // The two checks lie at 1.9 and 2.1 seconds after the death, on either side of the two-second
    // return.
    m.RunSeconds(1.9);
    EXPECT_EQ(Boss_ObjectPooling::ins()->IdleCount(BossId::tank), idle);
    m.RunSeconds(0.2);
    EXPECT_EQ(Boss_ObjectPooling::ins()->IdleCount(BossId::tank), idle + 1);
}

}  // namespace
}  // namespace legion::test
