// FPSScript: the developer overlay that shows the smoothed frame time and rate,
// "16.7 ms (60 fps)".
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class Text;

class FPSScript : public Component {
  public:
    Weak<Text> text;      // where the line is written
    float deltaTime = 0;  // smoothed real frame time, seconds

    // deltaTime moves a tenth of the way to this frame's real time; the text shows it in
    // milliseconds with one decimal and the rate it gives, rounded to a whole number.
    void Update() override;

    // The overlay's line for a smoothed frame time of `seconds`, into `out` (at least 48
    // bytes); returns its length. No allocation, so the overlay costs nothing per frame.
    static int Format(float seconds, char* out, int size);
};

}  // namespace legion
