/*
 * Reads the daily mission table, refreshes a save record with three missions for the day, and
 * finds the table entry behind a record's mission. Text and file input meet in MissionsFromJson,
 * which checks each entry and then the table as a whole. The refresh uses fixed entries on the
 * first two days and a random draw otherwise. The record holds a kind and an amount but no table
 * index, so FindTodaysMission repeats the draw from the day's seed; that works only if the refresh
 * was given an engine freshly seeded with DailyMissionSeed for that day.
 */
#include "game/data/mission_data.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <set>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

constexpr int kMaxDepth = 8;
constexpr size_t kFixedDays = 6;  // entries of the first two days
constexpr size_t kPerDay = 3;

// Reads three entries from `first` without a bounds check, so the caller must have checked the
// table's size. The error lands on the later entry of a pair: kinds 1, 2, 1 in entries 3..5 are
// reported at entry 5.
bool CheckDayIsVaried(const JsonReader& list, const std::vector<Mission>& missions, size_t first) {
    std::set<int> kinds;
    for (size_t i = first; i < first + kPerDay; ++i) {
        if (!kinds.insert(missions[i].id).second) {
            list[i].FailField("id", "entries " + std::to_string(first) + ".." +
                                        std::to_string(first + kPerDay - 1) +
                                        " are one day's missions and need three different kinds");
            return false;
        }
    }
    return true;
}

void AddMission(GameSave& save, const Mission& m) {
    save.saveMission.emplace_back(m.id, static_cast<float>(m.progressMission), false);
}

LoadResult<MissionData> MissionsFromJson(const Json& doc, std::string_view fileName) {
    using Result = LoadResult<MissionData>;
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"missions"});
    JsonReader list = root.Array("missions");

    MissionData data;
    for (JsonReader e : list) {
        Mission m;
        if (ExpectObject(e)) {
            OnlyKeys(e, {"id", "missionDes", "rewardBrick", "progressMission"});
            // Each range check runs only if the field was read, so a missing or mistyped field
            // does not also get a range error for its default value.
            if (ReadField(e, "id", m.id, kRequired) &&
                (m.id < static_cast<int>(MissionKind::EarnGold) ||
                 m.id > static_cast<int>(MissionKind::OpenBox)))
                e.FailField("id", "expected a mission kind from 1 to 6");
            if (ReadField(e, "missionDes", m.missionDes, kRequired) && m.missionDes.empty())
                e.FailField("missionDes", "must not be empty");
            if (ReadField(e, "rewardBrick", m.rewardBrick, kRequired) && m.rewardBrick < 0)
                e.FailField("rewardBrick", "must not be negative");
            if (ReadField(e, "progressMission", m.progressMission, kRequired) &&
                m.progressMission < 1)
                e.FailField("progressMission", "the target must be at least 1");
        }
        // A bad entry is added too, which keeps indices in `missions` equal to those in `list`. It
        // cannot get out, because any error recorded by the entry readers makes the root check
        // below fail.
        data.missions.push_back(std::move(m));
    }
    if (!root.Ok())
        return Result::Failure(root.ErrorText());

    // This has to come before the day checks, which index entries 0 to 5 directly.
    if (data.missions.size() < kFixedDays) {
        list.Fail("needs at least 6 entries (the first two days' missions), has " +
                  std::to_string(data.missions.size()));
        return Result::Failure(root.ErrorText());
    }
    if (!CheckDayIsVaried(list, data.missions, 0) ||
        !CheckDayIsVaried(list, data.missions, kPerDay))
        return Result::Failure(root.ErrorText());
    std::set<int> kinds;
    for (const Mission& m : data.missions)
        kinds.insert(m.id);
    if (kinds.size() < kPerDay) {
        list.Fail("needs at least three different kinds for the random days");
        return Result::Failure(root.ErrorText());
    }
    return Result::Ok(std::move(data));
}

}  // namespace

LoadResult<MissionData> ParseMissionData(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    // ParseJson is given only the text, so the file name is put in front of its error here.
    if (!parsed)
        return LoadResult<MissionData>::Failure(std::string(fileName) + ": " + parsed.error);
    return MissionsFromJson(*parsed, fileName);
}

LoadResult<MissionData> LoadMissionData(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return LoadResult<MissionData>::Failure(parsed.error);
    return MissionsFromJson(*parsed, file.filename().string());
}

