// AnimationClip: one authored motion as the state machine sees it: a length, a loop flag and
// named events at points of the motion. The clip carries no key frames: the pose a renderer
// draws for it comes from the state's pose tag (see animation_pose.h), so the clip only has to
// say how long a pass takes and when its events fire.
//
//     AnimationClip attack("attack", 0.6f, /*loop=*/false);
//     attack.AddEvent(0.4f, "Hit");              // normalized time: 40 % through the pass
//     attack.AddEventAtSeconds(0.6f, "End");
//
// Events are kept sorted by time (events at the same time keep the order they were added in),
// which is the order the animator fires them in.
#pragma once

#include <string>
#include <vector>

namespace legion {

struct AnimationEvent {
    float time = 0;    // normalized time of the pass, [0, 1]
    std::string name;  // what listeners receive; never empty in a valid clip
};

class AnimationClip {
  public:
    AnimationClip() = default;
    // `lengthSeconds`: seconds of one pass at speed 1 (> 0 for a valid clip).
    AnimationClip(std::string name, float lengthSeconds, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // `normalizedTime` in [0, 1]; the controller's Finalize reports a value outside it.
    void AddEvent(float normalizedTime, std::string name);
    // `seconds` from the start of the pass, in [0, length]; converted to normalized time, so
    // call it after the length is final. A clip of length <= 0 stores the event at time 0 and
    // Finalize reports the length.
    void AddEventAtSeconds(float seconds, std::string name);

    // Appends what keeps the clip from being played, one message per fault (nothing when it is
    // fine), each starting with `where` (such as "clips[2].length: ...").
    void Check(const std::string& where, std::vector<std::string>& errors) const;

  private:
    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

// Clips shorter than this are refused: a shorter loop would fire its events hundreds of times
// in one frame and says more about a typo than about the motion.
inline constexpr float kMinimumClipLength = 0.001f;

}  // namespace legion
