/*
 * Fights small battles on the stand-alone arena and checks who wins, when blows land and what
 * starting a fight changes. Units are set on the two grids with Place and Enemy, then either hurt
 * directly through BeAttack or left to act while fixed 1/60 s frames run. Two of the projectile
 * tests never start a battle: they set targetAttack and fire by hand, so neither unit walks and
 * only flight and damage count. Outcomes are read from battleResult(), which is None while the
 * fight is undecided.
 */
#include <gmock/gmock.h>

#include "engine/navigation_scene/agent_system_component.h"
#include "tests/game/arena/arena_fixture.h"

namespace legion::test {
namespace {

using Result = Arena::BattleResult;

TEST_F(ArenaFixture, BattleEndsOnTheDeathThatEmptiesASideAndBothGoneIsALoss) {
    struct Case {
        const char* name;
        bool enemyAlreadyGone;  // the enemy side was emptied without a check of its own
        bool soldierDies;       // else the enemy dies
        Result expected;
    } cases[] = {
        {"last enemy falls", false, false, Result::Win},
        {"last soldier falls", false, true, Result::Lose},
        {"both sides gone", true, true, Result::Lose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case in a fresh battle.
        for (const Weak<SoldierBase>& e : arena->enemyInArena)
            if (e)
                GameObject::Destroy(&e->gameObject());
        arena->enemyInArena.clear();
        for (int x = 0; x < kArenaColumns; ++x)
            for (int y = 0; y < kArenaRows; ++y)
                arena->RemoveASoldierInMatrix(x, y);
        RunFrames(1);
        SoldierBase* soldier = Place(SoldierType::Melee, 1, 2, 2);
        SoldierBase* enemy = Enemy(SoldierType::Melee, 1, 2, 0);
        arena->StartBattle();
        // The cases share one arena, so this also shows that StartBattle clears the Win or Lose
        // left by the case before.
        EXPECT_EQ(arena->battleResult(), Result::None);

        // Writing the fields directly bypasses BeAttack, so no result is decided here. The
        // soldier's death below is then the first check, and it finds both sides empty.
        if (c.enemyAlreadyGone) {
            enemy->health = 0;
            enemy->isAlive = false;
        }
        (c.soldierDies ? soldier : enemy)->BeAttack(100000);

        EXPECT_EQ(arena->battleResult(), c.expected);
        EXPECT_FALSE(arena->navigation->gameObject().activeSelf());  // the result stops it
        // With both sides gone this picks the enemy, which is dead too, hence the isAlive guard
        // before its state is checked.
        SoldierBase* winner = c.expected == Result::Win ? soldier : enemy;
        if (winner->isAlive) {
            EXPECT_EQ(winner->stateE, SoldierState::victory);
        }
    }
}

TEST_F(ArenaFixture, BattleIsDecidedOnceEvenWhenALateShotKillsAgain) {
    SoldierBase* soldier = Place(SoldierType::Melee, 1, 2, 2);
    SoldierBase* enemy = Enemy(SoldierType::Melee, 1, 2, 0);
    arena->StartBattle();

    enemy->BeAttack(100000);
    soldier->BeAttack(100000);  // a projectile that was already in the air

    // The second death leaves both sides empty, which would count as Lose if the result were
    // worked out again.
    EXPECT_EQ(arena->battleResult(), Result::Win);
}

TEST_F(ArenaFixture, MeleeUnitStrikesAtOnceOnArrivalThenOncePerInterval) {
    SoldierBase* soldier = Place(SoldierType::Melee, 1, 2, 2);
    SoldierBase* enemy = Enemy(SoldierType::Range, 1, 2, 0);
    enemy->intervalAttack = 1e6f;  // a target that never shoots back
    const int startHealth = enemy->health;
    arena->StartBattle();

    int arrivalFrame = -1, firstStrike = -1, secondStrike = -1;
    // The cap of 600 frames, 10 s, ends the loop if the strikes never come.
    for (int frame = 0; frame < 60 * 10 && secondStrike < 0; ++frame) {
        // Reach is measured before the frame runs, so a strike made within that same frame gives
        // firstStrike equal to arrivalFrame.
        const bool inReachBefore =
            Vector3::Distance(soldier->transform().position(), enemy->transform().position()) <=
            soldier->rangeAttack_Melee;
        if (inReachBefore && arrivalFrame < 0) {
            arrivalFrame = frame;
            EXPECT_GE(soldier->currentTimeAttack, soldier->intervalAttack);  // full on arrival
        }
        const int before = enemy->health;
        RunFrames(1);
        // The first drop in health fills firstStrike and the next fills secondStrike, which ends
        // the loop.
        if (enemy->health < before)
            (firstStrike < 0 ? firstStrike : secondStrike) = frame;
    }

    ASSERT_GE(arrivalFrame, 0) << "the soldier never reached the enemy";
    EXPECT_EQ(firstStrike, arrivalFrame);
    EXPECT_EQ(enemy->health, startHealth - 2 * soldier->damage);
    const float gap = (secondStrike - firstStrike) / 60.0f;
    EXPECT_GE(gap, soldier->intervalAttack);
    // The interval of 0.75 s is 45 frames, so gaps of 45 to 47 frames pass and 48 fails.
    EXPECT_LE(gap, soldier->intervalAttack + 2.5f / 60.0f);
}

TEST_F(ArenaFixture, ProjectileOverTenUnitsAtSpeedTwentyLandsAfterHalfASecond) {
    SoldierBase* shooter = Place(SoldierType::Range, 1, 2, 0);
    SoldierBase* target = Enemy(SoldierType::Melee, 1, 2, 0);
    ASSERT_FLOAT_EQ(shooter->v_ProjectTile, 20.0f);
    // Exactly 10 units apart at 20 units/s gives 0.5 s of flight, bracketed by the checks at 0.45
    // s and 0.55 s.
    target->transform().SetPosition(shooter->transform().position() + Vector3(0, 0, 10));
    const int startHealth = target->health;
    shooter->targetAttack = target;

    shooter->OnAttack();
    RunSeconds(0.45);
    EXPECT_EQ(target->health, startHealth);
    RunSeconds(0.1);

    EXPECT_EQ(target->health, startHealth - shooter->damage);
}

TEST_F(ArenaFixture, TwinShotSplitsTheDamageIntoTwoHalvesRoundedDown) {
    SoldierBase* shooter = Place(SoldierType::Range, 1, 2, 0);
    SoldierBase* target = Enemy(SoldierType::Melee, 1, 2, 0);
    // An odd damage exposes the rounding: 7 / 2 gives 3 per shot, so one point is lost.
    shooter->damage = 7;
    shooter->targetAttack = target;
    const int startHealth = target->health;

    shooter->OnAttackRange2();
    RunSeconds(1.0);

    EXPECT_EQ(target->health, startHealth - 6);  // 3 + 3
}

TEST_F(ArenaFixture, ProjectileAtAFallenOrRemovedTargetDealsNothing) {
    SoldierBase* shooter = Place(SoldierType::Range, 1, 2, 0);
    SoldierBase* fallen = Enemy(SoldierType::Melee, 1, 1, 0);
    SoldierBase* removed = Enemy(SoldierType::Melee, 1, 3, 0);
    Enemy(SoldierType::Melee, 1, 4, 0);  // the battle goes on meanwhile
    arena->StartBattle();
    shooter->targetAttack = fallen;
    shooter->OnAttack();
    shooter->targetAttack = removed;
    shooter->OnAttack();

    fallen->BeAttack(100000);
    GameObject::Destroy(&removed->gameObject());
    RunSeconds(1.5);

    // The lethal hit stops at 0, and the shot arriving later must not push health below that.
    EXPECT_EQ(fallen->health, 0);
    EXPECT_EQ(arena->battleResult(), Result::None);
}

TEST_F(ArenaFixture, StartingTheBattleSavesTheGridAndSendsEveryoneToFight) {
    SoldierBase* a = Place(SoldierType::Melee, 2, 0, 2);
    SoldierBase* b = Place(SoldierType::Range, 1, 4, 1);
    Place(SoldierType::Range, 1, 3, 1);
    SoldierBase* e = Enemy(SoldierType::Melee, 1, 2, 0);
    arena->CheckCanMerge();
    // Emptied so that the three entries counted below can only come from StartBattle.
    save->soldiersSaveMatrix.clear();

    arena->StartBattle();

    EXPECT_EQ(save->soldiersSaveMatrix.size(), 3u);
    EXPECT_EQ(save->soldiersSaveMatrix[0], SoldiersaveMatrix(0, 2, SoldierType::Melee, 2));
    for (SoldierBase* s : {a, b, e})
        EXPECT_EQ(s->stateE, SoldierState::Fight);
    EXPECT_TRUE(input->isFightMode);
    EXPECT_TRUE(arena->navigation->gameObject().activeSelf());
    // This cell and (3, 1) hold two level 1 ranged soldiers, a matching pair for CheckCanMerge,
    // yet the marker must be off once the fight starts.
    EXPECT_FALSE(Cell(4, 1).transPos->fx_CanMerge->activeSelf());
}

TEST_F(ArenaFixture, StrongerArmyWinsAndTheEnemiesHealthEndsAtZero) {
    Enemy(SoldierType::Melee, 1, 1, 0);
    Enemy(SoldierType::Range, 1, 3, 0);
    arena->SetupEarlyBattle_NormalMode();  // an empty record: no army yet
    Place(SoldierType::Melee, 3, 1, 2);
    Place(SoldierType::Melee, 3, 3, 2);
    Place(SoldierType::Range, 2, 2, 1);
    // Two level 1 enemies with 100 health each; the player's soldiers are not counted.
    EXPECT_EQ(arena->totalEnemyHPBase, 200);

    arena->StartBattle();
    bool done = false;
    for (int i = 0; i < 60 * 40 && !done; ++i) {
        RunFrames(1);
        done = arena->battleResult() != Result::None;
    }

    EXPECT_EQ(arena->battleResult(), Result::Win);
    // Blows of 40 take 100 health to 60, 20 and then past zero, so a total of exactly 0 shows that
    // excess damage is not carried into the sum.
    EXPECT_EQ(arena->GetCurrentTotalEnemyHP(), 0);
    for (const Weak<SoldierBase>& s : arena->soldiersInArena) {
        if (s->isAlive) {
            EXPECT_EQ(s->stateE, SoldierState::victory);
        }
    }
}

}  // namespace
}  // namespace legion::test
