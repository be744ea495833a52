// TweenManager: the world module that owns, advances and recycles every tween.
//
// Tweens advance in the tween phase of the frame (after Update and routines, before
// LateUpdate): scaled ones by the frame's game time, independent ones (SetUpdate(true)) by its
// real time. A tween created during a frame's Update advances in that same frame; one created
// by a tween callback starts advancing in the next frame.
//
//     TweenManager& tweens = TweenManager::Current();
//     tweens.Move(piece->transform(), cell, 0.2f).SetEase(Ease::Linear)
//         .OnComplete([this] { Merge(); });
//     tweens.To(&group, [g = &group] { return g->alpha(); },
//               [g = &group](float a) { g->SetAlpha(a); }, 0.0f, 0.3f);
//     tweens.ToProperty(group, &WidgetGroup::alpha, &WidgetGroup::SetAlpha, 0.0f, 0.3f);
//
// Ownership and safety: tweens live in a pool of fixed slots that only grows (in chunks whose
// addresses never move) and are reused after they die, so a warm pool advances, creates and
// kills without allocating, provided callbacks and closures capture at most 40 bytes. Every
// tween may watch one Object (the owner given when creating it, or the game object of a
// Transform): once that object is destroyed the tween stops silently — no callback runs, so a
// callback never touches a dead object. Callbacks may create and kill tweens (the running one
// included) and restart them; a killed tween's storage is released only at the start or end of
// a tween phase, never under a running callback.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_module.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace legion {

class Transform;
class World;

namespace detail {
struct TweenSlot;
struct TweenExtra;
struct TweenAccess;
}  // namespace detail

// How a rotation given as Euler angles is reached.
enum class RotateMode : std::uint8_t {
    Shortest,   // the shortest turn to the end orientation
    Beyond360,  // the Euler angles themselves are interpolated: (0, 0, 720) turns twice
};

// Which axes a look-at turn may use.
enum class AxisConstraint : std::uint8_t {
    None,
    Y,  // turn about the vertical axis only (the target's height is ignored)
};

struct PathOptions {
    // Table samples per segment for constant speed (1..100).
    int resolution = 10;
    // Also run from the last way-point back to the start position.
    bool closed = false;
    // Way-points are local positions (in the parent's space) instead of world positions.
    bool local = false;
    // Turn the target to face along the path.
    bool orientToPath = false;
    // How far ahead it looks, as a fraction of the path length; 0 or less means the smallest
    // look-ahead: facing exactly along the curve (its tangent).
    float lookAhead = 0.01f;
    Vector3 up = Vector3::Up();
};

struct ShakeParams {
    // Direction changes per second (at least two over the whole shake).
    float vibrato = 10.0f;
    // How far, in degrees (0..180), each new direction may stray from the reverse of the last.
    float randomness = 90.0f;
    // Round every written component to a whole number.
    bool snapping = false;
    // The strength falls linearly to 0 over the shake; otherwise it stays full to the end.
    bool fadeOut = true;
    // 0: the next seed of the manager's own sequence (deterministic per run, see SetRandomSeed).
    std::uint64_t seed = 0;
};

// The value types a generic tween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

class TweenManager final : public WorldModule {
  public:
    // `initialCapacity` slots are made at once so a normal scene never grows the pool.
    explicit TweenManager(int initialCapacity = 256);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The world's manager, added to it when it has none.
    static TweenManager& Get(World& world);
    // The manager of World::Current(); there must be a current world.
    static TweenManager& Current();

    void OnTweens(World& world) override;
    // One tween phase: scaled tweens move by `scaledDeltaTime`, independent ones by
    // `unscaledDeltaTime` (seconds). OnTweens calls this with the frame's times.
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

