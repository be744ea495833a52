// Feeds arbitrary bytes to the boss table's reader. A refused table names its file; an accepted
// one has a boss per boss level, each within the ranges the boss fight relies on.
#include "fuzz/support/fuzz_checks.h"
#include "game/data/boss_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    auto table = ParseBossTable(fuzz::Text(data, size), "boss.json");
    if (fuzz::Refused(table, "boss.json"))
        return 0;
    Require(table->bosses.size() == 8);
    for (const BossEntry& boss : table->bosses) {
        Require(boss.nameId >= 1);
        Require(boss.reward >= 0.1f && boss.reward <= 1000);
        Require(boss.rangeAttack_Melee >= 0.5f && boss.rangeAttack_Melee <= 10);
        Require(boss.moveSpdMelee >= 0.1f && boss.moveSpdMelee <= 20);
        Require(boss.intervalAttack >= 0.1f && boss.intervalAttack <= 10);
        Require(boss.look.scale >= kMinBossScale && boss.look.scale <= kMaxBossScale);
    }
    return 0;
}
