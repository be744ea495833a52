// Environment: the frame-wide look of the 3D scene — sky, ground, the one directional light and
// distance fog. The defaults are the game's daytime look (soft blue sky, warm sandy ground).
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace legion {

struct Environment {
    // Sky gradient, by the elevation of the view direction: `skyHorizon` at and below the
    // horizon, `skyZenith` straight up. Colours are in display (sRGB) space.
    Color skyZenith = Color::Hex(0x5aa9e6);
    Color skyHorizon = Color::Hex(0xd4ecf7);
    // Bends the gradient: < 1 keeps the pale band near the horizon narrow.
    float skyExponent = 0.55f;

    // Whether the sky is drawn behind the world (off for a picture on a transparent ground).
    bool drawSky = true;

    // A flat ground at y = groundHeight, drawn like any other opaque mesh (it hides what falls
    // below it).
    bool drawGround = true;
    float groundHeight = 0.0f;  // world units
    Color groundColor = Color::Hex(0xe8c89a);

    // The directional light: `lightDirection` is the way the light travels (from the sun
    // towards the ground), normalised by the renderer.
    Vector3 lightDirection{-0.35f, -0.85f, 0.4f};
    Color lightColor = Color::Hex(0xfff4e0);
    float lightIntensity = 0.75f;
    // Hemisphere ambient: faces pointing up get `ambientSky`, down `ambientGround`.
    Color ambientSky = Color::Hex(0xb5cde0);
    Color ambientGround = Color::Hex(0x9c8870);
    float ambientIntensity = 0.55f;

    // Linear distance fog towards skyHorizon, in world units from the camera; fogEnd <= fogStart
    // turns it off.
    float fogStart = 60.0f;
    float fogEnd = 220.0f;

    // The sky colour seen along `direction` (any length). The renderer's sky shader computes the
    // same, so tests can predict a pixel of open sky.
    Color SkyColor(Vector3 direction) const;
};

}  // namespace legion