    // ---- generic values ---------------------------------------------------------------------
    // From the getter's value when the tween starts to `end`. `owner` (may be nullptr) is
    // watched: the tween stops silently when it is destroyed. Ints round to the nearest whole
    // number; quaternions turn along the shortest arc.
    template <TweenValue T>
    Tween To(const Object* owner, std::type_identity_t<SmallFunction<T()>> getter,
             std::type_identity_t<SmallFunction<void(T)>> setter, T end, float duration);
    // From `from` to `to`, writing through `setter` only (counters: `FromTo(&text, 0, 250,
    // 0.5f, [t = &text](int v) { t->SetText(std::to_string(v)); })`).
    template <TweenValue T>
    Tween FromTo(const Object* owner, T from, T to, float duration,
                 std::type_identity_t<SmallFunction<void(T)>> setter);
    // A property of an Object through its member getter and setter:
    // `ToProperty(image, &Image::fillAmount, &Image::SetFillAmount, 1.0f, 2.0f)`.
    template <class O, class G, class S>
    requires std::derived_from<O, Object> && std::invocable<G, O&> Tween
    ToProperty(O& owner, G getter, S setter, std::decay_t<std::invoke_result_t<G, O&>> end,
               float duration) {
        using V = std::decay_t<std::invoke_result_t<G, O&>>;
        O* o = &owner;
        return To<V>(
            &owner, [o, getter] { return static_cast<V>(std::invoke(getter, *o)); },
            [o, setter](V v) { std::invoke(setter, *o, v); }, end, duration);
    }
    // Calls `callback` after `seconds` (a tween without a value; kill it to cancel).
    Tween DelayedCall(float seconds, TweenCallback callback, bool independentOfTimeScale = false);

    // ---- transforms (each watches the transform's game object) ------------------------------
    Tween Move(Transform& t, Vector3 worldEnd, float duration);
    Tween MoveLocal(Transform& t, Vector3 localEnd, float duration);
    // One axis only; the other axes stay free for other tweens or code.
    Tween MoveX(Transform& t, float end, float duration);
    Tween MoveY(Transform& t, float end, float duration);
    Tween MoveZ(Transform& t, float end, float duration);
    Tween MoveLocalX(Transform& t, float end, float duration);
    Tween MoveLocalY(Transform& t, float end, float duration);
    Tween MoveLocalZ(Transform& t, float end, float duration);
    // Euler angles in degrees.
    Tween Rotate(Transform& t, Vector3 worldEuler, float duration,
                 RotateMode mode = RotateMode::Shortest);
    Tween RotateLocal(Transform& t, Vector3 localEuler, float duration,
                      RotateMode mode = RotateMode::Shortest);
    Tween RotateQuaternion(Transform& t, Quaternion worldEnd, float duration);
    Tween RotateLocalQuaternion(Transform& t, Quaternion localEnd, float duration);
    // Local scale.
    Tween Scale(Transform& t, Vector3 end, float duration);
    Tween Scale(Transform& t, float uniformEnd, float duration);
    Tween ScaleX(Transform& t, float end, float duration);
    Tween ScaleY(Transform& t, float end, float duration);
    Tween ScaleZ(Transform& t, float end, float duration);
    // To `end` in `jumps` hops of `power` units above the straight line (along world up);
    // the ease shapes the whole move.
    Tween Jump(Transform& t, Vector3 worldEnd, float power, int jumps, float duration,
               bool snapping = false);
    Tween JumpLocal(Transform& t, Vector3 localEnd, float power, int jumps, float duration,
                    bool snapping = false);
    // Swings towards `punch` (an offset) and back to the start, `vibrato` swings per second,
    // each further one smaller; `elasticity` (0..1) is how far it swings past the start.
    // Position and rotation (Euler degrees) punches work on local values.
    Tween PunchPosition(Transform& t, Vector3 punch, float duration, float vibrato = 10.0f,
                        float elasticity = 1.0f);
    Tween PunchRotation(Transform& t, Vector3 punch, float duration, float vibrato = 10.0f,
                        float elasticity = 1.0f);
    Tween PunchScale(Transform& t, Vector3 punch, float duration, float vibrato = 10.0f,
                     float elasticity = 1.0f);
    // Random offsets of up to `strength` (per axis; 0 keeps an axis still) around the start
    // value, ending exactly on it. Local position, local Euler angles (degrees), local scale.
    Tween ShakePosition(Transform& t, float duration, Vector3 strength, const ShakeParams& = {});
    Tween ShakePosition(Transform& t, float duration, float strength, const ShakeParams& = {});
    Tween ShakeRotation(Transform& t, float duration, Vector3 strength, const ShakeParams& = {});
    Tween ShakeRotation(Transform& t, float duration, float strength, const ShakeParams& = {});
    Tween ShakeScale(Transform& t, float duration, Vector3 strength, const ShakeParams& = {});
    Tween ShakeScale(Transform& t, float duration, float strength, const ShakeParams& = {});
    // Turns to face `worldPoint` (as it is when the tween starts).
    Tween LookAt(Transform& t, Vector3 worldPoint, float duration,
                 AxisConstraint constraint = AxisConstraint::None, Vector3 up = Vector3::Up());
    // Moves along a Catmull-Rom curve from the position the target has when the tween starts
    // through `waypoints`, at constant speed; the end is exactly the last way-point. The
    // way-points are copied.
    Tween Path(Transform& t, std::span<const Vector3> waypoints, float duration,
               const PathOptions& options = {});

