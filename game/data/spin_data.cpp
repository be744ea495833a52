/*
 * Reads the lucky wheel's settings from JSON and checks them in two passes. ParseSpinData and
 * LoadSpinData differ only in where the document comes from; both end in FromJson. There the first
 * pass checks each field by itself, and the second compares the lists with one another, which
 * makes sense only once the first has found nothing wrong. Mistakes gather on the root reader, and
 * a SpinData is returned only if both passes leave it without any.
 */
#include "game/data/spin_data.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

constexpr int kMaxDepth = 4;
// The message in FromJson spells out 16, so the two must change together.
constexpr std::size_t kMaxSectors = 16;

// Compares against SpinRewardTypeName, so each spelling lives in one place. A new reward type must
// be added to this list as well, or the file cannot name it.
bool ParseType(std::string_view name, spinRewardType& out) {
    for (spinRewardType t : {spinRewardType::Gold, spinRewardType::MeleeCard,
                             spinRewardType::RangeCard, spinRewardType::Brick})
        if (name == SpinRewardTypeName(t)) {
            out = t;
            return true;
        }
    return false;
}

bool IsCard(spinRewardType t) {
    return t == spinRewardType::MeleeCard || t == spinRewardType::RangeCard;
}

// A list of factors, each in (0, 10].
std::vector<float> ReadFactors(const JsonReader& root, std::string_view key) {
    // Holds one number per array element, with 0 standing in for a bad one. The zero goes no
    // further, since its mistake makes FromJson fail before the lists are compared.
    std::vector<float> out;
    for (JsonReader e : root.Array(key)) {
        float f = 0;
        const Json* v = e.Value();
        if (!v || !v->is_number()) {
            e.Fail("expected a number");
        } else {
            double d = v->get<double>();
            // The range is checked on the double, before it is narrowed to float.
            if (!std::isfinite(d) || d <= 0 || d > 10)
                e.Fail("expected a factor above 0 and at most 10");
            else
                f = static_cast<float>(d);
        }
        out.push_back(f);
    }
    return out;
}

LoadResult<SpinData> FromJson(const Json& doc, std::string_view fileName) {
    using Result = LoadResult<SpinData>;
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"sectors", "rewardPercents", "rewardPercent", "roundCount", "duration", "ease",
                    "rotateMode", "time_RewardCardFadeOut"});
    SpinData data;
    // SpinData starts with the eight default sectors; without this the file's sectors would be
    // appended to them.
    data.sectors.clear();
    JsonReader sectors = root.Array("sectors");
    for (JsonReader e : sectors) {
        std::string name;
        // A sector with an unknown name is stored as Gold merely to hold its place; the recorded
        // mistake stops the load at the first check of root.Ok().
        spinRewardType type = spinRewardType::Gold;
        if (!ReadValue(e, name) || !ParseType(name, type))
            e.Fail("expected one of Gold, MeleeCard, RangeCard, Brick");
        data.sectors.push_back(type);
    }
    data.rewardPercents = ReadFactors(root, "rewardPercents");
    data.rewardPercent = ReadFactors(root, "rewardPercent");
    if (ReadField(root, "roundCount", data.roundCount, kRequired) &&
        (data.roundCount < 1 || data.roundCount > 50))
        root.FailField("roundCount", "expected 1 to 50 full turns");
    // Written as a negated range so that NaN is refused too; the fade-out time below is tested in
    // the same way.
    if (ReadField(root, "duration", data.duration, kRequired) &&
        !(data.duration > 0 && data.duration <= 30))
        root.FailField("duration", "expected seconds above 0 and at most 30");
    // The name must match an entry of kSpinEases exactly, capitals included.
    if (ReadField(root, "ease", data.ease, kRequired) &&
        std::find(std::begin(kSpinEases), std::end(kSpinEases), data.ease) == std::end(kSpinEases))
        root.FailField("ease", "expected an easing that slows to a stop, such as OutQuart");
    if (ReadField(root, "rotateMode", data.rotateMode, kRequired) &&
        data.rotateMode != "Beyond360" && data.rotateMode != "Shortest")
        root.FailField("rotateMode", "expected Beyond360 or Shortest");
    if (ReadField(root, "time_RewardCardFadeOut", data.time_RewardCardFadeOut, kRequired) &&
        !(data.time_RewardCardFadeOut >= 0 && data.time_RewardCardFadeOut <= 30))
        root.FailField("time_RewardCardFadeOut", "expected seconds from 0 to 30");
    // Stop here before counting: a misspelt sector stands as Gold and would make the counts below
    // report a second, false mistake.
    if (!root.Ok())
        return Result::Failure(root.ErrorText());

    const int gold = data.CountOf(spinRewardType::Gold);
    const int cards =
        static_cast<int>(std::count_if(data.sectors.begin(), data.sectors.end(), IsCard));
    // At most one of these three is reported. The factor count comes last because the number of
    // Gold sectors means little until the wheel's make-up is right. The default wheel passes with
    // 2 Brick, 2 card and 4 Gold sectors and 4 factors; a full 16 sectors would need 12 factors.
    if (data.sectors.size() > kMaxSectors)
        sectors.Fail("at most 16 sectors fit the wheel");
    else if (data.CountOf(spinRewardType::Brick) != 2 || cards != 2 || gold < 1)
        sectors.Fail(
            "needs exactly 2 Brick and 2 card (MeleeCard or RangeCard) sectors and at "
            "least 1 Gold sector");
    else if (static_cast<int>(data.rewardPercents.size()) != gold)
        root.FailField("rewardPercents", "needs one factor per Gold sector (" +
                                             std::to_string(gold) + "), has " +
                                             std::to_string(data.rewardPercents.size()));
    // Independent of the sectors, so it can be reported together with a mistake from the chain
    // above.
    if (static_cast<int>(data.rewardPercent.size()) != SpinData::kBoxes)
        root.FailField("rewardPercent", "needs one factor per lucky box (9), has " +
                                            std::to_string(data.rewardPercent.size()));
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(data));
}

}  // namespace

const char* SpinRewardTypeName(spinRewardType type) {
    switch (type) {
        case spinRewardType::Gold:
            return "Gold";
        case spinRewardType::MeleeCard:
            return "MeleeCard";
        case spinRewardType::RangeCard:
            return "RangeCard";
        case spinRewardType::Brick:
            return "Brick";
    }
    // Reached only by a value outside the enum, which is then named as Gold.
    return "Gold";
}

int SpinData::CountOf(spinRewardType type) const {
    return static_cast<int>(std::count(sectors.begin(), sectors.end(), type));
}

LoadResult<SpinData> ParseSpinData(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return LoadResult<SpinData>::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

LoadResult<SpinData> LoadSpinData(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    // The reader's error is passed on as it is, whereas ParseSpinData puts the file name in front
    // of the parser's.
    if (!parsed)
        return LoadResult<SpinData>::Failure(parsed.error);
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
