#include "game/ui/popup_play_video.h"

#include "game/ui/popup_panel.h"

namespace legion {

namespace {
constexpr int kTxtTitle = 902;  // VIDEOS (assets/lang/language.csv)
}  // namespace

Prefab PopupPlayVideo::Template() {
    return PopupTemplate<PopupPlayVideo>("PopupPlayVideo", {kTxtTitle, Color::Hex(0x2c3e50)});
}

}  // namespace legion
