// Feeds arbitrary bytes to the statues' table. A refused file names itself; an accepted statue
// has at least one block per part, and sharing its blocks among its parts gives every block to
// exactly one part.
#include "fuzz/support/fuzz_checks.h"
#include "game/data/statue_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    auto table = ParseStatueData(fuzz::Text(data, size), "statues.json");
    if (fuzz::Refused(table, "statues.json"))
        return 0;
    Require(!table->statues.empty() && table->statues.size() <= 12);
    for (const StatueDefinition& statue : table->statues) {
        const int blocks = BlockCount(statue);
        Require(statue.maxProgress >= 1 && statue.maxProgress <= 60 &&
                statue.maxProgress <= blocks);
        int next = 0;
        for (auto [first, count] : SplitIntoParts(blocks, statue.maxProgress)) {
            Require(first == next && count >= 1);
            next += count;
        }
        Require(next == blocks);
    }
    return 0;
}
