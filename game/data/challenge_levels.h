// LevelChallengeData: the merge challenge's puzzles, assets/data/challenge_levels.json — for each
// challenge level the player's army and the enemy formation on their 5 × 3 grids.
//
//     auto table = LoadLevelChallengeData(assets / "data/challenge_levels.json");
//     if (!table) LogError(table.error);   // "challenge_levels.json: levels[3].soldiers[1]: ..."
//     const DataSoldierChallengeLevel* puzzle = table->Find(save.levelChallenge);
//
// FILE FORMAT — one object { "levels": [ level, ... ] }, the levels numbered 1..N in order:
//   { "level": L,
//     "soldiers": [ row0, row1, row2 ],   the player's grid, one text per row y (0..2)
//     "enemies":  [ row0, row1, row2 ] }  the enemy grid
// A row holds five cells x = 0..4 separated by spaces: "." is an empty cell, "M<n>" a melee and
// "R<n>" a ranged soldier of level n (1..99; the game caps a level above its top level), for
// example "M2 M2 . R1 .". Each grid needs at least one soldier. No other field is accepted;
// every mistake is reported as "<file>: <entry>.<field>: <what>".
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

// A plain (type, level) pair of the merge challenge's level data; a level of 0 or less (the
// default −1) is an empty cell.
struct dataSoldier {
    SoldierType type = SoldierType::Melee;
    int level = -1;
    bool operator==(const dataSoldier&) const = default;
};

inline constexpr int kChallengeColumns = 5, kChallengeRows = 3;
inline constexpr int kMaxChallengeSoldierLevel = 99;

// Indexed [x][y] like the arena grid.
using ChallengeGrid = std::array<std::array<dataSoldier, kChallengeRows>, kChallengeColumns>;

struct DataSoldierChallengeLevel {
    ChallengeGrid enemies{};
    ChallengeGrid soldiers{};
    bool operator==(const DataSoldierChallengeLevel&) const = default;
};

struct LevelChallengeData {
    std::map<int, DataSoldierChallengeLevel> data;  // challenge level (from 1) -> puzzle

    const DataSoldierChallengeLevel* Find(int level) const {
        auto it = data.find(level);
        return it == data.end() ? nullptr : &it->second;
    }
    int Count() const { return static_cast<int>(data.size()); }
};

// A cell of a challenge grid, x 0..4 and y 0..2.
struct ChallengeCell {
    int x = 0, y = 0;
    auto operator<=>(const ChallengeCell&) const = default;
};

// Every different chain the player can draw on the puzzle's own grid: for each set of two or more
// soldiers that one stroke through orthogonally adjacent soldiers of equal type and level can
// visit, one such stroke, in drawing order (a chain's order does not change its merge). Sorted
// by the strokes' cell sets, so the list is the same on every run.
std::vector<std::vector<ChallengeCell>> ChallengeChains(const DataSoldierChallengeLevel& puzzle);

// "M2 M2 . R1 ." for one row y of a grid (the file's form).
std::string ChallengeRowText(const ChallengeGrid& grid, int y);

LoadResult<LevelChallengeData> ParseLevelChallengeData(std::string_view text,
                                                       std::string_view fileName);
LoadResult<LevelChallengeData> LoadLevelChallengeData(const std::filesystem::path& file);

}  // namespace legion
