// StatueData: the statues of the collection scene as authored in assets/data/statues.json. A
// statue is a figure of small cubes ("blocks") grouped in body parts; each body part is a few
// boxes of blocks on a grid. Building a statue spends one brick per part (`maxProgress` parts),
// and the blocks are shared out among the parts from the bottom up (SplitIntoParts).
//
//     auto table = LoadStatueData(root / "assets/data/statues.json");
//     if (!table) LogError(table.error);   // "statues.json: statues[2].bodyParts[0].boxes[1]: ..."
//     for (const StatueBlock& b : Blocks(table->statues[0].bodyParts[0])) ...
//
// File format: {"spacing": 6, "spdMove": 8, "statues": [{"name": "statue_warrior",
// "maxProgress": 20, "zoomCam": 60, "camY": 2.9, "blockStartY": 3, "blockSize": 0.18,
// "bodyParts": [{"name": "legs", "color": "#7f5a3a", "boxes": [[-2, 0, 0, -1, 4, 1], ...]},
// ...]}, ...]}. A box is [x0, y0, z0, x1, y1, z1] in grid cells, both corners included; +z is
// the figure's front, +y up. Every field is required and no other field is allowed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

struct StatueBodyPart {
    std::string name;
    std::uint32_t color = 0xffffff;         // 0xRRGGBB
    std::vector<std::array<int, 6>> boxes;  // grid cells, corners included, each in [-40, 40]
};

struct StatueDefinition {
    std::string name;       // text id of its title
    int maxProgress = 20;   // parts = bricks to finish it, 1..60, at most its block count
    float zoomCam = 60;     // the camera's vertical field of view at this statue, degrees (10, 120)
    float camY = 2.9f;      // the camera's height at this statue, world units [0, 20]
    float blockStartY = 3;  // how far above its place a block starts its fall, world units (0, 20]
    float blockSize = 0.18f;  // the grid's cell, world units (0, 1]
    std::vector<StatueBodyPart> bodyParts;
};

struct StatueData {
    float spacing = 6;                      // world units between two statues of the row, (0, 100]
    float spdMove = 8;                      // the camera's glide, world units per second, (0, 200]
    std::vector<StatueDefinition> statues;  // 1 to 12, in row order
};

// One block: its grid cell.
struct StatueBlock {
    int x = 0, y = 0, z = 0;
};

// The blocks of a body part, box by box, each box x-major then y then z.
std::vector<StatueBlock> Blocks(const StatueBodyPart& part);
// Blocks of all body parts.
int BlockCount(const StatueDefinition& statue);

// How `blockCount` blocks (in build order) are shared among `parts` parts: part i gets
// q = blockCount div parts blocks starting at i × q, and the last part also the remaining
// blockCount mod parts. Each entry is {first block, count}. Empty when parts < 1.
std::vector<std::pair<int, int>> SplitIntoParts(int blockCount, int parts);

// How many times the current soldier prices a finished statue pays (before the ad's triple):
// once for statue 1, twice for statues 2 and 3, three times for statues 4 to 6; none for any
// other number (the reward popup then keeps what it showed).
std::optional<int> StatueRewardMultiplier(int idStatue);

LoadResult<StatueData> ParseStatueData(std::string_view text, std::string_view fileName);
LoadResult<StatueData> LoadStatueData(const std::filesystem::path& file);

}  // namespace legion
