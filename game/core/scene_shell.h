// SceneShell: the scene's shell as the gameplay layers below the interface see it — the scene's
// mode flags, the input block, the fades and the few screens a rule opens (a lost run, a level's
// end, a new soldier). The interface's SceneController is its one implementation and registers
// it when its scene is built; the run, the arena and the managers reach it here, so they never
// include a screen.
//
//     if (SceneShell* shell = SceneShell::TryGet(); shell && shell->isStartGame) ...
//     if (SceneShell* shell = SceneShell::ins()) shell->ShowPopupLose();
#pragma once

#include <functional>

#include "game/data/game_save.h"
#include "game/services/singleton.h"

namespace legion {

class SceneShell : public Singleton<SceneShell> {
  public:
    using Callback = std::function<void()>;

    // A missing shell is a missing scene controller, and is reported as one.
    static constexpr const char* kInstanceName = "SceneController";

    // Mode flags.
    bool isStartGame = false;
    bool isBlockControl = false;  // the player's drag input is ignored
    bool isLevelBonus = false;    // the merge challenge
    bool isCollection = false;    // the collection scene
    bool isBossMode = false;      // the boss-mode scene

    // Fades the black cover in (real time, so it runs while paused), then calls `action`.
    virtual void FadeOut(Callback action = {}) = 0;

    // Untimed block: on until BlockInput(false). Unblocking during a timed block leaves the
    // overlay on until that block's time runs out.
    virtual void BlockInput(bool isBlock) = 0;
    // Timed block of `second` seconds of game time, counted down in rounds of 0.5 s; every call
    // runs its own countdown on the shared timer, so overlapping blocks end sooner.
    virtual void BlockInput(float second) = 0;
    void BlockInput(int second) { BlockInput(static_cast<float>(second)); }

    // The loading screen's bar starts filling (the loading scene only).
    virtual void StartLoadingProcess() = 0;

    // The screens a gameplay rule opens.
    virtual void ShowPopupEndLevel(bool isVictory) = 0;
    virtual void ShowPopupLose() = 0;
    virtual void ShowPopupNewCharacter(SoldierType type, int id) = 0;
    virtual void ShowPopupAllCharacter() = 0;

    // The balances shown by the counters (DataManager::ChangeCurrency calls these).
    virtual void ShowGoldBalance(int gold) = 0;
    virtual void ShowBrickBalance(int bricks) = 0;
    // The gold counter counts down to the saved gold after a purchase.
    virtual void StartDecreaseGold() = 0;
    // `count` coins fly from the shared spawner to the gold counter, which then counts up to
    // the saved gold (credited beforehand) and calls `done`; without a counter, a spawner or
    // the counter's place, `done` runs at once.
    virtual void FlyGoldIn(int count, Callback done) = 0;
};

}  // namespace legion
