// GameSave: the one persistent record of the game, stored as compact JSON text under the
// preferences key "GameSave".
//
//     GameSave save(dayNumber, hourNumber);          // a fresh record for "now"
//     std::string text = ToJson(save);               // fields in their fixed order
//     auto loaded = FromJson(text, dayNumber, hourNumber);
//     if (!loaded) LogError("Lỗi LoadData:" + loaded.error);   // play on a fresh record
//
// A day number is the whole number of days from 1970-01-01 00:00 to the device's local time; an
// hour number the same in hours. The field order and names below are the stored format: never
// reorder or rename them (older texts must keep loading, and the analytics of a record are read
// back by name).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace legion {

enum class SoldierType { Melee = 0, Range = 1 };
enum class Currency { None = 0, Gold = 1, Brick = 2 };

// The result of reading outside text into a record: a value, or the message that says why not.
template <typename T>
struct LoadResult {
    std::optional<T> value;
    std::string error;  // empty exactly when `value` is set

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }

    static LoadResult Ok(T v) { return {std::move(v), {}}; }
    static LoadResult Failure(std::string message) { return {std::nullopt, std::move(message)}; }
};

// One of today's daily missions.
struct SaveMission {
    int idMission = 0;          // the mission's kind (1 gold .. 6 boxes)
    float progressMission = 0;  // amount still missing; 0 = complete
    bool isGotReward = false;   // its bricks have been claimed

    SaveMission() = default;
    SaveMission(int idMission_, float progressMission_, bool isGotReward_)
        : idMission(idMission_), progressMission(progressMission_), isGotReward(isGotReward_) {}
    bool operator==(const SaveMission&) const = default;
};

// Building progress of one statue.
struct SaveStatue {
    int idStatue = 0;
    int progress = 0;  // parts built
    bool isDone = false;

    SaveStatue() = default;
    SaveStatue(int idStatue_, int progress_) : idStatue(idStatue_), progress(progress_) {}
    bool operator==(const SaveStatue&) const = default;
};

// One occupied cell of the arena grid: x 0..4, y 0..2.
struct SoldiersaveMatrix {
    int x = 0;
    int y = 0;
    SoldierType type = SoldierType::Melee;
    int level = 0;  // soldier level, from 1

    SoldiersaveMatrix() = default;
    SoldiersaveMatrix(int x_, int y_, SoldierType type_, int level_)
        : x(x_), y(y_), type(type_), level(level_) {}
    bool operator==(const SoldiersaveMatrix&) const = default;
};

struct GameSave {
    static constexpr int kLevelRewardCount = 10;  // level-rise milestones of a fresh record
    static constexpr int kBossLevelCount = 8;     // boss levels

    // The defaults that depend on "now" are taken from the day and hour numbers given.
    GameSave(int dayNumber, int hourNumber);

    std::string language;
    bool isNew = true;
    int gold = 200;
    int bricks = 0;
    bool isSound = false;
    bool isMusic = false;
    bool isVibration = false;
    int volumeMusic = 80;  // percent
    int volumeSound = 80;  // percent
    int levelChallenge = 1;
    int allLevelChallengeWin = 1;
    bool isNoAds_LevelChallenge = false;
    bool isFirstTimePlayLevelChallenge = true;
    bool isFirstTimeUnlockLevelChallenge = true;
    int level = 1;        // next normal level to load (loops over the last eleven)
    int allLevelWin = 1;  // levels won plus one; never loops
    int newestMeleeId = 1;
    int newestRangeId = 1;
    int countBuyMeleeGold = 0;
    int countBuyRangerGold = 0;
    int countFreeMelee = 0;
    int countFreeRanger = 0;
    int keyCollected = 0;
    bool triggerCheckPoint = true;
    int spinResetTime = 0;  // whole seconds from Constant::ORIGINAL_TIME to the next free spin
    std::vector<bool> levelRewardCollected = std::vector<bool>(kLevelRewardCount, false);
    std::vector<bool> levelRewardAdsCollected = std::vector<bool>(kLevelRewardCount, false);
    int starRate = -1;  // -1 = never rated
    int timeInstall;    // day number
    int timeLastOpen;   // day number
    int daysPlayed = 1;
    int totalDays = 0;
    int totalSession = 0;
    int timeLastOfflineEarningShow;  // hour number
    int amountInterWatched = 0;
    int amountRewardWatched = 0;
    int TrackRetryCurrentLevel = 0;
    int amountLoseCurrentLevel = 0;
    std::vector<SoldiersaveMatrix> soldiersSaveMatrix;
    std::vector<SaveMission> saveMission;
    int daysMissionFirst;    // day number
    int daysMissionCurrent;  // day number of the last refresh; a fresh record holds day - 1
    bool isClaimMissionCompleteReward = false;
    std::vector<SaveStatue> SaveStatues;
    int idStatueUnlock = 1;
    int timeFreeChallenge_Merge = 0;
    int timeFreeChallenge_Defense = 0;
    float speedGame = 1;
    int spaceStoneAmount = 0;
    bool spaceStone_offering = false;
    int snowBoosterAmount = 0;
    bool snow_offering = false;
    bool offeringMoney = false;
    int cappingCloseVideo = 0;
    bool isDoneTutorial = false;
    std::array<bool, kBossLevelCount> bossModeFirstComplete{};
    bool isCheckUnlockNewLevelBossMode = false;
    bool isFirstTimeShowPopupBoss = false;

    bool operator==(const GameSave&) const = default;
};

// The record as compact JSON: one object, every field under its name in the order above,
// booleans as true/false, the enumeration as its integer.
std::string ToJson(const GameSave& save);

// Reads a stored text. Fields absent from an older text (or holding null) keep the defaults of
// GameSave(dayNumber, hourNumber) — except `isNew`, which a stored record always held false: a
// text without it is read as not new, so that it is not replaced by a fresh record. Unknown
// fields are ignored; whole numbers written as 3.0 read as 3. Lists of level-rise flags shorter
// than 10 are filled up with false; the boss flags keep exactly 8 entries (extra ones dropped,
// missing ones false). A text that is not a JSON object, nests deeper than 16, or holds a field
// of the wrong type, an integer beyond int, a number beyond float, or a soldier type other than
// 0 or 1 is an error naming the field, e.g. "GameSave: saveMission[1].isGotReward: expected true
// or false, found the number 3" (several lines when there are several mistakes).
LoadResult<GameSave> FromJson(std::string_view text, int dayNumber, int hourNumber);

}  // namespace legion
