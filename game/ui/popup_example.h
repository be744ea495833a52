// PopupExample: the test popup of the popup machinery — a panel whose button shows and hides a
// line of text. Only the developer menu opens it.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupExample : public PopupBase {
  public:
    Weak<GameObject> obj_txtcontent;

    static Prefab Template();

    void PressMe();
};

}  // namespace legion
