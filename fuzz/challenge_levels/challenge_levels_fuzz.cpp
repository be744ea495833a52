// Feeds arbitrary bytes to the merge challenge's puzzle table. A refused table names its file;
// an accepted one numbers its puzzles 1..N, gives both sides a soldier, and every chain found on
// a puzzle is a stroke a finger could draw: two or more orthogonal neighbours of one type and
// level, each cell on the grid and visited once.
#include <set>

#include "fuzz/support/fuzz_checks.h"
#include "game/data/challenge_levels.h"

namespace {

using namespace legion;

bool HasSoldier(const ChallengeGrid& grid) {
    for (const auto& column : grid)
        for (const dataSoldier& cell : column)
            if (cell.level > 0)
                return true;
    return false;
}

void CheckChain(const DataSoldierChallengeLevel& puzzle, const std::vector<ChallengeCell>& chain) {
    using fuzz::Require;
    Require(chain.size() >= 2);
    std::set<ChallengeCell> seen;
    const auto& at = [&](ChallengeCell c) -> const dataSoldier& {
        return puzzle.soldiers[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const ChallengeCell c = chain[i];
        Require(c.x >= 0 && c.x < kChallengeColumns && c.y >= 0 && c.y < kChallengeRows);
        Require(seen.insert(c).second);
        Require(at(c).level > 0 && at(c) == at(chain[0]));
        if (i > 0)
            Require(std::abs(c.x - chain[i - 1].x) + std::abs(c.y - chain[i - 1].y) == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    auto table = ParseLevelChallengeData(fuzz::Text(data, size), "challenge_levels.json");
    if (fuzz::Refused(table, "challenge_levels.json"))
        return 0;
    int expected = 1;
    for (const auto& [level, puzzle] : table->data) {
        Require(level == expected++);
        Require(HasSoldier(puzzle.soldiers) && HasSoldier(puzzle.enemies));
        for (const auto& chain : ChallengeChains(puzzle))
            CheckChain(puzzle, chain);
    }
    return 0;
}
