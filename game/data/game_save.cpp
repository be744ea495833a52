#include "game/data/game_save.h"

#include <concepts>
#include <limits>
#include <span>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

// A stored record nests three deep (record, list, entry); anything far deeper is not ours.
constexpr int kMaxDepth = 16;
// A record this game writes is a few kilobytes; a stored text far larger is not one of ours, and
// taking it would log and rewrite it at every save.
constexpr std::size_t kMaxRecordBytes = 256 * 1024;
// A language name ("Vietnamese", "ChineseSimplified") is short.
constexpr std::size_t kMaxLanguageBytes = 64;

// The valid values of the record's whole-number fields. A stored value outside them is refused
// with the field's name, like a value of the wrong type: a negative balance or level is not a
// record this game wrote, and a counter near the end of int would overflow on its next step.
// Day and hour numbers and the spin time are not bounded: a clock set far back or ahead makes
// any of them legitimately, and the game's arithmetic on them is done in 64 bits.
struct IntRange {
    std::string_view name;
    int lo;
    int hi;
};
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr IntRange kSaveRanges[] = {
    {"gold", 0, kIntMax},
    {"bricks", 0, kIntMax},
    {"volumeMusic", 0, 100},
    {"volumeSound", 0, 100},
    {"levelChallenge", 1, kIntMax},
    {"allLevelChallengeWin", 1, kIntMax},
    {"level", 1, kIntMax},
    {"allLevelWin", 1, kIntMax},
    {"newestMeleeId", 1, kIntMax},
    {"newestRangeId", 1, kIntMax},
    {"countBuyMeleeGold", 0, kIntMax},
    {"countBuyRangerGold", 0, kIntMax},
    {"countFreeMelee", 0, kIntMax},
    {"countFreeRanger", 0, kIntMax},
    {"keyCollected", 0, kIntMax},
    {"starRate", -1, 5},
    {"daysPlayed", 0, kIntMax},
    {"totalSession", 0, kIntMax},
    {"amountInterWatched", 0, kIntMax},
    {"amountRewardWatched", 0, kIntMax},
    {"TrackRetryCurrentLevel", 0, kIntMax},
    {"amountLoseCurrentLevel", 0, kIntMax},
    {"idStatueUnlock", 1, kIntMax},
    {"timeFreeChallenge_Merge", 0, kIntMax},
    {"timeFreeChallenge_Defense", 0, kIntMax},
    {"spaceStoneAmount", 0, kIntMax},
    {"snowBoosterAmount", 0, kIntMax},
    {"cappingCloseVideo", 0, kIntMax},
};
// The entries' fields: a soldier's level, a mission's kind, a statue's identifier and parts.
// A soldier's cell is not bounded: an entry outside the grid is never placed.
constexpr IntRange kEntryRanges[] = {
    {"level", 1, kIntMax},
    {"idMission", 1, kIntMax},
    {"idStatue", 1, kIntMax},
    {"progress", 0, kIntMax},
};

std::string RangeText(const IntRange& r) {
    if (r.hi == kIntMax)
        return "expected at least " + std::to_string(r.lo);
    return "expected " + std::to_string(r.lo) + " to " + std::to_string(r.hi);
}