    // The same moves for any Vector3 reached through closures (widget positions, say).
    Tween JumpValue(const Object* owner, SmallFunction<Vector3()> getter,
                    SmallFunction<void(Vector3)> setter, Vector3 end, float power, int jumps,
                    float duration, bool snapping = false);
    Tween PunchValue(const Object* owner, SmallFunction<Vector3()> getter,
                     SmallFunction<void(Vector3)> setter, Vector3 punch, float duration,
                     float vibrato = 10.0f, float elasticity = 1.0f);
    Tween ShakeValue(const Object* owner, SmallFunction<Vector3()> getter,
                     SmallFunction<void(Vector3)> setter, float duration, Vector3 strength,
                     const ShakeParams& params = {});

    // An empty sequence; fill it in the same frame.
    Sequence CreateSequence();

    // ---- managing ---------------------------------------------------------------------------
    // Kills every tween alive now; with `complete`, each is completed first (OnComplete runs).
    // Tweens that callbacks create meanwhile survive. Returns how many were killed.
    int KillAll(bool complete = false);
    // Kills the tweens watching `target` (sequences' children included).
    int Kill(const Object& target, bool complete = false);
    int Kill(const Transform& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    // Tweens alive (playing, paused, waiting out a delay, or complete but kept).
    int activeCount() const { return activeCount_; }
    // Slots in the pool; stops growing once the pool is warm.
    int capacity() const { return static_cast<int>(slotCount_); }
    // Restarts the sequence from which shakes without their own seed draw theirs.
    void SetRandomSeed(std::uint64_t seed) { seedState_ = seed; }

  private:
    friend class Tween;
    friend class Sequence;
    friend struct detail::TweenAccess;

    detail::TweenSlot& SlotAt(std::uint32_t index) const;
    detail::TweenSlot* Resolve(std::uint32_t index, std::uint32_t generation) const;
    Tween HandleOf(std::uint32_t index) const;
    // The slot's extra storage, lent from the pool on first use.
    detail::TweenExtra& ExtraOf(std::uint32_t index);
    std::uint32_t Allocate(float duration, const Object* target);
    std::uint64_t NextSeed();
    // Kills (completing first when asked) every active tween whose slot `pick` accepts; returns
    // how many.
    template <class Pick>
    int KillWhere(Pick pick, bool complete);

    void Step(std::uint32_t index, float dt);
    void Begin(std::uint32_t index);
    void GotoTime(std::uint32_t index, double seconds, bool callbacks);
    void RenderCycle(std::uint32_t index, int cycle, float t, bool callbacks);
    void CompleteSlot(std::uint32_t index);
    void KillSlot(std::uint32_t index, bool fireKill);
    void RestartSlot(std::uint32_t index, bool includeDelay, bool play);
    void Compact();
    void Recycle(detail::TweenSlot& slot);

    // Sequences (sequence.cpp).
    void AddToSequence(std::uint32_t sequence, float at, Tween child, bool isJoin);
    void RenderSequence(std::uint32_t index, float e, bool callbacks);
    void RewindSequence(std::uint32_t index);
    void MoveChild(std::uint32_t sequence, std::size_t entry, float local, bool callbacks);

    std::vector<std::unique_ptr<detail::TweenSlot[]>> chunks_;
    std::vector<std::uint32_t> active_;  // live (and just-killed) slots, in creation order
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> recycling_;  // scratch for Compact
    std::vector<std::unique_ptr<detail::TweenExtra>> extras_;
    std::vector<detail::TweenExtra*> freeExtras_;
    std::uint32_t slotCount_ = 0;
    int activeCount_ = 0;
    int deadCount_ = 0;  // killed slots still in active_
    bool advancing_ = false;
    std::uint64_t seedState_ = 0x2545F4914F6CDD1DULL;
};

}  // namespace legion
