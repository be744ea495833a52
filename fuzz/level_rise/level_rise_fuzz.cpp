// Feeds arbitrary bytes to the level-rise ladder's table. A refused file names itself; an
// accepted ladder has at least one milestone, its levels from 1 and strictly rising, each paying
// gold the ad's triple still holds in an int.
#include "fuzz/support/fuzz_checks.h"
#include "game/ui/level_rise_reward.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    auto ladder = ParseLevelRiseRewards(fuzz::Text(data, size), "level_rise.json");
    if (fuzz::Refused(ladder, "level_rise.json"))
        return 0;
    Require(!ladder->empty());
    int last = 0;
    for (const LevelRiseReward& row : *ladder) {
        Require(row.level >= 1 && row.level > last);
        Require(row.coin >= 0 && row.coin <= 100000000);
        last = row.level;
    }
    return 0;
}
