// MissionData: the authored table of daily missions (assets/data/missions.json) and the daily
// refresh that picks the day's three missions into the save record.
//
//     auto table = LoadMissionData(root / "assets/data/missions.json");
//     if (!table) LogError(table.error);          // "missions.json: missions[3].id: ..."
//     std::mt19937 rng(seed);
//     RefreshDailyMissions(save, *table, todayDayNumber, rng);   // at start-up, then save
//
// File format: {"missions": [{"id": 1, "missionDes": "Earn 5K gold", "rewardBrick": 5,
// "progressMission": 5}, ...]}. Every field is required and no other field is allowed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_save.h"

namespace legion {

// Mission kinds as gameplay reports them through the mission events.
enum class MissionKind {
    EarnGold = 1,       // amount = gold paid ÷ 1000
    WinLevel = 2,       // a normal level is won
    BuySoldier = 3,     // a soldier is bought into the arena
    WinBonusLevel = 4,  // the bonus (merge challenge) level is won
    SpinWheel = 5,      // the lucky wheel is spun
    OpenBox = 6,        // a lucky box is opened
};

struct Mission {
    int id = 0;               // the kind, 1..6 (MissionKind)
    std::string missionDes;   // description shown to the player
    int rewardBrick = 0;      // authored; the claim popup pays its own fixed amounts
    int progressMission = 0;  // target count (for kind 1, thousands of gold)

    bool operator==(const Mission&) const = default;
};

struct MissionData {
    // Entries 0..2 are the first day's missions, 3..5 the second day's, in that order; from
    // the third day on three are drawn from the whole list.
    std::vector<Mission> missions;
};

// Reads the table. Errors name the file, the entry and the field. Besides types, the table must
// hold at least six entries, ids 1..6, a non-empty description, rewardBrick >= 0,
// progressMission >= 1, entries 0..2 and 3..5 each of three different kinds, and at least three
// different kinds overall (so that every day can offer three missions that can all progress).
LoadResult<MissionData> ParseMissionData(std::string_view text, std::string_view fileName);
LoadResult<MissionData> LoadMissionData(const std::filesystem::path& file);

// Returns a uniformly random index in [0, count) for count >= 1.
using RandomIndex = std::function<int(int count)>;

// The daily refresh, run once per start:
// - today - daysMissionCurrent <= 0 (same day, or the clock went back): nothing changes;
// - today = daysMissionFirst + 1: missions 3, 4, 5;  today = daysMissionFirst: missions 0, 1, 2;
// - any other day: three missions drawn at random, of three different kinds.
// Each added mission starts at its target with no reward claimed; the all-missions reward flag
// is cleared and daysMissionCurrent becomes today. The record is not saved here.
// A table shorter than required adds what it has (never reads past its end).
void RefreshDailyMissions(GameSave& save, const MissionData& missions, int today,
                          const RandomIndex& randomIndex);
// The same, drawing with a standard engine (uniform_int_distribution over it).
void RefreshDailyMissions(GameSave& save, const MissionData& missions, int today,
                          std::mt19937& rng);

// The seed of a day's draw. Start-up draws each day with its own seed, so the same day always
// draws the same missions and the definition behind each of today's entries can be found again:
// several definitions share a kind ("Win 2 levels", "Win 5 levels"), and the record keeps only
// the kind and the amount left.
std::uint32_t DailyMissionSeed(int day);

// The definition behind `save.saveMission[row]`: on the first two days the fixed entries, on
// later days the day's draw replayed; when that does not match the record (the table changed
// since), the first definition of the entry's kind. nullptr when the table has none of its kind.
const Mission* FindTodaysMission(const GameSave& save, const MissionData& missions,
                                 std::size_t row);

}  // namespace legion
