#include "game/ui/popup_play_video.h"

#include "game/ui/popup_panel.h"

namespace legion {

Prefab PopupPlayVideo::Template() {
    return PopupTemplate<PopupPlayVideo>("PopupPlayVideo", {"VIDEOS", Color::Hex(0x2c3e50)});
}

}  // namespace legion
