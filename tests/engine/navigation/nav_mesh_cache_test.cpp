/*
 * Checks that a cache in front of the navigation mesh build gives the same meshes as a direct
 * build while building less often. Input goes in as vertices, indices and settings; the counters
 * for builds, hits and size show whether a kept result was used, and comparison with an uncached
 * mesh shows that it was the right one. The tests cover repeated, changed and failing input, and
 * which entry goes when the cache is full. Counters add up over a cache's life, so each test or
 * case starts with its own.
 */
#include "engine/navigation/nav_mesh_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/engine/navigation/holed_floor.h"

namespace legion::test {
namespace {

// Where a grid of probes around and across the floor lands on the mesh.
std::vector<Vector3> Footprint(const NavMesh& mesh) {
    std::vector<Vector3> out;
    // Steps of 0.5 are exact in float, so the loops end on 7 itself: 29 × 29 probes. The floor
    // ends at 5, so the outer ones test clamping from outside; a failed clamp is recorded as -99,
    // a place no mesh here reaches.
    for (float x = -7; x <= 7; x += 0.5f)
        for (float z = -7; z <= 7; z += 0.5f)
            out.push_back(mesh.ClampToMesh({x, 0.3f, z}).value_or(Vector3{-99, -99, -99}));
    return out;
}

void ExpectSameMesh(const NavMesh& a, const NavMesh& b) {
    EXPECT_EQ(a.polygonCount(), b.polygonCount());
    EXPECT_EQ(a.boundsMin(), b.boundsMin());
    EXPECT_EQ(a.boundsMax(), b.boundsMax());
    // Exact comparison, element by element: even a slight shift of an edge shows in the clamped
    // points.
    EXPECT_EQ(Footprint(a), Footprint(b));
}

TEST(NavMeshCacheTest, SameInputLoadsTheKeptBuildAsTheMeshBuildWouldMake) {
    HoledFloor floor;
    NavMeshCache cache;
    NavResult<NavMesh> plain = NavMesh::Build(floor.vertices, floor.indices);
    ASSERT_TRUE(plain) << plain.error;

    NavResult<NavMesh> first = cache.Build(floor.vertices, floor.indices);
    NavResult<NavMesh> second = cache.Build(floor.vertices, floor.indices);

    ASSERT_TRUE(first) << first.error;
    ASSERT_TRUE(second) << second.error;
    EXPECT_EQ(cache.builds(), 1);
    EXPECT_EQ(cache.hits(), 1);
    ExpectSameMesh(*plain.value, *second.value);
    // Each mesh owns its own copy: the first one gone, the second and a third still work.
    first.value.reset();
    // Built after the first mesh is gone, so a cache that had lent its data to that mesh would
    // fail here.
    NavResult<NavMesh> third = cache.Build(floor.vertices, floor.indices);
    ASSERT_TRUE(third) << third.error;
    ExpectSameMesh(*plain.value, *second.value);
    ExpectSameMesh(*plain.value, *third.value);
}

TEST(NavMeshCacheTest, AnyChangeOfTheInputBuildsAnew) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so a change can touch
        // only the floor and settings passed to it.
        void (*change)(HoledFloor&, NavMeshSettings&);
    } cases[] = {
        {"a vertex moved", [](HoledFloor& f, NavMeshSettings&) { f.vertices[4].x = -1.5f; }},
        {"a triangle dropped",
         [](HoledFloor& f, NavMeshSettings&) { f.indices.resize(f.indices.size() - 3); }},
        {"agentRadius", [](HoledFloor&, NavMeshSettings& s) { s.agentRadius = 0.3f; }},
        {"vertsPerPoly", [](HoledFloor&, NavMeshSettings& s) { s.vertsPerPoly = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshCache cache;
        HoledFloor floor;
        NavMeshSettings settings;
        // Fills the cache with the unchanged input, so that a key overlooking the changed part
        // would score a hit below.
        ASSERT_TRUE(cache.Build(floor.vertices, floor.indices, settings));

        c.change(floor, settings);
        NavResult<NavMesh> changed = cache.Build(floor.vertices, floor.indices, settings);

        ASSERT_TRUE(changed) << changed.error;
        EXPECT_EQ(cache.builds(), 2);
        EXPECT_EQ(cache.hits(), 0);
        // The counters alone would not notice a new build made from old data, so the mesh is held
        // against a direct build of the changed input.
        ExpectSameMesh(*NavMesh::Build(floor.vertices, floor.indices, settings).value,
                       *changed.value);
    }
}

TEST(NavMeshCacheTest, FailedBuildIsReportedEachTimeAndNotKept) {
    HoledFloor floor;
    NavMeshSettings settings;
    settings.cellSize = 0;
    NavMeshCache cache;

    NavResult<NavMesh> first = cache.Build(floor.vertices, floor.indices, settings);
    NavResult<NavMesh> second = cache.Build(floor.vertices, floor.indices, settings);

    EXPECT_FALSE(first);
    EXPECT_EQ(first.error, NavMesh::Build(floor.vertices, floor.indices, settings).error);
    EXPECT_EQ(second.error, first.error);
    // Still empty after two tries: a stored failure would take up room.
    EXPECT_EQ(cache.size(), 0u);
}

TEST(NavMeshCacheTest, TheInputUsedLongestAgoMakesRoom) {
    // Rectangles of different widths, one input each.
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    NavMeshCache cache;
    auto build = [&](int n) {
        const float hx = 4.0f + static_cast<float>(n);
        const Vector3 corners[4] = {{-hx, 0, -4}, {-hx, 0, 4}, {hx, 0, 4}, {hx, 0, -4}};
        // A failed ASSERT returns from the lambda only, and the test goes on to the counts below.
        ASSERT_TRUE(cache.Build(corners, quad));
    };
    for (int n = 0; n < static_cast<int>(NavMeshCache::kCapacity); ++n)
        build(n);
    build(0);  // kept, and now the most recent

    build(100);  // full: the oldest, floor 1, makes room
    build(0);
    // Floor 1 was evicted, so this builds again: kCapacity + 2 builds with floor 100, and 2 hits,
    // both on floor 0. Evicting by age of insertion would have dropped floor 0 instead, giving 1
    // hit and kCapacity + 3 builds.
    build(1);

    EXPECT_EQ(cache.size(), NavMeshCache::kCapacity);
    EXPECT_EQ(cache.hits(), 2);
    EXPECT_EQ(cache.builds(), static_cast<int>(NavMeshCache::kCapacity) + 2);
}

}  // namespace
}  // namespace legion::test
