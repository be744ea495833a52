#include "game/arena/arena_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "game/arena/arena_builder.h"
#include "game/data/level_data.h"
#include "game/data/run_rules.h"
#include "game/run/soldier_prefab.h"

namespace legion {

namespace {

// The tallest soldier of the catalogue (scale 1.88, the top level of either type).
constexpr float kFramedSoldierScale = 1.9f;
// A figure reaches 1.15 × its scale above its feet; its arms and weapon stay within 0.45 × scale
// of its centre, and in battle the bar and the badge beside it reach about 1.1 to the left.
constexpr float kFigureHeight = 1.15f;
constexpr float kFigureHalfWidth = 0.45f;
constexpr float kOverheadHalfWidth = 0.9f;
constexpr float kOverheadHeight = 0.3f;  // the bar's (and badge's) own height over its lift

// The four corners of the rectangle [x0, x1] × [z0, z1] at height y.
void AddRect(std::vector<Vector3>& out, float x0, float x1, float z0, float z1, float y) {
    for (float x : {x0, x1})
        for (float z : {z0, z1})
            out.push_back({x, y, z});
}

void AddGrid(std::vector<Vector3>& out, const ArenaGrid& grid, float heightAdd) {
    const float half = std::min(grid.spacing.x, grid.spacing.y) * kCellTileShare * 0.5f;
    const Vector3 first = grid.Cell(0, 0);
    const Vector3 last = grid.Cell(ArenaGrid::kColumns - 1, ArenaGrid::kRows - 1);
    const float x0 = std::min(first.x, last.x), x1 = std::max(first.x, last.x);
    const float z0 = std::min(first.z, last.z), z1 = std::max(first.z, last.z);
    // The tiles (a grid is a rectangle: its outer corners hold everything between them).
    AddRect(out, x0 - half, x1 + half, z0 - half, z1 + half, first.y);
    // The soldiers on the four corner cells.
    const float feet = heightAdd - run_rules::kStandHeight;
    for (int x : {0, ArenaGrid::kColumns - 1})
        for (int y : {0, ArenaGrid::kRows - 1})
            AddUnitBox(out, grid.Cell(x, y) + Vector3::Up() * feet, kFramedSoldierScale);
}

}  // namespace

void AddUnitBox(std::vector<Vector3>& out, Vector3 feet, float scale) {
    const float half = std::max(kFigureHalfWidth * scale, kOverheadHalfWidth);
    const float top = kFigureHeight * scale + kHealthBarLift + kOverheadHeight;
    for (float y : {feet.y, feet.y + top})
        AddRect(out, feet.x - half, feet.x + half, feet.z - half, feet.z + half, y);
}

std::vector<Vector3> ArenaFramedPoints(const ArenaTemplate& data) {
    std::vector<Vector3> points;
    AddGrid(points, data.grid, data.heightAdd);
    AddGrid(points, data.enemyGrid, data.heightAdd);
    const float feet = data.heightAdd - run_rules::kStandHeight;
    for (const EnemyPlacement& e : data.enemies)
        if (!e.HasCell())
            AddUnitBox(points, e.position + Vector3::Up() * feet, kFramedSoldierScale);
    return points;
}

Vector3 FitCameraPosition(std::span<const Vector3> points, Quaternion rotation, float fieldOfView,
                          float aspect, FrameInsets insets, float minDepth) {
    const Vector3 right = rotation * Vector3::Right(), up = rotation * Vector3::Up(),
                  forward = rotation * Vector3::Forward();
    if (points.empty())
        return forward * -minDepth;
    // The free area's edges as slopes of the view: a point at depth d (along `forward`) from the
    // camera shows at the left edge when its offset along `right` is left × d, and so on.
    const float tanV = std::tan(std::clamp(fieldOfView, 1.0f, 170.0f) * 0.5f * Mathf::Deg2Rad);
    const float tanH = tanV * std::max(aspect, 0.01f);
    auto clampInset = [](float v) { return std::clamp(v, 0.0f, 0.45f); };
    const float left = -(1 - 2 * clampInset(insets.sides)) * tanH;
    const float rightEdge = -left;
    const float bottom = (-1 + 2 * clampInset(insets.bottom)) * tanV;
    const float top = (1 - 2 * clampInset(insets.top)) * tanV;

    // With the camera at X, Y, Z along right, up and forward, point (a, b, z) is inside when
    // left <= (a - X) / (z - Z) <= rightEdge, and the same for b between bottom and top. Each
    // pair of bounds on X (or Y) leaves room exactly while Z stays under a limit: the closest
    // camera is the smaller of the two limits, and X, Y then centre the points in what is left.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float a1 = -kInf, a2 = kInf, b1 = -kInf, b2 = kInf, nearest = kInf;
    for (const Vector3& p : points) {
        const float a = Vector3::Dot(p, right), b = Vector3::Dot(p, up),
                    z = Vector3::Dot(p, forward);
        a1 = std::max(a1, a - rightEdge * z);
        a2 = std::min(a2, a - left * z);
        b1 = std::max(b1, b - top * z);
        b2 = std::min(b2, b - bottom * z);
        nearest = std::min(nearest, z);
    }
    const float zH = (a2 - a1) / (rightEdge - left);
    const float zV = (b2 - b1) / (top - bottom);
    const float z = std::min({zH, zV, nearest - minDepth});
    const float x = 0.5f * ((a1 + rightEdge * z) + (a2 + left * z));
    const float y = 0.5f * ((b1 + top * z) + (b2 + bottom * z));
    return right * x + up * y + forward * z;
}

}  // namespace legion
