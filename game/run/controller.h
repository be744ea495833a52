// Controller: the player's touch input. On the road a horizontal swipe shifts the crowd
// sideways, kept inside the road; the arrow keys do the same on a desktop. (The arena's drag and
// merge input joins it with the arena grid.) Popups set isBlockMergeControl while they are open
// so that arena drags are ignored under them.
//
// Steering works in viewport units (0..1 across the screen): each frame the crowd moves by the
// finger's movement since the previous frame × swipeIntense × the smoothed frame time, and a step
// that would carry the outermost soldier past ±kSteerLimit is dropped whole.
#pragma once

#include "game/data/run_rules.h"
#include "game/services/singleton.h"

namespace legion {

class MainCamera;
class Player;
class SoldierBase;

class Controller : public Singleton<Controller> {
  public:
    Weak<Player> player;
    Weak<MainCamera> camera;
    float swipeIntense = 5;
    Vector3 startpos, currentpos;  // viewport units
    Vector3 diff;
    Vector3 moveQ;                     // this frame's shift of the crowd
    Weak<SoldierBase> l, r;            // the leftmost and rightmost soldiers
    bool isBlockMergeControl = false;  // arena drags are ignored while set

    // How far from the road's middle the outermost soldier may go (world units).
    static constexpr float kSteerLimit = run_rules::kSteerLimit;
    // Holding an arrow key moves like a finger sliding this many viewport widths a second.
    static constexpr float kKeySteerSpeed = 0.6f;

    void Awake() override { Register(); }
    void Update() override;

    // One frame of steering with the finger's movement `diffX` (viewport units since the last
    // frame): the cancel rule, then the shift. Returns whether the crowd moved.
    bool Steer(float diffX);

  private:
    bool RunSteeringAllowed() const;
    Vector3 PointerViewport() const;
    bool wasHeld_ = false;
};

}  // namespace legion
