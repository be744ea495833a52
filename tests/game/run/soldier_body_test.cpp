// The soldier's drawn body: every level of the shipped catalogue within the triangle budget the
// software rasteriser is sized for, and its gear where a player looks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/render/draw_list.h"
#include "game/run/soldier_model.h"
#include "game/run/soldier_poses.h"

namespace legion::test {
namespace {

SoldierCatalogue Shipped() {
    // A failed load is reported here, and the caller gets an empty catalogue instead of
    // dereferencing a missing one.
    auto catalogue = LoadSoldierCatalogue(std::filesystem::path(LEGION_SOURCE_DIR) /
                                          "assets/data/soldiers.json");
    EXPECT_TRUE(catalogue) << catalogue.error;
    return catalogue ? *catalogue : SoldierCatalogue{};
}

// Counts per mesh instance, so a mesh kind drawn five times costs five times its triangles.
int Triangles(const DrawList& list) {
    int n = 0;
    for (const MeshInstance& m : list.Meshes())
        n += MeshTriangleCount(m.mesh);
    return n;
}

DrawList Body(const SoldierLook& look, SoldierBodyGear gear,
              SoldierPoseKind pose = SoldierPoseKind::Idle) {
    // The figure matrix is the identity and the pose phase is fixed at 0.3, so two bodies in the
    // same pose differ only by their look and gear, and positions read directly in figure space.
    DrawList list;
    AddSoldierBody(list, Matrix4x4::Identity(), EvaluateSoldierPose(pose, 0.3f), look, gear);
    return list;
}

// The corners of every mesh's unit box, in figure space: where the body reaches.
struct Extent {
    // Starts inside out, so the first corner replaces both ends. An empty list would keep lo above
    // hi.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
Extent Reach(const DrawList& list) {
    Extent e;
    for (const MeshInstance& m : list.Meshes())
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    // A matrix maps a box's extreme points from its corners, so eight points per
                    // mesh bound it however it is turned. For a rounded mesh this is the reach of
                    // its box, not of its surface.
                    Vector3 p = m.model.MultiplyPoint({x, y, z});
                    e.lo = {std::min(e.lo.x, p.x), std::min(e.lo.y, p.y), std::min(e.lo.z, p.z)};
                    e.hi = {std::max(e.hi.x, p.x), std::max(e.hi.y, p.y), std::max(e.hi.z, p.z)};
                }
    return e;
}

TEST(SoldierBody, EveryLevelWithAllItsGearStaysUnderTheTriangleBudget) {
    SoldierCatalogue catalogue = Shipped();
    // Without these two checks an empty catalogue would pass, since the loops below would have
    // nothing to measure.
    ASSERT_FALSE(catalogue.melee.empty());
    ASSERT_FALSE(catalogue.range.empty());

    // Pointers to the two lists let one loop cover both types without copying the levels.
    for (const auto* levels : {&catalogue.melee, &catalogue.range})
        for (const SoldierLevel& lv : *levels)
            for (SoldierPoseKind pose : {SoldierPoseKind::Run, SoldierPoseKind::Strike}) {
                SCOPED_TRACE((lv.type == SoldierType::Melee ? "melee " : "range ") +
                             std::to_string(lv.level) + " " + SoldierPoseKindName(pose));
                // The heaviest case: an enemy (horns) with its weapon out.
                DrawList body = Body(lv.look, {.weapon = true, .horn = true}, pose);

                EXPECT_LT(Triangles(body), kSoldierBodyTriangleBudget);
            }
}

TEST(SoldierBody, GearShowsWhereItIsWorn) {
    SoldierLook plain;
    plain.body = Color::Hex(0x3a7bd5);
    plain.trim = Color::Hex(0x1e3f73);
    // The baseline for every case: same colours, same pose, no weapon. A case adds one piece of
    // gear, so any change in reach comes from that piece.
    const Extent bare = Reach(Body(plain, {.weapon = false}));

    struct Case {
        const char* gear;
        // Gear comes from two places: helmet, cape and shield are flags of the look, while weapon
        // and horn are flags of the body gear. That is why the horn and weapon cases keep the
        // plain look.
        SoldierLook look;
        SoldierBodyGear worn;
        // A plain function pointer is enough because the lambdas below capture nothing; both
        // extents are passed in.
        bool (*shows)(const Extent& bare, const Extent& with);
    };
    SoldierLook helmet = plain, cape = plain, shield = plain;
    helmet.helmet = true;
    cape.cape = true;
    shield.shield = true;
    const Case cases[] = {
        {"helmet rises above the head",
         helmet,
         {.weapon = false},
         [](const Extent& b, const Extent& w) { return w.hi.y > b.hi.y + 0.1f; }},
        {"horns rise above the head",
         plain,
         {.weapon = false, .horn = true},
         [](const Extent& b, const Extent& w) { return w.hi.y > b.hi.y + 0.1f; }},
        {"cape hangs behind the back",
         cape,
         {.weapon = false},
         [](const Extent& b, const Extent& w) { return w.lo.z < b.lo.z - 0.01f; }},
        {"shield stands out on the left",
         shield,
         {.weapon = false},
         [](const Extent& b, const Extent& w) { return w.lo.x < b.lo.x - 0.01f; }},
        {"weapon reaches forward",
         plain,
         {.weapon = true},
         [](const Extent& b, const Extent& w) { return w.hi.z > b.hi.z + 0.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear);
        DrawList with = Body(c.look, c.worn);

        EXPECT_TRUE(c.shows(bare, Reach(with)));
        // Tubes are left out, so a trim-coloured tube cannot satisfy the check in place of the
        // gear. Comparing with plain.trim is right for every case, as each look is a copy of
        // `plain`.
        bool trimmed =
            std::any_of(with.Meshes().begin(), with.Meshes().end(), [&](const MeshInstance& m) {
                return m.mesh != MeshKind::Tube && m.color == plain.trim;
            });
        // Horns and weapons are not held to the trim colour, only the gear that the look itself
        // switches on.
        if (c.look.helmet || c.look.cape || c.look.shield) {
            EXPECT_TRUE(trimmed) << "worn gear is drawn in the level's trim colour";
        }
    }
}

TEST(SoldierBody, PointedHeadsPointAlongTheWeapon) {
    // Spear, lance and javelin tips are spikes turned from pointing up to pointing forward; a
    // wrong turn would aim them at the sky or back at the soldier.
    for (SoldierWeapon weapon :
         {SoldierWeapon::Spear, SoldierWeapon::Lance, SoldierWeapon::Javelin}) {
        SoldierLook look;
        look.weapon = weapon;
        DrawList body = Body(look, {.weapon = true});

        int tips = 0;
        for (const MeshInstance& m : body.Meshes()) {
            if (m.mesh != MeshKind::Spike)
                continue;
            ++tips;
            // A spike's own axis runs up y, from -0.5 at the base to 0.5 at the apex. After the
            // model matrix, a tip left upright would give a z difference near 0 and one turned
            // backwards a negative one, so both fail the 0.05 margin.
            Vector3 apex = m.model.MultiplyPoint({0, 0.5f, 0});
            Vector3 base = m.model.MultiplyPoint({0, -0.5f, 0});
            EXPECT_GT(apex.z - base.z, 0.05f) << static_cast<int>(weapon);
        }
        // Exactly one spike per weapon; with none, the loop above would have checked nothing.
        EXPECT_EQ(tips, 1) << static_cast<int>(weapon);
    }
}

TEST(SoldierBody, LimbsSitOnTheRigsMeshesWhereverTheFigureStands) {
    // Offset, turn and scale are all away from their neutral values, so a matrix applied in the
    // wrong order or left out shows up. With an identity figure such a mistake would pass.
    const Matrix4x4 figure =
        Matrix4x4::TRS({-2, 0, 5}, Quaternion::Euler(0, 200, 0), Vector3::One() * 0.8f);
    const SoldierPose pose = EvaluateSoldierPose(SoldierPoseKind::Strike, 0.35f);
    DrawList list;

    AddSoldierBody(list, figure, pose, SoldierLook{}, {.weapon = false});

    // Without gear the body is exactly its six limbs, in the rig's drawing order.
    const SoldierPart limbs[] = {SoldierPart::Body,    SoldierPart::Head,
                                 SoldierPart::LeftArm, SoldierPart::RightArm,
                                 SoldierPart::LeftLeg, SoldierPart::RightLeg};
    // Must stop the test on a mismatch, because the loop indexes the mesh list by limb.
    ASSERT_EQ(list.Meshes().size(), std::size(limbs));
    for (std::size_t i = 0; i < std::size(limbs); ++i) {
        // Read right to left: the part matrix places the limb in the figure, then the figure
        // matrix places that in the scene.
        const Matrix4x4 expected = figure * SoldierPartMatrix(pose, limbs[i]);
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                EXPECT_TRUE(Approximately(list.Meshes()[i].model.MultiplyPoint({x, y, 0.5f}),
                                          expected.MultiplyPoint({x, y, 0.5f})))
                    << SoldierPartName(limbs[i]);
    }
}

}  // namespace
}  // namespace legion::test