// The stored fields, in stored order, as (name, member) pairs. The writer and the reader both
// walk these lists, so the order cannot drift between the two directions.
template <typename Save, typename F>
requires std::same_as<std::remove_const_t<Save>, GameSave>
void VisitFields(Save& s, F&& f) {
    f("language", s.language);
    f("isNew", s.isNew);
    f("gold", s.gold);
    f("bricks", s.bricks);
    f("isSound", s.isSound);
    f("isMusic", s.isMusic);
    f("isVibration", s.isVibration);
    f("volumeMusic", s.volumeMusic);
    f("volumeSound", s.volumeSound);
    f("levelChallenge", s.levelChallenge);
    f("allLevelChallengeWin", s.allLevelChallengeWin);
    f("isNoAds_LevelChallenge", s.isNoAds_LevelChallenge);
    f("isFirstTimePlayLevelChallenge", s.isFirstTimePlayLevelChallenge);
    f("isFirstTimeUnlockLevelChallenge", s.isFirstTimeUnlockLevelChallenge);
    f("level", s.level);
    f("allLevelWin", s.allLevelWin);
    f("newestMeleeId", s.newestMeleeId);
    f("newestRangeId", s.newestRangeId);
    f("countBuyMeleeGold", s.countBuyMeleeGold);
    f("countBuyRangerGold", s.countBuyRangerGold);
    f("countFreeMelee", s.countFreeMelee);
    f("countFreeRanger", s.countFreeRanger);
    f("keyCollected", s.keyCollected);
    f("triggerCheckPoint", s.triggerCheckPoint);
    f("spinResetTime", s.spinResetTime);
    f("levelRewardCollected", s.levelRewardCollected);
    f("levelRewardAdsCollected", s.levelRewardAdsCollected);
    f("starRate", s.starRate);
    f("timeInstall", s.timeInstall);
    f("timeLastOpen", s.timeLastOpen);
    f("daysPlayed", s.daysPlayed);
    f("totalDays", s.totalDays);
    f("totalSession", s.totalSession);
    f("timeLastOfflineEarningShow", s.timeLastOfflineEarningShow);
    f("amountInterWatched", s.amountInterWatched);
    f("amountRewardWatched", s.amountRewardWatched);
    f("TrackRetryCurrentLevel", s.TrackRetryCurrentLevel);
    f("amountLoseCurrentLevel", s.amountLoseCurrentLevel);
    f("soldiersSaveMatrix", s.soldiersSaveMatrix);
    f("saveMission", s.saveMission);
    f("daysMissionFirst", s.daysMissionFirst);
    f("daysMissionCurrent", s.daysMissionCurrent);
    f("isClaimMissionCompleteReward", s.isClaimMissionCompleteReward);
    f("SaveStatues", s.SaveStatues);
    f("idStatueUnlock", s.idStatueUnlock);
    f("timeFreeChallenge_Merge", s.timeFreeChallenge_Merge);
    f("timeFreeChallenge_Defense", s.timeFreeChallenge_Defense);
    f("speedGame", s.speedGame);
    f("spaceStoneAmount", s.spaceStoneAmount);
    f("spaceStone_offering", s.spaceStone_offering);
    f("snowBoosterAmount", s.snowBoosterAmount);
    f("snow_offering", s.snow_offering);
    f("offeringMoney", s.offeringMoney);
    f("cappingCloseVideo", s.cappingCloseVideo);
    f("isDoneTutorial", s.isDoneTutorial);
    f("bossModeFirstComplete", s.bossModeFirstComplete);
    f("isCheckUnlockNewLevelBossMode", s.isCheckUnlockNewLevelBossMode);
    f("isFirstTimeShowPopupBoss", s.isFirstTimeShowPopupBoss);
}

template <typename M, typename F>
requires std::same_as<std::remove_const_t<M>, SaveMission>
void VisitFields(M& m, F&& f) {
    f("idMission", m.idMission);
    f("progressMission", m.progressMission);
    f("isGotReward", m.isGotReward);
}

template <typename M, typename F>
requires std::same_as<std::remove_const_t<M>, SaveStatue>
void VisitFields(M& m, F&& f) {
    f("idStatue", m.idStatue);
    f("progress", m.progress);
    f("isDone", m.isDone);
}

template <typename M, typename F>
requires std::same_as<std::remove_const_t<M>, SoldiersaveMatrix>
void VisitFields(M& m, F&& f) {
    f("x", m.x);
    f("y", m.y);
    f("type", m.type);
    f("level", m.level);
}

struct Writer {
    Json& obj;

    static Json Value(int v) { return v; }
    static Json Value(bool v) { return v; }
    static Json Value(float v) { return FloatToJsonNumber(v); }
    static Json Value(const std::string& v) { return v; }
    static Json Value(SoldierType v) { return static_cast<int>(v); }
    static Json Value(const std::vector<bool>& v) {
        Json a = Json::array();
        for (bool b : v)
            a.push_back(b);
        return a;
    }
    template <size_t N>
    static Json Value(const std::array<bool, N>& v) {
        Json a = Json::array();
        for (bool b : v)
            a.push_back(b);
        return a;
    }
    template <typename Entry>
    static Json Value(const std::vector<Entry>& list) {
        Json a = Json::array();
        for (const Entry& e : list) {
            Json o = Json::object();
            VisitFields(e, Writer{o});
            a.push_back(std::move(o));
        }
        return a;
    }

    template <typename T>
    void operator()(const char* name, const T& value) const {
        obj[name] = Value(value);
    }
};

struct Reader {
    const JsonReader& in;              // the object whose fields are read
    std::span<const IntRange> ranges;  // the bounds of its whole-number fields

