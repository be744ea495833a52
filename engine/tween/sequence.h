// Sequence: a tween that plays other tweens (and calls) on one timeline.
//
// Popups and reward flows are built this way: a panel scales in, then the title fades in while
// the coins start flying, then a callback enables the button. A sequence is itself a Tween, so
// it loops, delays, pauses, completes and is killed like any other (killing it kills the tweens
// it holds). Its ease defaults to Linear and applies to the whole timeline.
//
//     Sequence s = tweens.CreateSequence();
//     s.Append(tweens.Scale(panel, 1.0f, 0.8f).SetEase(Ease::OutBack))
//      .Join(tweens.To(&group, getAlpha, setAlpha, 1.0f, 0.3f))
//      .AppendInterval(0.5f)
//      .AppendCallback([this] { button->SetInteractable(true); });
//
// Rules: add tweens in the frame the sequence and they are created (a sequence that has started
// ignores additions); a tween may belong to one sequence only; an endless tween plays one cycle
// inside a sequence. Each child reads its start values when the timeline reaches it, so an
// appended tween continues from where the previous one left the target. Callbacks of a child
// fire as the timeline passes them forwards; going backwards (Yoyo, Rewind) fires none.
#pragma once

#include "engine/tween/tween.h"

namespace legion {

namespace detail {
struct TweenSlot;
}

class Sequence : public Tween {
  public:
    Sequence() = default;

    // After everything added so far.
    Sequence Append(Tween tween) const;
    // At the same time as the last tween appended or inserted.
    Sequence Join(Tween tween) const;
    // At `seconds` from the start of the timeline.
    Sequence Insert(float seconds, Tween tween) const;
    // Adds empty time at the end, or at the start (moving everything later).
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    // Calls at the end so far, or at a time.
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float seconds, TweenCallback callback) const;

  private:
    friend class TweenManager;
    explicit Sequence(Tween t) : Tween(t) {}
    // The sequence's slot while it can still be changed (alive and not started), else nullptr.
    detail::TweenSlot* Open() const;
};

}  // namespace legion
