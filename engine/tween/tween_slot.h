// Internal to engine/tween: the pooled record of one tween and the driver interface that turns
// eased progress into values. Game code uses Tween, Sequence and TweenManager instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace legion {

class Object;

namespace detail {

struct TweenSlot;

// What a kind of tween does with its progress. Lives inside its slot (placement new), so a
// driver must fit in kDriverCapacity bytes; it is destroyed when the slot is recycled.
class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    // The tween starts (after its delay): read the start values.
    virtual void Start(TweenSlot&) {}
    // Write the value for eased progress `e` of the current cycle (outside 0..1 for
    // overshooting eases), plus `k` whole changes already made (Incremental loops; else 0).
    virtual void Apply(TweenSlot&, float e, float k) = 0;
};

inline constexpr std::size_t kDriverCapacity = 208;
inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

// One item on a sequence's timeline: a child tween or a callback.
struct SequenceEntry {
    float at = 0.0f;          // seconds from the start of the timeline
    float full = 0.0f;        // child: its delay plus all its cycles
    float lastLocal = -1.0f;  // child: the local time it was last moved to (-1: before it)
    std::uint32_t index = 0, generation = 0;
    bool isCallback = false;
    bool fired = false;  // callback: already called in this cycle
    TweenCallback callback;
};

// Storage that only some tweens need (an authored curve, a path, a sequence's timeline). It is
// pooled apart from the slots and lent to a slot while its tween lives, keeping the vectors'
// capacity, so it soon stops allocating and the slots stay small.
struct TweenExtra {
    AnimationCurve curve;
    std::vector<Vector3> points;  // path way-points as given, then with the start in front
    CatmullRomPath path;
    std::vector<SequenceEntry> entries;
};

struct TweenSlot {
    enum class State : std::uint8_t { Free, Active, Dead };

    // Hot state, read every frame.
    std::uint32_t generation = 0;
    State state = State::Free;
    bool playing = false;
    bool started = false;   // start values read (after the delay)
    bool complete = false;  // every cycle played
    bool realTime = false;
    bool autoKill = true;
    bool relative = false;
    bool watchTarget = false;
    bool useCurve = false;
    bool isSequence = false;
    bool firing = false;  // the current Apply may fire callbacks (false while going backwards)
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    float duration = 0.0f;  // seconds per cycle
    float position = 0.0f;  // seconds into the current cycle
    float delay = 0.0f;
    float delayLeft = 0.0f;
    std::uint32_t parent = kNoParent;  // the sequence that drives this tween
    TweenDriver* driver = nullptr;
    std::weak_ptr<const bool> target;
    const Object* targetObject = nullptr;
    EaseParams easeParams;

    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    SmallFunction<void(int)> onWaypoint;

    TweenExtra* extra = nullptr;     // lent by the manager when needed, else nullptr
    float sequenceLastStart = 0.0f;  // where a Join goes
    float sequenceLastP = 0.0f;      // timeline position last rendered

    alignas(std::max_align_t) unsigned char driverStorage[kDriverCapacity];
};

// The manager's internals that the driver factories (in several .cpp files) need.
struct TweenAccess {
    static TweenSlot& Slot(TweenManager& m, std::uint32_t index) { return m.SlotAt(index); }
    static TweenExtra& Extra(TweenManager& m, std::uint32_t index) { return m.ExtraOf(index); }

    template <class D, class... A>
    static Tween Make(TweenManager& m, float duration, const Object* target, A&&... args) {
        static_assert(sizeof(D) <= kDriverCapacity, "tween driver too large for its slot");
        static_assert(alignof(D) <= alignof(std::max_align_t));
        std::uint32_t index = m.Allocate(duration, target);
        TweenSlot& s = m.SlotAt(index);
        s.driver = ::new (static_cast<void*>(s.driverStorage)) D(std::forward<A>(args)...);
        return m.HandleOf(index);
    }
};

// Unclamped spherical interpolation (overshooting eases turn past the end rotation).
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

}  // namespace detail
}  // namespace legion
