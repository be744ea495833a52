// The game's colours, in one place so that every scene, widget and level piece reads as one
// game: a soft daytime sky over green fields, a pale road with red-and-white kerbs, blue "add"
// and red "remove" gates, and a warm, saturated interface (green play button, gold coins, brick
// orange) with dark outlines that stay readable over the 3D view.
//
//     Image* face = Box("Btn_Start", parent, place, palette::kButtonGreen, 50);
//     face->outlineColor = palette::Shade(palette::kButtonGreen, 0.7f);
//
// Values are display (sRGB) colours, the way the renderer takes them. The gate colours are the
// ones the gates' panels use (see-through, alpha 0.55).
#pragma once

#include "engine/math/color.h"

namespace legion::palette {

// A darker (factor < 1) or lighter (factor > 1, towards white) version of `c`; alpha kept.
constexpr Color Shade(Color c, float factor) {
    if (factor <= 1)
        return {c.r * factor, c.g * factor, c.b * factor, c.a};
    float t = Mathf::Clamp01(factor - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// --- world ---------------------------------------------------------------------------------
inline constexpr Color kSkyZenith = Color::Hex(0x3d9be9);
inline constexpr Color kSkyHorizon = Color::Hex(0xdaf1fb);
inline constexpr Color kGrass = Color::Hex(0x7dc95e);
inline constexpr Color kGrassDark = Color::Hex(0x5fae48);
inline constexpr Color kLightSun = Color::Hex(0xfff4e0);
inline constexpr Color kAmbientSky = Color::Hex(0xbcd6ea);
inline constexpr Color kAmbientGround = Color::Hex(0x8f9c72);

inline constexpr Color kRoad = Color::Hex(0xc3cdd9);
inline constexpr Color kRoadSide = Color::Hex(0x8e9bb0);  // the slab's sides and deck pillars
// Opaque: see-through marks would be drawn over the see-through gates in front of them.
inline constexpr Color kLaneMark = Color::Hex(0xf4f6f8);
inline constexpr Color kKerbRed = Color::Hex(0xe74c3c);
inline constexpr Color kKerbWhite = Color::Hex(0xf7f7f7);
inline constexpr Color kStartLine = Color::Hex(0xffffff);
inline constexpr Color kFinishDark = Color::Hex(0x2d3436);

inline constexpr Color kGateBlue = Color::Hex(0x3b8cf0, 0.55f);
inline constexpr Color kGateRed = Color::Hex(0xe84a4a, 0.55f);
inline constexpr Color kGateFrame = Color::Hex(0xf5f5f5);

inline constexpr Color kTrunk = Color::Hex(0x8b5a2b);
inline constexpr Color kLeaves = Color::Hex(0x3fa34d);
inline constexpr Color kLeavesLight = Color::Hex(0x6cc551);
inline constexpr Color kRock = Color::Hex(0xa7a39b);

inline constexpr Color kArenaBorder = Color::Hex(0x9c7b4c);

// --- the two armies: the player's in blues and greens, the enemy's in reds (the soldiers' own
// colours are in assets/data/soldiers.json) ---------------------------------------------------
inline constexpr Color kPlayerHealth = Color::Hex(0x3ddc84);
inline constexpr Color kEnemyHealth = Color::Hex(0xff3b30);
inline constexpr Color kPlayerBadge = Color::Hex(0x1f5fbf);
inline constexpr Color kEnemyBadge = Color::Hex(0xb3261e);

// --- interface -------------------------------------------------------------------------------
inline constexpr Color kSplash = Color::Hex(0xffb347);        // the studio splash
inline constexpr Color kLoadingBack = Color::Hex(0x2d6cdf);   // behind the loading bar
inline constexpr Color kLoadingTrack = Color::Hex(0x163a7d);  // the bar's empty part
inline constexpr Color kLoadingFill = Color::Hex(0xffc83d);   // the bar's filled part

inline constexpr Color kButtonGreen = Color::Hex(0x3cb44b);  // the start button
inline constexpr Color kButtonBlue = Color::Hex(0x2d8cf0);
inline constexpr Color kButtonOrange = Color::Hex(0xf5a623);
inline constexpr Color kButtonRed = Color::Hex(0xe04848);
inline constexpr Color kPanelDark = Color::Hex(0x1b2a41);
inline constexpr Color kCoin = Color::Hex(0xffc83d);
inline constexpr Color kBrick = Color::Hex(0xc8643c);

}  // namespace legion::palette
