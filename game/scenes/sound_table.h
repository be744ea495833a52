// The authored sound table of the game: one sound object per effect, the melee placing sounds,
// the level music and the music of the first scene, all with clips from our synthesiser.
#pragma once

namespace legion {

class SoundManager;

// Creates the sound objects as children of the manager's object and fills its tables.
void BuildSoundTable(SoundManager& manager);

}  // namespace legion
