// AnimationPose: what an animator shows this frame, in the terms a renderer needs — which
// state (and pose tag) plays at which point of its clip, and during a crossfade the state being
// faded out and how far the fade has come. It holds views into the animator's controller,
// valid while that animator keeps the controller (read it in the same frame).
#pragma once

#include <string_view>

namespace legion {

struct AnimationPoseLayer {
    std::string_view state;  // state name; empty when there is no state
    std::string_view pose;   // the state's pose tag (its name when none was authored)
    // Point within the current pass, [0, 1]: the fractional part for a looping clip, clamped
    // at 1 for a clip that does not loop (it holds its last frame).
    float normalizedTime = 0;
    bool loop = false;
};

struct AnimationPose {
    AnimationPoseLayer current;
    AnimationPoseLayer previous;  // meaningful only while inTransition
    // Weight of `current` in the blend, (0, 1]; 1 outside a crossfade. `previous` weighs the rest.
    float weight = 1;
    bool inTransition = false;
};

}  // namespace legion
