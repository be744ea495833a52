#include "game/run/soldier_model.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_poses.h"

namespace legion {

namespace {

// One primitive of the gear, in its part's frame.
struct Piece {
    MeshKind mesh = MeshKind::Cube;
    Vector3 center;  // in the part's frame
    Vector3 size;
    bool trim = false;  // trim colour, else the weapon's neutral metal or wood
    Vector3 euler;      // degrees, for spikes that point forward or down
};

Piece P(MeshKind mesh, Vector3 center, Vector3 size, bool trim = false, Vector3 euler = {}) {
    return {mesh, center, size, trim, euler};
}

Color Metal() {
    return Color::Hex(0xb8c2cc);
}
Color Wood() {
    return Color::Hex(0x7a5230);
}

// Spike pointing along the weapon (+z) instead of up, and a spike turned upside down: two of
// these meeting at their bases make a gem (a mace head, a sling stone, a staff's crystal).
constexpr Vector3 kForward{90, 0, 0};
constexpr Vector3 kDown{0, 0, 180};

// The weapon's pieces in the weapon part's frame (the hand at the origin, pointing along +z).
// Shafts and blades are wedges (8 triangles), heads spikes (4) or wedges, so that no weapon costs
// more than 16 triangles: the body's budget is spent on the figure, which is what reads at a
// glance, and the weapon is a few pixels across.
int WeaponPieces(SoldierWeapon w, Piece (&out)[3], Color& main) {
    using W = SoldierWeapon;
    using M = MeshKind;
    main = Metal();
    switch (w) {
        case W::Club:
            main = Wood();
            out[0] = P(M::Cube, {0, 0, 0.22f}, {0.09f, 0.09f, 0.44f});
            return 1;
        case W::Sword:
            out[0] = P(M::Wedge, {0, 0, 0.32f}, {0.05f, 0.12f, 0.58f});
            out[1] = P(M::Tube, {0, 0, 0.03f}, {0.06f, 0.26f, 0.05f}, true);
            return 2;
        case W::Axe:
            out[0] = P(M::Wedge, {0, 0, 0.25f}, {0.05f, 0.05f, 0.5f});
            out[1] = P(M::Wedge, {0, 0.1f, 0.45f}, {0.04f, 0.22f, 0.16f}, true);
            return 2;
        case W::Spear:
        case W::Lance: {
            float length = w == W::Lance ? 1.3f : 1.0f;
            out[0] = P(M::Wedge, {0, 0, 0.45f}, {0.04f, 0.04f, length});
            out[1] = P(M::Spike, {0, 0, w == W::Lance ? 1.15f : 0.98f}, {0.1f, 0.2f, 0.1f}, true,
                       kForward);
            return 2;
        }
        case W::Mace:
            out[0] = P(M::Wedge, {0, 0, 0.22f}, {0.05f, 0.05f, 0.44f});
            out[1] = P(M::Spike, {0, 0.05f, 0.46f}, {0.18f, 0.1f, 0.18f}, true);
            out[2] = P(M::Spike, {0, -0.05f, 0.46f}, {0.18f, 0.1f, 0.18f}, true, kDown);
            return 3;
        case W::Hammer:
        case W::Warhammer:
            out[0] = P(M::Wedge, {0, 0, 0.3f}, {0.05f, 0.05f, 0.6f});
            out[1] = P(M::Wedge, {0, 0, 0.6f},
                       w == W::Warhammer ? Vector3(0.3f, 0.2f, 0.2f) : Vector3(0.22f, 0.14f, 0.14f),
                       true);
            return 2;
        case W::Greatsword:
            out[0] = P(M::Wedge, {0, 0, 0.45f}, {0.06f, 0.16f, 0.85f});
            out[1] = P(M::Tube, {0, 0, 0.03f}, {0.07f, 0.34f, 0.06f}, true);
            return 2;
        case W::Halberd:
        case W::Glaive:
        case W::Scythe:
            out[0] = P(M::Wedge, {0, 0, 0.45f}, {0.04f, 0.04f, 1.0f});
            out[1] =
                P(M::Wedge, {0, 0.12f, 0.9f}, {0.03f, w == W::Scythe ? 0.4f : 0.24f, 0.2f}, true);
            return 2;
        case W::Sling:
            main = Wood();
            out[0] = P(M::Wedge, {0, 0, 0.14f}, {0.03f, 0.03f, 0.28f});
            out[1] = P(M::Spike, {0, 0.03f, 0.3f}, {0.1f, 0.06f, 0.1f}, true);
            out[2] = P(M::Spike, {0, -0.03f, 0.3f}, {0.1f, 0.06f, 0.1f}, true, kDown);
            return 3;
        case W::Bow:
        case W::Longbow:
            main = Wood();
            out[0] = P(M::Tube, {0, 0, 0.1f}, {0.04f, w == W::Longbow ? 0.9f : 0.64f, 0.05f});
            out[1] =
                P(M::Tube, {0, 0, 0.02f}, {0.01f, w == W::Longbow ? 0.86f : 0.6f, 0.01f}, true);
            return 2;
        case W::Crossbow:
        case W::Repeater:
        case W::Ballista:
            out[0] = P(M::Wedge, {0, 0, 0.22f}, {0.06f, 0.06f, w == W::Ballista ? 0.7f : 0.44f});
            out[1] =
                P(M::Wedge, {0, 0, 0.38f}, {w == W::Ballista ? 0.7f : 0.44f, 0.04f, 0.05f}, true);
            return 2;
        case W::Javelin:
            main = Wood();
            out[0] = P(M::Wedge, {0, 0, 0.4f}, {0.03f, 0.03f, 0.9f});
            out[1] = P(M::Spike, {0, 0, 0.88f}, {0.06f, 0.14f, 0.06f}, true, kForward);
            return 2;
        case W::Musket:
        case W::Rifle:
        case W::Blunderbuss:
            main = Wood();
            out[0] = P(M::Wedge, {0, 0, 0.2f}, {0.06f, 0.09f, 0.4f});
            // The barrel: an open tube, its muzzle a hole as it should be.
            out[1] =
                P(M::Tube, {0, 0.02f, 0.5f},
                  w == W::Blunderbuss ? Vector3(0.1f, 0.4f, 0.1f) : Vector3(0.04f, 0.5f, 0.04f),
                  true);
            return 2;
        case W::Cannon:
            out[0] = P(M::Tube, {0, 0.05f, 0.3f}, {0.18f, 0.6f, 0.18f}, true);
            out[1] = P(M::Wedge, {0, -0.05f, 0.1f}, {0.1f, 0.1f, 0.2f});
            return 2;
        case W::Staff:
            main = Wood();
            out[0] = P(M::Wedge, {0, 0, 0.4f}, {0.04f, 0.04f, 0.9f});
            out[1] = P(M::Spike, {0, 0.06f, 0.88f}, {0.16f, 0.12f, 0.16f}, true);
            out[2] = P(M::Spike, {0, -0.06f, 0.88f}, {0.16f, 0.12f, 0.16f}, true, kDown);
            return 3;
    }
    return 0;
}

constexpr int kWeaponCount = static_cast<int>(SoldierWeapon::Ballista) + 1;

// A piece with its matrix in its part's frame, worked out once.
struct PlacedPiece {
    MeshKind mesh = MeshKind::Cube;
    Matrix4x4 local;
    bool trim = false;
};

PlacedPiece Place(const Piece& p) {
    return {p.mesh, Matrix4x4::TRSEuler(p.center, p.euler, p.size), p.trim};
}

struct WeaponModel {
    PlacedPiece pieces[3];
    int count = 0;
    Color main;
};

// Every weapon's pieces placed once for the whole program: a frame then costs one product per
// piece instead of a rotation and two.
const WeaponModel& WeaponModelOf(SoldierWeapon weapon) {
    static const std::array<WeaponModel, kWeaponCount> models = [] {
        std::array<WeaponModel, kWeaponCount> all;
        for (int w = 0; w < kWeaponCount; ++w) {
            Piece pieces[3];
            WeaponModel& m = all[static_cast<std::size_t>(w)];
            m.count = WeaponPieces(static_cast<SoldierWeapon>(w), pieces, m.main);
            for (int i = 0; i < m.count; ++i)
                m.pieces[i] = Place(pieces[i]);
        }
        return all;
    }();
    const auto w = static_cast<std::size_t>(weapon);
    return models[w < models.size() ? w : 0];
}

// The worn gear, in the frame of the part that carries it.
struct GearModel {
    PlacedPiece shield, helmet, cape, horns[2];
};

const GearModel& Gear() {
    // The shield is strapped over the left arm and hides it; the helmet's ridge sits on the
    // head's top (the head's top face is inside its base); the cape hangs behind the back, seen
    // from behind as the run's camera sees the crowd (from the front the body hides it, so one
    // face is enough); the enemies' two horns stand on the head.
    static const GearModel gear{
        Place(P(MeshKind::Cube, {-0.03f, -0.19f, 0.04f}, {0.14f, 0.40f, 0.28f})),
        Place(P(MeshKind::Wedge, {0, 0.42f, 0}, {0.40f, 0.16f, 0.40f})),
        Place(P(MeshKind::Quad, {0, 0.2f, -0.16f}, {0.38f, 0.5f, 1})),
        {Place(P(MeshKind::Spike, {-0.12f, 0.42f, 0}, {0.07f, 0.2f, 0.07f})),
         Place(P(MeshKind::Spike, {0.12f, 0.42f, 0}, {0.07f, 0.2f, 0.07f}))},
    };
    return gear;
}

}  // namespace

void AddSoldierBody(DrawList& list, const Matrix4x4& figure, const SoldierPose& pose,
                    const SoldierLook& look, SoldierBodyGear gear) {
    const SoldierRig& rig = SoldierRig::Default();
    const GearModel& worn = Gear();
    SoldierPartFrameSet frames;
    SoldierPartFrames(pose, figure, frames, rig);
    auto frameOf = [&](SoldierPart part) -> const Matrix4x4& {
        return frames[static_cast<std::size_t>(part)];
    };
    auto pieceAt = [&](SoldierPart part, const PlacedPiece& p, Color c) {
        list.AddMesh(p.mesh, frameOf(part).MultiplyAffine(p.local), c);
    };
    const Color skin = Color::Hex(0xf1c27d);
    // The figure: cubes, the head too (12 triangles instead of a sphere's 48), which matches the
    // blocky scenery. Legs are open tubes: their tops meet the body's underside and their ends
    // stand on the ground, so neither end is ever seen from the cameras above the road and the
    // arena.
    for (SoldierPart part : kSoldierMeshParts) {
        if (part == SoldierPart::Weapon)
            continue;
        if (part == SoldierPart::LeftArm && look.shield) {
            pieceAt(part, worn.shield, look.trim);
            continue;
        }
        bool leg = part == SoldierPart::LeftLeg || part == SoldierPart::RightLeg;
        Color c = part == SoldierPart::Head ? skin : leg ? look.trim : look.body;
        const SoldierRigPart& r = rig[part];
        list.AddMesh(leg ? MeshKind::Tube : MeshKind::Cube,
                     frameOf(part).MultiplyTranslateScale(r.meshCenter, r.size), c);
    }
    if (look.helmet)
        pieceAt(SoldierPart::Head, worn.helmet, look.trim);
    if (look.cape)
        pieceAt(SoldierPart::Body, worn.cape, look.trim);
    if (gear.horn)
        for (const PlacedPiece& horn : worn.horns)
            pieceAt(SoldierPart::Head, horn, Color::Hex(0xeeeeee));
    if (gear.weapon) {
        const WeaponModel& w = WeaponModelOf(look.weapon);
        for (int i = 0; i < w.count; ++i)
            pieceAt(SoldierPart::Weapon, w.pieces[i], w.pieces[i].trim ? look.trim : w.main);
    }
}

void SoldierModel::Flash() {
    flashStart_ = Time::time();
}

float SoldierModel::FlashAmount() const {
    if (flashStart_ < 0)
        return 0;
    const float t = (Time::time() - flashStart_) / kHitFlashSeconds;
    return t >= 0 && t < 1 ? kHitFlashStrength * (1 - t) : 0;
}

SoldierLook SoldierModel::DrawnLook() const {
    const SoldierBase* u = unit.Get();
    SoldierLook drawn = u && u->isEnemy ? enemyLook : look;
    if (const float f = FlashAmount(); f > 0) {
        drawn.body = Color::Lerp(drawn.body, Color::White(), f);
        drawn.trim = Color::Lerp(drawn.trim, Color::White(), f);
    }
    return drawn;
}

void SoldierModel::Draw(DrawList& list) const {
    SoldierPose pose;
    if (Animator* a = animator.Get())
        pose = EvaluateSoldierPose(a->pose());
    else
        pose = EvaluateSoldierPose(SoldierPoseKind::Idle, 0);
    GameObject* w = weapon.Get();
    GameObject* h = horn.Get();
    SoldierBodyGear gear{w && w->activeInHierarchy(), h && h->activeInHierarchy()};
    const SoldierLook drawn = DrawnLook();
    AddSoldierBody(list, transform().localToWorldMatrix(), pose, drawn, gear);
    list.AddShadow(transform().position(), shadowRadius * drawn.scale);
}

}  // namespace legion
