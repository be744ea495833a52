/*
 * Runs the timed boosters and the snow slowdown as coroutines that set a factor, wait and put it
 * back to 1. A booster button asks for an advertisement; its callback adds seconds to the time
 * left and restarts the countdown, which holds the factor raised until the seconds run out. Other
 * code reads the factors through the static getters, while defenders and enemies are also told to
 * refresh when theirs changes.
 */
#include "game/defense/booster_manager.h"

#include <cstdio>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/ui/graphic.h"
#include "game/core/sound_manager.h"
#include "game/defense/enemy.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"

namespace legion {

// ---- timed boosters -------------------------------------------------------------------------

void BoosterManager::OnDestroy() {
    // Cleared only while it still points here, so a newer instance that has published itself stays
    // reachable.
    if (ins.Get() == this)
        ins.Reset();
}

std::string BoosterManager::ClockText(int seconds) {
    if (seconds < 0)
        seconds = 0;
    char buf[16];
    // 3725 seconds give "62:05": there is no hour field, and the remainder by 100 keeps the
    // minutes to two digits.
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 % 100, seconds % 60);
    return buf;
}

void BoosterManager::AskForBooster(const char* buttonName, void (BoosterManager::*done)()) {
    SoundManager::Play(SoundEffect::ClickButton);
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    // The callback may come after this component is gone, so it holds a weak reference and then
    // does nothing.
    Weak<BoosterManager> self = this;
    m->ShowRewardedAdPaused("challenge", buttonName, true, [self, done] {
        if (BoosterManager* b = self.Get())
            (b->*done)();
    });
}

void BoosterManager::btn_x2Coin() {
    AskForBooster("x2_coin", &BoosterManager::Done_x2Coin);
}

void BoosterManager::btn_x2AtkSpeed() {
    AskForBooster("x2_atk", &BoosterManager::Done_x2Atk);
}

// A granted reward (the game already runs again): its time on top of what is left, and the
// countdown restarted from the sum.
void BoosterManager::Done_x2Coin() {
    timeAmount_gold += x2CoinSeconds;
    Restart(countCoin_, &BoosterManager::CountTimeX2Coin);
}

void BoosterManager::Done_x2Atk() {
    LogError("timeAmount_atk_before : " + std::to_string(timeAmount_atk));
    timeAmount_atk += x2AtkSeconds;
    LogError("timeAmount_after : " + std::to_string(timeAmount_atk));
    Restart(countAtk_, &BoosterManager::CountTimeX2atk);
}

// The old countdown has to stop first: two of them would take seconds off the same counter and it
// would run down twice as fast. With 120 s left, a 300 s reward starts the new one at 420.
void BoosterManager::Restart(Coroutine& running, Routine (BoosterManager::*countdown)()) {
    if (running)
        StopCoroutine(running);
    running = StartCoroutine((this->*countdown)());
}

// The text is set before each wait, so 300 seconds show as 05:00 down to 00:01 and then as an
// empty text. A countdown stopped by Restart never reaches the lines after the loop, so the factor
// is not dropped to 1 between two rewards.
Routine BoosterManager::CountTimeX2Coin() {
    multiBuff_gold = kGoldBuff;
    while (timeAmount_gold > 0) {
        if (Text* t = txt_timeCoin.Get())
            t->SetText(ClockText(timeAmount_gold));
        co_await WaitForSeconds(1);
        --timeAmount_gold;
    }
    timeAmount_gold = 0;
    if (Text* t = txt_timeCoin.Get())
        t->SetText("");
    multiBuff_gold = 1;
}

Routine BoosterManager::CountTimeX2atk() {
    multiBuff_atk = kAtkBuff;
    // Follows the change of the factor, here and at the end, so that the refresh comes after the
    // new value is in place.
    UpdateSpeedSoldier();
    while (timeAmount_atk > 0) {
        if (Text* t = txt_timeAtk.Get())
            t->SetText(ClockText(timeAmount_atk));
        co_await WaitForSeconds(1);
        --timeAmount_atk;
    }
    timeAmount_atk = 0;
    if (Text* t = txt_timeAtk.Get())
        t->SetText("");
    multiBuff_atk = 1;
    UpdateSpeedSoldier();
}

void BoosterManager::UpdateSpeedSoldier() {
    if (ModeGameManager* mode = ModeGameManager::ins.Get())
        mode->UpdateAtkSpeedSoldierModeChallenge();
}

// ---- snow -----------------------------------------------------------------------------------

void SnowBoosterManager::OnDestroy() {
    if (ins.Get() == this)
        ins.Reset();
}

void SnowBoosterManager::ActiveSnow() {
    slowDown_multi = kSlow;
    isActive = true;
    ApplyToEnemies();
    StartCoroutine(ie_ActiveSnow());
}

// Nothing keeps a handle to this routine, so each snow runs to its end. With 10 s snows started at
// 0 s and 6 s, normal speed returns at 10 s and the second timer repeats the ending steps at 16 s.
Routine SnowBoosterManager::ie_ActiveSnow() {
    if (GameObject* fx = fx_snow.Get()) {
        // Switched off first because the effect may still be on from an earlier snow; setting it
        // active alone would then change nothing.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    co_await WaitForSeconds(timeSlowDown);
    // The first snow to end ends the slowdown, even when a later one is still counting.
    isActive = false;
    slowDown_multi = 1;
    if (GameObject* fx = fx_snow.Get())
        fx->SetActive(false);
    ApplyToEnemies();
}

void SnowBoosterManager::ApplyToEnemies() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    for (const auto& lane : m->matrixEnemy)
        for (const Weak<Enemy>& w : lane)
            if (Enemy* e = w.Get())
                e->ApplyAnimSpeed();
}

}  // namespace legion
