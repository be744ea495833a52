// PopupRateGame: the request to rate the game, shown once the player has won a few levels. Five
// stars opens the game's store page in the browser; fewer stars or the close button answer too,
// so that the request never comes back.
#pragma once

#include <string>

#include "game/ui/popup_base.h"

namespace legion {

class PopupRateGame : public PopupBase {
  public:
    static constexpr float kOnTopDelay = 0.25f;  // seconds of game time, twice

    static Prefab Template();

    // The store page from the build's settings: on iOS `storePageIos`, otherwise
    // `storePageAndroid` followed by `applicationId`. Empty when a setting is missing, the
    // address is not http or https, or the identifier holds anything but letters, digits, dots
    // and underscores (it becomes part of an address the browser opens).
    static std::string StorePage(bool isIOS);

    void Show() override;
    void Close() override;
    void Btn_5Stars();
    void Btn_Below5Stars();

  private:
    Routine OnTop();
};

}  // namespace legion
