// The defense field's look: a grass plain with five dirt lanes from their spawn gates to the
// wall, a paved yard behind the wall where the spots are, the stone wall with its merlons and
// corner towers, and trees and rocks on both sides. Static dressing: one batch for the field,
// one for the wall (which shakes when hit).
#include <cmath>
#include <random>

#include "game/core/palette.h"
#include "game/defense/defense_field.h"
#include "game/scenes/defense_scene.h"
#include "game/scenes/level_dressing.h"

namespace legion {

namespace {

using namespace DefenseField;

constexpr Color kDirt = Color::Hex(0xc8a46e);
constexpr Color kDirtEdge = Color::Hex(0xa98553);
constexpr Color kYard = Color::Hex(0xb9b4aa);
constexpr Color kYardLine = Color::Hex(0x9c978d);
constexpr Color kStone = Color::Hex(0x9aa0a6);
constexpr Color kStoneDark = Color::Hex(0x7b8188);
constexpr Color kStoneTop = Color::Hex(0xb4bac0);
constexpr Color kPortal = Color::Hex(0x3c1361);
constexpr Color kPortalGlow = Color::Hex(0x8e44ad, 0.6f);
constexpr float kLaneWidth = 2.6f;
constexpr float kFieldHalfWidth = 9.6f;

void Tree(LevelDressing& d, Vector3 at, float size) {
    d.Add(MeshKind::Cube, at + Vector3{0, 0.9f * size, 0},
          {0.35f * size, 1.8f * size, 0.35f * size}, palette::kTrunk);
    d.Add(MeshKind::Cube, at + Vector3{0, 2.4f * size, 0}, {1.8f * size, 1.4f * size, 1.8f * size},
          palette::kLeaves);
    d.Add(MeshKind::Cube, at + Vector3{0, 3.4f * size, 0}, {1.1f * size, 0.9f * size, 1.1f * size},
          palette::kLeavesLight);
    d.AddShadow(at, 1.1f * size, 0.25f);
}

void Rock(LevelDressing& d, Vector3 at, float size, float yaw) {
    d.Add(MeshKind::Cube, at + Vector3{0, 0.35f * size, 0}, {1.3f * size, 0.7f * size, size},
          palette::kRock, {0, yaw, 0});
}

}  // namespace

void BuildDefenseField(Transform* field, Transform* wall) {
    auto* d = field->gameObject().AddComponent<LevelDressing>();
    // The lanes: dirt strips with darker edges, a rut down the middle.
    const float laneStart = kWallZ + 0.8f, laneEnd = kSpawnZ + 6;
    const float laneLength = laneEnd - laneStart, laneMid = (laneStart + laneEnd) * 0.5f;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = LaneX(lane);
        d->Add(MeshKind::Cube, {x, 0.01f, laneMid}, {kLaneWidth + 0.3f, 0.02f, laneLength},
               kDirtEdge);
        d->Add(MeshKind::Cube, {x, 0.02f, laneMid}, {kLaneWidth, 0.02f, laneLength}, kDirt);
        for (float z = laneStart + 2; z < laneEnd - 2; z += 4.5f)
            d->Add(MeshKind::Cube, {x, 0.035f, z}, {0.16f, 0.01f, 1.6f}, kDirtEdge);
        // The spawn gate: two pillars and a lintel round a dark, glowing opening.
        const float gz = kSpawnZ + 3;
        for (float side : {-1.0f, 1.0f})
            d->Add(MeshKind::Cube, {x + side * 1.35f, 2.1f, gz}, {0.5f, 4.2f, 0.7f}, kStoneDark);
        d->Add(MeshKind::Cube, {x, 4.35f, gz}, {3.3f, 0.6f, 0.8f}, kStone);
        d->Add(MeshKind::Spike, {x, 5.0f, gz}, {0.7f, 0.7f, 0.7f}, Color::Hex(0x8e44ad));
        d->Add(MeshKind::Cube, {x, 2.0f, gz + 0.1f}, {2.2f, 4.0f, 0.2f}, kPortal);
        d->Add(MeshKind::Cube, {x, 2.0f, gz - 0.05f}, {2.0f, 3.8f, 0.05f}, kPortalGlow);
    }
    // The yard behind the wall, paved, with its joints.
    const float yardStart = kWallZ - 10, yardEnd = kWallZ;
    d->Add(MeshKind::Cube, {0, 0.02f, (yardStart + yardEnd) * 0.5f},
           {kFieldHalfWidth * 2 + 1, 0.04f, yardEnd - yardStart}, kYard);
    for (float z = yardStart + 1.25f; z < yardEnd; z += 2.5f)
        d->Add(MeshKind::Cube, {0, 0.045f, z}, {kFieldHalfWidth * 2 + 1, 0.01f, 0.08f}, kYardLine);
    for (float x = -kFieldHalfWidth; x <= kFieldHalfWidth; x += 2.4f)
        d->Add(MeshKind::Cube, {x, 0.045f, (yardStart + yardEnd) * 0.5f},
               {0.08f, 0.01f, yardEnd - yardStart}, kYardLine);
    // Low walls along the yard's sides.
    for (float side : {-1.0f, 1.0f})
        d->Add(MeshKind::Cube,
               {side * (kFieldHalfWidth + 0.9f), 0.6f, (yardStart + yardEnd) * 0.5f},
               {0.8f, 1.2f, yardEnd - yardStart}, kStoneDark);
    // Scenery both sides of the field, placed the same way every time. Each draw is a statement
    // of its own: the order of a call's arguments is the compiler's choice, and two draws in one
    // call would place the scenery differently from one compiler to another.
    std::mt19937 rng(12);
    std::uniform_real_distribution<float> u(0, 1);
    for (float z = -18; z < 110; z += 5.5f)
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (kFieldHalfWidth + 2.5f + u(rng) * 9);
            const float treeScale = 0.9f + u(rng) * 0.7f;
            Tree(*d, {x, 0, z + u(rng) * 3}, treeScale);
            if (u(rng) < 0.5f) {
                const float turn = u(rng) * 90;
                const float rockScale = 0.6f + u(rng);
                Rock(*d, {side * (kFieldHalfWidth + 1.2f + u(rng) * 3), 0, z + 2}, rockScale, turn);
            }
        }
    for (float z = kSpawnZ + 8; z < 110; z += 6)
        for (float x = -8; x <= 8; x += 5.3f) {
            const float scale = 1.0f + u(rng) * 0.6f;
            Tree(*d, {x + u(rng) * 2, 0, z + u(rng) * 3}, scale);
        }
    d->drawDistance = 160;

    // The wall: a long stone slab with merlons, a walkway and two corner towers.
    auto* w = wall->gameObject().AddComponent<LevelDressing>();
    const float half = kFieldHalfWidth + 0.4f;
    w->Add(MeshKind::Cube, {0, kWallHeight * 0.5f, 0}, {half * 2, kWallHeight, 1.6f}, kStone);
    w->Add(MeshKind::Cube, {0, kWallHeight + 0.06f, -0.2f}, {half * 2, 0.12f, 1.2f}, kStoneTop);
    for (float x = -half + 0.5f; x < half; x += 1.4f)
        w->Add(MeshKind::Cube, {x, kWallHeight + 0.45f, 0.55f}, {0.8f, 0.8f, 0.5f}, kStone);
    // Brick courses on the face the enemies see, and on the yard side.
    for (float y = 0.8f; y < kWallHeight; y += 0.9f)
        for (float face : {-0.81f, 0.81f})
            w->Add(MeshKind::Cube, {0, y, face}, {half * 2, 0.06f, 0.03f}, kStoneDark);
    for (float side : {-1.0f, 1.0f}) {
        w->Add(MeshKind::Cube, {side * (half + 0.6f), 3.2f, 0}, {2.0f, 6.4f, 2.4f}, kStoneDark);
        w->Add(MeshKind::Cube, {side * (half + 0.6f), 6.6f, 0}, {2.4f, 0.4f, 2.8f}, kStoneTop);
        w->Add(MeshKind::Spike, {side * (half + 0.6f), 7.6f, 0}, {2.2f, 1.6f, 2.2f},
               Color::Hex(0xc0392b));
    }
    w->AddShadow({0, 0, -1.2f}, 3, 0.2f);
}

}  // namespace legion
