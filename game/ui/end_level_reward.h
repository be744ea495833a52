// EndLevelReward: the rules of the end of a level, kept apart from the popups that show them so
// that every number can be checked without a scene — the gold of a win or a loss, the zone under
// the multiplier needle, the level counters a win advances, and the level-rise milestones.
//
//     int gold = EndLevelReward::LevelGold(save, {.isLevelBonus = sc->isLevelBonus});
//     EndLevelReward::NeedleZone zone = EndLevelReward::ZoneAt(needleX, barWidth);
//     bonus = zone.bonus;  TurnOnLight(zone.light);
#pragma once

#include <vector>

#include "game/data/game_save.h"

namespace legion {

struct EndLevelMode {
    bool isLevelBonus = false;  // the merge challenge: gold tripled
    bool isBossMode = false;
    int bossModeLevel = 0;                            // DataManager::BossModeLevel
    const std::vector<float>* bossRewards = nullptr;  // DataManager::Rewards, thousands of gold
};

class EndLevelReward {
  public:
    static constexpr int kZoneCount = 5;

    // The gold a won level pays before any multiplier. Boss mode: trunc(Rewards[level]) × 1000
    // the first time that boss level is completed, × 100 afterwards (0 for a boss level without
    // a reward entry). Otherwise REWARD_BASE + (allLevelWin − 1) × REWARD_STEP, tripled in the
    // merge challenge.
    static int LevelGold(const GameSave& save, const EndLevelMode& mode);

    // The share of the enemies' health destroyed, 0..1: (base − left) ÷ base. A formation that
    // had no health to begin with (base ≤ 0) counts as nothing destroyed.
    static float DamagePercent(int totalEnemyHPBase, int currentEnemyHP);
    // A lost battle pays trunc(damagePercent × gold).
    static int LossGold(int gold, float damagePercent);

    // The zone under the needle: the multiplier and the index of the light that shows it.
    struct NeedleZone {
        int bonus = 2;
        int light = 0;
        bool operator==(const NeedleZone&) const = default;
    };
    // `x`: the needle's local x on the bar, `barWidth` its width W (zones of W / 5 each, the bar
    // running from −W/2 to +W/2). Every zone holds its left edge; the rightmost also holds its
    // right edge, so the needle at +W/2 reads ×2.
    static NeedleZone ZoneAt(float x, float barWidth);
    // trunc(bonus × gold).
    static int MultipliedGold(int bonus, int gold);

    // The counters a won level advances, by mode (the merge challenge, boss mode or a normal
    // level); returns the daily-mission kind to report (4 for the merge challenge, 2 for a
    // normal level, 0 for boss mode).
    static int ApplyWin(GameSave& save, const EndLevelMode& mode);

    // The level-rise red dot: some milestone index i has allLevelWin ≥ 4 × (i + 1) and its
    // ordinary reward not collected.
    static bool HasUnclaimedLevelRise(const GameSave& save);
};

}  // namespace legion
