// SoldierPoses: the motion of the primitive soldier (soldier_rig.h) for each kind of state,
// as pure functions of the clip's normalized time, so that the window backend can draw a crowd
// of hundreds from nothing but each animator's AnimationPose.
//
//     SoldierPose pose = EvaluateSoldierPose(animator->pose());       // crossfades included
//     SoldierPose run = EvaluateSoldierPose(SoldierPoseKind::Run, 0.25f);
//
// The kinds (the "pose" tag of a state in the controller; see animator.h for the soldier's):
//   idle     breathing, a slow look around; weapon held at the waist. Loops.
//   run      stride: legs swing ±40° in turn, arms against them, two bobs per cycle, forward
//            lean. Loops (one cycle = one pass: a left and a right step).
//   jump     crouch, tuck legs and throw the arms up, land. Once.
//   strike   melee: wind the weapon arm up behind the head (to 28 %), swing it down through the
//            target with a lunge (the hit lands at 40 %), recover to the stance by 100 %. Once.
//   shoot    ranged: raise the weapon to the shoulder (to 30 %), fire with a recoil kick at
//            40 %, lower it again from 75 %. Once.
//   die      jolt, fall over backwards, bounce once and lie on the back from about 75 %. Once.
//   victory  hop with both arms raised overhead, waving. Loops.
// Looping kinds meet themselves at 0 and 1; strike and shoot begin and end in idle's pose at 0,
// so the crossfades around an attack do not pop.
#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animation_pose.h"
#include "game/run/soldier_rig.h"

namespace legion {

enum class SoldierPoseKind { Idle, Run, Jump, Strike, Shoot, Die, Victory };

// "idle", "run", "jump", "strike", "shoot", "die", "victory".
const char* SoldierPoseKindName(SoldierPoseKind kind);
// The kind with that name, or nothing.
std::optional<SoldierPoseKind> SoldierPoseKindFromName(std::string_view name);

// `normalizedTime` is the point of the pass, [0, 1] (values outside are wrapped for the looping
// kinds and clamped for the others).
SoldierPose EvaluateSoldierPose(SoldierPoseKind kind, float normalizedTime);
// Part by part: offsets and angles interpolated linearly; `weight` 0 gives `from`, 1 gives `to`.
SoldierPose BlendSoldierPoses(const SoldierPose& from, const SoldierPose& to, float weight);
// The animator's pose: each layer's pose tag picks the kind (an unknown tag, or no state, reads
// as idle), blended over a crossfade.
SoldierPose EvaluateSoldierPose(const AnimationPose& pose);

}  // namespace legion
