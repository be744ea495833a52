// PopupEndLevel: the result of a level — the gold won (or the share of a loss) and the way on.
#pragma once

#include "engine/ui/graphic.h"
#include "game/core/popup_base.h"

namespace legion {

class PopupEndLevel : public PopupBase {
  public:
    bool isVictory = false;  // set by the opener before Show
    Weak<Text> txt_Title;

    static Prefab Template();
    void Show() override;
};

}  // namespace legion
