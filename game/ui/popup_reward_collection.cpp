#include "game/ui/popup_reward_collection.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 1001;  // STATUE DONE (assets/lang/language.csv)
}  // namespace

Prefab PopupRewardCollection::Template() {
    return PopupTemplate<PopupRewardCollection>("PopupRewardCollection",
                                                {kTxtTitle, Color::Hex(0xd4a017)});
}

void PopupRewardCollection::ShowReward(int statue) {
    idStatue = statue;
}

}  // namespace legion
