#include "game/ui/form_main.h"

#include "game/core/scene_controller.h"
#include "game/core/timer.h"

namespace legion {

void FormMain::Win() {
    Timer::Schedule(this, winPopupDelay, [] {
        if (SceneController* sc = SceneController::ins()) sc->ShowPopupEndLevel(true);
    });
}

}  // namespace legion
