// WorldText: a short label floating at its object's world position (a gate's number, the crowd's
// count), drawn as screen text from the main camera so it stays readable at any distance. Its
// size is in world units: it shrinks with distance like the object it labels.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render_scene/drawable.h"

namespace legion {

class WorldText : public Drawable {
  public:
    std::string text;
    Color color = Color::White();
    float worldHeight = 0.8f;  // height of a line, world units
    bool bold = true;

    void SetText(std::string t) { text = std::move(t); }
    void Draw(DrawList& list) const override;
};

}  // namespace legion
