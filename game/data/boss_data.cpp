/*
 * Turns the boss JSON into a BossTable or a single error text. Both entry points parse the text
 * under a depth limit and pass the document to FromJson, which runs ParseBoss on every entry.
 * Checks record their mistakes on the readers and carry on, and the state of the root reader at
 * the end decides whether the table is handed out.
 */
#include "game/data/boss_data.h"

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

constexpr int kMaxDepth = 8;

using Result = LoadResult<BossTable>;

void Within(const JsonReader& r, std::string_view key, float& out, float lo, float hi,
            bool required, std::string_view range) {
    // The range is tested only after a successful read, so a missing or mistyped field does not
    // get a second error.
    if (ReadField(r, key, out, required) && !(out >= lo && out <= hi))
        r.FailField(key, "must be within " + std::string(range));
}

BossEntry ParseBoss(const JsonReader& r) {
    BossEntry boss;
    if (!ExpectObject(r))
        return boss;
    OnlyKeys(r, {"nameId", "reward", "rangeAttack_Melee", "moveSpdMelee", "intervalAttack", "look"});
    if (ReadField(r, "nameId", boss.nameId, kRequired) && boss.nameId < 1)
        r.FailField("nameId", "must be a text id, a whole number from 1");
    Within(r, "reward", boss.reward, 0.1f, 1000, kRequired, "0.1..1000 (thousands of gold)");
    Within(r, "rangeAttack_Melee", boss.rangeAttack_Melee, 0.5f, 10, kRequired, "0.5..10");
    Within(r, "moveSpdMelee", boss.moveSpdMelee, 0.1f, 20, kRequired, "0.1..20");
    Within(r, "intervalAttack", boss.intervalAttack, 0.1f, 10, kOptional, "0.1..10");
    JsonReader look = r.Object("look");
    ReadSoldierLook(look, SoldierType::Melee, boss.look, kMaxBossScale);
    // ReadSoldierLook is given only the upper limit, so the boss minimum is enforced here: a scale
    // of 1.5 fails, 2 passes.
    if (look.IsPresent() && look.Ok() && boss.look.scale < kMinBossScale)
        look.FailField("scale", "must be at least 2: a boss stands larger than any soldier");
    return boss;
}

Result FromJson(const Json& doc, std::string_view fileName) {
    JsonReader root{std::string(fileName), doc};
    if (!ExpectObject(root))
        return Result::Failure(root.ErrorText());
    OnlyKeys(root, {"bosses"});
    JsonReader list = root.Array("bosses");
    BossTable table;
    // Faulty entries are pushed too, so the count below is the number of entries in the file and
    // the index stays the boss level.
    for (JsonReader entry : list)
        table.bosses.push_back(ParseBoss(entry));
    // Without the presence test a missing list would also be reported as holding 0 bosses.
    if (list.IsPresent() && table.bosses.size() != GameSave::kBossLevelCount)
        list.Fail("needs exactly " + std::to_string(GameSave::kBossLevelCount) +
                  " bosses (one per boss level), found " + std::to_string(table.bosses.size()));
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(table));
}

}  // namespace

Result ParseBossTable(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return Result::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

Result LoadBossTable(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return Result::Failure(parsed.error);
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
