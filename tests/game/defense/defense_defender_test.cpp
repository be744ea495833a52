/*
 * Drives single shots and wall hits in a match that has been emptied of its own enemies.
 * OneDefender sets up a lone ranged defender; a test then places motionless enemies, lets the
 * defender search for a target and makes it attack. The search must come before the shot, since it
 * sets the target. Much is read from fakeHealth, which drops when a bullet is launched, while
 * health drops when it hits.
 */
#include "engine/ui/graphic.h"
#include "game/defense/bullet.h"
#include "tests/game/defense/defense_fixture.h"

namespace legion::test {
namespace {

// A quiet match with one ranged defender on the front spot of `lane`; its quiet goblin gone.
class OneDefender {
  public:
    explicit OneDefender(int lane) : m({QuietLevel(), QuietLevel()}) {
        m.Start();
        // The lists are emptied after the start, which fills them, so that a search sees only what
        // At() adds.
        for (auto& l : m.match().matrixEnemy)
            l.clear();
        GameObject* made = Instantiate(m.match().rangeTemplates[0]);
        defender = made->GetComponent<Soldier_challenge>();
        m.match().frontline[static_cast<std::size_t>(lane)].Get()->SetSoldier(defender,
                                                                              SoldierType::Range);
    }
    // An enemy standing still at (x, z) in the list of `lane`.
    Enemy* At(int lane, float x, float z, int health = 1000) {
        Enemy* e = m.Boss(BossId::tank, health, lane, z);
        // Overrides the x the enemy was given, so a test can choose its lane and its distance from
        // the defender separately.
        e->transform().SetPosition({x, 0, z});
        e->ChangeState(e->enemy_idleState);
        return e;
    }
    // Owns the match; the pointer below is good only while it lives.
    DefenseMatch m;
    Soldier_challenge* defender = nullptr;
};

TEST(DefenseTargets, OfEqualDistancesTheFirstLaneUnlessALaneNearOneIsThere) {
    {
        // Lanes 1 and 3 at the same distance from lane 2: lane 1, found first.
        OneDefender middle(2);
        // Lane 2 lies at x 0, so enemies at x -3.2 and 3.2 with the same z are equally far from
        // its defender.
        Enemy* left = middle.At(1, -3.2f, 10);
        middle.At(3, 3.2f, 10);
        ASSERT_TRUE(middle.defender->FindClosestEnemy());
        EXPECT_EQ(middle.defender->closestEnemy.Get(), left);
    }
    {
        // Lanes 1 and 3 at the same distance from lane 4: lane 3 is its neighbour.
        OneDefender edge(4);
        // The defender of lane 4 stands at x 6.4, so x 3.2 and x 9.6 are both 3.2 to the side and
        // only the lane can decide. Lane 1 was added first and would win a plain search.
        edge.At(1, 3.2f, 10);
        Enemy* near = edge.At(3, 9.6f, 10);
        ASSERT_TRUE(edge.defender->FindClosestEnemy());
        EXPECT_EQ(edge.defender->closestEnemy.Get(), near);
    }
}

TEST(DefenseTargets, ALaneNearTargetUpToFifteenFartherWinsUnlessTheNearestIsAtTheWall) {
    struct Case {
        float farZ;  // the lane-4 enemy, the nearest (from the spot at x -6.4, z -12.3)
        float ownZ;  // the lane-0 enemy: 6.6, 17.8 and 2.6 units farther
        bool ownWins;
    } cases[] = {{10, 20, true}, {1, 24, false}, {-5, 5, false}};
    // In the first case the distances are about 25.7 and 32.3, so the own lane wins by being
    // within 15. In the second they are 18.5 and 36.3, too far apart. In the third the gap is only
    // 2.6, but the nearest enemy is already at z -5, close to the wall, and goes first.
    for (const Case& c : cases) {
        OneDefender d(0);
        Enemy* far = d.At(4, 6.4f, c.farZ);
        Enemy* own = d.At(0, -6.4f, c.ownZ);

        ASSERT_TRUE(d.defender->FindClosestEnemy());
        EXPECT_EQ(d.defender->closestEnemy.Get(), c.ownWins ? own : far)
            << "nearest at z " << c.farZ << ", own lane at z " << c.ownZ;
    }
}

TEST(DefenseShots, AnExtraShotWithNoOtherLaneInReachIsASecondBulletAtTheTarget) {
    OneDefender d(2);
    Enemy* target = d.At(2, 0, 10);
    d.defender->canDoubleShot = true;
    ASSERT_TRUE(d.defender->FindClosestEnemy());

    d.defender->Attack(true);

    // Both bullets are charged at launch, before either has arrived, so no time needs to pass
    // here.
    EXPECT_FLOAT_EQ(target->fakeHealth, 1000 - 2.0f * d.defender->damage);
    EXPECT_EQ(Bullet_ObjectPooling::ins()->notInQueue.size(), 2u);
}

TEST(DefenseShots, AnExtraShotGoesToTheNearestEnemyOfAnotherLane) {
    OneDefender d(2);
    Enemy* target = d.At(2, 0, 10);
    Enemy* other = d.At(4, 6.4f, 20);
    d.defender->canDoubleShot = true;
    ASSERT_TRUE(d.defender->FindClosestEnemy());

    d.defender->Attack(true);

    // One bullet each: the extra shot must not also be charged to the first target.
    EXPECT_FLOAT_EQ(target->fakeHealth, 1000 - static_cast<float>(d.defender->damage));
    EXPECT_FLOAT_EQ(other->fakeHealth, 1000 - static_cast<float>(d.defender->damage));
}

TEST(DefenseShots, EnoughBulletsInFlightTakeTheTargetOutOfItsLaneAtLaunch) {
    OneDefender d(2);
    // With 10 health a single bullet is enough to kill it.
    Enemy* weak = d.At(2, 0, 10, 10);
    Enemy* next = d.At(2, 0, 14);
    ASSERT_TRUE(d.defender->FindClosestEnemy());
    ASSERT_EQ(d.defender->closestEnemy.Get(), weak);

    d.defender->Attack(true);

    EXPECT_FALSE(weak->isDie) << "the bullet is still flying";
    // Only the second enemy is left in the list, so no more bullets are spent on one that is
    // already doomed.
    EXPECT_EQ(d.m.match().matrixEnemy[2].size(), 1u);
    EXPECT_EQ(d.defender->closestEnemy.Get(), next) << "the search after the shot";
    d.m.RunSeconds(1.5);
    EXPECT_TRUE(weak->isDie);
}

TEST(DefenseShots, CritsFollowTheCritRate) {
    // Rates of 0 and 100 leave nothing to chance, so the random draw cannot make the test fail now
    // and then.
    struct Case {
        float rate, factor;
    } cases[] = {{0, 1}, {100, 1.5f}};
    for (const Case& c : cases) {
        OneDefender d(2);
        // So much health that twenty shots, critical or not, cannot bring the target down and out
        // of its lane.
        Enemy* target = d.At(2, 0, 10, 100000);
        d.m.mode().rateCrit_base = c.rate;
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(d.defender->FindClosestEnemy());
            d.defender->Attack(true);
        }
        EXPECT_FLOAT_EQ(target->fakeHealth,
                        100000 - 20 * c.factor * static_cast<float>(d.defender->damage))
            << "rate " << c.rate;
    }
}

TEST(DefenseShots, ABulletLaunchedAfterTheLossDoesNoHarm) {
    OneDefender d(2);
    Enemy* target = d.At(2, 0, 10);
    ASSERT_TRUE(d.defender->FindClosestEnemy());
    // Set before the shot, so the bullet starts in a match that is already lost; the run that
    // follows gives it time to arrive.
    d.m.match().isLoseGame = true;

    d.defender->Attack(true);
    d.m.RunSeconds(1.5);

    EXPECT_FLOAT_EQ(target->health, 1000);
}

TEST(DefenseWall, HitsShowTheCeilingOfTheHealthLeftAndTheFallEndsTheMatch) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    m.wall().maxHealth = 2000;
    // Setup fills the wall to the new maximum; without it the health would still be the old one.
    m.wall().Setup();
    EXPECT_EQ(m.wall().txt_wallHealth.Get()->text, "2000/2000");

    m.wall().GetHit(7.5f, 0);
    // 2000 - 7.5 = 1992.5, rounded up to 1993, so a wall with a fraction of health left does not
    // read 0.
    EXPECT_EQ(m.wall().txt_wallHealth.Get()->text, "1993/2000");

    m.wall().GetHit(5000, 0);
    EXPECT_EQ(m.wall().txt_wallHealth.Get()->text, "0/2000");
    EXPECT_TRUE(m.wall().isDie);
    EXPECT_TRUE(m.match().isLoseGame);
    m.wall().GetHit(10, 0);
    // The health itself goes below zero, to -3007.5, while the text stops at 0. The last hit of 10
    // must leave it there.
    EXPECT_FLOAT_EQ(m.wall().health, 2000 - 5007.5f) << "a fallen wall takes no more hits";
}

}  // namespace
}  // namespace legion::test
