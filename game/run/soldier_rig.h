// SoldierRig: the primitive humanoid the renderer draws for a soldier, and how a SoldierPose
// places its parts. Pure math, no renderer types: the window backend turns each part into one
// primitive mesh; the headless backend and the tests use the same numbers.
//
//     SoldierPose pose = EvaluateSoldierPose(animator->pose());          // soldier_poses.h
//     for (SoldierPart part : kSoldierMeshParts)
//         list.AddMesh(SoldierPartMesh(part), unitMatrix * SoldierPartMatrix(pose, part), colour);
//
// Space and units. A figure's space has its feet at the origin, y up, z forward (the way the
// unit faces), x to its right — the engine's left-handed convention — in world units for a
// soldier of scale 1 (1.15 tall). Angles are Euler degrees applied z, then x, then y, like every
// rotation of the engine. On a hanging limb a positive x angle swings it backward and a negative
// one forward (and up, towards -180 overhead); a positive z angle swings it towards +x (the
// right arm outward, the left arm inward).
//
// Parts, each a frame placed at its parent's pivot plus the pose's offset, rotated about its
// own pivot:
//   Root      (no mesh) the whole figure, pivot at the feet: bob, lunge, falling over.
//   Body      cube 0.40 × 0.44 × 0.26, pivot at the hips (0, 0.36, 0); carries head and arms.
//   Head      sphere 0.34, pivot at the neck, 0.44 above the hips.
//   LeftArm, RightArm   cubes 0.10 × 0.38 × 0.12 hanging from the shoulders (±0.26, 0.40 above
//             the hips).
//   LeftLeg, RightLeg   cubes 0.15 × 0.36 × 0.16 hanging from the hips (±0.10, 0.36, 0); child
//             of Root, so the legs do not follow the torso's lean.
//   Weapon    cube 0.07 × 0.07 × 0.50 held in the right hand (0.34 down the arm), pointing
//             forward from it; child of RightArm, so it follows every swing. A renderer that
//             saves the arms' triangles still draws the weapon where the hand would be.
#pragma once

#include <array>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"

namespace legion {

enum class SoldierPart { Root, Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Weapon };
inline constexpr int kSoldierPartCount = 8;
// "Root", "Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg", "Weapon".
const char* SoldierPartName(SoldierPart part);

// The parts that have a mesh, in drawing order.
inline constexpr SoldierPart kSoldierMeshParts[] = {
    SoldierPart::Body,    SoldierPart::Head,     SoldierPart::LeftArm, SoldierPart::RightArm,
    SoldierPart::LeftLeg, SoldierPart::RightLeg, SoldierPart::Weapon};

enum class SoldierMeshShape { None, Cube, Sphere };

// One part's deviation from the rig's rest layout.
struct SoldierPartPose {
    Vector3 offset;  // world units, in the parent's frame, added to the pivot
    Vector3 euler;   // degrees about the part's pivot (z, x, then y)
};

struct SoldierPose {
    std::array<SoldierPartPose, kSoldierPartCount> parts{};

    SoldierPartPose& operator[](SoldierPart p) { return parts[static_cast<size_t>(p)]; }
    const SoldierPartPose& operator[](SoldierPart p) const { return parts[static_cast<size_t>(p)]; }
};

struct SoldierRigPart {
    SoldierPart parent;  // Root's parent is itself (no parent)
    Vector3 pivot;       // in the parent's frame, at rest
    Vector3 meshCenter;  // centre of the mesh from the pivot, in the part's frame
    Vector3 size;        // mesh extents; zero for Root
    SoldierMeshShape shape;
};

struct SoldierRig {
    std::array<SoldierRigPart, kSoldierPartCount> parts;

    const SoldierRigPart& operator[](SoldierPart p) const { return parts[static_cast<size_t>(p)]; }
    // The layout described above.
    static const SoldierRig& Default();
};

// The part's frame in figure space (its pivot, rotated), with the pose applied down the chain.
Matrix4x4 SoldierPartFrame(const SoldierPose& pose, SoldierPart part,
                           const SoldierRig& rig = SoldierRig::Default());
// Every part's frame at once, placed by `figure` (figure space to the world): frames[p] is
// figure × SoldierPartFrame(pose, p). Each part's rotation is built once and its parent's frame
// reused, so a crowd pays one rotation per part rather than one per part and ancestor.
using SoldierPartFrameSet = std::array<Matrix4x4, kSoldierPartCount>;
void SoldierPartFrames(const SoldierPose& pose, const Matrix4x4& figure,
                       SoldierPartFrameSet& frames, const SoldierRig& rig = SoldierRig::Default());
// Maps the unit primitive (centred at the origin, extent 1 on each axis) onto the part's mesh
// in figure space. Root gives a zero-size matrix (it has no mesh).
Matrix4x4 SoldierPartMatrix(const SoldierPose& pose, SoldierPart part,
                            const SoldierRig& rig = SoldierRig::Default());
// A point given in the part's frame (from its pivot), in figure space: the tip of the weapon is
// SoldierPartPoint(pose, SoldierPart::Weapon, {0, 0, 0.43f}) with the default rig.
Vector3 SoldierPartPoint(const SoldierPose& pose, SoldierPart part, Vector3 local,
                         const SoldierRig& rig = SoldierRig::Default());

}  // namespace legion
