#include "game/run/soldier_poses.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace legion {

namespace {

using P = SoldierPart;
constexpr float kTau = 2.0f * Mathf::PI;

float Smooth(float x) {
    x = Mathf::Clamp01(x);
    return x * x * (3.0f - 2.0f * x);
}
// 0 before `a`, 1 after `b`, smooth in between.
float Segment(float t, float a, float b) {
    return Smooth((t - a) / (b - a));
}
// A single smooth hump over [a, b], 0 outside, 1 in the middle.
float Bell(float t, float a, float b) {
    if (t <= a || t >= b)
        return 0.0f;
    return std::sin(Mathf::PI * (t - a) / (b - a));
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The stance every kind that starts from standing comes back to: idle at time 0.
constexpr Vector3 kLeftArmStance{-6, 0, -6};
constexpr Vector3 kRightArmStance{-25, 0, 6};
constexpr Vector3 kWeaponStance{25, 0, 0};  // cancels the arm's pitch: weapon level, forward

void Stance(SoldierPose& p) {
    p[P::LeftArm].euler = kLeftArmStance;
    p[P::RightArm].euler = kRightArmStance;
    p[P::Weapon].euler = kWeaponStance;
}

SoldierPose Idle(float t) {
    SoldierPose p;
    Stance(p);
    const float breath = std::sin(kTau * t);
    const float look = std::sin(kTau * t + 0.6f) - std::sin(0.6f);  // 0 at the start
    p[P::Body].offset.y = 0.008f * breath;
    p[P::Body].euler.x = 1.5f * breath;
    p[P::Head].euler = {-2.0f * breath, 9.0f * look, 0};
    p[P::LeftArm].euler.x += 3.0f * breath;
    p[P::RightArm].euler.x += 2.0f * breath;
    p[P::Weapon].euler.x -= 2.0f * breath;
    return p;
}

SoldierPose Run(float t) {
    SoldierPose p;
    const float phase = kTau * t;
    const float s = std::sin(phase);
    // Highest while the legs pass under the body, lowest at full stride: twice a cycle.
    p[P::Root].offset.y = 0.05f * (0.5f + 0.5f * std::cos(2.0f * phase));
    p[P::LeftLeg].euler.x = 40.0f * s;
    p[P::RightLeg].euler.x = -40.0f * s;
    p[P::Body].euler = {10.0f + 2.0f * std::cos(2.0f * phase), 6.0f * s, 0};
    p[P::Head].euler = {-8.0f, -4.0f * s, 0};
    p[P::LeftArm].euler = {-35.0f * s, 0, -8.0f};
    // The weapon arm swings less and keeps the weapon near level.
    p[P::RightArm].euler = {-30.0f + 15.0f * s, 0, 8.0f};
    p[P::Weapon].euler = {0.8f * (30.0f - 15.0f * s), 0, 0};
    return p;
}

SoldierPose Jump(float t) {
    SoldierPose p;
    Stance(p);
    const float crouch = Bell(t, 0.0f, 0.16f);
    const float tuck = Segment(t, 0.08f, 0.3f) * (1.0f - Segment(t, 0.6f, 0.9f));
    const float land = Bell(t, 0.84f, 1.0f);
    p[P::Root].offset.y = -0.06f * crouch - 0.05f * land;
    p[P::LeftLeg].euler.x = -70.0f * tuck + 10.0f * land;
    p[P::RightLeg].euler.x = -55.0f * tuck - 10.0f * land;
    p[P::Body].euler.x = 15.0f * tuck + 12.0f * crouch + 8.0f * land;
    p[P::Head].euler.x = -12.0f * tuck;
    p[P::LeftArm].euler += Vector3{-150.0f * tuck + 30.0f * crouch, 0, -20.0f * tuck};
    p[P::RightArm].euler += Vector3{-110.0f * tuck + 30.0f * crouch, 0, 15.0f * tuck};
    p[P::Weapon].euler.x += 50.0f * tuck;
    return p;
}

SoldierPose Strike(float t) {
    SoldierPose p;
    const float windUp = Segment(t, 0.0f, 0.28f);
    const float swing = Segment(t, 0.30f, 0.42f);
    const float recover = Segment(t, 0.55f, 1.0f);
    // Each phase moves on from where the previous one ended; the phases do not overlap.
    auto phases = [&](float rest, float cocked, float hit) {
        return Lerp(Lerp(Lerp(rest, cocked, windUp), hit, swing), rest, recover);
    };
    // Weapon arm: overhead and behind (-165°), then down through the target (-70°).
    p[P::RightArm].euler = {phases(kRightArmStance.x, -165.0f, -70.0f), 0,
                            phases(kRightArmStance.z, 14.0f, 2.0f)};
    p[P::Weapon].euler = {phases(kWeaponStance.x, 40.0f, 70.0f), 0, 0};
    p[P::LeftArm].euler = {phases(kLeftArmStance.x, 20.0f, -35.0f), 0,
                           phases(kLeftArmStance.z, -18.0f, -10.0f)};
    // The torso winds the right shoulder back, then drives it through with a lunge.
    const float lunge = swing * (1.0f - recover);
    p[P::Body].euler = {phases(0.0f, -6.0f, 18.0f), phases(0.0f, 25.0f, -20.0f), 0};
    p[P::Root].offset.z = 0.10f * lunge;
    p[P::Root].offset.y = -0.03f * lunge;
    p[P::LeftLeg].euler.x = -22.0f * lunge;
    p[P::RightLeg].euler.x = 16.0f * lunge;
    p[P::Head].euler = {-0.5f * p[P::Body].euler.x, -0.6f * p[P::Body].euler.y, 0};
    return p;
}

SoldierPose Shoot(float t) {
    SoldierPose p;
    const float aim = Segment(t, 0.0f, 0.3f) * (1.0f - Segment(t, 0.75f, 1.0f));
    // The kick at the shot (40 %) dies away quickly.
    const float recoil =
        t >= 0.4f ? std::exp(-(t - 0.4f) * 18.0f) * (1.0f - Segment(t, 0.75f, 1.0f)) : 0.0f;
    const float armX = Lerp(kRightArmStance.x, -85.0f, aim);
    p[P::RightArm].euler = {armX - 14.0f * recoil, 0, Lerp(kRightArmStance.z, 4.0f, aim)};
    p[P::Weapon].euler = {-armX, 0, 0};  // level with the shoulder; the arm's kick lifts the muzzle
    p[P::Weapon].offset.z = -0.08f * recoil;
    p[P::LeftArm].euler = {Lerp(kLeftArmStance.x, -80.0f, aim) - 10.0f * recoil, 0,
                           Lerp(kLeftArmStance.z, 25.0f, aim)};
    p[P::Body].euler = {-5.0f * recoil, 8.0f * aim, 0};
    p[P::Root].offset.z = -0.03f * recoil;
    p[P::Head].euler = {4.0f * aim, -6.0f * aim, 0};
    p[P::LeftLeg].euler.x = -8.0f * aim;
    p[P::RightLeg].euler.x = 6.0f * aim;
    return p;
}

SoldierPose Die(float t) {
    SoldierPose p;
    Stance(p);
    const float jolt = Bell(t, 0.0f, 0.15f);
    // Falling speeds up like a real fall (ease in), lands at 55 %, rebounds once.
    const float f = Segment(t, 0.08f, 0.55f);
    const float fall = f * f;
    const float bounce = Bell(t, 0.55f, 0.75f);
    p[P::Root].euler.x = -90.0f * fall + 7.0f * bounce;
    // Lying on its back the torso's half depth (0.13) and the head's radius keep it above ground.
    p[P::Root].offset.y = 0.16f * fall;
    p[P::Body].euler.x = -15.0f * jolt;
    p[P::Head].euler = {-25.0f * jolt + 20.0f * fall, 0, 15.0f * fall};
    p[P::LeftArm].euler = {Lerp(kLeftArmStance.x, -25.0f, fall) - 30.0f * jolt, 0,
                           Lerp(kLeftArmStance.z, -75.0f, fall) - 20.0f * jolt};
    p[P::RightArm].euler = {Lerp(kRightArmStance.x, -20.0f, fall) - 30.0f * jolt, 0,
                            Lerp(kRightArmStance.z, 70.0f, fall) + 20.0f * jolt};
    // The weapon slips out of the hand and ends flat on the ground beside the body, along it
    // (+90° from the arm: the way to the feet once the figure lies on its back).
    p[P::Weapon].offset = Vector3{0.10f, -0.06f, 0.04f} * fall;
    p[P::Weapon].euler = {Lerp(kWeaponStance.x, 110.0f, fall), 25.0f * fall, 0};
    p[P::LeftLeg].euler = {-25.0f * fall, 0, -8.0f * fall};
    p[P::RightLeg].euler = {-8.0f * fall, 0, 10.0f * fall};
    return p;
}

SoldierPose Victory(float t) {
    SoldierPose p;
    const float s = std::sin(Mathf::PI * t);
    const float hop = s * s;  // one hop per pass, smooth at both ends
    const float wave = std::sin(2.0f * kTau * t);
    p[P::Root].offset.y = 0.16f * hop;
    p[P::LeftLeg].euler.x = -25.0f * hop;
    p[P::RightLeg].euler.x = -15.0f * hop;
    p[P::RightArm].euler = {-165.0f + 10.0f * wave, 0, 20.0f + 10.0f * wave};
    p[P::Weapon].euler = {60.0f, 0, 0};  // pointing at the sky
    p[P::LeftArm].euler = {-160.0f - 10.0f * wave, 0, -25.0f - 10.0f * wave};
    p[P::Body].euler = {-8.0f * hop, 0, 4.0f * wave};
    p[P::Head].euler = {-15.0f, 0, -5.0f * wave};
    return p;
}

bool Loops(SoldierPoseKind kind) {
    return kind == SoldierPoseKind::Idle || kind == SoldierPoseKind::Run ||
           kind == SoldierPoseKind::Victory;
}

}  // namespace

const char* SoldierPoseKindName(SoldierPoseKind kind) {
    switch (kind) {
        case SoldierPoseKind::Idle:
            return "idle";
        case SoldierPoseKind::Run:
            return "run";
        case SoldierPoseKind::Jump:
            return "jump";
        case SoldierPoseKind::Strike:
            return "strike";
        case SoldierPoseKind::Shoot:
            return "shoot";
        case SoldierPoseKind::Die:
            return "die";
        case SoldierPoseKind::Victory:
            return "victory";
    }
    return "?";
}

std::optional<SoldierPoseKind> SoldierPoseKindFromName(std::string_view name) {
    for (SoldierPoseKind k : {SoldierPoseKind::Idle, SoldierPoseKind::Run, SoldierPoseKind::Jump,
                              SoldierPoseKind::Strike, SoldierPoseKind::Shoot, SoldierPoseKind::Die,
                              SoldierPoseKind::Victory})
        if (name == SoldierPoseKindName(k))
            return k;
    return std::nullopt;
}

SoldierPose EvaluateSoldierPose(SoldierPoseKind kind, float normalizedTime) {
    float t = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    t = Loops(kind) ? t - std::floor(t) : Mathf::Clamp01(t);
    switch (kind) {
        case SoldierPoseKind::Idle:
            return Idle(t);
        case SoldierPoseKind::Run:
            return Run(t);
        case SoldierPoseKind::Jump:
            return Jump(t);
        case SoldierPoseKind::Strike:
            return Strike(t);
        case SoldierPoseKind::Shoot:
            return Shoot(t);
        case SoldierPoseKind::Die:
            return Die(t);
        case SoldierPoseKind::Victory:
            return Victory(t);
    }
    return Idle(0);
}

SoldierPose BlendSoldierPoses(const SoldierPose& from, const SoldierPose& to, float weight) {
    const float w = Mathf::Clamp01(weight);
    SoldierPose out;
    for (size_t i = 0; i < out.parts.size(); ++i) {
        out.parts[i].offset = Vector3::LerpUnclamped(from.parts[i].offset, to.parts[i].offset, w);
        out.parts[i].euler = Vector3::LerpUnclamped(from.parts[i].euler, to.parts[i].euler, w);
    }
    return out;
}

SoldierPose EvaluateSoldierPose(const AnimationPose& pose) {
    auto layer = [](const AnimationPoseLayer& l) {
        const SoldierPoseKind kind =
            SoldierPoseKindFromName(l.pose).value_or(SoldierPoseKind::Idle);
        return EvaluateSoldierPose(kind, l.normalizedTime);
    };
    SoldierPose current = layer(pose.current);
    if (!pose.inTransition)
        return current;
    return BlendSoldierPoses(layer(pose.previous), current, pose.weight);
}

}  // namespace legion
