// What the bot's files share: where the game is and where a world point shows on the screen.
#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace legion {

class PopupBase;

namespace bot_support {

bool InDefenseScene();
double Now();  // seconds of real time
bool Showing(const PopupBase* popup);
// The reference-screen point over a world point, or nothing when it is behind the camera.
std::optional<Vector2> ScreenOf(Vector3 world);

}  // namespace bot_support
}  // namespace legion
