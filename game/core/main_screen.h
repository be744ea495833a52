// MainScreen: the main screen as the gameplay layers report to it — the crowd reached the arena,
// a key was picked up, the level was won, a purchase or a mission changed what the buttons show.
// The interface's FormMain is its one implementation and registers it when it wakes, so the
// run, the arena and the mission rules tell the screen without including it.
//
//     if (MainScreen* screen = MainScreen::TryGet()) screen->CollectKey();
#pragma once

#include "game/services/singleton.h"

namespace legion {

class MainScreen : public Singleton<MainScreen> {
  public:
    static constexpr const char* kInstanceName = "FormMain";

    virtual void EnterBattle() = 0;  // the crowd reached the arena
    virtual void CollectKey() = 0;   // a key picked up on the road
    virtual void Win() = 0;          // music, fireworks, then the end-level popup
    virtual void UpdatePriceBuyArmyObject() = 0;
    virtual void CheckSignDailyMissionAndCollection() = 0;
    // Where the native ad and the medium rectangle sit on this screen (the merge challenge and
    // boss mode move them when their scene starts).
    virtual void ShowBattleNativeAds() = 0;
    virtual void HideNativeAds() = 0;
    virtual void HideMrec() = 0;
};

}  // namespace legion
