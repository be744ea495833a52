/*
 * Builds sequences and moves their children along one timeline. The handle's methods go through
 * Open, which refuses once the sequence has started, and store entries with absolute start times
 * in the slot's extra data. RenderSequence then turns eased progress into a timeline position,
 * fires callbacks and passes children their local time through MoveChild; RewindSequence resets
 * what rendering recorded. A callback can kill the sequence that runs it, so rendering compares
 * generations before it goes on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_slot.h"

namespace legion {

using detail::kNoParent;
using detail::SequenceEntry;
using detail::TweenSlot;

namespace {

// Runs the callable from a local, so a callback that assigns a new function to its own slot does
// not destroy the closure being executed. It is moved back only if the slot is still empty, which
// keeps such a replacement.
template <class F>
void Invoke(F& slotFunction) {
    F running = std::move(slotFunction);
    running();
    if (!slotFunction)
        slotFunction = std::move(running);
}

}  // namespace

Sequence TweenManager::CreateSequence() {
    std::uint32_t index = Allocate(0.0f, nullptr);
    TweenSlot& s = SlotAt(index);
    s.isSequence = true;
    s.ease = Ease::Linear;
    s.sequenceLastStart = 0.0f;
    s.sequenceLastP = 0.0f;
    return Sequence(HandleOf(index));
}

// Silently ignores a child that belongs to another manager, is dead, has started or already has a
// parent. For example, appending 0.8 s and joining 0.3 s puts both at 0 and leaves the duration at
// 0.8, where the next Append begins.
void TweenManager::AddToSequence(std::uint32_t sequence, float at, Tween child, bool isJoin) {
    TweenSlot& q = SlotAt(sequence);
    if (child.manager_ != this)
        return;
    TweenSlot* c = Resolve(child.index_, child.generation_);
    if (!c || c == &q || c->parent != kNoParent || c->started)
        return;
    // A sequence cannot hold one of the sequences that (directly or not) hold it.
    for (std::uint32_t up = q.parent; up != kNoParent; up = SlotAt(up).parent)
        if (up == child.index_)
            return;
    if (isJoin)
        at = q.sequenceLastStart;
    if (c->loops < 0)
        c->loops = 1;
    c->parent = sequence;
    c->playing = true;
    SequenceEntry entry;
    entry.at = std::max(0.0f, at);
    // The delay counts once and the duration once per loop: 0.2 + 0.5 * 3 gives 1.7.
    entry.full = c->delay + c->duration * static_cast<float>(c->loops);
    entry.index = child.index_;
    entry.generation = child.generation_;
    auto& entries = ExtraOf(sequence).entries;
    entries.push_back(std::move(entry));
    q.sequenceLastStart = entries.back().at;
    q.duration = std::max(q.duration, entries.back().at + entries.back().full);
}

void TweenManager::RenderSequence(std::uint32_t index, float e, bool callbacks) {
    TweenSlot& s = SlotAt(index);
    const std::uint32_t generation = s.generation;
    // The clamp holds an overshooting ease such as OutBack at the ends of the timeline.
    const float p = std::clamp(e, 0.0f, 1.0f) * s.duration;
    const bool forward = p >= s.sequenceLastP;
    s.sequenceLastP = p;
    if (!s.extra)
        return;  // nothing on the timeline
    const std::size_t n = s.extra->entries.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Forwards in timeline order, backwards in reverse, so that of two tweens on the same
        // property the one that comes later in the direction of play wins.
        std::size_t i = forward ? k : n - 1 - k;
        SequenceEntry& entry = s.extra->entries[i];
        const float raw = p - entry.at;
        if (entry.isCallback) {
            if (forward && callbacks && !entry.fired && raw >= 0.0f) {
                // Set before the call, so a render re-entered from the callback does not fire it
                // again; RewindSequence clears it.
                entry.fired = true;
                if (entry.callback)
                    Invoke(entry.callback);
                // A changed generation means the slot no longer belongs to this sequence, so the
                // remaining entries must not be touched.
                if (s.generation != generation)
                    return;
            }
            continue;
        }
        // -1 marks a child not reached yet, and full one that is over. With at = 0.8 and full =
        // 0.3, p = 0.5 gives -1, p = 1.0 gives 0.2 and p = 2.0 gives 0.3; an unchanged value skips
        // the child.
        const float local = raw < 0.0f ? -1.0f : std::min(raw, entry.full);
        if (local == entry.lastLocal)
            continue;
        entry.lastLocal = local;
        MoveChild(index, i, local, callbacks && forward);
        if (s.generation != generation)
            return;
    }
}

void TweenManager::MoveChild(std::uint32_t sequence, std::size_t entryIndex, float local,
                             bool callbacks) {
    const SequenceEntry& entry = SlotAt(sequence).extra->entries[entryIndex];
    const std::uint32_t index = entry.index, generation = entry.generation;
    TweenSlot* c = Resolve(index, generation);
    if (!c)
        return;
    if (c->watchTarget && c->target.expired()) {
        KillSlot(index, false);
        return;
    }
    // Negative during the child's delay as well as before its entry. A child that has already
    // started is put back at its start when the timeline runs backwards past it.
    float t = local - c->delay;
    if (t < 0.0f) {
        if (!c->started)
            return;  // not reached yet: its start values are read when it is
        t = 0.0f;
    }
    if (!c->started) {
        Begin(index);
        if (!Resolve(index, generation))
            return;
    }
    GotoTime(index, t, callbacks);
}

void TweenManager::RewindSequence(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    s.sequenceLastP = 0.0f;
    if (!s.extra)
        return;
    // Last to first, so when several children drive the same property the earliest one writes last
    // and its start value remains.
    for (std::size_t k = s.extra->entries.size(); k-- > 0;) {
        SequenceEntry& entry = s.extra->entries[k];
        entry.fired = false;
        entry.lastLocal = -1.0f;
        if (entry.isCallback)
            continue;
        TweenSlot* c = Resolve(entry.index, entry.generation);
        if (!c || !c->started)
            continue;
        if (c->isSequence)
            RewindSequence(entry.index);
        c->complete = false;
        GotoTime(entry.index, 0.0, false);
    }
    s.sequenceLastP = 0.0f;
}

// ---- the handle -----------------------------------------------------------------------------

detail::TweenSlot* Sequence::Open() const {
    TweenSlot* s = manager_ ? manager_->Resolve(index_, generation_) : nullptr;
    return s && s->isSequence && !s->started ? s : nullptr;
}

Sequence Sequence::Append(Tween tween) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    manager_->AddToSequence(index_, s->duration, tween, false);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    manager_->AddToSequence(index_, 0.0f, tween, true);
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    manager_->AddToSequence(index_, seconds, tween, false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    // sequenceLastStart stays as it is, so a Join after the interval still lines up with the last
    // tween.
    s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    seconds = std::max(0.0f, seconds);
    if (s->extra)
        for (auto& entry : s->extra->entries)
            entry.at += seconds;
    // Shifted along with the entries, so that a later Join still meets the last tween.
    s->sequenceLastStart += seconds;
    s->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    return InsertCallback(s->duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float seconds, TweenCallback callback) const {
    TweenSlot* s = Open();
    if (!s)
        return *this;
    SequenceEntry entry;
    entry.at = std::max(0.0f, seconds);
    entry.isCallback = true;
    entry.callback = std::move(callback);
    auto& entries = manager_->ExtraOf(index_).entries;
    entries.push_back(std::move(entry));
    // A callback beyond the end extends the timeline so that it is reached. sequenceLastStart is
    // left alone, so Join pairs with the last tween, not with a callback.
    s->duration = std::max(s->duration, entries.back().at);
    return *this;
}

}  // namespace legion
