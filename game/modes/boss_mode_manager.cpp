/*
 * Sets up a fight against one boss and passes its result on. Start calls LoadLevelBoss, which puts
 * the boss in the arena's enemy list, lets the arena set itself up and only then sizes the boss
 * from the soldiers listed there; the merge marks and the shop follow. Without an arena nothing is
 * loaded, though the screen is still prepared. WIN and LOSE hand over to mode_result.
 */
#include "game/modes/boss_mode_manager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/platform/log.h"
#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/main_camera.h"
#include "game/core/main_screen.h"
#include "game/modes/mode_result.h"
#include "game/run/health_bar.h"
#include "game/run/soldier_base.h"

namespace legion {

namespace {
constexpr float kHideAdsDelay = 0.25f;  // game time, after a frame
}  // namespace

int BossModeManager::BossStat(long long armySum) {
    // Multiplying before dividing keeps the share: 33 gives 2310 / 100 = 23, where dividing first
    // would give 0. A sum of 1 gives 0, which the clamp lifts to 1; the upper bound keeps the cast
    // to int in range.
    const long long stat = armySum * kBossSharePercent / 100;
    return static_cast<int>(std::clamp<long long>(stat, 1, std::numeric_limits<int>::max()));
}

void BossModeManager::Start() {
    LoadLevelBoss();
    if (Arena* a = arena.Get())
        a->CheckCanMerge();
    if (MainScreen* form = MainScreen::TryGet()) {
        // The grid, the shop and the fight button are there from the start: no run comes first.
        form->EnterBattle();
        form->UpdatePriceBuyArmyObject();
    }
}

void BossModeManager::LoadLevelBoss() {
    Arena* a = arena.Get();
    if (!a)
        return;
    DataManager* dm = DataManager::TryGet();
    const int level = dm ? dm->BossModeLevel : 0;
    // An index outside the list and a boss object that is gone both end as nullptr; the arena's
    // setup below then still runs, without a boss.
    SoldierBase* chosen = level >= 0 && level < static_cast<int>(bosses.size())
                              ? bosses[static_cast<std::size_t>(level)].Get()
                              : nullptr;
    if (!chosen)
        LogError("BossModeManager::LoadLevelBoss: no boss for boss level " + std::to_string(level) +
                 " (there are " + std::to_string(bosses.size()) + ")");
    if (chosen) {
        a->enemyInArena.emplace_back(chosen);
        chosen->gameObject().SetActive(true);
        chosen->isEnemy = true;
        chosen->SwitchState(chosen->mergeState);
        boss_ = chosen;
    }
    a->SetupEarlyBattle_NormalMode();
    // Summed only after the arena's setup, so the soldiers counted are those it leaves in the
    // list; the wide type holds sums beyond int.
    long long health = 0, damage = 0;
    for (const Weak<SoldierBase>& w : a->soldiersInArena)
        if (SoldierBase* s = w.Get()) {
            health += s->maxHealth;
            damage += s->damage;
        }
    if (chosen) {
        chosen->health = BossStat(health);
        chosen->damage = BossStat(damage);
        chosen->maxHealth = chosen->health;
        a->totalEnemyHPBase = chosen->health;
        // The boss shows its full bar from the start: what the army is up against.
        if (HealthBar* bar = chosen->healthBarEnemy.Get()) {
            chosen->healthBar = bar;
            bar->gameObject().SetActive(true);
            bar->maxValue = bar->value = static_cast<float>(chosen->health);
            bar->ChangeValue(0);
            // Turned to the viewer, as the fight turns it every frame.
            if (MainCamera* camera = MainCamera::main())
                bar->transform().SetRotation(camera->transform().rotation());
        }
    }
    StartCoroutine(IE_HideNativeAds(true));
}

Routine BossModeManager::IE_HideNativeAds(bool firstCall) {
    co_await NextFrame();
    co_await WaitForEndOfFrame();
    co_await WaitForSeconds(kHideAdsDelay);
    // A handler cannot co_await, so the retry is a new coroutine that goes through the waits
    // again; it is passed false, so a second failure is only logged.
    try {
        if (MainScreen* form = MainScreen::TryGet())
            form->HideNativeAds();
    } catch (const std::exception& e) {
        LogError(std::string("BossModeManager::IE_HideNativeAds: ") + e.what());
        if (firstCall)
            StartCoroutine(IE_HideNativeAds(false));
    }
}

GameObject* BossModeManager::AgentSystemObject() const {
    if (GameObject* go = agentSystem.Get())
        return go;
    return mode_result::AgentSystemOf(arena.Get());
}

void BossModeManager::WIN() {
    mode_result::Win(AgentSystemObject(), arena.Get());
}

void BossModeManager::LOSE() {
    mode_result::Lose(*this, AgentSystemObject(), arena.Get());
}

}  // namespace legion
