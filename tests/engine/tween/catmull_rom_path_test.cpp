/*
 * Checks a smooth curve through way-points that is sampled by its share of the total length, so
 * that equal shares mean equal distances. Each test builds a path from points, a resolution and a
 * closed flag, and then asks for positions. Build has to come before sampling, and calling it
 * again on the same path replaces the earlier points. The later tests cover straight, closed and
 * degenerate point lists.
 */
#include "engine/tween/catmull_rom_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace legion::test {
namespace {

// A winding road: turns left and right with uneven segment lengths.
const std::vector<Vector3> kRoad = {{0, 0, 0}, {0, 0, 10}, {4, 0, 16}, {4, 1, 30}, {-3, 1, 34}};

TEST(CatmullRomPath, PassesThroughEveryWaypointAndEndsExactly) {
    CatmullRomPath path;
    path.Build(kRoad, 10, false);

    for (int i = 0; i < path.waypointCount(); ++i) {
        SCOPED_TRACE(i);
        // A way-point is turned into a share of the length and back into a position, so rounding
        // calls for a small tolerance here.
        EXPECT_TRUE(Approximately(path.PointAt(path.WaypointPercentage(i)), kRoad[i], 1e-4f));
    }
    EXPECT_EQ(path.PointAt(0.0f), kRoad.front());
    EXPECT_EQ(path.PointAt(1.0f), kRoad.back());  // exactly, not approximately
    // A distance past the end is held at the last point.
    EXPECT_EQ(path.PointAtDistance(path.length() + 5.0f), kRoad.back());
}

TEST(CatmullRomPath, EqualDistancesGiveEqualSteps) {
    CatmullRomPath path;
    path.Build(kRoad, 10, false);
    const int steps = 400;
    float shortest = 1e9f, longest = 0.0f;
    Vector3 prev = path.PointAt(0.0f);
    for (int i = 1; i <= steps; ++i) {
        Vector3 p = path.PointAt(static_cast<float>(i) / steps);
        // This measures the straight chord, slightly shorter than the arc; with 400 steps the
        // difference stays within the 1% allowed below.
        float d = Vector3::Distance(prev, p);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
        prev = p;
    }
    const float expected = path.length() / steps;
    EXPECT_NEAR(shortest, expected, expected * 0.01f);
    EXPECT_NEAR(longest, expected, expected * 0.01f);
}

TEST(CatmullRomPath, EvenlySpacedStraightPointsMakeAStraightLine) {
    CatmullRomPath path;
    const std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    path.Build(line, 4, false);
    EXPECT_NEAR(path.length(), 3.0f, 1e-5f);
    EXPECT_TRUE(Approximately(path.PointAt(0.5f), {1.5f, 0, 0}, 1e-5f));
    EXPECT_NEAR(path.WaypointPercentage(1), 1.0f / 3.0f, 1e-5f);
}

TEST(CatmullRomPath, ClosedPathReturnsToTheStart) {
    CatmullRomPath open, closed;
    const std::vector<Vector3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    open.Build(square, 10, false);
    closed.Build(square, 10, true);
    EXPECT_EQ(closed.segmentCount(), 4);
    EXPECT_EQ(closed.PointAt(1.0f), square.front());
    // Closing adds a span from the fourth corner back to the first, whose straight distance is 10.
    // The check asks for 9 because closing also bends the neighbouring spans differently.
    EXPECT_GT(closed.length(), open.length() + 9.0f);
}

TEST(CatmullRomPath, DegenerateInputStaysPut) {
    CatmullRomPath path;
    path.Build({}, 10, false);
    EXPECT_EQ(path.length(), 0.0f);
    EXPECT_EQ(path.PointAt(0.5f), Vector3{});

    const std::vector<Vector3> one = {{1, 2, 3}};
    path.Build(one, 10, false);
    EXPECT_EQ(path.PointAt(0.7f), one[0]);

    // Repeated way-points make zero-length spans; nothing may turn into NaN.
    const std::vector<Vector3> repeats = {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}};
    path.Build(repeats, 0, true);  // resolution 0 counts as 1; closed with 4 points
    for (float p : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        Vector3 v = path.PointAt(p);
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << p;
    }
}

}  // namespace
}  // namespace legion::test
