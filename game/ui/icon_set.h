// The game's icons: each a vector picture of the UI renderer's own shapes
// (engine/render/vector_icon.h), made once on first use and shared by every image that shows it.
//
//     icon->icon = GameIcon(Icon::Settings);           // an Image of the button face
//
// The button icons (settings … music, play, army, fight) are white glyphs with a soft shadow,
// made to sit on a coloured face; the currency and reward icons (gold, brick, key, heart, sword,
// lock) carry their own colours and dark outlines and read on any ground.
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
    Count,
};

// The icon's shared picture; never null.
const std::shared_ptr<const VectorIcon>& GameIcon(Icon icon);

}  // namespace legion
