#include "game/run/soldier_model.h"

#include "engine/animation/animator.h"
#include "engine/animation/soldier_poses.h"
#include "engine/render/draw_list.h"

namespace legion {

namespace {

struct Piece {
    MeshKind mesh;
    Vector3 center;  // in the part's frame
    Vector3 size;
    bool trim;  // trim colour, else a neutral metal or wood
};

Color Metal() {
    return Color::Hex(0xb8c2cc);
}
Color Wood() {
    return Color::Hex(0x7a5230);
}

// The weapon's pieces in the weapon part's frame (the hand at the origin, pointing along +z).
int WeaponPieces(SoldierWeapon w, Piece (&out)[3], Color& main) {
    using W = SoldierWeapon;
    using M = MeshKind;
    main = Metal();
    switch (w) {
        case W::Club:
            main = Wood();
            out[0] = {M::Cube, {0, 0, 0.22f}, {0.09f, 0.09f, 0.44f}, false};
            return 1;
        case W::Sword:
            out[0] = {M::Cube, {0, 0, 0.32f}, {0.05f, 0.12f, 0.58f}, false};
            out[1] = {M::Cube, {0, 0, 0.03f}, {0.06f, 0.26f, 0.05f}, true};
            return 2;
        case W::Axe:
            out[0] = {M::Cube, {0, 0, 0.25f}, {0.05f, 0.05f, 0.5f}, false};
            out[1] = {M::Cube, {0, 0.1f, 0.45f}, {0.04f, 0.22f, 0.16f}, true};
            return 2;
        case W::Spear:
        case W::Lance:
            out[0] = {M::Cube, {0, 0, 0.45f}, {0.04f, 0.04f, w == W::Lance ? 1.3f : 1.0f}, false};
            out[1] = {M::Sphere, {0, 0, w == W::Lance ? 1.1f : 0.95f}, {0.08f, 0.08f, 0.16f}, true};
            return 2;
        case W::Mace:
            out[0] = {M::Cube, {0, 0, 0.22f}, {0.05f, 0.05f, 0.44f}, false};
            out[1] = {M::Sphere, {0, 0, 0.46f}, {0.16f, 0.16f, 0.16f}, true};
            return 2;
        case W::Hammer:
        case W::Warhammer:
            out[0] = {M::Cube, {0, 0, 0.3f}, {0.05f, 0.05f, 0.6f}, false};
            out[1] = {M::Cube,
                      {0, 0, 0.6f},
                      w == W::Warhammer ? Vector3(0.3f, 0.2f, 0.2f) : Vector3(0.22f, 0.14f, 0.14f),
                      true};
            return 2;
        case W::Greatsword:
            out[0] = {M::Cube, {0, 0, 0.45f}, {0.06f, 0.16f, 0.85f}, false};
            out[1] = {M::Cube, {0, 0, 0.03f}, {0.07f, 0.34f, 0.06f}, true};
            return 2;
        case W::Halberd:
        case W::Glaive:
        case W::Scythe:
            out[0] = {M::Cube, {0, 0, 0.45f}, {0.04f, 0.04f, 1.0f}, false};
            out[1] = {
                M::Cube, {0, 0.12f, 0.9f}, {0.03f, w == W::Scythe ? 0.4f : 0.24f, 0.2f}, true};
            return 2;
        case W::Sling:
            main = Wood();
            out[0] = {M::Cube, {0, 0, 0.14f}, {0.03f, 0.03f, 0.28f}, false};
            out[1] = {M::Sphere, {0, 0, 0.3f}, {0.08f, 0.08f, 0.08f}, true};
            return 2;
        case W::Bow:
        case W::Longbow:
            main = Wood();
            out[0] = {M::Cube, {0, 0, 0.1f}, {0.04f, w == W::Longbow ? 0.9f : 0.64f, 0.05f}, false};
            out[1] = {M::Cube, {0, 0, 0.02f}, {0.01f, w == W::Longbow ? 0.86f : 0.6f, 0.01f}, true};
            return 2;
        case W::Crossbow:
        case W::Repeater:
        case W::Ballista:
            out[0] = {
                M::Cube, {0, 0, 0.22f}, {0.06f, 0.06f, w == W::Ballista ? 0.7f : 0.44f}, false};
            out[1] = {
                M::Cube, {0, 0, 0.38f}, {w == W::Ballista ? 0.7f : 0.44f, 0.04f, 0.05f}, true};
            return 2;
        case W::Javelin:
            main = Wood();
            out[0] = {M::Cube, {0, 0, 0.4f}, {0.03f, 0.03f, 0.9f}, false};
            out[1] = {M::Cube, {0, 0, 0.86f}, {0.05f, 0.05f, 0.12f}, true};
            return 2;
        case W::Musket:
        case W::Rifle:
        case W::Blunderbuss:
            main = Wood();
            out[0] = {M::Cube, {0, 0, 0.2f}, {0.06f, 0.09f, 0.4f}, false};
            out[1] = {
                M::Cylinder,
                {0, 0.02f, 0.5f},
                w == W::Blunderbuss ? Vector3(0.1f, 0.2f, 0.1f) : Vector3(0.04f, 0.25f, 0.04f),
                true};
            return 2;
        case W::Cannon:
            out[0] = {M::Cylinder, {0, 0.05f, 0.3f}, {0.18f, 0.3f, 0.18f}, true};
            out[1] = {M::Cube, {0, -0.05f, 0.1f}, {0.1f, 0.1f, 0.2f}, false};
            return 2;
        case W::Staff:
            main = Wood();
            out[0] = {M::Cube, {0, 0, 0.4f}, {0.04f, 0.04f, 0.9f}, false};
            out[1] = {M::Sphere, {0, 0, 0.88f}, {0.16f, 0.16f, 0.16f}, true};
            return 2;
    }
    return 0;
}

}  // namespace

void SoldierModel::Draw(DrawList& list) const {
    SoldierPose pose;
    if (Animator* a = animator.Get())
        pose = EvaluateSoldierPose(a->pose());
    else
        pose = EvaluateSoldierPose(SoldierPoseKind::Idle, 0);
    const Matrix4x4 figure = transform().localToWorldMatrix();
    const SoldierRig& rig = SoldierRig::Default();

    for (SoldierPart part : kSoldierMeshParts) {
        if (part == SoldierPart::Weapon)
            continue;
        // Every part a cube, the head too (12 triangles instead of a sphere's 48): a crowd
        // soldier stays under 100 triangles, and the blocky look matches the scenery.
        const MeshKind mesh = MeshKind::Cube;
        bool limb = part == SoldierPart::LeftLeg || part == SoldierPart::RightLeg;
        Color c = part == SoldierPart::Head ? Color::Hex(0xf1c27d) : limb ? look.trim : look.body;
        list.AddMesh(mesh, figure * SoldierPartMatrix(pose, part, rig), c);
    }
    auto pieceAt = [&](SoldierPart part, Vector3 center, Vector3 size, Color c,
                       MeshKind mesh = MeshKind::Cube) {
        list.AddMesh(mesh,
                     figure * SoldierPartFrame(pose, part, rig) *
                         Matrix4x4::TRS(center, Quaternion::Identity(), size),
                     c);
    };
    if (look.helmet)
        pieceAt(SoldierPart::Head, {0, 0.3f, 0}, {0.38f, 0.14f, 0.38f}, look.trim);
    if (look.cape)
        pieceAt(SoldierPart::Body, {0, 0.2f, -0.16f}, {0.38f, 0.5f, 0.04f}, look.trim);
    if (look.shield)
        pieceAt(SoldierPart::LeftArm, {-0.08f, -0.26f, 0.04f}, {0.04f, 0.3f, 0.26f}, look.trim);
    if (GameObject* h = horn.Get(); h && h->activeInHierarchy()) {
        pieceAt(SoldierPart::Head, {-0.12f, 0.34f, 0}, {0.06f, 0.16f, 0.06f}, Color::Hex(0xeeeeee));
        pieceAt(SoldierPart::Head, {0.12f, 0.34f, 0}, {0.06f, 0.16f, 0.06f}, Color::Hex(0xeeeeee));
    }
    if (GameObject* w = weapon.Get(); w && w->activeInHierarchy()) {
        Piece pieces[3];
        Color main;
        int n = WeaponPieces(look.weapon, pieces, main);
        for (int i = 0; i < n; ++i)
            pieceAt(SoldierPart::Weapon, pieces[i].center, pieces[i].size,
                    pieces[i].trim ? look.trim : main, pieces[i].mesh);
    }
    list.AddShadow(transform().position(), shadowRadius * look.scale);
}

}  // namespace legion
