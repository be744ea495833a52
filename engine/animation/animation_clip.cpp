/*
 * Keeps a clip's events in time order and reports what makes the clip unplayable. Both ways of
 * adding an event end in one sorted insert that stores the time as given, so an out-of-range value
 * stays in the list until Check describes it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace legion {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : name_(std::move(name)), length_(lengthSeconds), loop_(loop) {}

void AnimationClip::AddEvent(float normalizedTime, std::string name) {
    AnimationEvent event{normalizedTime, std::move(name)};
    // After every event of the same time, so equal times keep their authored order.
    auto at =
        std::upper_bound(events_.begin(), events_.end(), event.time,
                         [](float time, const AnimationEvent& other) { return time < other.time; });
    // With events at 0.2, 0.4 and 0.9, a new one at 0.4 lands at index 2.
    events_.insert(at, std::move(event));
}

void AnimationClip::AddEventAtSeconds(float seconds, std::string name) {
    // In a 0.6 s clip, 0.3 s becomes 0.5, and 0.9 s becomes 1.5, which Check reports.
    AddEvent(length_ > 0 ? seconds / length_ : 0.0f, std::move(name));
}

void AnimationClip::Check(const std::string& where, std::vector<std::string>& errors) const {
    if (name_.empty())
        errors.push_back(where + ".name: a clip needs a name");
    // The negated comparison also catches NaN, which compares false with everything; isfinite is
    // needed for positive infinity.
    if (!(length_ >= kMinimumClipLength) || !std::isfinite(length_))
        errors.push_back(where + ".length: expected seconds of at least " +
                         std::to_string(kMinimumClipLength) + ", found " + std::to_string(length_));
    for (const AnimationEvent& e : events_) {
        // Events are stored sorted, so they are named by name rather than by position.
        const std::string at = where + ".events (" + (e.name.empty() ? "unnamed" : e.name) + ")";
        if (e.name.empty())
            errors.push_back(at + ".name: an event needs a name");
        if (!(e.time >= 0.0f && e.time <= 1.0f))
            errors.push_back(at + ": expected a time within the pass (normalized 0 to 1, or 0 to " +
                             "the length in seconds), found normalized " + std::to_string(e.time));
    }
}

}  // namespace legion
