// Feeds arbitrary bytes to the defense challenge's tables. A refused file names itself; an
// accepted one has every template the match's pools are built from, and the counts the match
// adds up (enemies to spawn, kills to clear a wave) come out whole and non-negative.
#include "fuzz/support/fuzz_checks.h"
#include "game/data/defense_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    auto table = ParseDefenseData(fuzz::Text(data, size), "defense.json");
    if (fuzz::Refused(table, "defense.json"))
        return 0;
    Require(table->enemies.size() == kEnemyPoolTags);
    Require(table->bosses.size() == kBossCount);
    Require(table->levels.size() >= kMinDefenseLevels);
    Require(!table->rewardPassStages.empty());
    for (int index : {-1, 0, 1, 1000000})
        Require(table->RewardFor(index).earnCubeAmount >= 0);
    for (const LevelData_challenge& level : table->levels) {
        Require(!level.waves.empty());
        for (const WaveData& wave : level.waves) {
            Require(wave.OrdinaryCount() >= 0);
            Require(wave.KillCount() >= wave.OrdinaryCount());
            Require(wave.timeBetweenTwoSpawn > 0);
        }
        for (const GiftConfig& gift : level.GiftConfig)
            Require(gift.waveIndex >= 1 && !gift.typeGift.empty() && gift.typeGift.size() <= 5);
    }
    return 0;
}
