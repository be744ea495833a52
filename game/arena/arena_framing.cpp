#include "game/arena/arena_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/arena/arena_builder.h"
#include "game/core/main_camera.h"
#include "game/data/level_data.h"
#include "game/data/run_rules.h"

namespace legion {

namespace {

// The space a soldier takes above its cell: the tallest soldier of the catalogue (scale 1.88,
// the top level of either type) stands at heightAdd over the marker, reaches 1.15 × scale above
// its feet and carries its health bar 0.25 above that; arms and weapon stay within 0.45 of its
// centre.
constexpr float kFramedSoldierScale = 1.9f;
constexpr float kSoldierHalfWidth = 0.45f;
constexpr float kHealthBarLift = 0.25f;
// Share of the frame's half-size kept free at its edges.
constexpr float kEdgeMargin = 0.04f;

float SoldierTop(const ArenaTemplate& data) {
    return data.heightAdd - run_rules::kStandHeight + 1.15f * kFramedSoldierScale + kHealthBarLift;
}

// The four corners of the rectangle [x0, x1] × [z0, z1] at height y.
void AddRect(std::vector<Vector3>& out, float x0, float x1, float z0, float z1, float y) {
    for (float x : {x0, x1})
        for (float z : {z0, z1})
            out.push_back({x, y, z});
}

// A soldier's box standing on `at` (its cell marker, arena-local).
void AddSoldier(std::vector<Vector3>& out, Vector3 at, float top) {
    for (float y : {at.y, at.y + top})
        AddRect(out, at.x - kSoldierHalfWidth, at.x + kSoldierHalfWidth, at.z - kSoldierHalfWidth,
                at.z + kSoldierHalfWidth, y);
}

void AddGrid(std::vector<Vector3>& out, const ArenaGrid& grid, float top) {
    const float half = std::min(grid.spacing.x, grid.spacing.y) * kCellTileShare * 0.5f;
    const Vector3 first = grid.Cell(0, 0);
    const Vector3 last = grid.Cell(ArenaGrid::kColumns - 1, ArenaGrid::kRows - 1);
    const float x0 = std::min(first.x, last.x), x1 = std::max(first.x, last.x);
    const float z0 = std::min(first.z, last.z), z1 = std::max(first.z, last.z);
    // The tiles (a grid is a rectangle: its outer corners hold everything between them).
    AddRect(out, x0 - half, x1 + half, z0 - half, z1 + half, first.y);
    // The soldiers on the four corner cells.
    for (int x : {0, ArenaGrid::kColumns - 1})
        for (int y : {0, ArenaGrid::kRows - 1})
            AddSoldier(out, grid.Cell(x, y), top);
}

}  // namespace

std::vector<Vector3> ArenaFramedPoints(const ArenaTemplate& data) {
    std::vector<Vector3> points;
    const float top = SoldierTop(data);
    AddGrid(points, data.grid, top);
    AddGrid(points, data.enemyGrid, top);
    for (const EnemyPlacement& e : data.enemies)
        if (!e.HasCell())
            AddSoldier(points, e.position, top);
    return points;
}

void FrameArenaView(CameraFraming& framing, const ArenaTemplate& data) {
    const Quaternion turn = Quaternion::Euler(kArenaCameraEuler);
    const Vector3 right = turn * Vector3::Right(), up = turn * Vector3::Up(),
                  forward = turn * Vector3::Forward();
    float tanX = 0, tanY = 0;
    for (const Vector3& p : ArenaFramedPoints(data)) {
        const Vector3 d = p - kArenaCameraPosition;
        const float depth = Vector3::Dot(d, forward);
        if (depth <= 0)
            continue;
        tanX = std::max(tanX, std::fabs(Vector3::Dot(d, right)) / depth);
        tanY = std::max(tanY, std::fabs(Vector3::Dot(d, up)) / depth);
    }
    auto angle = [](float tanHalf) {
        return 2.0f * std::atan(tanHalf * (1.0f + kEdgeMargin)) * Mathf::Rad2Deg;
    };
    framing.minHorizontalFieldOfView = angle(tanX);
    framing.minVerticalFieldOfView = angle(tanY);
}

}  // namespace legion
