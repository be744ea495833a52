// ModeHeader: the title band of the merge-challenge and boss scenes — which puzzle or which boss
// this is, and the one line of help the mode needs.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "game/data/boss_data.h"

namespace legion {

class ModeHeader : public Component {
  public:
    Weak<Text> txt_Title, txt_Hint;

    // Filled in once the mode's manager has loaded its level (its Start runs first).
    void Start() override;
};

// A boss's name in the current language.
std::string BossName(const BossEntry& boss);

}  // namespace legion
