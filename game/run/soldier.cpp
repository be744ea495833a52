/*
 * Logs a soldier's position in the player's local frame, or its world position under the same
 * label when there is no player.
 */
#include "game/run/soldier.h"

#include <string>

#include "engine/platform/log.h"
#include "game/run/player.h"

namespace legion {

void Soldier::Btn_PrintRelativePos() {
    Vector3 p = transform().position();
    if (Player* player = Player::TryGet())
        p = player->transform().InverseTransformPoint(p);
    Log(gameObject().name() + " relative pos: (" + std::to_string(p.x) + ", " +
        std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
}

}  // namespace legion
