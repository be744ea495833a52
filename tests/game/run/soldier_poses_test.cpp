// The soldier's pose math, checked where a player would see a fault: feet, hands, head and the
// weapon's tip in figure space (feet at the origin, y up, z forward).
#include "game/run/soldier_poses.h"

#include <gtest/gtest.h>

#include <string>

namespace legion::test {
namespace {

using K = SoldierPoseKind;
using P = SoldierPart;

// Points of the default rig, each in its part's frame.
constexpr Vector3 kFoot{0, -0.36f, 0};       // bottom of a leg
// The arm's frame has its origin at the shoulder, so the hand hangs 0.34 below it whatever way the
// arm is turned.
constexpr Vector3 kHand{0, -0.34f, 0};       // end of an arm
constexpr Vector3 kHeadCentre{0, 0.18f, 0};  // from the neck
// The weapon's origin serves as the grip in the shoot test, which puts the tip 0.43 ahead of it
// along the weapon's own z.
constexpr Vector3 kWeaponTip{0, 0, 0.43f};
constexpr Vector3 kTorsoCentre{0, 0.22f, 0};

// Evaluates the pose afresh for one point, so two calls share nothing. Passing {} as the local
// point gives the part's own origin, which is how the tests read the root's shift and the weapon's
// grip.
Vector3 At(K kind, float t, P part, Vector3 local) {
    return SoldierPartPoint(EvaluateSoldierPose(kind, t), part, local);
}

// Compares part by part, joint offsets more tightly than angles. The angles are compared as plain
// numbers, not as rotations, so a turn written as 360 would not match one written as 0.
void ExpectSamePose(const SoldierPose& a, const SoldierPose& b) {
    for (int i = 0; i < kSoldierPartCount; ++i) {
        SCOPED_TRACE(SoldierPartName(static_cast<P>(i)));
        EXPECT_TRUE(Approximately(a.parts[size_t(i)].offset, b.parts[size_t(i)].offset, 1e-3f));
        EXPECT_TRUE(Approximately(a.parts[size_t(i)].euler, b.parts[size_t(i)].euler, 0.05f));
    }
}

TEST(SoldierRigTest, RestPoseStandsOnTheGroundFacingForward) {
    // A default-constructed pose is the rest pose; no kind or time is evaluated here.
    const SoldierPose rest;

    EXPECT_NEAR(SoldierPartPoint(rest, P::LeftLeg, kFoot).y, 0.0f, 1e-5f);
    // The head's centre is 0.18 above the neck, so 0.98 puts the neck at 0.80, the same height as
    // the top of the torso checked below.
    EXPECT_NEAR(SoldierPartPoint(rest, P::Head, kHeadCentre).y, 0.98f, 1e-5f);
    EXPECT_GT(SoldierPartPoint(rest, P::Weapon, kWeaponTip).z, 0.4f) << "the weapon points ahead";
    EXPECT_GT(SoldierPartPoint(rest, P::RightArm, kHand).x, 0.2f) << "right is +x";
    // The mesh matrix scales the unit primitive to the part's size around its centre.
    const Matrix4x4 body = SoldierPartMatrix(rest, P::Body);
    // The unit primitive's centre lands at 0.58. Taking off the 0.22 of kTorsoCentre leaves 0.36,
    // the length of a leg, so the torso starts where the legs end.
    EXPECT_TRUE(Approximately(body.MultiplyPoint({0, 0, 0}), {0, 0.58f, 0}));
    // Half a unit up in the primitive becomes 0.80 - 0.58 = 0.22 in the figure, so the torso is
    // 0.44 tall.
    EXPECT_TRUE(Approximately(body.MultiplyPoint({0, 0.5f, 0}), {0, 0.80f, 0}));
}

// The crowd's drawing builds every frame at once from angles and affine products; it must place
// each part where the chain walk does, under a figure matrix that turns, scales and moves.
TEST(SoldierRigTest, FramesAtOnceMatchTheChainWalkInEveryPose) {
    // Each axis has its own turn and its own shift, and the scale is not 1, so a swapped product
    // or a dropped term shows up in some element.
    const Matrix4x4 figure =
        Matrix4x4::TRS({3, 0.5f, -7}, Quaternion::Euler(10, 135, -5), Vector3::One() * 1.3f);
    // Seven kinds at four times make 28 poses, each compared element by element, so a shortcut
    // that holds only for small angles or for some parts is caught.
    for (K kind : {K::Idle, K::Run, K::Jump, K::Strike, K::Shoot, K::Die, K::Victory})
        for (float t : {0.0f, 0.3f, 0.55f, 0.9f}) {
            SCOPED_TRACE(std::string(SoldierPoseKindName(kind)) + " at " + std::to_string(t));
            const SoldierPose pose = EvaluateSoldierPose(kind, t);
            SoldierPartFrameSet frames;

            SoldierPartFrames(pose, figure, frames);

            for (int i = 0; i < kSoldierPartCount; ++i) {
                // The figure matrix stands on the left: a point goes from the part's frame to the
                // figure's, and only then to where the figure stands.
                const Matrix4x4 chain = figure * SoldierPartFrame(pose, static_cast<P>(i));
                // Matrix elements are indexed column first, then row.
                for (int c = 0; c < 4; ++c)
                    for (int r = 0; r < 4; ++r)
                        EXPECT_NEAR(frames[size_t(i)].m[size_t(c)][size_t(r)],
                                    chain.m[size_t(c)][size_t(r)], 1e-4f)
                            << SoldierPartName(static_cast<P>(i)) << " [" << c << "][" << r << "]";
            }
        }
}

TEST(SoldierPosesTest, RunLegsAlternateAndTheBodyBobsTwicePerCycle) {
    // A quarter and three quarters of the cycle are the two opposite full strides, so each leg is
    // sampled once behind and once ahead.
    const float leftAtQuarter = At(K::Run, 0.25f, P::LeftLeg, kFoot).z;
    const float rightAtQuarter = At(K::Run, 0.25f, P::RightLeg, kFoot).z;
    const float leftAtThreeQuarters = At(K::Run, 0.75f, P::LeftLeg, kFoot).z;
    const float rightAtThreeQuarters = At(K::Run, 0.75f, P::RightLeg, kFoot).z;

    // With a leg of 0.36 and a still hip, a foot 0.15 away means a swing of about 25 degrees,
    // which no idle sway would reach.
    EXPECT_LT(leftAtQuarter, -0.15f) << "left foot behind";
    EXPECT_GT(rightAtQuarter, 0.15f) << "right foot ahead";
    EXPECT_GT(leftAtThreeQuarters, 0.15f);
    EXPECT_LT(rightAtThreeQuarters, -0.15f);
    // The left arm swings against the left leg.
    EXPECT_GT(At(K::Run, 0.25f, P::LeftArm, kHand).z, At(K::Run, 0.75f, P::LeftArm, kHand).z);
    // Highest while the legs pass each other, lowest at full stride.
    const float passing = At(K::Run, 0.5f, P::Head, kHeadCentre).y;
    // Both strides are measured against the same passing moment, so the body has to sink on each
    // of them: two bobs in one cycle.
    EXPECT_GT(passing, At(K::Run, 0.25f, P::Head, kHeadCentre).y + 0.03f);
    EXPECT_GT(passing, At(K::Run, 0.75f, P::Head, kHeadCentre).y + 0.03f);
}

TEST(SoldierPosesTest, DieFallsOverAndEndsLyingOnTheGround) {
    const float standing = At(K::Die, 0.0f, P::Head, kHeadCentre).y;
    const float falling = At(K::Die, 0.35f, P::Head, kHeadCentre).y;

    EXPECT_GT(standing, 0.9f);
    // At 0.35 the fall only has to be under way; the lying pose is required from 0.8 on.
    EXPECT_LT(falling, standing - 0.05f);
    // The fall has settled by 0.8. Death does not loop, so a time of 3 has to show the body still
    // lying there instead of standing up again.
    for (float t : {0.8f, 1.0f, 3.0f}) {
        SCOPED_TRACE(t);
        const Vector3 head = At(K::Die, t, P::Head, kHeadCentre);
        const Vector3 torso = At(K::Die, t, P::Body, kTorsoCentre);
        EXPECT_LT(head.y, 0.3f);
        EXPECT_GT(head.y, 0.1f) << "resting on the ground, not sunk into it";
        EXPECT_LT(torso.y, 0.3f);
        EXPECT_LT(head.z, -0.6f) << "fallen backwards, away from the way it faced";
    }
}

TEST(SoldierPosesTest, StrikeWindsUpHighThenSwingsTheWeaponForwardAtTheHit) {
    const Vector3 stance = At(K::Strike, 0.0f, P::Weapon, kWeaponTip);
    // The blow is sampled at rest, at the top of the wind-up (0.28) and at the hit (0.4); changing
    // the pose's timing moves these moments.
    const Vector3 cocked = At(K::Strike, 0.28f, P::Weapon, kWeaponTip);
    const Vector3 hit = At(K::Strike, 0.4f, P::Weapon, kWeaponTip);

    EXPECT_GT(cocked.y, 1.0f) << "weapon raised above the head";
    EXPECT_LT(cocked.z, hit.z);
    EXPECT_GT(hit.z, stance.z + 0.1f) << "reaches further forward than it rests";
    EXPECT_LT(hit.y, cocked.y - 0.3f) << "swung down";
    // The root's own origin moves ahead, so the whole figure steps into the blow and not just the
    // arm.
    EXPECT_GT(At(K::Strike, 0.4f, P::Root, {}).z, 0.05f) << "with a lunge";
}

TEST(SoldierPosesTest, ShootAimsLevelAndKicksBackAtTheShot) {
    // The shot falls between 0.38 and 0.42, so these two samples show the weapon just before and
    // just after it.
    const Vector3 aimed = At(K::Shoot, 0.38f, P::Weapon, kWeaponTip);
    const Vector3 kicked = At(K::Shoot, 0.42f, P::Weapon, kWeaponTip);
    const Vector3 grip = At(K::Shoot, 0.38f, P::Weapon, {});

    // Over a length of 0.43, a height difference under 0.05 keeps the barrel within about 7
    // degrees of level.
    EXPECT_NEAR(aimed.y, grip.y, 0.05f) << "the barrel is level";
    EXPECT_GT(aimed.y, 0.6f) << "at the shoulder";
    EXPECT_LT(kicked.z, aimed.z - 0.03f) << "recoil pushes it back";
    EXPECT_GT(kicked.y, aimed.y) << "and lifts the muzzle";
}

TEST(SoldierPosesTest, JumpTucksTheLegsAndVictoryRaisesBothArms) {
    const float restFoot = At(K::Jump, 0.0f, P::LeftLeg, kFoot).y;
    EXPECT_GT(At(K::Jump, 0.45f, P::LeftLeg, kFoot).y, restFoot + 0.1f);
    EXPECT_GT(At(K::Jump, 0.45f, P::RightLeg, kFoot).y, restFoot + 0.1f);

    for (float t : {0.0f, 0.25f, 0.5f}) {
        SCOPED_TRACE(t);
        // The head is read at the same moment as the hands, so the hop, which lifts the whole
        // figure, does not help the hands pass the check.
        const float head = At(K::Victory, t, P::Head, kHeadCentre).y;
        EXPECT_GT(At(K::Victory, t, P::LeftArm, kHand).y, head);
        EXPECT_GT(At(K::Victory, t, P::RightArm, kHand).y, head);
    }
    EXPECT_GT(At(K::Victory, 0.5f, P::Root, {}).y, 0.1f) << "hops";
}

TEST(SoldierPosesTest, LoopsMeetThemselvesAndAttacksStartAndEndInTheStance) {
    for (K kind : {K::Idle, K::Run, K::Victory}) {
        SCOPED_TRACE(SoldierPoseKindName(kind));
        // The time stops just short of 1 because a looping pose takes 1 as 0 again, which would
        // compare the start with itself.
        ExpectSamePose(EvaluateSoldierPose(kind, 0.0f), EvaluateSoldierPose(kind, 0.999999f));
        // Whole cycles are dropped: 2.3 is the third cycle at 0.3.
        ExpectSamePose(EvaluateSoldierPose(kind, 0.3f), EvaluateSoldierPose(kind, 2.3f));
    }
    // The start of the idle loop is the shared stance. One-shot poses leave it and return to it,
    // so switching between them and idle makes no jump.
    const SoldierPose stance = EvaluateSoldierPose(K::Idle, 0.0f);
    for (K kind : {K::Strike, K::Shoot, K::Jump}) {
        SCOPED_TRACE(SoldierPoseKindName(kind));
        ExpectSamePose(EvaluateSoldierPose(kind, 0.0f), stance);
        ExpectSamePose(EvaluateSoldierPose(kind, 1.0f), stance);
    }
    // Past its end the death pose is held, not wrapped.
    ExpectSamePose(EvaluateSoldierPose(K::Die, 7.0f), EvaluateSoldierPose(K::Die, 1.0f));
}

TEST(SoldierPosesTest, AnimatorPoseBlendsItsLayersByTag) {
    AnimationPose pose;
    pose.current = {"attack", "strike", 0.4f, false};
    EXPECT_EQ(SoldierPoseKindFromName("strike"), K::Strike);
    // Outside a transition the current layer alone decides the pose.
    ExpectSamePose(EvaluateSoldierPose(pose), EvaluateSoldierPose(K::Strike, 0.4f));

    pose.previous = {"run", "run", 0.25f, true};
    pose.inTransition = true;
    // The weight is the current layer's share: 0.25 keeps three quarters of the run and takes one
    // quarter of the strike.
    pose.weight = 0.25f;
    const SoldierPose from = EvaluateSoldierPose(K::Run, 0.25f);
    const SoldierPose to = EvaluateSoldierPose(K::Strike, 0.4f);
    ExpectSamePose(EvaluateSoldierPose(pose), BlendSoldierPoses(from, to, 0.25f));
    const SoldierPose blended = BlendSoldierPoses(from, to, 0.25f);
    // Angles are mixed linearly, component by component, which pins down the argument order too:
    // swapping from and to would give 0.25 and 0.75.
    EXPECT_NEAR(blended[P::LeftLeg].euler.x,
                0.75f * from[P::LeftLeg].euler.x + 0.25f * to[P::LeftLeg].euler.x, 1e-3f);

    AnimationPose unknown;
    unknown.current = {"dance", "dance", 0.5f, true};
    // An unknown name yields no kind, and the pose then falls back to idle at the layer's own
    // time, so the figure keeps moving.
    EXPECT_FALSE(SoldierPoseKindFromName("dance"));
    ExpectSamePose(EvaluateSoldierPose(unknown), EvaluateSoldierPose(K::Idle, 0.5f));
}

}  // namespace
}  // namespace legion::test
