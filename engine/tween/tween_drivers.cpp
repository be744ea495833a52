/*
 * Turns eased progress into values and hands them to transforms or setter closures. A driver's
 * Start captures the starting state and settles the end value, and must run before Apply, which
 * can then be called for whatever progress the tween has reached. Apply receives `e`, the eased
 * progress within a cycle, and `k`, a shift in whole changes; drivers whose motion does not add up
 * ignore `k`. Most of the work is stateless between calls, but paths remember the last way-point
 * and shakes remember their last keys, so both handle progress that moves backwards.
 */
#include "engine/tween/tween_drivers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/transform.h"

namespace legion::detail {

namespace {

// Returns a reference so that a component can be assigned. Anything other than 0 or 1 selects z,
// so the "all axes" value -1 must be filtered out before the call.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

Vector3 Read(const Transform& t, Channel c) {
    switch (c) {
        case Channel::Position:
            return t.position();
        case Channel::LocalPosition:
            return t.localPosition();
        case Channel::LocalScale:
            return t.localScale();
    }
    return {};
}

void Write(Transform& t, Channel c, Vector3 v) {
    switch (c) {
        case Channel::Position:
            t.SetPosition(v);
            break;
        case Channel::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case Channel::LocalScale:
            t.SetLocalScale(v);
            break;
    }
}

// Not clamped: x goes beyond 1 when an ease overshoots or cycles accumulate, so from 0 to 10 at
// 1.2 gives 12.
template <class T>
T Lerp(T a, T b, float x) {
    return a + (b - a) * x;
}

template <>
int Lerp(int a, int b, float x) {
    // In doubles: counters reach the billions, beyond a float's whole numbers.
    double v =
        std::round(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * x);
    // Overshoot can leave the int range, and converting such a double to int is undefined, hence
    // the clamp before the cast.
    return static_cast<int>(
        std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

template <>
Color Lerp(Color a, Color b, float x) {
    return {a.r + (b.r - a.r) * x, a.g + (b.g - a.g) * x, a.b + (b.b - a.b) * x,
            a.a + (b.a - a.a) * x};
}

template <class T>
T Add(T a, T b) {
    return a + b;
}

template <>
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// The order matters because quaternion products do not commute; RotationDriver composes its
// relative turns in the same order.
template <>
Quaternion Add(Quaternion a, Quaternion b) {
    return a * b;
}

// One SplitMix64 step: it advances the caller's state and returns a mixed copy, so equal seeds
// give equal sequences.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

// Follows the arc between two rotations and, with t outside 0..1, continues past either end, which
// overshooting eases rely on.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Quaternion::Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot product is negative takes the
    // shorter way round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations the sine below approaches zero and the division loses its
    // precision, so a normalized straight blend is used.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(std::min(d, 1.0f));
    float s = std::sin(th);
    float wa = std::sin((1.0f - t) * th) / s, wb = std::sin(t * th) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .Normalized();
}

// ---- generic values -------------------------------------------------------------------------

template <TweenValue T>
void ValueDriver<T>::Start(TweenSlot& s) {
    if (getter_)
        start_ = getter_();
    // Overwrites the offset with the absolute end: start 5 and offset 3 give 8. A second Start
    // would add the start again.
    if (s.relative)
        end_ = Add(start_, end_);
}

template <TweenValue T>
void ValueDriver<T>::Apply(TweenSlot&, float e, float k) {
    if (!setter_)
        return;
    if constexpr (std::is_same_v<T, Quaternion>) {
        setter_(SlerpUnclamped(start_, end_, e));  // whole turns do not add up: k is ignored
    } else {
        setter_(Lerp(start_, end_, k + e));
    }
}

// The template bodies live in this source file, so each value type needs an instantiation here; a
// new type without one fails to link.
template class ValueDriver<float>;
template class ValueDriver<int>;
template class ValueDriver<Vector2>;
template class ValueDriver<Vector3>;
template class ValueDriver<Color>;
template class ValueDriver<Quaternion>;

// ---- transforms -----------------------------------------------------------------------------

void VectorDriver::Start(TweenSlot& s) {
    start_ = Read(*t_, channel_);
    if (s.relative)
        end_ = start_ + end_;
}

void VectorDriver::Apply(TweenSlot&, float e, float k) {
    Vector3 v = Lerp(start_, end_, k + e);
    // The other two components are read afresh on each call, so separate tweens can drive x and y
    // of one transform together.
    if (axis_ >= 0) {
        Vector3 current = Read(*t_, channel_);
        Axis(current, axis_) = Axis(v, axis_);
        v = current;
    }
    Write(*t_, channel_, v);
}

void RotationDriver::Start(TweenSlot& s) {
    from_ = local_ ? t_->localRotation() : t_->rotation();
    if (quaternion_) {
        if (s.relative)
            to_ = from_ * to_;
    } else if (mode_ == RotateMode::Beyond360) {
        // Blends angles instead of quaternions to keep whole turns: from 0 to 720 degrees, a
        // quarter of the way is 180, whereas as quaternions both ends would be the same
        // orientation.
        fromEuler_ = from_.EulerAngles();
        toEuler_ = s.relative ? fromEuler_ + euler_ : euler_;
    } else {
        to_ = s.relative ? from_ * Quaternion::Euler(euler_) : Quaternion::Euler(euler_);
    }
}

void RotationDriver::Apply(TweenSlot&, float e, float k) {
    Quaternion q = !quaternion_ && mode_ == RotateMode::Beyond360
                       ? Quaternion::Euler(Lerp(fromEuler_, toEuler_, k + e))
                       : SlerpUnclamped(from_, to_, e);
    if (local_)
        t_->SetLocalRotation(q);
    else
        t_->SetRotation(q);
}

void LookAtDriver::Start(TweenSlot&) {
    from_ = t_->rotation();
    // The direction is taken once, so the turn does not follow a transform that moves during the
    // tween.
    Vector3 dir = point_ - t_->position();
    if (constraint_ == AxisConstraint::Y)
        dir.y = 0.0f;
    // With no usable direction, such as a point straight above under the Y constraint, the target
    // is the current rotation and nothing turns.
    to_ = dir.SqrMagnitude() > 1e-12f ? Quaternion::LookRotation(dir, up_) : from_;
}

void LookAtDriver::Apply(TweenSlot&, float e, float) {
    t_->SetRotation(SlerpUnclamped(from_, to_, e));
}

void PathDriver::Start(TweenSlot& s) {
    // The path begins where the target is now; the slot reserved room for this point.
    TweenExtra& x = *s.extra;
    // Inserting at the front makes the start position way-point 0 and shifts the given points up
    // by one.
    x.points.insert(x.points.begin(), options_.local ? t_->localPosition() : t_->position());
    x.path.Build(x.points, options_.resolution, options_.closed);
    // -1 means none reported yet, so way-point 0 is announced too.
    lastWaypoint_ = -1;
}

void PathDriver::Apply(TweenSlot& s, float e, float) {
    const CatmullRomPath& path = s.extra->path;
    // Keeps overshooting eases on the curve: they stop at its ends.
    const float p = std::clamp(e, 0.0f, 1.0f);
    const float ahead = options_.lookAhead;
    Vector3 pos, dir;
    if (!options_.orientToPath) {
        pos = path.PointAt(p, &hint_);
    } else if (ahead <= 0.0f) {
        path.PointAndTangentAt(p, pos, dir, &hint_);  // the smallest look-ahead: along the curve
    } else {
        // With p 0.95 and a look-ahead of 0.1, a closed path aims at 0.05, past the seam, while an
        // open one looks from 0.85 to the current point. The second lookup has its own hint
        // because it sits elsewhere in the table.
        pos = path.PointAt(p, &hint_);
        if (p + ahead <= 1.0f)
            dir = path.PointAt(p + ahead, &aheadHint_) - pos;
        else if (path.closed())
            dir = path.PointAt(p + ahead - 1.0f, &aheadHint_) - pos;
        else
            dir = pos - path.PointAt(p - ahead, &aheadHint_);  // at the very end: the arrival
    }
    bool turn = false;
    Quaternion rot;
    if (options_.orientToPath) {
        // Coinciding samples give no direction; the rotation is then left as it is.
        if (dir.SqrMagnitude() > 1e-12f) {
            rot = Quaternion::LookRotation(dir, options_.up);
            turn = true;
        }
    }
    if (options_.local) {
        t_->SetLocalPosition(pos);
        if (turn)
            t_->SetLocalRotation(rot);
    } else if (turn) {
        t_->SetPositionAndRotation(pos, rot);
    } else {
        t_->SetPosition(pos);
    }

    // Way-points passed (a path has few, so a walk from the last one is cheapest).
    int w = std::max(lastWaypoint_, 0);
    const int count = path.waypointCount();
    // Finds the last way-point at or before p, in either direction. With way-points at 0, 0.3, 0.7
    // and 1, p = 0.8 gives 2.
    while (w + 1 < count && path.WaypointPercentage(w + 1) <= p)
        ++w;
    while (w > 0 && path.WaypointPercentage(w) > p)
        --w;
    // The index still advances silently, so way-points passed now are not announced later.
    if (!s.onWaypoint || !s.firing) {
        lastWaypoint_ = w;
        return;
    }
    // A callback may kill this tween; a changed generation shows that the slot no longer belongs
    // to it, and the loop stops.
    const std::uint32_t generation = s.generation;
    while (lastWaypoint_ < w) {
        ++lastWaypoint_;
        // Moved out while it runs, so a callback that sets a new one does not destroy itself in
        // mid-call. It goes back only if the slot is still empty.
        SmallFunction<void(int)> running = std::move(s.onWaypoint);
        running(lastWaypoint_);
        if (!s.onWaypoint)
            s.onWaypoint = std::move(running);
        if (s.generation != generation || !s.onWaypoint)
            return;
    }
    // After a move backwards the loop above does not run; lowering the index lets the way-points
    // ahead be announced again on the next pass.
    lastWaypoint_ = w;
}

// ---- closures ------------------------------------------------------------------------------

void JumpDriver::Start(TweenSlot& s) {
    if (getter_)
        start_ = getter_();
    if (s.relative)
        end_ = start_ + end_;
}

void JumpDriver::Apply(TweenSlot&, float e, float k) {
    if (!setter_)
        return;
    Vector3 v = Lerp(start_, end_, k + e);
    // Each hop is a parabola over its share of the progress, `power` high at its middle.
    float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps_);
    float f = hops - std::floor(hops);
    // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With 2 jumps, e = 0.25 gives f =
    // 0.5 and the full height; e = 1 gives f = 0, a landing on the end value.
    v.y += power_ * 4.0f * f * (1.0f - f);
    setter_(snapping_ ? Snap(v) : v);
}

void ShakeDriver::Start(TweenSlot& s) {
    if (getter_)
        start_ = getter_();
    // `vibrato_` counts keys per second: 10 over 0.5 s gives 5. At least two are needed for one
    // real offset before the return, and to keep the fade's divisor above zero.
    keyCount_ = std::max(2, static_cast<int>(std::lround(vibrato_ * s.duration)));
    ResetKeys();
}

float ShakeDriver::Random01() {
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the result is at
    // least 0 and below 1.
    return static_cast<float>(SplitMix(rng_) >> 40) * (1.0f / 16777216.0f);
}

void ShakeDriver::ResetKeys() {
    rng_ = seed_;
    generated_ = -1;
    prevKey_ = curKey_ = lastDir_ = Vector3{};
}

// Key i of keyCount_ lies at time (i + 1) / keyCount_; the last one is the start value itself.
void ShakeDriver::NextKey() {
    ++generated_;
    prevKey_ = curKey_;
    if (generated_ >= keyCount_ - 1) {
        curKey_ = Vector3{};
        return;
    }
    auto randomUnit = [this] {
        float z = Random01() * 2.0f - 1.0f, phi = Random01() * 2.0f * Mathf::PI;
        // Rounding could push the difference slightly below zero, and the square root would then
        // be NaN.
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return Vector3{r * std::cos(phi), r * std::sin(phi), z};
    };
    Vector3 dir;
    if (lastDir_.SqrMagnitude() < 1e-12f) {
        dir = randomUnit();
    } else {
        // Away from the last offset, turned by up to `randomness` degrees about some axis
        // across it.
        Vector3 axis = Vector3::Cross(lastDir_, randomUnit());
        // A random vector nearly parallel to the last direction gives no axis. Up replaces it, and
        // Right covers a last direction that is itself vertical.
        if (axis.SqrMagnitude() < 1e-8f)
            axis = Vector3::Cross(lastDir_, Vector3::Up());
        if (axis.SqrMagnitude() < 1e-8f)
            axis = Vector3::Cross(lastDir_, Vector3::Right());
        // Randomness 0 reverses the direction exactly; 90 allows up to 90 degrees to either side
        // of that reversal.
        float angle = (Random01() * 2.0f - 1.0f) * std::clamp(randomness_, 0.0f, 180.0f);
        dir = Quaternion::AngleAxis(angle, axis) * (-lastDir_);
    }
    // Axes without strength do not move, and the direction keeps its full length on the rest.
    if (strength_.x == 0.0f)
        dir.x = 0.0f;
    if (strength_.y == 0.0f)
        dir.y = 0.0f;
    if (strength_.z == 0.0f)
        dir.z = 0.0f;
    dir = dir.Normalized();
    lastDir_ = dir;
    // With 5 keys the factors are 1, 0.75, 0.5 and 0.25, and the fifth key is the zero offset set
    // above.
    float fade = fadeOut_ ? static_cast<float>(keyCount_ - 1 - generated_) /
                                static_cast<float>(keyCount_ - 1)
                          : 1.0f;
    curKey_ = Vector3::Scale(dir, strength_) * fade;
}

Vector3 ShakeDriver::ShakeOffset(float t) {
    float scaled = t * static_cast<float>(keyCount_);
    // At t = 1 the product equals the key count, so the segment is capped and `local` becomes 1,
    // landing exactly on the final zero key. With 5 keys, t = 0.5 lies midway between keys 1 and
    // 2.
    int segment = std::min(static_cast<int>(scaled), keyCount_ - 1);
    float local = scaled - static_cast<float>(segment);
    if (segment < generated_)
        ResetKeys();  // went backwards: replay the same seeded keys
    // Keys skipped by a long frame are still generated in order, so the offsets depend on the seed
    // and not on the frame rate.
    while (generated_ < segment)
        NextKey();
    return prevKey_ + (curKey_ - prevKey_) * local;
}

void ShakeDriver::Apply(TweenSlot& s, float e, float) {
    if (!setter_)
        return;
    const float t = std::clamp(e, 0.0f, 1.0f);
    Vector3 offset;
    if (punch_) {
        float swings = std::max(1.0f, vibrato_ * s.duration);
        float wave = std::sin(2.0f * Mathf::PI * swings * t);
        // Elasticity scales only the swing back past the start: 0 removes it, 1 makes it as strong
        // as the forward one.
        if (wave < 0.0f)
            wave *= std::clamp(randomness_, 0.0f, 1.0f);
        // The factor 1 - t brings the offset to zero at the end even when the number of swings is
        // not whole.
        offset = strength_ * (wave * (1.0f - t));
    } else {
        offset = ShakeOffset(t);
    }
    Vector3 v = start_ + offset;
    setter_(snapping_ ? Snap(v) : v);
}

}  // namespace legion::detail
