// The transform shortcuts. Each tween watches the transform's game object, so the raw Transform
// pointer its driver keeps is never used after the object is gone.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_drivers.h"

namespace legion {

using detail::Channel;
using detail::TweenAccess;

namespace {

// Gives the object that the tweens in this file are tied to. Kill for a Transform passes the same
// game object, so the two must stay in step for a kill by transform to find these tweens.
const Object* OwnerOf(Transform& t) {
    return &t.gameObject();
}

}  // namespace

// The channel selects which transform property is driven. The number after it is an axis: -1 goes
// with a complete end vector, while 0, 1 and 2 go with an end value for x, y or z alone.
Tween TweenManager::Move(Transform& t, Vector3 worldEnd, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::Position, -1, worldEnd);
}

Tween TweenManager::MoveLocal(Transform& t, Vector3 localEnd, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalPosition, -1, localEnd);
}

// The end value has to sit in the component that the axis number names; the two zeros only fill
// the vector and are not targets. MoveY to 5, for instance, passes axis 1 with {0, 5, 0}.
Tween TweenManager::MoveX(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::Position, 0, Vector3{end, 0, 0});
}

Tween TweenManager::MoveY(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::Position, 1, Vector3{0, end, 0});
}

Tween TweenManager::MoveZ(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::Position, 2, Vector3{0, 0, end});
}

// Same axis scheme as MoveX, but on the local channel, so the end value is measured in the
// parent's space.
Tween TweenManager::MoveLocalX(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalPosition, 0, Vector3{end, 0, 0});
}

Tween TweenManager::MoveLocalY(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalPosition, 1, Vector3{0, end, 0});
}

Tween TweenManager::MoveLocalZ(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalPosition, 2, Vector3{0, 0, end});
}

// The flag after the transform chooses the space: false for world rotation, true for local. The
// end stays in Euler angles and goes to the driver together with the mode, which decides how they
// are to be read.
Tween TweenManager::Rotate(Transform& t, Vector3 worldEuler, float duration, RotateMode mode) {
    return TweenAccess::Make<detail::RotationDriver>(*this, duration, OwnerOf(t), &t, false, mode,
                                                     worldEuler);
}

Tween TweenManager::RotateLocal(Transform& t, Vector3 localEuler, float duration, RotateMode mode) {
    return TweenAccess::Make<detail::RotationDriver>(*this, duration, OwnerOf(t), &t, true, mode,
                                                     localEuler);
}

// Takes no RotateMode, since a quaternion names a final orientation and cannot express extra full
// turns. It is normalised first because only unit quaternions are pure rotations; one scaled by 2
// ends at the same orientation.
Tween TweenManager::RotateQuaternion(Transform& t, Quaternion worldEnd, float duration) {
    return TweenAccess::Make<detail::RotationDriver>(*this, duration, OwnerOf(t), &t, false,
                                                     worldEnd.Normalized());
}

// The local counterpart: the flag is true, and the end is normalised for the same reason.
Tween TweenManager::RotateLocalQuaternion(Transform& t, Quaternion localEnd, float duration) {
    return TweenAccess::Make<detail::RotationDriver>(*this, duration, OwnerOf(t), &t, true,
                                                     localEnd.Normalized());
}

// Scale is driven through the local channel in all its variants here; there is no world-space
// form.
Tween TweenManager::Scale(Transform& t, Vector3 end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalScale, -1, end);
}

// Forwards to the vector overload, so 1.5 becomes {1.5, 1.5, 1.5}. A transform with uneven scale
// therefore ends up uniform, not multiplied by the value.
Tween TweenManager::Scale(Transform& t, float uniformEnd, float duration) {
    return Scale(t, Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween TweenManager::ScaleX(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalScale, 0, Vector3{end, 0, 0});
}

Tween TweenManager::ScaleY(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalScale, 1, Vector3{0, end, 0});
}

Tween TweenManager::ScaleZ(Transform& t, float end, float duration) {
    return TweenAccess::Make<detail::VectorDriver>(*this, duration, OwnerOf(t), &t,
                                                   Channel::LocalScale, 2, Vector3{0, 0, end});
}

// Builds on the generic JumpValue with a getter and setter instead of a transform driver. Both
// closures hold a raw pointer, so the owner has to be passed along for the tween to watch. Getter
// and setter must use the same space: reading world and writing local would misplace an object
// under a moved parent.
Tween TweenManager::Jump(Transform& t, Vector3 worldEnd, float power, int jumps, float duration,
                         bool snapping) {
    Transform* p = &t;
    return JumpValue(
        OwnerOf(t), [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, worldEnd,
        power, jumps, duration, snapping);
}

// Same as Jump, but reads and writes the local position, so the arc follows the parent if that
// moves.
Tween TweenManager::JumpLocal(Transform& t, Vector3 localEnd, float power, int jumps,
                              float duration, bool snapping) {
    Transform* p = &t;
    return JumpValue(
        OwnerOf(t), [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); },
        localEnd, power, jumps, duration, snapping);
}

