// Internal to engine/tween: the drivers that turn a tween's eased progress into values — generic
// values through closures, transform channels, jumps, punches and shakes, look-at turns, paths.
#pragma once

#include <cstdint>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_slot.h"

namespace legion::detail {

// ---- generic values -------------------------------------------------------------------------

template <TweenValue T>
class ValueDriver final : public TweenDriver {
  public:
    // From the getter's value at start.
    ValueDriver(SmallFunction<T()> getter, SmallFunction<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    // From a fixed value.
    ValueDriver(T from, SmallFunction<void(T)> setter, T end)
        : setter_(std::move(setter)), start_(from), end_(end) {}

    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    SmallFunction<T()> getter_;
    SmallFunction<void(T)> setter_;
    T start_{};
    T end_{};
};

// ---- transforms -----------------------------------------------------------------------------

enum class Channel : std::uint8_t { Position, LocalPosition, LocalScale };

// Moves and scales, of all three axes or of one (the others are left to whoever else sets them).
class VectorDriver final : public TweenDriver {
  public:
    VectorDriver(Transform* t, Channel channel, int axis, Vector3 end)
        : t_(t), channel_(channel), axis_(axis), end_(end) {}
    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    Transform* t_;  // alive while the tween is: the slot watches its game object
    Channel channel_;
    int axis_;  // 0, 1, 2, or -1 for all
    Vector3 start_{}, end_;
};

class RotationDriver final : public TweenDriver {
  public:
    RotationDriver(Transform* t, bool local, RotateMode mode, Vector3 euler)
        : t_(t), local_(local), mode_(mode), euler_(euler) {}
    RotationDriver(Transform* t, bool local, Quaternion end)
        : t_(t), local_(local), quaternion_(true), to_(end) {}
    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    Transform* t_;
    bool local_;
    RotateMode mode_ = RotateMode::Shortest;
    bool quaternion_ = false;
    Vector3 euler_{}, fromEuler_{}, toEuler_{};
    Quaternion from_{}, to_{};
};

class LookAtDriver final : public TweenDriver {
  public:
    LookAtDriver(Transform* t, Vector3 point, AxisConstraint constraint, Vector3 up)
        : t_(t), point_(point), constraint_(constraint), up_(up) {}
    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    Transform* t_;
    Vector3 point_;
    AxisConstraint constraint_;
    Vector3 up_;
    Quaternion from_{}, to_{};
};

// The way-points wait in the slot's extra `points`; the curve is built in its `path`.
class PathDriver final : public TweenDriver {
  public:
    PathDriver(Transform* t, const PathOptions& options) : t_(t), options_(options) {}
    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    Transform* t_;
    PathOptions options_;
    int lastWaypoint_ = -1;
    int hint_ = 0, aheadHint_ = 0;  // table positions of the last lookups
};

// ---- vector moves through closures ----------------------------------------------------------

class JumpDriver final : public TweenDriver {
  public:
    JumpDriver(SmallFunction<Vector3()> getter, SmallFunction<void(Vector3)> setter, Vector3 end,
               float power, int jumps, bool snapping)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          power_(power),
          jumps_(jumps < 1 ? 1 : jumps),
          snapping_(snapping) {}
    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    SmallFunction<Vector3()> getter_;
    SmallFunction<void(Vector3)> setter_;
    Vector3 start_{}, end_;
    float power_;
    int jumps_;
    bool snapping_;
};

// Punches (a decaying swing along one offset) and shakes (seeded random offsets).
class ShakeDriver final : public TweenDriver {
  public:
    ShakeDriver(SmallFunction<Vector3()> getter, SmallFunction<void(Vector3)> setter,
                Vector3 strength, float vibrato, float randomnessOrElasticity, bool snapping,
                bool fadeOut, std::uint64_t seed, bool punch)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(randomnessOrElasticity),
          seed_(seed),
          snapping_(snapping),
          fadeOut_(fadeOut),
          punch_(punch) {}
    void Start(TweenSlot& s) override;
    void Apply(TweenSlot& s, float e, float k) override;

  private:
    Vector3 ShakeOffset(float t);
    void ResetKeys();
    void NextKey();
    float Random01();

    SmallFunction<Vector3()> getter_;
    SmallFunction<void(Vector3)> setter_;
    Vector3 start_{};
    Vector3 strength_;
    float vibrato_;
    float randomness_;  // degrees for shakes, elasticity (0..1) for punches
    std::uint64_t seed_;
    std::uint64_t rng_ = 0;
    int keyCount_ = 2;
    int generated_ = -1;  // index of curKey_
    Vector3 prevKey_{}, curKey_{}, lastDir_{};
    bool snapping_;
    bool fadeOut_;
    bool punch_;
};

}  // namespace legion::detail
