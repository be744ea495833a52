/*
 * Builds meshes from flat rectangles, a holed floor and raw triangle lists, then probes them with
 * points to find where walkable ground ends. A build returns a NavResult holding either a mesh or
 * an error text, so the tests check it before they read the value. ClampToMesh finds ground from
 * any finite distance, while NearestPoint looks only inside a box around its point. The tests
 * share no state; each builds its own meshes.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/navigation/holed_floor.h"

namespace legion::test {
namespace {

TEST(NavMeshTest, FloorKeepsTheAgentRadiusFromEveryEdge) {
    NavMeshSettings settings;
    settings.agentRadius = 0.5f;
    NavResult<NavMesh> built = NavMesh::BuildFloor({2, 0, -1}, {12, 8}, settings);
    ASSERT_TRUE(built) << built.error;
    const NavMesh& mesh = *built.value;
    EXPECT_EQ(mesh.polygonCount(), 1) << "a flat rectangle needs only one polygon";

    // Points well outside each side and corner land just inside the edge, one radius in (the
    // voxel grid may take up to two cells more).
    const float limitX[2] = {2 - 6 + 0.5f, 2 + 6 - 0.5f};
    // The floor is centred on (2, -1) and measures 12 by 8, so after the radius comes off the
    // limits are x from -3.5 to 7.5 and z from -4.5 to 2.5.
    const float limitZ[2] = {-1 - 4 + 0.5f, -1 + 4 - 0.5f};
    const float slack = 2 * settings.cellSize + 1e-3f;
    struct Case {
        Vector3 from;
        int sideX, sideZ;  // -1 low edge, +1 high edge, 0 inside on that axis
    } cases[] = {{{-50, 0, -1}, -1, 0}, {{50, 0, -1}, 1, 0},   {{2, 0, -40}, 0, -1},
                 {{2, 0, 40}, 0, 1},    {{-50, 3, 40}, -1, 1}, {{50, -3, -40}, 1, -1}};
    // The start points include heights of 3 and -3, so the clamp also has to bring them back to
    // the floor's level.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.from.x << ", " << c.from.z << ")");
        std::optional<Vector3> p = mesh.ClampToMesh(c.from);
        ASSERT_TRUE(p.has_value());
        // These four bounds are strict apart from float error: the grid may pull the mesh further
        // in, but must not let it reach closer to the edge than the radius.
        EXPECT_GE(p->x, limitX[0] - 1e-3f);
        EXPECT_LE(p->x, limitX[1] + 1e-3f);
        EXPECT_GE(p->z, limitZ[0] - 1e-3f);
        EXPECT_LE(p->z, limitZ[1] + 1e-3f);
        if (c.sideX != 0) {
            // The comparison serves as the index: -1 gives 0, the low limit, and +1 gives 1, the
            // high one.
            EXPECT_NEAR(p->x, limitX[c.sideX > 0], slack);
        }
        if (c.sideZ != 0) {
            EXPECT_NEAR(p->z, limitZ[c.sideZ > 0], slack);
        }
        EXPECT_NEAR(p->y, 0.0f, settings.cellHeight * 2);
    }

    // A point on the floor stays where it is.
    std::optional<Vector3> inside = mesh.ClampToMesh({3, 0.2f, 0});
    // The point hangs 0.2 above the floor, so only x and z are expected to stay.
    ASSERT_TRUE(inside.has_value());
    EXPECT_NEAR(inside->x, 3, 1e-4f);
    EXPECT_NEAR(inside->z, 0, 1e-4f);
}

TEST(NavMeshTest, HoleInTheFloorIsKeptClearByTheAgentRadius) {
    HoledFloor floor;
    // No settings are passed, so the 0.5 expected below rests on the default agentRadius; a
    // smaller default could fail this test.
    NavResult<NavMesh> built = NavMesh::Build(floor.vertices, floor.indices);
    ASSERT_TRUE(built) << built.error;

    // From inside the hole, the nearest walkable point is at least a radius beyond its rim.
    for (Vector3 from :
         {Vector3{0.1f, 0, 0.2f}, Vector3{-0.5f, 0, 0.9f}, Vector3{0.9f, 0, -0.9f}}) {
        std::optional<Vector3> p = built.value->ClampToMesh(from);
        ASSERT_TRUE(p.has_value());
        // The hole reaches from -1 to 1 on both axes, so the larger coordinate gives the distance
        // beyond its square rim: (1.6, 0.2) is 0.6 outside.
        const float outside = std::max(std::fabs(p->x), std::fabs(p->z)) - 1.0f;
        EXPECT_GE(outside, 0.5f - 1e-3f) << "at (" << p->x << ", " << p->z << ")";
    }
}

TEST(NavMeshTest, EitherWindingGivesTheSameFloor) {
    HoledFloor floor;
    std::vector<int> flipped = floor.indices;
    // Swapping the last two corners of a triangle reverses its winding without moving it: 0, 1, 2
    // becomes 0, 2, 1.
    for (size_t t = 0; t < flipped.size(); t += 3)
        std::swap(flipped[t + 1], flipped[t + 2]);

    NavResult<NavMesh> a = NavMesh::Build(floor.vertices, floor.indices);
    NavResult<NavMesh> b = NavMesh::Build(floor.vertices, flipped);

    ASSERT_TRUE(a) << a.error;
    ASSERT_TRUE(b) << b.error;
    EXPECT_EQ(a.value->polygonCount(), b.value->polygonCount());
    // The first point is the centre of the hole, about equally far from its four sides, so both
    // meshes must also settle a near tie alike.
    for (Vector3 from : {Vector3{0, 0, 0}, Vector3{20, 0, 3}, Vector3{-3, 0, -3}}) {
        std::optional<Vector3> pa = a.value->ClampToMesh(from);
        std::optional<Vector3> pb = b.value->ClampToMesh(from);
        ASSERT_TRUE(pa && pb);
        EXPECT_TRUE(Approximately(*pa, *pb, 1e-4f));
    }
}

TEST(NavMeshTest, BadInputIsAnErrorThatNamesTheProblem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> square = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    const std::vector<int> two = {0, 1, 2, 0, 2, 3};
    NavMeshSettings zeroCell;
    zeroCell.cellSize = 0;
    NavMeshSettings bigPolys;
    bigPolys.vertsPerPoly = 9;
    NavMeshSettings fat;
    fat.agentRadius = 2.5f;  // a 4 × 4 floor has no room for a body 5 wide
    NavMeshSettings tinyCells;
    // A 4 wide floor would need 40,000 cells along each side, 1.6 billion in total.
    tinyCells.cellSize = 1e-4f;
    // The upright wall spans no depth in z, so it fails for lack of area. The degenerate triangle
    // has its corners on one line but spans 2 by 2 from above, so it gets as far as the slope
    // check, as does the ramp that climbs 4 over a run of 1.
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        NavMeshSettings settings;
        const char* mentions;
    } cases[] = {
        {"no triangles", {}, {}, {}, "no triangles"},
        {"index count", square, {0, 1, 2, 3}, {}, "three per triangle"},
        {"index range", square, {0, 1, 7}, {}, "triangle 0 refers to vertex 7"},
        {"negative index", square, {0, 2, 3, 0, -1, 2}, {}, "triangle 1 refers to vertex -1"},
        {"nan vertex", {{0, 0, 0}, {0, nan, 4}, {4, 0, 4}}, {0, 1, 2}, {}, "vertex 1"},
        {"steep ramp", {{0, 0, 0}, {0, 4, 1}, {4, 4, 1}}, {0, 1, 2}, {}, "flat enough"},
        {"upright wall", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}}, {0, 1, 2}, {}, "no area"},
        {"degenerate", {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}, {0, 1, 2}, {}, "flat enough"},
        {"cell size", square, two, zeroCell, "cellSize"},
        {"polygon size", square, two, bigPolys, "vertsPerPoly"},
        {"too narrow", square, two, fat, "agentRadius"},
        {"too many cells", square, two, tinyCells, "raise cellSize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavResult<NavMesh> built = NavMesh::Build(c.vertices, c.indices, c.settings);
        EXPECT_FALSE(built);
        // A failed build is not enough: the text must hold the phrase that points to the cause, so
        // rewording an error means changing the table too.
        EXPECT_NE(built.error.find(c.mentions), std::string::npos) << built.error;
    }
    EXPECT_FALSE(NavMesh::BuildFloor({0, 0, 0}, {0, 5}));
    EXPECT_FALSE(NavMesh::BuildFloor({0, 0, 0}, {nan, 5}));
}

TEST(NavMeshTest, NearestPointNeedsTheSearchBoxToTouchTheMesh) {
    NavResult<NavMesh> built = NavMesh::BuildFloor({0, 0, 0}, {6, 6});
    ASSERT_TRUE(built) << built.error;
    const NavMesh& mesh = *built.value;
    const float nan = std::numeric_limits<float>::quiet_NaN();

    EXPECT_FALSE(mesh.NearestPoint({20, 0, 0}, {1, 1, 1}).has_value());
    // The floor spans -3 to 3, so this point sits on its rim, and the box around it still overlaps
    // the mesh.
    EXPECT_TRUE(mesh.NearestPoint({3, 0, 0}, {1, 1, 1}).has_value());
    EXPECT_FALSE(mesh.NearestPoint({nan, 0, 0}, {1, 1, 1}).has_value());
    // A NaN in the height alone is refused, though x and z lie on the floor.
    EXPECT_FALSE(mesh.ClampToMesh({0, nan, 0}).has_value());
    // Clamping has no search limit, so a point a million units off still finds the floor.
    EXPECT_TRUE(mesh.ClampToMesh({1e6f, -1e6f, 1e6f}).has_value());
}

}  // namespace
}  // namespace legion::test
