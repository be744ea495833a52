// DefenseData: the authored tables of the defense challenge, assets/data/defense.json — its
// levels and waves, the looks and stats of the ordinary enemies and the bosses, the defenders'
// damage and attack intervals, and the stage rewards.
//
//     auto data = LoadDefenseData(assets / "data/defense.json");
//     if (!data) LogError(data.error);   // "defense.json: levels[3].waves[0].boss: ..."
//     const LevelData_challenge& level = data->levels[1];
//
// FILE FORMAT — one object:
//   "atkSpeedSoldiers": [seconds, ...]      base attack interval per defender kind (the kind is
//                                           the soldier level − 1); one entry per catalogue level
//   "defenders": { "melee": [int, ...], "range": [int, ...] }   damage per bullet by level
//   "enemies": [ENEMY × 10]                 the ordinary enemies, pool tags 0..9 in order
//   "bosses": [BOSS × 5]                    banXa1, banXa2, tank, hoiMau, trieuHoi in order
//   "rewardPassStages": [{ "earnGoldSpawn": float >= 0, "earnCubeAmount": int >= 0 }, ...]
//   "upgrades": UPGRADES (opt: the defaults below)
//   "boosters": BOOSTERS (opt: the defaults below)
//   "levels": [LEVEL, ...]                  at least 31 (the level index runs 1..30 and beyond)
// ENEMY: { "name": text, "maxHealth": int > 0, "damage": number > 0,
//          "attack": "strike" | "shoot" | "throw", "idBullet": int 0..9 (shoot; opt 0),
//          "pathDamage": number > 0 (throw), "look": LOOK }
// BOSS:  { "name": text, "attack": "strike" | "shoot" | "throw", "idBullet", "pathDamage" as
//          above, "look": LOOK }
// LOOK:  { "scale": 0.5..6, "body": "#rrggbb", "trim": "#rrggbb", "weapon": any weapon name,
//          "helmet", "shield", "cape", "horn", "crown" (opt false) }
// LEVEL: { "isHardWave" (opt false), "runSpeed" (opt 4, world units/s),
//          "GiftConfig": [{ "waveIndex": 1-based wave, "typeGift": ["gold"|"snow"|"spaceStone"]
//                           (1..5 entries) }] (opt),
//          "waves": [WAVE, ...] (at least one) }
// WAVE:  { "boss": boss name or -1 (opt -1), "bossHealth", "bossDamage" (int), "bossSpeed",
//          "minibosses": [boss name, ...] (opt), "miniBossHealth", "miniBossDamage" (int),
//          "miniBossSpeed", "timeBetweenTwoSpawn" (opt 0.5, seconds > 0),
//          "enemies": [{ "nemyType": "enemy1".."enemy12", "count": int >= 0 }] }
// UPGRADES: { "amoutNeedKillToLevelUp": [int 1..100000, ...] (1..100 entries: kills per
//              experience level, the last serving every higher level),
//              "percentUpdateDame", "percentUpdateGold", "percentUpdateAtkSpeed" (percent 0..100),
//              "rateCrit", "rateKillOneHit" (percentage points 0..100),
//              "timeBetween2SpaceStone" (seconds 2..600), "reduceLevelUp" (percent 0..90) }
// BOOSTERS: { "x2CoinSeconds", "x2AtkSeconds" (int 1..3600: time one reward adds),
//             "timeSlowDown" (seconds of snow 0.5..120), "offerSeconds" (a gift offer's life
//             0.5..600) }
// Every field of UPGRADES and BOOSTERS is optional.
// A wave with a boss or minibosses needs their health, damage and speed above 0. No other field
// is accepted. Every mistake is reported as "<file>: <entry>.<field>: <what>".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

// The ordinary enemies by kind. The value is the tag of the ordinary-enemy pool; values above 9
// use tag 9 (the pool holds ten templates).
enum class EnemyType {
    enemy1 = 0,
    enemy2,
    enemy3,
    enemy4,
    enemy5,
    enemy6,
    enemy7,
    enemy8,
    enemy9,
    enemy10,
    enemy11,
    enemy12
};
inline constexpr int kEnemyTypeCount = 12;
inline constexpr int kEnemyPoolTags = 10;  // ordinary-enemy templates, tags 0..9

// The bosses; the value is the tag of the boss pool. banXa1 and banXa2 shoot from afar, tank is
// plainly strong, hoiMau heals itself, trieuHoi summons minions.
enum class BossId { none = -1, banXa1 = 0, banXa2 = 1, tank = 2, hoiMau = 3, trieuHoi = 4 };
inline constexpr int kBossCount = 5;

