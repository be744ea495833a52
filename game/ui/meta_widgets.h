// The small pictures the meta screens share, drawn from boxes and glyphs: a coin, a brick, a
// gift, a check mark, a star, and the round badge of a mission kind.
//
//     BrickIcon(&button->transform(), Place::At({1, 0.5f}, {-60, 0}, {60, 60}));
//     Image* badge = MissionBadge(row, Place::At({0, 0.5f}, {95, 0}, {130, 130}));
//     SetMissionBadge(*badge, 5);   // the wheel's colour and glyph
#pragma once

#include "engine/ui/graphic.h"
#include "game/ui/widgets.h"

namespace legion {

Image* CoinIcon(Transform* parent, const widgets::Place& place);
Image* BrickIcon(Transform* parent, const widgets::Place& place);
Image* GiftIcon(Transform* parent, const widgets::Place& place);
Image* CheckMark(Transform* parent, const widgets::Place& place);
// A five-pointed star glyph of `color` (no box behind it).
Text* StarIcon(Transform* parent, const widgets::Place& place, Color color);
// A soldier's card: a framed portrait in the colours of the melee or the ranged soldier.
Image* SoldierCardIcon(Transform* parent, const widgets::Place& place, bool ranged);

// A round badge with a glyph; SetMissionBadge dresses it for a mission kind (1 gold .. 6 box).
Image* MissionBadge(Transform* parent, const widgets::Place& place);
void SetMissionBadge(Image& badge, int kind);

}  // namespace legion
