/*
 * Turns JSON, given as text or as a file, into the milestone table, or into a failure that carries
 * the error text. ParseLevelRiseRewards and LoadLevelRiseRewards differ only in where the JSON
 * comes from; both end in FromJson, which holds the field checks. A caller gets the complete list
 * or no list, since one recorded error discards the rows already read.
 */
#include "game/ui/level_rise_reward.h"

#include <string>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

constexpr int kMaxDepth = 8;
constexpr int kMaxCoin = 100'000'000;  // three times this still fits an int

using Result = LoadResult<std::vector<LevelRiseReward>>;

Result FromJson(const Json& doc, std::string_view fileName) {
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"milestones"});
    JsonReader list = root.Array("milestones");
    std::vector<LevelRiseReward> rewards;
    // Zero lets the first milestone be as low as level 1.
    int previous = 0;
    for (JsonReader e : list) {
        LevelRiseReward r;
        if (ExpectObject(e)) {
            OnlyKeys(e, {"level", "coin"});
            if (ReadField(e, "level", r.level, kRequired)) {
                if (r.level < 1)
                    e.FailField("level", "must be at least 1");
                else if (r.level <= previous)
                    e.FailField("level", "must be greater than the previous milestone's level (" +
                                             std::to_string(previous) + ")");
                // Moves on even after a rejected level, so the next row is compared with its
                // direct neighbour: in 4, 12, 8, 10 only the 8 is reported.
                previous = r.level;
            }
            if (ReadField(e, "coin", r.coin, kRequired) && (r.coin < 0 || r.coin > kMaxCoin))
                e.FailField("coin", "must be between 0 and " + std::to_string(kMaxCoin));
        }
        rewards.push_back(r);
    }
    // Skipped once something else has failed, so a missing or malformed list gets its own message
    // and not this one too.
    if (root.Ok() && list.IsPresent() && rewards.empty())
        list.Fail("needs at least one milestone");
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(rewards));
}

}  // namespace

Result ParseLevelRiseRewards(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return Result::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

Result LoadLevelRiseRewards(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return Result::Failure(parsed.error);
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
