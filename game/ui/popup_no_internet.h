// PopupNoInternet: the notice that the device is offline. It stays until the device is online
// again: OK closes it only then (and lets the gold counter draw normally again).
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupNoInternet : public PopupBase {
  public:
    static Prefab Template();

    void Btn_OK();
};

}  // namespace legion
