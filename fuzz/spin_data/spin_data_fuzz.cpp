// Feeds arbitrary bytes to the lucky wheel's table. A refused file names itself; an accepted
// wheel is one the wheel's screen can draw and pay: two brick and two card sectors, a share of
// the best reward per gold sector, a share per lucky box, and a turn of sane length.
#include <algorithm>

#include "fuzz/support/fuzz_checks.h"
#include "game/data/spin_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    auto spin = ParseSpinData(fuzz::Text(data, size), "spin.json");
    if (fuzz::Refused(spin, "spin.json"))
        return 0;
    const int gold = spin->CountOf(spinRewardType::Gold);
    Require(spin->sectors.size() <= 16 && gold >= 1);
    Require(spin->CountOf(spinRewardType::Brick) == 2);
    Require(spin->CountOf(spinRewardType::MeleeCard) + spin->CountOf(spinRewardType::RangeCard) ==
            2);
    Require(static_cast<int>(spin->rewardPercents.size()) == gold);
    Require(spin->rewardPercent.size() == SpinData::kBoxes);
    for (float share : spin->rewardPercents)
        Require(share > 0 && share <= 10);
    for (float share : spin->rewardPercent)
        Require(share > 0 && share <= 10);
    Require(spin->roundCount >= 1 && spin->roundCount <= 50);
    Require(spin->duration > 0 && spin->duration <= 30);
    Require(std::find(std::begin(kSpinEases), std::end(kSpinEases), spin->ease) !=
            std::end(kSpinEases));
    return 0;
}
