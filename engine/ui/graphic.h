// Graphic: a widget that draws — Image (a coloured, optionally rounded or partly filled
// rectangle) and Text (a string with rich-text colour tags such as <color=yellow>K</color>).
// The headless backend draws nothing but keeps every value, so tests and the bot read them.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"

namespace legion {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // takes part in pointer routing (covers what is below it)
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;       // the name of the picture drawn (an icon of ours), or empty
    float fillAmount = 1.0f;  // 0..1, the part drawn when `filled`
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float cornerRadius = 0;   // reference-screen units
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;      // UTF-8, may hold <color=...>...</color> tags
    float fontSize = 48;   // reference-screen units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::string font;      // empty: the body font of the current language

    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace legion
