// The game's icons: each a vector picture of the UI renderer's own shapes
// (engine/render/vector_icon.h), made once on first use and shared by every image that shows it.
//
//     icon->icon = GameIcon(Icon::Settings);           // an Image of the button face
//
// The button icons (settings … music, play, army, fight, and tick … privacy) are white glyphs with
// a soft shadow, made to sit on a coloured face; the currency and reward icons (gold, brick, key,
// heart, sword, lock) carry their own colours and dark outlines and read on any ground.
#pragma once

#include <memory>

#include "engine/render/vector_icon.h"

namespace legion {

enum class Icon {
    Settings,
    Missions,
    LevelRise,
    Challenge,
    Boss,
    Statue,
    Language,
    Spin,
    SpinPointer,
    Shop,
    Ad,
    Key,
    Gold,
    Brick,
    Close,
    Sound,
    Music,
    Play,
    Army,
    Fight,
    Heart,
    Sword,
    Bow,
    Lock,
    Chest,
    // The popup buttons' marks: white glyphs like the button icons above.
    Tick,     // OK, confirm, accept
    Next,     // continue: a double chevron
    Retry,    // try again: a circular arrow
    Back,     // an arrow to the left
    Hammer,   // build
    Collect,  // a stack of coins, for taking a reward that needs no ad
    Later,    // a clock face
    Privacy,  // a shield
    Count,
};

// The icon's shared picture; never null.
const std::shared_ptr<const VectorIcon>& GameIcon(Icon icon);

}  // namespace legion