    void Read(std::string_view name, int& v) {
        const IntRange* range = nullptr;
        for (const IntRange& r : ranges)
            if (r.name == name)
                range = &r;
        int read = v;
        if (!ReadField(in, name, read)) {
            // An absent field keeps its default, and the default must be a value this reader
            // takes back: an entry without its identifier or level would otherwise load, be
            // written as 0, and make the next start refuse the whole record.
            if (range && !in.Has(name) && (v < range->lo || v > range->hi))
                in.FailField(name, "missing (" + RangeText(*range) + ")");
            return;
        }
        if (range && (read < range->lo || read > range->hi))
            return in.FailField(name, RangeText(*range) + ", found " + std::to_string(read));
        v = read;
    }
    void Read(std::string_view name, bool& v) { ReadField(in, name, v); }
    void Read(std::string_view name, float& v) {
        float read = v;
        if (!ReadField(in, name, read))
            return;
        if (name == "speedGame" && !(read > 0))
            return in.FailField(name, "expected more than 0, found " + std::to_string(read));
        v = read;
    }
    void Read(std::string_view name, std::string& v) {
        std::string read;
        if (!ReadField(in, name, read))
            return;
        if (name == "language" && read.size() > kMaxLanguageBytes)
            return in.FailField(name, "expected a language name of at most " +
                                          std::to_string(kMaxLanguageBytes) + " bytes, found " +
                                          std::to_string(read.size()) + " bytes");
        v = std::move(read);
    }
    void Read(std::string_view name, SoldierType& v) {
        int raw = static_cast<int>(v);
        if (!ReadField(in, name, raw))
            return;
        if (raw != 0 && raw != 1)
            return in.FailField(name, "expected 0 (Melee) or 1 (Range)");
        v = static_cast<SoldierType>(raw);
    }
    void Read(std::string_view name, std::vector<bool>& v) { v = in.Optional(name, v); }
    template <size_t N>
    void Read(std::string_view name, std::array<bool, N>& v) {
        if (!in.Has(name))
            return;
        std::vector<bool> flags = in.Optional(name, std::vector<bool>(v.begin(), v.end()));
        v.fill(false);
        for (size_t i = 0; i < N && i < flags.size(); ++i)
            v[i] = flags[i];
    }
    template <typename Entry>
    void Read(std::string_view name, std::vector<Entry>& v) {
        JsonReader list = in.OptionalArray(name);
        if (!list.IsPresent())
            return;
        std::vector<Entry> entries;
        entries.reserve(list.Size());
        for (JsonReader element : list) {
            Entry e;
            if (ExpectObject(element))
                VisitFields(e, Reader{element, kEntryRanges});
            entries.push_back(e);
        }
        v = std::move(entries);
    }

    template <typename T>
    void operator()(const char* name, T& value) {
        Read(name, value);  // absent fields keep their defaults
    }
};

}  // namespace

GameSave::GameSave(int dayNumber, int hourNumber)
    : timeInstall(dayNumber),
      timeLastOpen(dayNumber),
      timeLastOfflineEarningShow(hourNumber),
      daysMissionFirst(dayNumber),
      daysMissionCurrent(dayNumber - 1) {}

std::string ToJson(const GameSave& save) {
    Json obj = Json::object();
    VisitFields(save, Writer{obj});
    return ToJsonText(obj);  // compact; never throws, even on a language name that is not UTF-8
}

LoadResult<GameSave> FromJson(std::string_view text, int dayNumber, int hourNumber) {
    if (text.size() > kMaxRecordBytes)
        return LoadResult<GameSave>::Failure(
            "GameSave: the stored text is " + std::to_string(text.size()) +
            " bytes, more than the " + std::to_string(kMaxRecordBytes / 1024) +
            " KiB a record can be");
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return LoadResult<GameSave>::Failure("GameSave: " + parsed.error);
    JsonReader in("GameSave", *parsed);
    if (!ExpectObject(in))
        return LoadResult<GameSave>::Failure(in.ErrorText());

    GameSave save(dayNumber, hourNumber);
    // Every stored record was written with isNew false; a text without the field is an older
    // stored record, not a fresh one, and must not be replaced by a new record.
    save.isNew = false;
    VisitFields(save, Reader{in, kSaveRanges});
    if (!in.Ok())
        return LoadResult<GameSave>::Failure(in.ErrorText());

    // Readers index the level-rise flags by milestone; never hand them a shorter list than a
    // fresh record has.
    if (save.levelRewardCollected.size() < GameSave::kLevelRewardCount)
        save.levelRewardCollected.resize(GameSave::kLevelRewardCount, false);
    if (save.levelRewardAdsCollected.size() < GameSave::kLevelRewardCount)
        save.levelRewardAdsCollected.resize(GameSave::kLevelRewardCount, false);
    return LoadResult<GameSave>::Ok(std::move(save));
}

}  // namespace legion
