// PopupSetting: music, sound, language and privacy settings.
#pragma once

#include "game/ui/popup_base.h"

namespace legion {

class PopupSetting : public PopupBase {
  public:
    static Prefab Template();
};

}  // namespace legion
