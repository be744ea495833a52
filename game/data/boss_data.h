// BossTable: the bosses of boss mode, assets/data/boss.json — one per boss level, in order, each
// with its name, its look and its gold reward in thousands (DataManager::Rewards).
//
//     auto bosses = LoadBossTable(assets / "data/boss.json");
//     if (!bosses) LogError(bosses.error);   // "boss.json: bosses[2].reward: ..."
//
// FILE FORMAT — one object { "bosses": [ boss, ... ] } with exactly 8 bosses (the boss levels of
// the save record):
//   { "nameId": the text id of its name (assets/lang/language.csv), a whole number from 1,
//     "reward": gold in thousands, 0.1..1000 (2.5 pays 2000 on the first win: the whole
//               thousands count),
//     "rangeAttack_Melee": reach of its strike, world units, 0.5..10,
//     "moveSpdMelee": walking speed, world units/s, 0.1..20,
//     "intervalAttack" (opt 1.2): seconds between strikes, 0.1..10,
//     "look": a melee soldier's look (soldier_catalogue.h), its scale 2..5 — a boss stands
//             larger than any soldier }
// Health and damage are not authored: they come from the army the player brings. No other
// field is accepted; every mistake is reported as "<file>: <entry>.<field>: <what>".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

struct BossEntry {
    int nameId = 0;  // its name's text id
    float reward = 1;  // thousands of gold
    float rangeAttack_Melee = 2;
    float moveSpdMelee = 1.5f;
    float intervalAttack = 1.2f;
    SoldierLook look;
};

struct BossTable {
    std::vector<BossEntry> bosses;  // index = boss level from 0
};

inline constexpr float kMinBossScale = 2, kMaxBossScale = 5;

LoadResult<BossTable> ParseBossTable(std::string_view text, std::string_view fileName);
LoadResult<BossTable> LoadBossTable(const std::filesystem::path& file);

}  // namespace legion
