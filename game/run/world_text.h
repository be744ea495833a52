// WorldText: a short label floating at its object's world position (a gate's number, the crowd's
// count), drawn as screen text from the main camera so it stays readable at any distance. Its
// size is in world units: it shrinks with distance like the object it labels. It keeps below
// the interface's top bar (MainCamera::topBarShare), fading out on its way up to it.
#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render_scene/drawable.h"

namespace legion {

class WorldText : public Drawable {
  public:
    std::string text;
    Color color = Color::White();
    float worldHeight = 0.8f;  // height of a line, world units
    bool bold = true;
    // A plate drawn behind the text (rounded, with a light rim), for a label that must read as
    // its own thing among the others: the crowd's count among the gates' numbers.
    std::optional<Color> badge;
    // Draw order among the world labels (higher on top); all stay under every canvas.
    int sortingOrder = -2;

    // The label's rectangle on the screen (pixels) as it would be drawn now; empty when it is
    // not drawn (no camera, behind it, too far, no text, up against the top bar).
    std::optional<Rect> ScreenRect() const;

    void SetText(std::string t) { text = std::move(t); }
    void Draw(DrawList& list) const override;
};

}  // namespace legion
