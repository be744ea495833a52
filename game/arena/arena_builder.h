// BuildArenaContent: the scene content of an arena built from its authored data — the floor the
// drag ray hits (layer 9), the 15 cell markers with their highlight and merge effect, the enemy
// grid with the level's formation, and the battle's agent system (inactive until the battle).
// Arena::Awake calls it; every part the level's builder or a test made already is kept.
#pragma once

namespace legion {

class Arena;

void BuildArenaContent(Arena& arena);

}  // namespace legion
