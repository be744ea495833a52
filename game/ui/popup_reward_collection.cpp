#include "game/ui/popup_reward_collection.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupRewardCollection::Template() {
    return PopupTemplate<PopupRewardCollection>("PopupRewardCollection",
                                                {"STATUE DONE", Color::Hex(0xd4a017)});
}

void PopupRewardCollection::ShowReward(int statue) {
    idStatue = statue;
}

}  // namespace legion
