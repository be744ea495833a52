/*
 * Gives callers a handle to a pooled tween they do not own: each call looks the slot up again
 * through the manager by index and generation. The fluent setters write straight into the slot and
 * return a copy of the handle, so calls chain even when the tween is gone. Playback changes that
 * move time, such as restarting, completing, killing or jumping, are passed to the manager. Those
 * can run callbacks that kill this very tween, so the jumps resolve the handle again before they
 * touch the slot a second time.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_slot.h"

namespace legion {

using detail::kNoParent;
using detail::TweenSlot;

// Every method starts by resolving the handle; a dead or recycled tween resolves to nothing.
detail::TweenSlot* Tween::Slot() const {
    return manager_ ? manager_->Resolve(index_, generation_) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->ease = ease;
    // Clears the overshoot, amplitude and period of an earlier call, which would otherwise shape
    // the new ease. A curve set earlier stays in storage but is no longer selected.
    s->easeParams = {};
    s->useCurve = false;
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->ease = ease;
    // The one argument fills both of the first two parameters, so it reaches either family of
    // eases without a test here.
    s->easeParams = {overshootOrAmplitude, overshootOrAmplitude, period};
    s->useCurve = false;
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    manager_->ExtraOf(index_).curve = curve;  // copy-assigned: reuses the keys' capacity
    s->useCurve = true;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    if (s->started)
        return *this;
    // Both fields start equal: `delay` keeps the configured value that Delay() reports, while
    // `delayLeft` is the part still to wait, which a jump sets to zero. With 0 as the first
    // argument of max, a NaN also becomes 0.
    s->delay = s->delayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    // The loop count is fixed once the tween runs, and a tween inside a sequence keeps the count
    // it has.
    if (s->started || s->parent != kNoParent)
        return *this;
    // -5 becomes -1, 0 becomes 1 and 3 stays 3, so -1 is the one negative value stored here.
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    if (s->duration <= 0.0f && s->loops < 0)
        s->loops = 1;  // an instant tween cannot repeat
    s->loopType = type;
    return *this;
}

Tween Tween::SetUpdate(bool independentOfTimeScale) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->realTime = independentOfTimeScale;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    // The drivers read this flag in their Start, where the offset is turned into an end value;
    // changing it afterwards would have no effect on that value.
    if (!s->started)
        s->relative = relative;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->autoKill = autoKill;
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    // A raw address cannot tell that its object is gone, so the liveness token is stored beside
    // it.
    s->target = target.liveness();
    s->targetObject = &target;
    s->watchTarget = true;
    return *this;
}

Tween Tween::OnStart(TweenCallback callback) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    // There is one callback per event: setting another replaces the first. The same holds for the
    // setters below.
    s->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->onKill = std::move(callback);
    return *this;
}

Tween Tween::OnWaypointChange(SmallFunction<void(int)> callback) const {
    TweenSlot* s = Slot();
    if (!s)
        return *this;
    s->onWaypoint = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    // Only the flag changes, so position and remaining delay are kept for a later Play().
    if (s->parent == kNoParent)
        s->playing = false;
}

void Tween::Play() const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    // A finished tween that was kept alive has nothing left to play; it needs Restart() or a jump
    // back.
    if (s->parent == kNoParent && !s->complete)
        s->playing = true;
}

void Tween::TogglePause() const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    if (s->playing)
        Pause();
    else
        Play();
}

void Tween::Restart(bool includeDelay) const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    // The last argument is the difference from Rewind(): true leaves the tween playing, false
    // leaves it paused.
    manager_->RestartSlot(index_, includeDelay, true);
}

void Tween::Rewind(bool includeDelay) const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    manager_->RestartSlot(index_, includeDelay, false);
}

void Tween::Complete() const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    manager_->CompleteSlot(index_);
}

void Tween::Kill(bool complete) const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    if (complete)
        manager_->CompleteSlot(index_);
    manager_->KillSlot(index_, true);  // a no-op if completing already killed it
}

void Tween::Goto(float seconds, bool andPlay) const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    if (s->parent != kNoParent)
        return;
    // A tween that has not started has no start values yet, so it must begin before it can be
    // moved; the remaining delay is dropped because a jump does not wait.
    if (!s->started) {
        s->delayLeft = 0.0f;
        manager_->Begin(index_);
        if (!manager_->Resolve(index_, generation_))
            return;
    }
    manager_->GotoTime(index_, std::max(0.0f, seconds), true);
    // The jump may have killed the tween, so `s` is used only after resolving again. A tween that
    // the jump completed is not set playing.
    if (manager_->Resolve(index_, generation_) && !s->complete)
        s->playing = andPlay;
}

void Tween::GotoWaypoint(int index, bool andPlay) const {
    TweenSlot* s = Slot();
    if (!s)
        return;
    // The extra block alone does not prove a path, since a tween with a custom curve uses one too;
    // the points do.
    if (s->parent != kNoParent || !s->extra || s->extra->points.empty())
        return;  // not a path
    if (!s->started) {
        s->delayLeft = 0.0f;
        manager_->Begin(index_);
        if (!manager_->Resolve(index_, generation_))
            return;
    }
    // The path is built when the tween starts, so this lookup has to come after Begin. A way-point
    // at 0.25 of a 4 second path gives Goto(1.0), a time in the first cycle.
    Goto(s->extra->path.WaypointPercentage(index) * s->duration, andPlay);
}

bool Tween::IsActive() const {
    return manager_ && manager_->Resolve(index_, generation_) != nullptr;
}

bool Tween::IsPlaying() const {
    TweenSlot* s = Slot();
    if (!s)
        return false;
    return s->playing && !s->complete;
}

bool Tween::IsComplete() const {
    TweenSlot* s = Slot();
    if (!s)
        return false;
    return s->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    TweenSlot* s = Slot();
    if (!s)
        return 0.0f;
    if (!includeLoops)
        return s->position;
    // A complete tween counts its last cycle through `position`, so only the cycles before it are
    // added: 3 loops of 2 s with position 2 give 2 * 2 + 2 = 6. An endless tween that was
    // completed adds none.
    int cycles = s->complete ? std::max(s->loops, 1) - 1 : s->completedLoops;
    return static_cast<float>(cycles) * s->duration + s->position;
}

float Tween::Duration(bool includeLoops) const {
    TweenSlot* s = Slot();
    if (!s)
        return 0.0f;
    if (!includeLoops)
        return s->duration;
    if (s->loops < 0)
        return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    // Written as a negation so that NaN is caught along with zero, which is also what a dead
    // handle yields. An endless total has no meaningful fraction and reports 0 until complete.
    if (!(d > 0.0f) || std::isinf(d))
        return IsComplete() ? 1.0f : 0.0f;
    return Elapsed(includeLoops) / d;
}

int Tween::CompletedLoops() const {
    TweenSlot* s = Slot();
    if (!s)
        return 0;
    return s->complete ? std::max(s->loops, 1) : s->completedLoops;
}

int Tween::Loops() const {
    TweenSlot* s = Slot();
    if (!s)
        return 0;
    return s->loops;
}

float Tween::Delay() const {
    TweenSlot* s = Slot();
    if (!s)
        return 0.0f;
    return s->delay;
}

}  // namespace legion
