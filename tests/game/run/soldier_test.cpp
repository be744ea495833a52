// The soldier unit: damage, the health bar, pooling reset and the animation-event relay.
#include <gtest/gtest.h>

#include "game/core/sound_manager.h"
#include "game/run/health_bar.h"
#include "game/run/soldier_anim_event.h"
#include "game/run/soldier_model.h"
#include "tests/game/run/run_fixture.h"

namespace legion::test {
namespace {

TEST_F(RunScene, AFigureWearsItsSidesColoursAndFlashesWhiteWhenHit) {
    Play(StraightLevel(3, 1));
    SoldierBase* s = CrowdSoldiers().front();
    SoldierModel* figure = s->model.Get();
    ASSERT_TRUE(figure);
    // The two sides must differ in colour, or the checks below would pass whichever look was
    // drawn.
    ASSERT_NE(figure->look.body, figure->enemyLook.body);

    EXPECT_EQ(figure->DrawnLook().body, figure->look.body);
    s->isEnemy = true;
    // No frame runs after the flag changes: the look is worked out when asked for.
    EXPECT_EQ(figure->DrawnLook().body, figure->enemyLook.body);

    s->BeAttack(1);
    const Color hit = figure->DrawnLook().body;
    // Brightness is compared as the sum of the three channels, where pure white is 3, so the flash
    // need not be an exact colour.
    EXPECT_GT(hit.r + hit.g + hit.b, figure->enemyLook.body.r + figure->enemyLook.body.g +
                                         figure->enemyLook.body.b + 0.5f);
    // The extra 0.05 s steps clear of the flash's last frame.
    game.RunSeconds(SoldierModel::kHitFlashSeconds + 0.05);
    EXPECT_EQ(figure->DrawnLook().body, figure->enemyLook.body);
}

TEST_F(RunScene, ALethalHitLeavesHealthAtZeroAndPlaysTheDeathSoundOnce) {
    Play(StraightLevel(3, 1));
    SoldierBase* s = CrowdSoldiers().front();
    AudioSource* death = SoundManager::ins()->Effect(SoundEffect::Death)->audioSource();
    const int max = s->maxHealth;
    HealthBar* bar = s->healthBar.Get();
    ASSERT_TRUE(bar);

    s->BeAttack(max / 4);
    // The same integer division stands on both sides, so rounding cancels out: a maximum of 10
    // loses 2 and keeps 8.
    EXPECT_EQ(s->health, max - max / 4);
    EXPECT_TRUE(s->isAlive);
    EXPECT_FALSE(death->isPlaying());

    s->BeAttack(max * 10);
    // The hit is far larger than what is left, so health has to stop at zero and not go negative.
    EXPECT_EQ(s->health, 0);
    EXPECT_FALSE(s->isAlive);
    EXPECT_EQ(s->stateE, SoldierState::DieBattle);
    EXPECT_TRUE(death->isPlaying());
    float barAfterDeath = bar->value;
    // These frames let the sound's clock move on. Had the later hit restarted it, six more frames
    // could not carry it past playedFor.
    game.RunFrames(6);
    double playedFor = death->time();

    s->BeAttack(5);  // a dead soldier ignores further hits
    game.RunFrames(6);

    EXPECT_EQ(s->health, 0);
    EXPECT_EQ(bar->value, barAfterDeath);
    EXPECT_GT(death->time(), playedFor);  // not started again
}

TEST_F(RunScene, TheHealthBarIsCappedAtItsMaximumAndScalesWithItsValue) {
    Play(StraightLevel(3, 1));
    HealthBar* bar = CrowdSoldiers().front()->healthBarPlayer.Get();
    bar->maxValue = 200;
    bar->value = 200;
    bar->maxScaleX = 0.6f;

    bar->ChangeValue(-50);
    EXPECT_FLOAT_EQ(bar->value, 150);
    // 150 of 200 is three quarters, and 0.75 × 0.6 = 0.45.
    EXPECT_FLOAT_EQ(bar->main->transform().localScale().x, 0.45f);
    bar->ChangeValue(500);
    // 150 + 500 would be 650; the value stops at 200 and the scale at its full 0.6.
    EXPECT_FLOAT_EQ(bar->value, 200);
    EXPECT_FLOAT_EQ(bar->main->transform().localScale().x, 0.6f);
}

TEST_F(RunScene, APooledSoldierComesBackAliveAtFullHealth) {
    Play(StraightLevel(3, 1));
    SoldierBase* s = CrowdSoldiers().front();
    // Kill the soldier and leave an attack half done, so that each field checked after the reset
    // starts from a stale value.
    s->BeAttack(s->maxHealth * 2);
    s->isSpawn = true;
    s->isAttackAnim = true;
    s->currentTimeAttack = 0.4f;

    s->InitFromPool();

    EXPECT_TRUE(s->isAlive);
    EXPECT_EQ(s->health, s->maxHealth);
    EXPECT_FALSE(s->isSpawn);
    EXPECT_FALSE(s->isAttackAnim);
    EXPECT_EQ(s->currentTimeAttack, 0);
    EXPECT_FLOAT_EQ(s->healthBarPlayer->value, s->healthBarPlayer->maxValue);
}

TEST_F(RunScene, TheEndOfAnAttackClipClosesTheAttack) {
    Play(StraightLevel(3, 1));
    SoldierBase* s = CrowdSoldiers().front();
    int ended = 0;
    // The counter takes the callback's place, yet the attack must still be closed below, so that
    // work cannot depend on what is assigned here.
    s->animEvent->onAttackEnd = [&] { ++ended; };
    s->isAttackAnim = true;
    s->currentTimeAttack = 0.5f;

    // The event is handed over by name, without playing a clip; the string has to match the one
    // the relay listens for.
    s->animEvent->OnAnimationEvent("OnAttackEnd");

    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(s->isAttackAnim);
    EXPECT_EQ(s->currentTimeAttack, 0);
}

}  // namespace
}  // namespace legion::test
