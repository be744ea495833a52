// The layout of the defense field, in world units: five lanes along +z from the spawn points to
// the wall, the frontline spots behind the wall (three rows of five, nearest row first), and
// the camera above the spots looking down the lanes. The scene builder, the bot, the bench and
// the tests all place things by these numbers.
#pragma once

#include <array>

#include "engine/math/vector.h"

namespace legion::DefenseField {

inline constexpr int kLanes = 5;
inline constexpr float kLaneSpacing = 3.2f;
inline constexpr float kWallZ = -10;
inline constexpr float kWallHeight = 3.2f;
inline constexpr float kSpawnZ = 42;
inline constexpr int kSpotRows = 3;
inline constexpr std::array<float, kSpotRows> kSpotZ{-12.3f, -14.6f, -16.9f};
inline constexpr Vector3 kCameraPosition{0, 23.8f, -28.94f};
inline constexpr float kCameraPitch = 38;  // degrees down

// Physics layers of the drag rays: the spots' pick boxes and the ground plane.
inline constexpr int kSpotLayer = 13;
inline constexpr int kPlaneLayer = 14;
// The enemies' bodies and the space stones that strike them (they meet nothing else).
inline constexpr int kEnemyLayer = 15;
inline constexpr int kStoneLayer = 16;

constexpr float LaneX(int lane) {
    return (static_cast<float>(lane) - 2) * kLaneSpacing;
}
constexpr Vector3 SpawnPoint(int lane) {
    return {LaneX(lane), 0, kSpawnZ};
}
// Spot i: lane i % 5, row i / 5.
constexpr Vector3 SpotPosition(int i) {
    return {LaneX(i % kLanes), 0, kSpotZ[static_cast<std::size_t>(i / kLanes)]};
}
inline constexpr int kSpotCount = kLanes * kSpotRows;

}  // namespace legion::DefenseField
