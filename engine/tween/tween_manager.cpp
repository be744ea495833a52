/*
 * Keeps every tween in a pooled slot and drives it once per tween phase. Allocate takes a slot
 * from the free list and appends it to the active list, and outside code reaches it through a
 * handle of index and generation. Advance then walks that list, and control passes through Step,
 * Begin on the first run, GotoTime, which turns seconds into loops and a position, and
 * RenderCycle, which eases and hands over to the driver or sequence. KillSlot only marks a slot
 * dead and raises its generation; Compact returns it to the free list later. Code that continues
 * after a user callback therefore compares the generation before touching the tween again.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assert.h"
#include "engine/core/world.h"
#include "engine/tween/tween_slot.h"

namespace legion {

using detail::kNoParent;
using detail::TweenSlot;
using State = detail::TweenSlot::State;

namespace {

constexpr std::uint32_t kChunkShift = 7;
constexpr std::uint32_t kChunkSize = 1u << kChunkShift;  // slots per chunk

// Runs a slot's callback from a local copy: the callback may replace itself (or kill its tween)
// while it runs, and must not be destroyed under its own feet.
template <class F, class... A>
void Invoke(F& slotFunction, A... args) {
    // The slot's function is empty while it runs, so the same event raised from inside the
    // callback finds nothing to call. It is put back only if the slot is still empty, so a
    // replacement set meanwhile wins.
    F running = std::move(slotFunction);
    running(args...);
    if (!slotFunction)
        slotFunction = std::move(running);
}

// Total playing time without the delay: 3 loops of 0.5 s give 1.5. An endless tween gets infinity,
// so the clamp in GotoTime has no upper bound for it.
double FullSeconds(const TweenSlot& s) {
    if (s.loops < 0)
        return HUGE_VAL;
    return static_cast<double>(s.duration) * s.loops;
}

double ElapsedSeconds(const TweenSlot& s) {
    // A finished tween holds both its full loop count and position == duration, so the sum below
    // would count one cycle too many: 3 loops of 0.5 s would give 2.0 instead of 1.5.
    if (s.complete)
        return FullSeconds(s);
    return static_cast<double>(s.completedLoops) * s.duration + s.position;
}

}  // namespace

TweenManager::TweenManager(int initialCapacity) {
    // Rounds up to whole chunks and makes at least one: 129 slots need 2 chunks, and 0 still gives
    // 1.
    int chunks = std::max(
        1, (initialCapacity + static_cast<int>(kChunkSize) - 1) / static_cast<int>(kChunkSize));
    std::uint32_t total = static_cast<std::uint32_t>(chunks) * kChunkSize;
    active_.reserve(total);
    free_.reserve(total);
    recycling_.reserve(total);
    for (int c = 0; c < chunks; ++c)
        chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
    slotCount_ = total;
    // Pushed from high to low because Allocate takes from the back, so slot 0 is handed out first.
    for (std::uint32_t i = total; i-- > 0;)
        free_.push_back(i);
}

TweenManager::~TweenManager() {
    // The drivers live in their slots' raw storage, so the slots cannot destroy them.
    for (std::uint32_t i = 0; i < slotCount_; ++i) {
        TweenSlot& s = SlotAt(i);
        if (s.driver) {
            s.driver->~TweenDriver();
            s.driver = nullptr;
        }
    }
}

TweenManager& TweenManager::Get(World& world) {
    if (TweenManager* m = world.GetModule<TweenManager>())
        return *m;
    return world.AddModule<TweenManager>();
}

TweenManager& TweenManager::Current() {
    World* world = World::TryCurrent();
    LEGION_ASSERT(world, "TweenManager::Current() needs a World: create one before any tween");
    return Get(*world);
}

void TweenManager::OnTweens(World& world) {
    Advance(world.time().deltaTime, world.time().unscaledDeltaTime);
}

// ---- slots ----------------------------------------------------------------------------------

TweenSlot& TweenManager::SlotAt(std::uint32_t index) const {
    // The high bits choose the chunk and the low 7 bits the slot in it: index 300 is chunk 2, slot
    // 44. There is no range check, so callers must pass an index below slotCount_.
    return chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
}

// Turns a handle's index and generation into a live slot, or nullptr once that tween was killed,
// even if the slot has since been given to another tween. The range check must come first, as
// SlotAt has none.
TweenSlot* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slotCount_)
        return nullptr;
    TweenSlot& s = SlotAt(index);
    return s.state == State::Active && s.generation == generation ? &s : nullptr;
}

Tween TweenManager::HandleOf(std::uint32_t index) const {
    return Tween(const_cast<TweenManager*>(this), index, SlotAt(index).generation);
}

detail::TweenExtra& TweenManager::ExtraOf(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    if (!s.extra) {
        if (freeExtras_.empty()) {
            extras_.push_back(std::make_unique<detail::TweenExtra>());
            // Room for every extra to be free at once, so the push_back in Recycle does not have
            // to allocate.
            freeExtras_.reserve(extras_.size());
            s.extra = extras_.back().get();
        } else {
            s.extra = freeExtras_.back();
            freeExtras_.pop_back();
        }
    }
    return *s.extra;
}

std::uint32_t TweenManager::Allocate(float duration, const Object* target) {
    if (free_.empty()) {
        // Grow by one chunk; the existing chunks stay where they are, so references held by
        // running callbacks remain valid.
        chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
        std::uint32_t first = slotCount_;
        slotCount_ += kChunkSize;
        for (std::uint32_t i = slotCount_; i-- > first;)
            free_.push_back(i);
        active_.reserve(slotCount_);
        free_.reserve(slotCount_);
        recycling_.reserve(slotCount_);
    }
    std::uint32_t index = free_.back();
    free_.pop_back();
    TweenSlot& s = SlotAt(index);
    // Every field a previous tween may have changed is set again here, except the generation. That
    // must carry on from its last value, or old handles would match the new tween.
    s.state = State::Active;
    s.playing = true;
    s.started = s.complete = s.realTime = s.relative = s.useCurve = s.isSequence = false;
    s.autoKill = true;
    s.firing = false;
    s.loopType = LoopType::Restart;
    s.ease = kDefaultEase;
    s.easeParams = {};
    s.loops = 1;
    s.completedLoops = 0;
    // A negative duration becomes 0, which GotoTime treats as complete on the first step.
    s.duration = std::max(0.0f, duration);
    s.position = s.delay = s.delayLeft = 0.0f;
    s.parent = kNoParent;
    s.driver = nullptr;
    s.targetObject = target;
    // Advance looks at the target's expiry only when this is set, so a tween without an owner is
    // not mistaken for one whose owner was destroyed.
    s.watchTarget = target != nullptr;
    if (target)
        s.target = target->liveness();
    active_.push_back(index);
    ++activeCount_;
    return index;
}

// Strips a dead slot of all it owns. The driver was built in the slot's raw storage, so its
// destructor is called by hand and nothing is freed. The extra goes back to the lending pool, and
// the pointer is cleared so that two slots cannot share it.
void TweenManager::Recycle(TweenSlot& s) {
    if (s.driver) {
        s.driver->~TweenDriver();
        s.driver = nullptr;
    }
    s.onStart.Reset();
    s.onUpdate.Reset();
    s.onStepComplete.Reset();
    s.onComplete.Reset();
    s.onKill.Reset();
    s.onWaypoint.Reset();
    s.target.reset();
    s.targetObject = nullptr;
    if (s.extra) {
        s.extra->points.clear();
        s.extra->entries.clear();  // the callbacks they hold die here
        freeExtras_.push_back(s.extra);
        s.extra = nullptr;
    }
    s.state = State::Free;
}

void TweenManager::Compact() {
    if (deadCount_ == 0)
        return;
    recycling_.clear();
    // Closes the gaps in place and keeps creation order: with 7 dead, 4 7 9 becomes 4 9, and 7
    // goes to recycling_.
    std::size_t out = 0;
    for (std::uint32_t index : active_) {
        if (SlotAt(index).state == State::Dead)
            recycling_.push_back(index);
        else
            active_[out++] = index;
    }
    active_.resize(out);
    deadCount_ = 0;
    // Recycling destroys the callbacks' captures, whose destructors may kill or even create
    // tweens; the list is settled by now and a slot joins the free list only once it is clean.
    for (std::uint32_t index : recycling_) {
        Recycle(SlotAt(index));
        free_.push_back(index);
    }
}

std::uint64_t TweenManager::NextSeed() {
    seedState_ += 0x9E3779B97F4A7C15ULL;
    // The low bit is set only in the result; seedState_ keeps the plain sum, so the same start
    // value gives the same series of seeds.
    return seedState_ | 1;  // never 0, which means "pick one" to the shake drivers
}

// ---- the clock ------------------------------------------------------------------------------

void TweenManager::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    if (advancing_)
        return;  // a callback cannot run a nested tween phase
    advancing_ = true;
    // Drops the tweens killed since the last phase. The list does not shrink again until the
    // Compact after the loop, so the first n entries keep their places while callbacks kill and
    // create.
    Compact();
    // Tweens created by callbacks from here on are appended and wait for the next frame.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t index = active_[i];
        TweenSlot& s = SlotAt(index);
        // Dead slots stay listed until Compact. Children of a sequence are skipped because the
        // sequence moves them; stepping them here as well would advance them twice.
        if (s.state != State::Active || s.parent != kNoParent)
            continue;
        if (s.watchTarget && s.target.expired()) {
            KillSlot(index, false);  // the target is gone: stop without a word
            continue;
        }
        Step(index, s.realTime ? unscaledDeltaTime : scaledDeltaTime);
    }
    Compact();
    advancing_ = false;
}

void TweenManager::Step(std::uint32_t index, float dt) {
    TweenSlot& s = SlotAt(index);
    if (!s.playing || s.complete)
        return;
    if (s.delayLeft > 0.0f) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0.0f)
            return;
        // With 0.1 s of delay left and a step of 0.25 s, delayLeft becomes -0.15, so the tween
        // itself moves by 0.15 s and no time is lost.
        dt = -s.delayLeft;  // the rest of the frame after the delay ran out
        s.delayLeft = 0.0f;
    }
    const std::uint32_t generation = s.generation;
    if (!s.started) {
        Begin(index);
        // onStart may have killed, paused or completed the tween; in each case this step ends
        // here.
        if (s.generation != generation || !s.playing)
            return;
    }
    GotoTime(index, ElapsedSeconds(s) + dt, true);
}

void TweenManager::Begin(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    // Set before any callback runs, so that completing the tween from onStart does not begin it a
    // second time.
    s.started = true;
    if (s.isSequence) {
        // Timeline order, stable (equal times keep the order they were added in). An insertion
        // sort: a timeline is short and nearly sorted, and std::stable_sort would allocate.
        auto& entries = ExtraOf(index).entries;
        for (std::size_t i = 1; i < entries.size(); ++i)
            for (std::size_t j = i; j > 0 && entries[j].at < entries[j - 1].at; --j)
                std::swap(entries[j], entries[j - 1]);
        s.sequenceLastP = 0.0f;
    } else if (s.driver) {
        s.driver->Start(s);
    }
    if (s.onStart)
        Invoke(s.onStart);
}

// Shows one moment of one cycle, where `t` runs from 0 to 1 within it. On odd Yoyo cycles the time
// is mirrored before easing, so the way back retraces the way out: cycle 1 at t = 0.25 is drawn
// like cycle 0 at t = 0.75.
void TweenManager::RenderCycle(std::uint32_t index, int cycle, float t, bool callbacks) {
    TweenSlot& s = SlotAt(index);
    const bool backwards = s.loopType == LoopType::Yoyo && (cycle & 1) != 0;
    const float x = backwards ? 1.0f - t : t;
    const float e =
        s.useCurve ? s.extra->curve.EvaluateNormalized(x) : EvaluateEase(s.ease, x, s.easeParams);
    s.firing = callbacks;
    if (s.isSequence) {
        RenderSequence(index, e, callbacks);
    } else if (s.driver) {
        // Tells the driver how many whole cycles came before: 2 in the third Incremental cycle, 0
        // for the other loop types.
        const float k = s.loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
        s.driver->Apply(s, e, k);
    }
    s.firing = false;
}

// Moves the tween to an absolute playing time, shows it and then fires what was passed, in the
// order update, steps, complete, kill. Time is clamped to the tween's length, so overshooting
// lands exactly on the end. Each callback may kill the tween, hence the generation check after
// each one.
void TweenManager::GotoTime(std::uint32_t index, double seconds, bool callbacks) {
    TweenSlot& s = SlotAt(index);
    const std::uint32_t generation = s.generation;
    const double full = FullSeconds(s);
    seconds = std::clamp(seconds, 0.0, full);

    const int oldLoops = s.completedLoops;
    const bool wasComplete = s.complete;
    int newLoops;
    float position;
    bool completes;
    // A zero duration must be caught here, because the other branch divides by it. Even an endless
    // tween completes in that case, counted as one loop.
    if (s.duration <= 0.0f || seconds >= full) {
        newLoops = std::max(s.loops, 1);
        position = s.duration;
        completes = true;
    } else {
        // With a duration of 0.5 s and 3 loops, 1.2 s gives 2 finished cycles and a position of
        // 0.2 s in the third.
        double cycles = std::floor(seconds / s.duration);
        newLoops = static_cast<int>(cycles);
        position = static_cast<float>(seconds - cycles * s.duration);
        // Rounding to float can lift a remainder just below the duration up to it; that moment
        // belongs to the start of the next cycle.
        if (position >= s.duration) {
            position = 0.0f;
            ++newLoops;
        }
        completes = false;
    }
    // Cycle ends passed by this move. Going backwards, or moving a tween that was already
    // complete, counts as none.
    const int crossed = std::max(0, newLoops - (wasComplete ? newLoops : oldLoops));

    // A sequence plays each cycle it passes to its end, so that the callbacks of its children
    // run in timeline order, and rewinds its children between Restart cycles.
    bool stepsFired = false;
    if (s.isSequence && crossed > 0) {
        for (int c = oldLoops; c < newLoops; ++c) {
            s.completedLoops = c;
            s.complete = false;
            RenderCycle(index, c, 1.0f, callbacks);
            if (s.generation != generation)
                return;
            if (callbacks && s.onStepComplete) {
                Invoke(s.onStepComplete);
                if (s.generation != generation)
                    return;
            }
            // After the last cycle nothing is rewound, so the children stay in their end state.
            // Before a further cycle the entries are armed again, and a Yoyo keeps its children at
            // the end because it plays back from there.
            bool last = s.loops >= 0 && c + 1 >= s.loops;
            if (!last) {
                for (auto& entry : s.extra->entries)
                    entry.fired = false;
                if (s.loopType != LoopType::Yoyo)
                    RewindSequence(index);
            }
        }
        stepsFired = true;
    }

    s.completedLoops = newLoops;
    s.position = position;
    s.complete = completes;
    if (completes)
        s.playing = false;
    // The end is the last cycle at t = 1, not the start of a cycle that does not exist. A Yoyo of
    // 2 loops ends on cycle 1, which is mirrored, and so finishes on its start value.
    if (completes)
        RenderCycle(index, std::max(s.loops, 1) - 1, 1.0f, callbacks);
    else
        RenderCycle(index, newLoops, s.duration > 0.0f ? position / s.duration : 1.0f, callbacks);
    if (s.generation != generation)
        return;

    if (callbacks) {
        if (s.onUpdate) {
            Invoke(s.onUpdate);
            if (s.generation != generation)
                return;
        }
        // Sequences have already fired their steps cycle by cycle above. For other tweens a long
        // frame fires one per cycle passed, and the function is tested each time because a
        // callback may remove it.
        if (!stepsFired)
            for (int i = 0; i < crossed && s.onStepComplete; ++i) {
                Invoke(s.onStepComplete);
                if (s.generation != generation)
                    return;
            }
        // wasComplete keeps a finished tween that is moved again from reporting completion twice.
        if (completes && !wasComplete && s.onComplete) {
            Invoke(s.onComplete);
            if (s.generation != generation)
                return;
        }
    }
    // A callback may have restarted it; only a tween that is still finished dies.
    if (completes && !wasComplete && s.complete && s.autoKill && s.parent == kNoParent)
        KillSlot(index, true);
}

// ---- control --------------------------------------------------------------------------------

void TweenManager::CompleteSlot(std::uint32_t index) {
    TweenSlot& s = SlotAt(index);
    // A child cannot be completed on its own, since its time belongs to the sequence.
    if (s.state != State::Active || s.parent != kNoParent || s.complete)
        return;
    const std::uint32_t generation = s.generation;
    // The driver must have read its start values before the end can be shown, so an unstarted
    // tween begins now and skips its delay.
    if (!s.started) {
        s.delayLeft = 0.0f;
        Begin(index);
        if (s.generation != generation || s.complete)
            return;
    }
    // Gives FullSeconds a finite answer: with 4 cycles done, loops becomes 5 and the jump goes to
    // the end of the fifth.
    if (s.loops < 0)
        s.loops = s.completedLoops + 1;  // an endless tween ends this cycle
    GotoTime(index, FullSeconds(s), true);
}

void TweenManager::KillSlot(std::uint32_t index, bool fireKill) {
    TweenSlot& s = SlotAt(index);
    if (s.state != State::Active)
        return;
    // State and generation change before any child or callback is reached, so a nested kill of the
    // same tween returns at once. The slot stays in active_ until Compact; activeCount_ and
    // deadCount_ together match that list's length.
    s.state = State::Dead;
    ++s.generation;  // every handle to it is inert from here on
    s.playing = false;
    --activeCount_;
    ++deadCount_;
    // Children are looked up by generation, so one that was killed earlier is passed over even if
    // its slot now holds another tween.
    if (s.isSequence && s.extra)
        for (const auto& entry : s.extra->entries)
            if (!entry.isCallback && Resolve(entry.index, entry.generation))
                KillSlot(entry.index, fireKill);
    if (fireKill && s.onKill)
        Invoke(s.onKill);
}

// Puts the tween back to time 0. `started` stays set, so Begin does not run again: the start
// values already read are kept and onStart does not fire a second time.
void TweenManager::RestartSlot(std::uint32_t index, bool includeDelay, bool play) {
    TweenSlot& s = SlotAt(index);
    if (s.parent != kNoParent)
        return;
    s.delayLeft = includeDelay ? s.delay : 0.0f;
    s.playing = play;
    if (!s.started)
        return;  // nothing shown yet: the start values are read when it starts
    if (s.isSequence)
        RewindSequence(index);
    s.complete = false;
    s.completedLoops = 0;
    s.position = 0.0f;
    // Shows the start value at once, without callbacks, instead of leaving the old one until the
    // next phase. A sequence was already rewound above.
    if (!s.isSequence && s.duration > 0.0f)
        RenderCycle(index, 0, 0.0f, false);
}

template <class Pick>
int TweenManager::KillWhere(Pick pick, bool complete) {
    int killed = 0;
    // The count is fixed up front, so tweens that callbacks create during the loop are left alone.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t index = active_[i];
        TweenSlot& s = SlotAt(index);
        if (s.state != State::Active || !pick(s))
            continue;
        ++killed;
        if (complete)
            CompleteSlot(index);
        // Completing may already have killed the tween through autoKill, and then this does
        // nothing. It is still needed for tweens that are kept after completion or restarted by
        // their own callback.
        KillSlot(index, true);
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    // A sequence's children go with the sequence.
    return KillWhere([](const TweenSlot& s) { return s.parent == kNoParent; }, complete);
}

int TweenManager::Kill(const Object& target, bool complete) {
    return KillWhere([&](const TweenSlot& s) { return s.targetObject == &target; }, complete);
}

// Paused and delayed tweens count; one that is complete but kept does not, although activeCount()
// includes it.
bool TweenManager::IsTweening(const Object& target) const {
    for (std::uint32_t index : active_) {
        const TweenSlot& s = SlotAt(index);
        if (s.state == State::Active && s.targetObject == &target && !s.complete)
            return true;
    }
    return false;
}

Tween TweenManager::DelayedCall(float seconds, TweenCallback callback,
                                bool independentOfTimeScale) {
    // A tween without a driver serves as the timer: nothing is drawn, and the callback is its
    // onComplete. With 0 seconds it therefore runs in a tween phase, not inside this call.
    std::uint32_t index = Allocate(seconds, nullptr);
    TweenSlot& s = SlotAt(index);
    s.realTime = independentOfTimeScale;
    s.ease = Ease::Linear;
    s.onComplete = std::move(callback);
    return HandleOf(index);
}

}  // namespace legion
