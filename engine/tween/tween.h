// Tween: a small value handle to one running tween of a TweenManager.
//
// A handle is two integers and a pointer; copy it freely. It names one tween for as long as
// that tween lives: once the tween is killed (or completes with auto-kill, the default) its
// pooled slot is reused, and the old handle does nothing — every setter is ignored, every query
// answers "not active". So a component may keep a handle in a field and call Kill() on it
// whenever it likes, without checking. A handle must not outlive its TweenManager (the World).
//
//     Tween t = tweens.Scale(panel, 1.0f, 0.8f).SetEase(Ease::OutBack);
//     t.OnComplete([this] { isShowing = true; });
//     ...
//     t.Kill();                  // safe even if it finished long ago
//
// Times are seconds of game time, or of real time after SetUpdate(true). Shaping calls (delay,
// loops, relative) only take effect before the tween starts, i.e. in the frame that creates it;
// the ease and the callbacks may be changed at any time.
#pragma once

#include <cstdint>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/small_function.h"

namespace legion {

class Object;
class TweenManager;

namespace detail {
struct TweenSlot;
}

using TweenCallback = SmallFunction<void()>;

enum class LoopType : std::uint8_t {
    Restart,      // each cycle starts again from the start value
    Yoyo,         // every other cycle plays backwards (time-reversed, ease included)
    Incremental,  // each cycle continues from where the last one ended, by the same change
};

class Tween {
  public:
    Tween() = default;

    // ---- shaping ----------------------------------------------------------------------------
    Tween SetEase(Ease ease) const;
    // `overshootOrAmplitude` is the overshoot of the Back eases and the amplitude of the
    // Elastic ones; `period` the Elastic period (0 = usual).
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) const;
    // The curve is copied (into storage the slot keeps, so no allocation once warm); it is
    // stretched over each cycle. An empty curve eases linearly.
    Tween SetEase(const AnimationCurve& curve) const;
    // Seconds to wait before starting, once (not per loop). Negative counts as 0.
    Tween SetDelay(float seconds) const;
    // Total number of cycles; -1 repeats forever; 0 counts as 1.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // True: the tween runs on real time, so it keeps moving while the time scale is 0.
    Tween SetUpdate(bool independentOfTimeScale) const;
    // True: the end value is an offset from the start value (read when the tween starts).
    Tween SetRelative(bool relative = true) const;
    // False: the tween stays (complete, paused) after finishing so it can be restarted or
    // rewound; then it must be killed explicitly. Default true.
    Tween SetAutoKill(bool autoKill) const;
    // Watches `target` as well (replacing the watched object): when it is destroyed the tween
    // stops silently, without any callback.
    Tween SetTarget(const Object& target) const;

    // ---- callbacks (may create, kill or restart tweens, including this one) ------------------
    Tween OnStart(TweenCallback callback) const;         // once, after the delay
    Tween OnUpdate(TweenCallback callback) const;        // every frame the value changes
    Tween OnStepComplete(TweenCallback callback) const;  // at the end of every cycle
    Tween OnComplete(TweenCallback callback) const;      // when the last cycle ends
    Tween OnKill(TweenCallback callback) const;          // when killed (also after completing)
    // Path tweens: the index of each way-point reached, 0 being the start position.
    Tween OnWaypointChange(SmallFunction<void(int)> callback) const;

    // ---- control (ignored on tweens inside a sequence: the sequence drives them) -------------
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Back to the start values and playing (paused for Rewind); the delay runs again unless
    // `includeDelay` is false. Start values read when the tween first started are kept.
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;
    // Jumps to the end values and runs OnComplete (an endless tween ends its current cycle).
    void Complete() const;
    // Stops the tween where it is (OnKill runs, OnComplete does not), or completes it first.
    void Kill(bool complete = false) const;
    // Moves to `seconds` after the start (loops included, delay not), firing the callbacks of
    // what it passes; then plays or pauses.
    void Goto(float seconds, bool andPlay = false) const;
    // Path tweens: to the time at which way-point `index` is reached (exact with Linear ease).
    void GotoWaypoint(int index, bool andPlay = false) const;

    // ---- queries (false / 0 on an inert handle) ----------------------------------------------
    bool IsActive() const;    // alive: not killed, not recycled
    bool IsPlaying() const;   // alive, not paused, not complete (waiting out a delay counts)
    bool IsComplete() const;  // finished, kept alive by SetAutoKill(false)
    // Seconds played in the current cycle (or in all cycles), delay excluded.
    float Elapsed(bool includeLoops = false) const;
    // Seconds of one cycle, or of all of them (infinity when endless).
    float Duration(bool includeLoops = false) const;
    float ElapsedPercentage(bool includeLoops = false) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

  protected:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    detail::TweenSlot* Slot() const;

    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace legion
