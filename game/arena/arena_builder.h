// BuildArenaContent: the scene content of an arena built from its authored data — the floor the
// drag ray hits (layer 9), the 15 cell markers with their highlight and merge effect, the enemy
// grid with the level's formation, the battle's agent system (inactive until the battle) and the
// framing the camera over the arena needs (arena_framing.h).
// Arena::Awake calls it; it is the only maker of these parts (the level's builder makes just the
// Arena), and a part a test wired already is kept.
#pragma once

namespace legion {

class Arena;

// A cell's tile is this share of its grid's smaller spacing wide, so neighbours show a gap.
inline constexpr float kCellTileShare = 0.9f;

void BuildArenaContent(Arena& arena);

}  // namespace legion