void RefreshDailyMissions(GameSave& save, const MissionData& missions, int today,
                          const RandomIndex& randomIndex) {
    // Day numbers come from a stored record that may hold anything: compare them without
    // overflowing.
    std::int64_t sinceRefresh = std::int64_t{today} - save.daysMissionCurrent;
    if (sinceRefresh <= 0)
        return;

    const auto& list = missions.missions;
    std::int64_t sinceFirst = std::int64_t{today} - save.daysMissionFirst;
    // Cleared only after the day check above, so another start on the same day keeps the missions
    // and their progress.
    save.saveMission.clear();
    if (sinceFirst == 1 || sinceFirst == 0) {
        // With a first day of 100, day 100 takes entries 0..2 and day 101 takes 3..5. Day 102
        // draws at random, and so does day 99, before the first day.
        size_t first = sinceFirst == 1 ? kPerDay : 0;
        for (size_t i = first; i < first + kPerDay && i < list.size(); ++i)
            AddMission(save, list[i]);
    } else {
        // Draw without replacement. A drawn mission also takes the other missions of its kind
        // out of the draw: progress reports go to the first mission of a kind only, so a second
        // one of the same kind could never be completed.
        std::vector<Mission> pool = list;
        for (size_t n = 0; n < kPerDay && !pool.empty(); ++n) {
            int count = static_cast<int>(pool.size());
            int index = randomIndex(count);
            assert(index >= 0 && index < count && "RandomIndex must return a value in [0, count)");
            // In builds without asserts this still keeps a bad index inside the pool. The bounds
            // are valid because the loop runs only while the pool has an entry.
            index = std::clamp(index, 0, count - 1);
            // A copy, not a reference: erase_if shifts the pool's elements while its predicate is
            // still reading picked.id.
            Mission picked = pool[static_cast<size_t>(index)];
            AddMission(save, picked);
            std::erase_if(pool, [&](const Mission& m) { return m.id == picked.id; });
        }
    }
    save.isClaimMissionCompleteReward = false;
    // Stamping the day is what makes a second refresh on the same day return early.
    save.daysMissionCurrent = today;
}

void RefreshDailyMissions(GameSave& save, const MissionData& missions, int today,
                          std::mt19937& rng) {
    RefreshDailyMissions(save, missions, today, [&rng](int count) {
        // Both ends of this distribution are inclusive, hence count - 1. The engine is captured by
        // reference so that each draw advances it.
        return std::uniform_int_distribution<int>(0, count - 1)(rng);
    });
}

std::uint32_t DailyMissionSeed(int day) {
    // Any fixed mixing will do; this one keeps neighbouring days' draws unrelated.
    return static_cast<std::uint32_t>(day) * 2654435761u ^ 0x5eed1e5u;
}

// The result points into `missions` and is valid only while that table lives unchanged.
const Mission* FindTodaysMission(const GameSave& save, const MissionData& missions,
                                 std::size_t row) {
    if (row >= save.saveMission.size())
        return nullptr;
    const int kind = save.saveMission[row].idMission;
    const auto& list = missions.missions;
    auto firstOfKind = [&]() -> const Mission* {
        for (const Mission& m : list)
            if (m.id == kind)
                return &m;
        return nullptr;
    };
    // Counts from the day the record was last refreshed, not from the current date, as that day
    // decided which missions it holds.
    std::int64_t sinceFirst = std::int64_t{save.daysMissionCurrent} - save.daysMissionFirst;
    if (sinceFirst == 0 || sinceFirst == 1) {
        std::size_t at = (sinceFirst == 1 ? kPerDay : 0) + row;
        return at < list.size() && list[at].id == kind ? &list[at] : firstOfKind();
    }
    GameSave replay(save.daysMissionFirst, 0);
    // One day back, so the refresh sees a new day and does not return early. The draw goes into
    // this scratch record and leaves the player's untouched.
    replay.daysMissionCurrent = save.daysMissionCurrent - 1;
    std::mt19937 rng(DailyMissionSeed(save.daysMissionCurrent));
    RefreshDailyMissions(replay, missions, save.daysMissionCurrent, rng);
    // The target is taken from the replayed entry, because the amount in the player's record
    // changes with progress. If a kind has targets 2 and 5 and the replay drew 5, the definition
    // with 5 is returned even when the player has 1 left.
    if (row < replay.saveMission.size() && replay.saveMission[row].idMission == kind)
        for (const Mission& m : list)
            if (m.id == kind &&
                static_cast<float>(m.progressMission) == replay.saveMission[row].progressMission)
                return &m;
    return firstOfKind();
}

}  // namespace legion
