/*
 * Reads the merge challenge's puzzles from JSON and works out which chains a puzzle allows.
 * FromJson numbers the levels and lets ParseGrid split each row into tokens, which ParseCell turns
 * into cells. Mistakes are recorded on the readers while parsing continues, and a table is
 * returned only if the root reader ends without errors. ChallengeChains then works on a parsed
 * puzzle alone, and ChallengeRowText turns a grid row back into the file's notation.
 */
#include "game/data/challenge_levels.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

constexpr int kMaxDepth = 8;

using Result = LoadResult<LevelChallengeData>;

// One cell's token: ".", "M<n>" or "R<n>". Returns an empty string when it is sound, else what
// is wrong with it.
std::string ParseCell(std::string_view token, dataSoldier& out) {
    // Reset first, so a refused token leaves an empty cell.
    out = dataSoldier{};
    if (token == ".")
        return {};
    if (token.size() < 2 || (token[0] != 'M' && token[0] != 'R'))
        return "\"" + std::string(token) +
               "\" is not a cell: \".\", \"M<level>\" (melee) or \"R<level>\" (ranged)";
    int level = 0;
    const char* first = token.data() + 1;
    const char* last = token.data() + token.size();
    auto [end, ec] = std::from_chars(first, last, level);
    // from_chars stops at the first character that is no digit, so "M2x" is caught by the end
    // pointer, while "M" followed by a letter or a number too big for an int is caught by the
    // error code. "M-1" does parse and falls to the range check below.
    if (ec != std::errc() || end != last)
        return "\"" + std::string(token) + "\" has no whole level after its letter";
    if (level < 1 || level > kMaxChallengeSoldierLevel)
        return "\"" + std::string(token) + "\": the level must be 1.." +
               std::to_string(kMaxChallengeSoldierLevel);
    out.type = token[0] == 'M' ? SoldierType::Melee : SoldierType::Range;
    out.level = level;
    return {};
}

// The file lists rows by y while the grid is indexed [x][y], so the third token of the second row
// lands in grid[2][1]. A wrong row is reported and skipped, and the remaining rows are still
// checked.
void ParseGrid(const JsonReader& level, std::string_view key, ChallengeGrid& grid) {
    JsonReader rows = level.Array(key);
    if (!rows.IsPresent())
        return;
    if (rows.Size() != kChallengeRows) {
        rows.Fail("needs exactly " + std::to_string(kChallengeRows) + " rows (y = 0..2), found " +
                  std::to_string(rows.Size()));
        return;
    }
    int soldiers = 0;
    for (int y = 0; y < kChallengeRows; ++y) {
        JsonReader row = rows[static_cast<std::size_t>(y)];
        std::string text;
        if (!ReadValue(row, text))
            continue;
        // Extraction splits on any run of whitespace, so cells may be lined up with extra spaces.
        std::istringstream in(text);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;)
            tokens.push_back(t);
        if (tokens.size() != kChallengeColumns) {
            row.Fail("needs " + std::to_string(kChallengeColumns) + " cells (x = 0..4), found " +
                     std::to_string(tokens.size()));
            continue;
        }
        for (int x = 0; x < kChallengeColumns; ++x) {
            dataSoldier& cell = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (std::string why = ParseCell(tokens[static_cast<std::size_t>(x)], cell);
                !why.empty())
                row.Fail("cell x = " + std::to_string(x) + ": " + why);
            else if (cell.level > 0)
                ++soldiers;
        }
    }
    // Asked only when the rows have no error yet, because a refused row or cell adds nothing to
    // the count.
    if (rows.Ok() && soldiers == 0)
        rows.Fail("needs at least one soldier");
}

Result FromJson(const Json& doc, std::string_view fileName) {
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"levels"});
    JsonReader list = root.Array("levels");
    LevelChallengeData table;
    int expected = 1;
    for (JsonReader entry : list) {
        DataSoldierChallengeLevel puzzle;
        if (ExpectObject(entry)) {
            OnlyKeys(entry, {"level", "soldiers", "enemies"});
            int number = 0;
            if (ReadField(entry, "level", number, kRequired) && number != expected)
                entry.FailField("level", "is " + std::to_string(number) +
                                             " but the levels must be numbered 1..N in order: "
                                             "this one should be " +
                                             std::to_string(expected));
            ParseGrid(entry, "soldiers", puzzle.soldiers);
            ParseGrid(entry, "enemies", puzzle.enemies);
        }
        // Keyed by position, not by the number read, so a repeated or skipped number cannot
        // overwrite another level's puzzle while the rest is being checked.
        table.data[expected++] = puzzle;
    }
    if (root.Ok() && list.IsPresent() && table.data.empty())
        list.Fail("needs at least one level");
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(table));
}

}  // namespace

// Starts a depth-first search at every soldier and files each path under its sorted cells, so
// strokes over the same cells count once. Three equal soldiers in a row at x = 0, 1, 2 give three
// chains: 0-1, 0-1-2 and 1-2. The strokes drawn from right to left have the same sets and are
// dropped.
std::vector<std::vector<ChallengeCell>> ChallengeChains(const DataSoldierChallengeLevel& puzzle) {
    const ChallengeGrid& g = puzzle.soldiers;
    auto at = [&g](ChallengeCell c) -> const dataSoldier& {
        return g[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    };
    std::map<std::vector<ChallengeCell>, std::vector<ChallengeCell>> found;  // set -> a stroke
    std::vector<ChallengeCell> path;
    // Depth first along every simple path; each path of two or more is a chain.
    std::function<void(ChallengeCell)> extend = [&](ChallengeCell c) {
        path.push_back(c);
        if (path.size() >= 2) {
            std::vector<ChallengeCell> set = path;
            std::sort(set.begin(), set.end());
            // emplace leaves an existing key alone, so the first stroke found for a set is the one
            // returned.
            found.emplace(std::move(set), path);
        }
        const ChallengeCell next[4] = {
            {c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        for (ChallengeCell n : next) {
            if (n.x < 0 || n.x >= kChallengeColumns || n.y < 0 || n.y >= kChallengeRows)
                continue;
            // Each step compares with the cell before it. Equality covers type and level, so the
            // whole path is of one kind.
            if (at(n).level <= 0 || !(at(n) == at(c)))
                continue;
            // A stroke visits a cell once. This also ends the recursion, at 15 cells at the
            // latest.
            if (std::find(path.begin(), path.end(), n) != path.end())
                continue;
            extend(n);
        }
        // Takes the cell off again, so the caller's next neighbour starts from the path as it was.
        path.pop_back();
    };
    for (int x = 0; x < kChallengeColumns; ++x)
        for (int y = 0; y < kChallengeRows; ++y)
            if (at({x, y}).level > 0)
                extend({x, y});
    // The map iterates in the order of its keys, which gives the list its fixed order; only the
    // strokes are moved out.
    std::vector<std::vector<ChallengeCell>> strokes;
    strokes.reserve(found.size());
    for (auto& [set, stroke] : found)
        strokes.push_back(std::move(stroke));
    return strokes;
}

// Any cell with a level of 0 or less is written as ".", and cells are joined by single spaces.
std::string ChallengeRowText(const ChallengeGrid& grid, int y) {
    std::string row;
    for (int x = 0; x < kChallengeColumns; ++x) {
        const dataSoldier& c = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (x > 0)
            row += ' ';
        row += c.level > 0 ? (c.type == SoldierType::Melee ? "M" : "R") + std::to_string(c.level)
                           : std::string(".");
    }
    return row;
}

Result ParseLevelChallengeData(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return Result::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

Result LoadLevelChallengeData(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return Result::Failure(parsed.error);
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