// Works on the local position although the name does not say so; the punch vector is therefore in
// the parent's axes, not the world's. It is a displacement, not an end position as in Move.
Tween TweenManager::PunchPosition(Transform& t, Vector3 punch, float duration, float vibrato,
                                  float elasticity) {
    Transform* p = &t;
    return PunchValue(
        OwnerOf(t), [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); },
        punch, duration, vibrato, elasticity);
}

// Treats the local Euler angles as a plain vector, so the components of the punch belong to the
// separate angles and no quaternion is involved.
Tween TweenManager::PunchRotation(Transform& t, Vector3 punch, float duration, float vibrato,
                                  float elasticity) {
    Transform* p = &t;
    return PunchValue(
        OwnerOf(t), [p] { return p->localEulerAngles(); },
        [p](Vector3 v) { p->SetLocalEulerAngles(v); }, punch, duration, vibrato, elasticity);
}

// The punch is in scale units on the local scale: its components are amounts of change, not the
// scale to end at.
Tween TweenManager::PunchScale(Transform& t, Vector3 punch, float duration, float vibrato,
                               float elasticity) {
    Transform* p = &t;
    return PunchValue(
        OwnerOf(t), [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, punch,
        duration, vibrato, elasticity);
}

// Takes the duration before the strength, the reverse of the punch methods. As with PunchPosition,
// the local position is what moves, so strength is given along the parent's axes.
Tween TweenManager::ShakePosition(Transform& t, float duration, Vector3 strength,
                                  const ShakeParams& params) {
    Transform* p = &t;
    return ShakeValue(
        OwnerOf(t), [p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); },
        duration, strength, params);
}

// Uses one strength for the three axes: 2 becomes {2, 2, 2}. To keep an axis still, call the
// vector overload with 0 there.
Tween TweenManager::ShakePosition(Transform& t, float duration, float strength,
                                  const ShakeParams& params) {
    return ShakePosition(t, duration, Vector3{strength, strength, strength}, params);
}

// Like PunchRotation, goes through the local Euler angles, so the strength is given per angle.
Tween TweenManager::ShakeRotation(Transform& t, float duration, Vector3 strength,
                                  const ShakeParams& params) {
    Transform* p = &t;
    return ShakeValue(
        OwnerOf(t), [p] { return p->localEulerAngles(); },
        [p](Vector3 v) { p->SetLocalEulerAngles(v); }, duration, strength, params);
}

Tween TweenManager::ShakeRotation(Transform& t, float duration, float strength,
                                  const ShakeParams& params) {
    return ShakeRotation(t, duration, Vector3{strength, strength, strength}, params);
}

Tween TweenManager::ShakeScale(Transform& t, float duration, Vector3 strength,
                               const ShakeParams& params) {
    Transform* p = &t;
    return ShakeValue(
        OwnerOf(t), [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); },
        duration, strength, params);
}

Tween TweenManager::ShakeScale(Transform& t, float duration, float strength,
                               const ShakeParams& params) {
    return ShakeScale(t, duration, Vector3{strength, strength, strength}, params);
}

// The point is passed by value, so the tween aims at where it was when this was called and does
// not follow an object that moves later.
Tween TweenManager::LookAt(Transform& t, Vector3 worldPoint, float duration,
                           AxisConstraint constraint, Vector3 up) {
    return TweenAccess::Make<detail::LookAtDriver>(*this, duration, OwnerOf(t), &t, worldPoint,
                                                   constraint, up);
}

// The way-points are copied into the tween's extra data, so the caller's array needs to live only
// until this returns. The options travel separately, through the driver.
Tween TweenManager::Path(Transform& t, std::span<const Vector3> waypoints, float duration,
                         const PathOptions& options) {
    Tween tween = TweenAccess::Make<detail::PathDriver>(*this, duration, OwnerOf(t), &t, options);
    std::vector<Vector3>& points = TweenAccess::Extra(*this, tween.index_).points;
    // Reserving before assigning leaves room for one more point, so adding it later does not
    // reallocate; assign keeps that capacity and replaces whatever the vector held.
    points.reserve(waypoints.size() + 1);  // + the start position, added when it starts
    points.assign(waypoints.begin(), waypoints.end());
    return tween;
}

// Matches by game object, not by this particular Transform. The cast picks the Object overload
// explicitly, and its result is returned unchanged.
int TweenManager::Kill(const Transform& target, bool complete) {
    return Kill(static_cast<const Object&>(target.gameObject()), complete);
}

}  // namespace legion
