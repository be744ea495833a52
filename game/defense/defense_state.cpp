/*
 * Gives the trigger name that an Anim value fires on the animator.
 */
#include "game/defense/defense_state.h"

namespace legion {

const char* AnimName(Anim anim) {
    switch (anim) {
        case Anim::idle:
            return "idle";
        case Anim::attack:
            return "attack";
        case Anim::die:
            return "die";
        case Anim::run:
            return "run";
        case Anim::win:
            return "win";
        case Anim::getHit:
            return "getHit";
    }
    // Reached only by a number cast to Anim that matches no case.
    return "idle";
}

}  // namespace legion
