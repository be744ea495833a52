#include "game/arena/arena.h"

namespace legion {

void Arena::SetupEarlyBattle_NormalMode() { isSetUp = true; }

}  // namespace legion
