/*
 * Builds the placement matrices of a soldier's parts from a fixed rest layout and a pose of small
 * deviations from it. A part's local step is its rest pivot plus the pose offset, then the pose
 * rotation; multiplying these steps up the parent chain gives its frame. SoldierPartMatrix and
 * SoldierPartPoint both start from that single-part walk, while SoldierPartFrames fills the whole
 * set in one pass. Mesh centre and size stay out of the frames, so a child never inherits its
 * parent's stretch.
 */
#include "game/run/soldier_rig.h"

#include "engine/math/quaternion.h"

namespace legion {

const char* SoldierPartName(SoldierPart part) {
    switch (part) {
        case SoldierPart::Root:
            return "Root";
        case SoldierPart::Body:
            return "Body";
        case SoldierPart::Head:
            return "Head";
        case SoldierPart::LeftArm:
            return "LeftArm";
        case SoldierPart::RightArm:
            return "RightArm";
        case SoldierPart::LeftLeg:
            return "LeftLeg";
        case SoldierPart::RightLeg:
            return "RightLeg";
        case SoldierPart::Weapon:
            return "Weapon";
    }
    return "?";
}

// Rows must stay in SoldierPart order, since the rig is indexed by the enum's value. Pivots add up
// along the chain: the crown is 0.36 (hips) + 0.44 (neck) + 0.18 (head centre) + 0.17 (half the
// head) = 1.15.
const SoldierRig& SoldierRig::Default() {
    using P = SoldierPart;
    using S = SoldierMeshShape;
    // Proportions of the road crowd's soldier: feet to crown 1.15, hips at 0.36.
    static const SoldierRig rig{{{
        {P::Root, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, S::None},
        {P::Root, {0, 0.36f, 0}, {0, 0.22f, 0}, {0.40f, 0.44f, 0.26f}, S::Cube},
        {P::Body, {0, 0.44f, 0}, {0, 0.18f, 0}, {0.34f, 0.34f, 0.34f}, S::Sphere},
        {P::Body, {-0.26f, 0.40f, 0}, {0, -0.17f, 0}, {0.10f, 0.38f, 0.12f}, S::Cube},
        {P::Body, {0.26f, 0.40f, 0}, {0, -0.17f, 0}, {0.10f, 0.38f, 0.12f}, S::Cube},
        {P::Root, {-0.10f, 0.36f, 0}, {0, -0.18f, 0}, {0.15f, 0.36f, 0.16f}, S::Cube},
        {P::Root, {0.10f, 0.36f, 0}, {0, -0.18f, 0}, {0.15f, 0.36f, 0.16f}, S::Cube},
        {P::RightArm, {0, -0.34f, 0.03f}, {0, 0, 0.18f}, {0.07f, 0.07f, 0.50f}, S::Cube},
    }}};
    return rig;
}

Matrix4x4 SoldierPartFrame(const SoldierPose& pose, SoldierPart part, const SoldierRig& rig) {
    // Child to root: at most one step per part, so a rig whose parents loop cannot hang us.
    Matrix4x4 frame = Matrix4x4::Identity();
    SoldierPart at = part;
    for (int depth = 0; depth < kSoldierPartCount; ++depth) {
        const SoldierRigPart& r = rig[at];
        const SoldierPartPose& p = pose[at];
        // The ancestor's step goes on the left, so a point is moved by the part itself first and
        // by Root last. Weapon takes four steps: Weapon, RightArm, Body, Root.
        frame =
            Matrix4x4::TRS(r.pivot + p.offset, Quaternion::Euler(p.euler), Vector3::One()) * frame;
        if (at == SoldierPart::Root)
            break;
        at = r.parent;
    }
    return frame;
}

void SoldierPartFrames(const SoldierPose& pose, const Matrix4x4& figure,
                       SoldierPartFrameSet& frames, const SoldierRig& rig) {
    // Parents before children (as in the default rig): each frame is its parent's times one
    // local step. A rig laid out otherwise takes the chain walk per part.
    for (int i = 0; i < kSoldierPartCount; ++i) {
        const auto part = static_cast<SoldierPart>(i);
        const SoldierRigPart& r = rig[part];
        const SoldierPartPose& p = pose[part];
        const int parent = static_cast<int>(r.parent);
        const Matrix4x4 local = Matrix4x4::TRSEuler(r.pivot + p.offset, p.euler, Vector3::One());
        // Root is its own parent, so it hangs directly from `figure`. For the others, a parent
        // with a higher index has not been written yet in this call, and reading its slot would
        // give an old frame.
        if (part == SoldierPart::Root)
            frames[0] = figure.MultiplyAffine(local);
        else if (parent < i)
            frames[static_cast<size_t>(i)] =
                frames[static_cast<size_t>(parent)].MultiplyAffine(local);
        else
            frames[static_cast<size_t>(i)] =
                figure.MultiplyAffine(SoldierPartFrame(pose, part, rig));
    }
}

Matrix4x4 SoldierPartMatrix(const SoldierPose& pose, SoldierPart part, const SoldierRig& rig) {
    const SoldierRigPart& r = rig[part];
    // Scaling comes first, then the shift to the mesh centre: at rest the Body cube's top is 0.5 ×
    // 0.44 + 0.22 = 0.44 above the hips.
    return SoldierPartFrame(pose, part, rig) *
           Matrix4x4::TRS(r.meshCenter, Quaternion::Identity(), r.size);
}

Vector3 SoldierPartPoint(const SoldierPose& pose, SoldierPart part, Vector3 local,
                         const SoldierRig& rig) {
    return SoldierPartFrame(pose, part, rig).MultiplyPoint(local);
}

}  // namespace legion
