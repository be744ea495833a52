// Spellings of the level file's enumerations and the default sizes of obstacles, shared by the
// level file's reader and writer (see the format at the top of level_data.h).
#pragma once

#include <string>
#include <utility>

#include "game/data/level_data.h"

namespace legion::level_names {

// Name tables of the file's enumerations: the text in the file, the value in the template.
template <typename E, size_t N>
using Names = std::pair<const char*, E>[N];

inline constexpr std::pair<const char*, RoadKind> kRoadKinds[] = {
    {"straight", RoadKind::Straight},
    {"elevated", RoadKind::Elevated},
    {"collapsing", RoadKind::Collapsing}};
inline constexpr std::pair<const char*, ObstacleType> kObstacleTypes[] = {
    {"gate", ObstacleType::Gate},         {"trap", ObstacleType::Trap},
    {"fall", ObstacleType::Fall},         {"tnt", ObstacleType::Tnt},
    {"switch", ObstacleType::Switch},     {"jumpPad", ObstacleType::JumpPad},
    {"highJump", ObstacleType::HighJump}, {"jumpDown", ObstacleType::JumpDown},
    {"kamikaze", ObstacleType::Kamikaze}, {"key", ObstacleType::Key}};
inline constexpr std::pair<const char*, TrapLook> kTrapLooks[] = {
    {"spikes", TrapLook::Spikes}, {"saw", TrapLook::Saw}, {"hammer", TrapLook::Hammer}};
inline constexpr std::pair<const char*, SoldierType> kSoldierTypes[] = {
    {"Melee", SoldierType::Melee}, {"Range", SoldierType::Range}};

template <typename E, size_t N>
const char* NameOf(const Names<E, N>& names, E value) {
    for (const auto& [name, v] : names)
        if (v == value)
            return name;
    return "?";
}

template <typename E, size_t N>
std::string NameList(const Names<E, N>& names) {
    std::string list;
    for (const auto& [name, v] : names)
        list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

inline Vector3 DefaultSize(ObstacleType type) {
    switch (type) {
        case ObstacleType::Trap:
            return {2, 1, 1};
        case ObstacleType::Fall:
            return {2, 1, 2};
        case ObstacleType::Switch:
            return {6, 0.2f, 1};
        case ObstacleType::JumpPad:
            return {2, 0.3f, 2};
        case ObstacleType::HighJump:
        case ObstacleType::JumpDown:
            return {6, 1, 1};
        default:
            return {};
    }
}

inline bool HasSize(ObstacleType type) {
    return DefaultSize(type).x > 0;
}

}  // namespace legion::level_names
