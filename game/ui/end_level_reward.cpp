#include "game/ui/end_level_reward.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/constant.h"
#include "game/data/saturating.h"

namespace legion {

namespace {

// Gold amounts are ints in the save record: anything larger is held at the top instead of
// wrapping into a negative reward.
int ClampToInt(double value) {
    if (!(value > 0))
        return 0;  // NaN too
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

int EndLevelReward::LevelGold(const GameSave& save, const EndLevelMode& mode) {
    double gold = 0;
    if (mode.isBossMode) {
        const std::vector<float>* rewards = mode.bossRewards;
        const int level = mode.bossModeLevel;
        if (rewards && level >= 0 && level < static_cast<int>(rewards->size())) {
            const bool done = level < static_cast<int>(save.bossModeFirstComplete.size()) &&
                              save.bossModeFirstComplete[static_cast<std::size_t>(level)];
            // The float is cut to whole thousands before it is scaled.
            gold = std::trunc(static_cast<double>((*rewards)[static_cast<std::size_t>(level)])) *
                   (done ? 100.0 : 1000.0);
        }
    } else {
        gold = Constant::REWARD_BASE +
               (static_cast<double>(save.allLevelWin) - 1) * Constant::REWARD_STEP;
    }
    if (mode.isLevelBonus)
        gold *= 3;
    return ClampToInt(gold);
}

float EndLevelReward::DamagePercent(int totalEnemyHPBase, int currentEnemyHP) {
    if (totalEnemyHPBase <= 0)
        return 0;
    const double share =
        (static_cast<double>(totalEnemyHPBase) - currentEnemyHP) / totalEnemyHPBase;
    return static_cast<float>(share < 0 ? 0 : share > 1 ? 1 : share);
}

int EndLevelReward::LossGold(int gold, float damagePercent) {
    return ClampToInt(std::trunc(static_cast<double>(damagePercent) * gold));
}

EndLevelReward::NeedleZone EndLevelReward::ZoneAt(float x, float barWidth) {
    const float a = barWidth / kZoneCount;
    if (x >= -2.5f * a && x < -1.5f * a)
        return {2, 4};
    if (x >= -1.5f * a && x < -0.5f * a)
        return {3, 3};
    if (x >= -0.5f * a && x < 0.5f * a)
        return {5, 2};
    if (x >= 0.5f * a && x < 1.5f * a)
        return {3, 1};
    // The last zone, closed at the right edge — and anything the needle could overshoot to.
    return {2, 0};
}

int EndLevelReward::MultipliedGold(int bonus, int gold) {
    return ClampToInt(std::trunc(static_cast<double>(bonus) * gold));
}

int EndLevelReward::ApplyWin(GameSave& save, const EndLevelMode& mode) {
    if (mode.isLevelBonus) {
        AddTo(save.levelChallenge, 1);
        AddTo(save.allLevelChallengeWin, 1);
        save.isNoAds_LevelChallenge = false;
        return 4;
    }
    if (mode.isBossMode) {
        const int level = mode.bossModeLevel;
        if (level >= 0 && level < static_cast<int>(save.bossModeFirstComplete.size()))
            save.bossModeFirstComplete[static_cast<std::size_t>(level)] = true;
        return 0;
    }
    // Every fifth level opens a new boss level, which the main screen may announce again.
    if (save.level % 5 == 0)
        save.isCheckUnlockNewLevelBossMode = false;
    AddTo(save.level, 1);
    AddTo(save.allLevelWin, 1);
    save.TrackRetryCurrentLevel = 0;
    save.amountLoseCurrentLevel = 0;
    return 2;
}

bool EndLevelReward::HasUnclaimedLevelRise(const GameSave& save) {
    const auto& collected = save.levelRewardCollected;
    for (std::size_t i = 0; i < collected.size(); ++i)
        if (static_cast<std::int64_t>(save.allLevelWin) >= 4 * static_cast<std::int64_t>(i + 1) &&
            !collected[i])
            return true;
    return false;
}

}  // namespace legion