enum class HasSpecial { none = 0, key = 1, chest = 2 };
enum class TypeGift { gold = 0, snow = 1, spaceStone = 2 };

const char* EnemyTypeName(EnemyType type);  // "enemy1".."enemy12"
const char* BossIdName(BossId id);          // "banXa1", ..., "none"

// The pool tag of an ordinary enemy kind: min(type, 9).
inline int EnemyPoolTag(EnemyType type) {
    int t = static_cast<int>(type);
    return t < kEnemyPoolTags ? t : kEnemyPoolTags - 1;
}

struct EnemyTypeSetting {
    EnemyType nemyType = EnemyType::enemy1;
    int count = 0;
};

struct GiftConfig {
    int waveIndex = 1;  // 1-based wave that carries the chest
    std::vector<TypeGift> typeGift;
};

struct WaveData {
    BossId boss = BossId::none;
    int bossHealth = 0;
    int bossDamage = 0;
    float bossSpeed = 0;
    std::vector<BossId> minibosses;
    int miniBossHealth = 0;
    int miniBossDamage = 0;
    float miniBossSpeed = 0;
    float timeBetweenTwoSpawn = 0.5f;  // seconds of game time between two spawn groups
    std::vector<EnemyTypeSetting> enemies;

    // Ordinary enemies of the wave (the sum of the counts).
    int OrdinaryCount() const;
    // Everything that must die: ordinary enemies, minibosses and the boss.
    int KillCount() const;
};

struct LevelData_challenge {
    bool isHardWave = false;  // carried, not read
    std::vector<legion::GiftConfig> GiftConfig;
    float runSpeed = 4;  // ordinary enemies' walk, world units per second
    std::vector<WaveData> waves;
};

// How an enemy hurts the wall: a blow, a straight shot, or a lobbed shot along a path.
enum class EnemyAttack { strike, shoot, thrown };

struct EnemyLook {
    SoldierLook body;  // drawn as a soldier figure
    bool horn = false;
    bool crown = false;
};

struct EnemyKind {
    std::string name;
    int maxHealth = 1;  // ordinary enemies only; bosses get theirs from the wave
    float damage = 1;   // ordinary enemies only
    EnemyAttack attack = EnemyAttack::strike;
    int idBullet = 0;      // the straight shot's pool tag
    float pathDamage = 0;  // the lobbed shot's damage
    EnemyLook look;
};

struct RewardPassStage {
    float earnGoldSpawn = 0;  // gold in units of the match's goldSpawnOneSoldier
    int earnCubeAmount = 0;   // bricks
};

// The upgrade cards' values and the experience table.
struct DefenseUpgrades {
    std::vector<int> amoutNeedKillToLevelUp{20, 30, 45, 60, 80, 100};
    float percentUpdateDame = 5;        // percent of damage per pick
    float percentUpdateGold = 10;       // percent of kill gold per pick
    float percentUpdateAtkSpeed = 5;    // percent of attack speed per pick
    float rateCrit = 2;                 // crit chance per pick, percentage points
    float rateKillOneHit = 0.5f;        // kill-one-hit chance per pick, percentage points
    float timeBetween2SpaceStone = 10;  // seconds between two strikes after the first pick
    float reduceLevelUp = 15;           // percent fewer kills per level-up-faster pick
};

// The boosters' and gift offers' times.
struct DefenseBoosters {
    int x2CoinSeconds = 300;  // added per coin-booster reward
    int x2AtkSeconds = 90;    // added per attack-speed reward
    float timeSlowDown = 10;  // seconds of game time one snow lasts
    float offerSeconds = 20;  // seconds of game time a gift offer stays up
};

struct DefenseData {
    std::vector<float> atkSpeedSoldiers;        // seconds, by defender kind
    std::vector<int> meleeDamage, rangeDamage;  // by soldier level − 1
    std::vector<EnemyKind> enemies;             // kEnemyPoolTags
    std::vector<EnemyKind> bosses;              // kBossCount, by BossId
    std::vector<RewardPassStage> rewardPassStages;
    std::vector<LevelData_challenge> levels;
    DefenseUpgrades upgrades;
    DefenseBoosters boosters;

    // The stage reward of a level index; an index past the table takes its last entry (a match
    // that outlasts the table goes on paying), a negative one the first.
    const RewardPassStage& RewardFor(int levelIndex) const;
};

inline constexpr int kMinDefenseLevels = 31;

LoadResult<DefenseData> ParseDefenseData(std::string_view text, std::string_view fileName);
LoadResult<DefenseData> LoadDefenseData(const std::filesystem::path& file);

}  // namespace legion
