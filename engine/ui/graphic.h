// Graphic: a widget that draws — Image (a coloured, optionally rounded or partly filled
// rectangle) and Text (a string with rich-text colour tags such as <color=yellow>K</color>).
// The headless backend draws nothing but keeps every value, so tests and the bot read them.
//
// Public fields are what scene builders set; the Set… methods are what tweens drive (they clamp
// to the valid range, so an overshooting ease cannot leave a fill at 1.07).
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/model_picture.h"
#include "engine/render/vector_icon.h"

namespace legion {

class Graphic : public Component {
  public:
    using KindFamily = Graphic;
    static constexpr ComponentKind kKind = ComponentKind::Graphic;
    Graphic() { AddKind(kKind); }

    Color color = Color::White();
    bool raycastTarget = true;  // takes part in pointer routing (covers what is below it)

    void SetColor(Color c) { color = c; }
    // The colour's alpha alone (fades).
    float alpha() const { return color.a; }
    void SetAlpha(float a);
};

// FillMethod and FillOrigin are the renderer's (engine/render/draw_list.h): Horizontal,
// Vertical, Radial360; origin Default / Bottom / Right / Top / Left.
class Image : public Graphic {
  public:
    std::string sprite;       // the name of the picture drawn (an icon of ours), or empty
    float fillAmount = 1.0f;  // 0..1, the part drawn when `filled`
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Default;
    bool fillClockwise = true;  // Radial360 only
    float cornerRadius = 0;     // reference-screen units
    float outlineWidth = 0;     // reference-screen units, drawn inside the edge
    Color outlineColor = Color::Black();
    // A 3D model drawn as this image's picture (model_picture.h), tinted by `color`; corners,
    // outline and fill do not apply to it. Shared: many images may show one picture.
    std::shared_ptr<const ModelPicture> picture;
    // A vector icon drawn instead of the rectangle (vector_icon.h), fitted into its largest
    // centred square and tinted by `color`; corners, outline and fill do not apply to it.
    std::shared_ptr<const VectorIcon> icon;

    // Clamps to 0..1 (NaN reads as 0).
    void SetFillAmount(float amount);
    float GetFillAmount() const { return fillAmount; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;     // UTF-8, may hold <color=...>...</color> tags when richText
    float fontSize = 48;  // reference-screen units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::string font;      // empty: the body font of the current language
    bool richText = true;  // off for text the player typed: its '<' is a letter, not a tag
    bool wrap = true;      // break lines at the rectangle's width
    float lineSpacing = 1.0f;
    float outlineWidth = 0;  // reference-screen units
    Color outlineColor = Color::Black();

    void SetText(std::string t) { text = std::move(t); }
    void SetFontSize(float size) { fontSize = size < 0 ? 0 : size; }
};

}  // namespace legion
