/*
 * Turns the defense mode's JSON into DefenseData, or into a failure text listing what is wrong.
 * DefenseParser walks the document table by table, recording mistakes on the readers and filling
 * in placeholders so that it can go on checking. Comparisons between tables come last and only if
 * nothing failed before. FromJson hands the data out only when the root reader has no errors, so
 * placeholders do not reach the game. The remaining functions answer questions about loaded data:
 * names for enum values, how many kills a wave holds and which reward belongs to a level.
 */
#include "game/data/defense_data.h"

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

// The deepest place in the format, an enemy entry of a wave, lies seven containers down: root,
// levels, level, waves, wave, enemies, entry.
constexpr int kMaxDepth = 10;
constexpr int kMaxStat = 100000000;  // health and damage stay far from overflowing an int
constexpr int kMaxCount = 10000;     // enemies of one kind in one wave
constexpr int kMaxGiftEntries = 5;   // the gift manager has five flying-icon slots

// The position is the enum value: the parser casts the index to EnemyType and EnemyTypeName goes
// back the same way, so the order must follow the enum.
constexpr const char* kEnemyNames[kEnemyTypeCount] = {"enemy1", "enemy2",  "enemy3",  "enemy4",
                                                      "enemy5", "enemy6",  "enemy7",  "enemy8",
                                                      "enemy9", "enemy10", "enemy11", "enemy12"};
// Indexed by BossId in the same way; the first name is value 0.
constexpr const char* kBossNames[kBossCount] = {"banXa1", "banXa2", "tank", "hoiMau", "trieuHoi"};
// The index is cast to TypeGift. ParseLevel passes the length 3 by hand, so a new gift name needs
// that number changed as well.
constexpr const char* kGiftNames[] = {"gold", "snow", "spaceStone"};

// Keeps only a reference to the root reader, which must outlive the parser. The methods return no
// success flag: the errors collected on the readers are the result.
class DefenseParser {
  public:
    explicit DefenseParser(const JsonReader& root) : root_(root) {}

    void Parse(DefenseData& out) {
        if (!ExpectObject(root_))
            return;
        OnlyKeys(root_, {"atkSpeedSoldiers", "defenders", "enemies", "bosses", "rewardPassStages",
                         "levels", "upgrades", "boosters"});
        ParseIntervals(root_.Array("atkSpeedSoldiers"), out.atkSpeedSoldiers);
        // Kept in a variable because CheckTables later attaches its error to this node.
        JsonReader defenders = root_.Object("defenders");
        if (ExpectObject(defenders)) {
            OnlyKeys(defenders, {"melee", "range"});
            ParseDamage(defenders.Array("melee"), out.meleeDamage);
            ParseDamage(defenders.Array("range"), out.rangeDamage);
        }
        // The two lists have fixed lengths, one entry per pool tag and one per boss.
        ParseKinds(root_.Array("enemies"), kEnemyPoolTags, false, out.enemies);
        ParseKinds(root_.Array("bosses"), kBossCount, true, out.bosses);
        ParseRewards(root_.Array("rewardPassStages"), out.rewardPassStages);
        // Both of these sections may be left out; the defaults in DefenseData then stand.
        ParseUpgrades(root_.OptionalObject("upgrades"), out.upgrades);
        ParseBoosters(root_.OptionalObject("boosters"), out.boosters);
        JsonReader levels = root_.Array("levels");
        for (JsonReader level : levels)
            out.levels.push_back(ParseLevel(level));
        if (levels.IsPresent() && out.levels.size() < kMinDefenseLevels)
            levels.Fail("needs at least " + std::to_string(kMinDefenseLevels) +
                        " levels (the level index runs from 1 to 30 and grows with every stage), "
                        "has " +
                        std::to_string(out.levels.size()));
        // Comparing lengths makes sense only for tables that were read without errors; otherwise
        // one mistake would bring a second, misleading message.
        if (root_.Ok())
            CheckTables(defenders, out);
    }

  private:
    void ParseIntervals(const JsonReader& list, std::vector<float>& out) {
        if (list.IsPresent() && list.Size() == 0)
            list.Fail("needs an entry per defender kind");
        for (JsonReader e : list) {
            float v = e.As<float>();
            if (e.Ok() && !(v >= 0.05f && v <= 10))
                e.Fail("must be within 0.05..10 seconds");
            // Pushed even when wrong, so the list keeps the length and order of the file.
            out.push_back(v);
        }
    }

    // Entry 0 is the damage of soldier level 1, entry 1 that of level 2, and so on.
    void ParseDamage(const JsonReader& list, std::vector<int>& out) {
        if (list.IsPresent() && list.Size() == 0)
            list.Fail("needs the damage of soldier level 1 at least");
        for (JsonReader e : list) {
            int v = e.As<int>();
            if (e.Ok() && (v < 1 || v > kMaxStat))
                e.Fail("must be 1.." + std::to_string(kMaxStat));
            out.push_back(v);
        }
    }

    // Reads ordinary enemies and bosses with one loop. `boss` narrows the accepted fields:
    // maxHealth or damage on a boss entry is an unknown field, because each wave sets those for
    // its bosses. Faulty entries are still appended, so later ones keep their index.
    void ParseKinds(const JsonReader& list, int expected, bool boss, std::vector<EnemyKind>& out) {
        if (list.IsPresent() && static_cast<int>(list.Size()) != expected)
            list.Fail("needs exactly " + std::to_string(expected) + " entries" +
                      (boss ? " (banXa1, banXa2, tank, hoiMau, trieuHoi)"
                            : " (the ordinary enemies' pool tags 0..9)") +
                      ", has " + std::to_string(list.Size()));
        for (JsonReader e : list) {
            EnemyKind kind;
            if (ExpectObject(e)) {
                if (boss)
                    OnlyKeys(e, {"name", "attack", "idBullet", "pathDamage", "look"});
                else
                    OnlyKeys(e, {"name", "maxHealth", "damage", "attack", "idBullet", "pathDamage",
                                 "look"});
                ReadField(e, "name", kind.name, kRequired);
                if (!boss) {
                    if (ReadField(e, "maxHealth", kind.maxHealth, kRequired) &&
                        (kind.maxHealth < 1 || kind.maxHealth > kMaxStat))
                        e.FailField("maxHealth", "must be 1.." + std::to_string(kMaxStat));
                    Positive(e, "damage", kind.damage, kRequired);
                }
                ParseAttack(e, kind);
                ParseLook(e.Object("look"), kind.look);
            }
            out.push_back(std::move(kind));
        }
    }

    // An unknown attack name is reported and leaves the kind's default attack in place.
    void ParseAttack(const JsonReader& e, EnemyKind& kind) {
        std::string attack;
        if (ReadField(e, "attack", attack, kRequired)) {
            if (attack == "strike")
                kind.attack = EnemyAttack::strike;
            else if (attack == "shoot")
                kind.attack = EnemyAttack::shoot;
            else if (attack == "throw")
                kind.attack = EnemyAttack::thrown;
            else
                e.FailField("attack", "\"" + attack +
                                          "\" is not one of \"strike\", \"shoot\", "
                                          "\"throw\"");
        }
        if (ReadField(e, "idBullet", kind.idBullet) && (kind.idBullet < 0 || kind.idBullet > 9))
            e.FailField("idBullet", "must be 0..9");
        // Only a throwing enemy must give pathDamage. For the others it may be absent, but if
        // present it has to be in range too.
        bool thrown = kind.attack == EnemyAttack::thrown;
        Positive(e, "pathDamage", kind.pathDamage, thrown);
    }

    // horn and crown belong to EnemyLook itself; everything else goes into the soldier look in its
    // `body`.
    void ParseLook(const JsonReader& r, EnemyLook& out) {
        if (!ExpectObject(r))
            return;
        OnlyKeys(r,
                 {"scale", "body", "trim", "weapon", "helmet", "shield", "cape", "horn", "crown"});
        if (ReadField(r, "scale", out.body.scale, kRequired) &&
            !(out.body.scale >= 0.5f && out.body.scale <= 6))
            r.FailField("scale", "must be within 0.5..6");
        ColorField(r, "body", out.body.body);
        ColorField(r, "trim", out.body.trim);
        std::string weapon;
        if (ReadField(r, "weapon", weapon, kRequired) &&
            !FindSoldierWeapon(weapon, out.body.weapon))
            r.FailField("weapon", "\"" + weapon + "\" is not a weapon name");
        ReadField(r, "helmet", out.body.helmet);
        ReadField(r, "shield", out.body.shield);
        ReadField(r, "cape", out.body.cape);
        ReadField(r, "horn", out.horn);
        ReadField(r, "crown", out.crown);
    }

    void ColorField(const JsonReader& r, std::string_view key, Color& out) {
        std::string text;
        // The text is parsed only if it was read, so a missing colour gives one error, not two.
        if (ReadField(r, key, text, kRequired) && !ParseColor(text, out))
            r.FailField(key, "\"" + text + "\" is not a colour of the form #rrggbb");
    }

    // The order matters: RewardFor picks an entry by level index and repeats the last one beyond
    // the end.
    void ParseRewards(const JsonReader& list, std::vector<RewardPassStage>& out) {
        if (list.IsPresent() && list.Size() == 0)
            list.Fail("needs at least one stage reward");
        for (JsonReader e : list) {
            RewardPassStage r;
            if (ExpectObject(e)) {
                OnlyKeys(e, {"earnGoldSpawn", "earnCubeAmount"});
                if (ReadField(e, "earnGoldSpawn", r.earnGoldSpawn, kRequired) &&
                    !(r.earnGoldSpawn >= 0 && r.earnGoldSpawn <= 1000))
                    e.FailField("earnGoldSpawn", "must be within 0..1000");
                if (ReadField(e, "earnCubeAmount", r.earnCubeAmount, kRequired) &&
                    (r.earnCubeAmount < 0 || r.earnCubeAmount > 100000))
                    e.FailField("earnCubeAmount", "must be 0..100000");
            }
            out.push_back(r);
        }
    }

    // For optional fields: an absent one keeps its default, which is not checked against the
    // range.
    void Within(const JsonReader& r, std::string_view key, float& out, float lo, float hi) {
        if (ReadField(r, key, out) && !(out >= lo && out <= hi))
            r.FailField(key, "must be within " + Number(lo) + ".." + Number(hi));
    }
    void WithinInt(const JsonReader& r, std::string_view key, int& out, int lo, int hi) {
        if (ReadField(r, key, out) && (out < lo || out > hi))
            r.FailField(key, "must be " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // to_string writes six decimals, so 0.5 comes as "0.500000" and is cut to "0.5". For 100 the
    // cut stops at the point, giving "100.", and the point is then removed; the zeros before it
    // stay.
    static std::string Number(float v) {
        std::string t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.')
            t.pop_back();
        return t;
    }

    void ParseUpgrades(const JsonReader& r, DefenseUpgrades& out) {
        if (!r.IsPresent() || !ExpectObject(r))
            return;
        OnlyKeys(r, {"amoutNeedKillToLevelUp", "percentUpdateDame", "percentUpdateGold",
                     "percentUpdateAtkSpeed", "rateCrit", "rateKillOneHit",
                     "timeBetween2SpaceStone", "reduceLevelUp"});
        JsonReader kills = r.OptionalArray("amoutNeedKillToLevelUp");
        if (kills.IsPresent()) {
            // An authored list replaces the default one instead of extending it. This happens only
            // when the field is present, so leaving it out keeps the defaults.
            out.amoutNeedKillToLevelUp.clear();
            if (kills.Size() == 0 || kills.Size() > 100)
                kills.Fail("needs 1..100 entries");
            for (JsonReader e : kills) {
                int v = e.As<int>();
                if (e.Ok() && (v < 1 || v > 100000))
                    e.Fail("must be 1..100000 kills");
                out.amoutNeedKillToLevelUp.push_back(v);
            }
        }
        Within(r, "percentUpdateDame", out.percentUpdateDame, 0, 100);
        Within(r, "percentUpdateGold", out.percentUpdateGold, 0, 100);
        Within(r, "percentUpdateAtkSpeed", out.percentUpdateAtkSpeed, 0, 100);
        Within(r, "rateCrit", out.rateCrit, 0, 100);
        Within(r, "rateKillOneHit", out.rateKillOneHit, 0, 100);
        Within(r, "timeBetween2SpaceStone", out.timeBetween2SpaceStone, 2, 600);
        Within(r, "reduceLevelUp", out.reduceLevelUp, 0, 90);
    }

    // The two x2 durations are whole seconds, while timeSlowDown and offerSeconds accept
    // fractions.
    void ParseBoosters(const JsonReader& r, DefenseBoosters& out) {
        if (!r.IsPresent() || !ExpectObject(r))
            return;
        OnlyKeys(r, {"x2CoinSeconds", "x2AtkSeconds", "timeSlowDown", "offerSeconds"});
        WithinInt(r, "x2CoinSeconds", out.x2CoinSeconds, 1, 3600);
        WithinInt(r, "x2AtkSeconds", out.x2AtkSeconds, 1, 3600);
        Within(r, "timeSlowDown", out.timeSlowDown, 0.5f, 120);
        Within(r, "offerSeconds", out.offerSeconds, 0.5f, 600);
    }

    // The waves are read before the gifts, because a gift's waveIndex is checked against the
    // number of waves. Any change of that order would make every gift fail against an empty list.
    LevelData_challenge ParseLevel(const JsonReader& r) {
        LevelData_challenge level;
        if (!ExpectObject(r))
            return level;
        OnlyKeys(r, {"isHardWave", "runSpeed", "GiftConfig", "waves"});
        ReadField(r, "isHardWave", level.isHardWave);
        if (ReadField(r, "runSpeed", level.runSpeed) &&
            !(level.runSpeed >= 0.1f && level.runSpeed <= 50))
            r.FailField("runSpeed", "must be within 0.1..50");
        JsonReader waves = r.Array("waves");
        if (waves.IsPresent() && waves.Size() == 0)
            waves.Fail("needs at least one wave");
        for (JsonReader w : waves)
            level.waves.push_back(ParseWave(w));
        for (JsonReader g : r.OptionalArray("GiftConfig")) {
            legion::GiftConfig gift;
            if (ExpectObject(g)) {
                OnlyKeys(g, {"waveIndex", "typeGift"});
                // Waves are counted from 1 here: a level with three waves accepts 1, 2 and 3, so
                // the matching entry in `waves` is one lower.
                if (ReadField(g, "waveIndex", gift.waveIndex, kRequired) &&
                    (gift.waveIndex < 1 || gift.waveIndex > static_cast<int>(level.waves.size())))
                    g.FailField("waveIndex", "names wave " + std::to_string(gift.waveIndex) +
                                                 " but the level has waves 1.." +
                                                 std::to_string(level.waves.size()));
                JsonReader types = g.Array("typeGift");
                if (types.IsPresent() && (types.Size() == 0 || types.Size() > kMaxGiftEntries))
                    types.Fail("needs 1.." + std::to_string(kMaxGiftEntries) + " entries");
                for (JsonReader t : types) {
                    int v = Named(t, kGiftNames, 3, "a gift (\"gold\", \"snow\", \"spaceStone\")");
                    // A name that was not found comes back as -1 and is stored as value 0, which
                    // keeps the cast on a listed gift; its error is already recorded.
                    gift.typeGift.push_back(static_cast<TypeGift>(v < 0 ? 0 : v));
                }
            }
            level.GiftConfig.push_back(std::move(gift));
        }
        return level;
    }

    // Reads the boss and the minibosses before their health, damage and speed, since their
    // presence decides whether those three fields are required. A wave without a boss may still
    // carry boss stats, and they are range-checked all the same.
    WaveData ParseWave(const JsonReader& w) {
        WaveData wave;
        if (!ExpectObject(w))
            return wave;
        OnlyKeys(w,
                 {"boss", "bossHealth", "bossDamage", "bossSpeed", "minibosses", "miniBossHealth",
                  "miniBossDamage", "miniBossSpeed", "timeBetweenTwoSpawn", "enemies"});
        // -1 (no boss, as the table's default reads) or a boss name.
        if (w.Has("boss")) {
            // Looks at the raw value because the field may hold a number or a text. Only the whole
            // number -1 passes as no boss; anything else, such as 3 or a misspelt name, goes to
            // NamedField and ends as an error.
            const Json& boss = w.Value()->at("boss");
            if (!(boss.is_number_integer() && boss.get<int>() == -1))
                wave.boss = static_cast<BossId>(
                    NamedField(w, "boss", kBossNames, kBossCount, "a boss name or -1"));
        }
        bool hasBoss = wave.boss != BossId::none;
        PositiveInt(w, "bossHealth", wave.bossHealth, hasBoss);
        PositiveInt(w, "bossDamage", wave.bossDamage, hasBoss);
        Positive(w, "bossSpeed", wave.bossSpeed, hasBoss);
        for (JsonReader m : w.OptionalArray("minibosses")) {
            int v = Named(m, kBossNames, kBossCount, "a boss name");
            // An unknown name still takes a place in the list, so the stats below are required as
            // soon as one miniboss is listed.
            wave.minibosses.push_back(static_cast<BossId>(v < 0 ? 0 : v));
        }
        bool hasMini = !wave.minibosses.empty();
        PositiveInt(w, "miniBossHealth", wave.miniBossHealth, hasMini);
        PositiveInt(w, "miniBossDamage", wave.miniBossDamage, hasMini);
        Positive(w, "miniBossSpeed", wave.miniBossSpeed, hasMini);
        if (ReadField(w, "timeBetweenTwoSpawn", wave.timeBetweenTwoSpawn) &&
            !(wave.timeBetweenTwoSpawn >= 0.05f && wave.timeBetweenTwoSpawn <= 30))
            w.FailField("timeBetweenTwoSpawn", "must be within 0.05..30 seconds");
        for (JsonReader e : w.Array("enemies")) {
            EnemyTypeSetting s;
            if (ExpectObject(e)) {
                OnlyKeys(e, {"nemyType", "count"});
                int v = NamedField(e, "nemyType", kEnemyNames, kEnemyTypeCount,
                                   "an enemy kind \"enemy1\"..\"enemy12\"");
                s.nemyType = static_cast<EnemyType>(v < 0 ? 0 : v);
                // A count of 0 is accepted and simply adds no enemy.
                if (ReadField(e, "count", s.count, kRequired) &&
                    (s.count < 0 || s.count > kMaxCount))
                    e.FailField("count", "must be 0.." + std::to_string(kMaxCount));
            }
            wave.enemies.push_back(s);
        }
        // Counts kills instead of testing for empty lists: a wave whose only entry is enemy1 with
        // a count of 0 has an entry but nothing to kill, and is refused. Skipped once errors are
        // recorded, since the count may then rest on placeholders.
        if (w.Ok() && wave.KillCount() == 0)
            w.Fail("has nothing to kill: a wave needs an enemy, a miniboss or a boss");
        return wave;
    }

    // The index of the name `r` holds in `names`, or -1 (an error is recorded).
    int Named(const JsonReader& r, const char* const* names, int count, std::string_view what) {
        std::string text = r.As<std::string>();
        // An element that is not a text already has its error; looking it up would add another.
        if (!r.Ok())
            return -1;
        for (int i = 0; i < count; ++i)
            if (text == names[i])
                return i;
        r.Fail("\"" + text + "\" is not " + std::string(what));
        return -1;
    }
    // The same lookup for a field of an object. The field counts as required, so leaving it out is
    // recorded by ReadField and also returns -1.
    int NamedField(const JsonReader& r, std::string_view key, const char* const* names, int count,
                   std::string_view what) {
        std::string text;
        if (!ReadField(r, key, text, kRequired))
            return -1;
        for (int i = 0; i < count; ++i)
            if (text == names[i])
                return i;
        r.FailField(key, "\"" + text + "\" is not " + std::string(what));
        return -1;
    }

    // Accepts fractions below 1, such as 0.25, where PositiveInt starts at 1. The range is tested
    // only on a value that was read, so an absent optional field keeps its default.
    void Positive(const JsonReader& r, std::string_view key, float& out, bool required) {
        if (ReadField(r, key, out, required) && !(out > 0 && out <= kMaxStat))
            r.FailField(key, "must be above 0 and at most " + std::to_string(kMaxStat));
    }
    void PositiveInt(const JsonReader& r, std::string_view key, int& out, bool required) {
        if (ReadField(r, key, out, required) && (out < 1 || out > kMaxStat))
            r.FailField(key, "must be 1.." + std::to_string(kMaxStat));
    }

    // Tables that must agree with each other: one attack interval and one damage per level.
    void CheckTables(const JsonReader& defenders, const DefenseData& d) {
        // Ten melee levels and nine ranged ones fail, as a soldier level needs a damage in both
        // lists.
        if (d.meleeDamage.size() != d.rangeDamage.size())
            defenders.Fail("melee lists " + std::to_string(d.meleeDamage.size()) +
                           " levels and range " + std::to_string(d.rangeDamage.size()) +
                           ": both need one damage per soldier level");
        // Only too few intervals are an error: with ten levels, nine fail and twelve pass.
        // Comparing with the melee list is enough, because a range list of another length was
        // reported just above.
        if (d.atkSpeedSoldiers.size() < d.meleeDamage.size())
            root_.FailField("atkSpeedSoldiers", "has " + std::to_string(d.atkSpeedSoldiers.size()) +
                                                    " intervals but defenders go up to level " +
                                                    std::to_string(d.meleeDamage.size()) +
                                                    ": one interval per defender kind");
    }

    const JsonReader& root_;
};

LoadResult<DefenseData> FromJson(const Json& doc, std::string_view fileName) {
    JsonReader root{std::string(fileName), doc};
    DefenseData data;
    // The parser lives for this statement only; what it found stays behind in `data` and in the
    // errors of `root`.
    DefenseParser(root).Parse(data);
    if (!root.Ok())
        return LoadResult<DefenseData>::Failure(root.ErrorText());
    return LoadResult<DefenseData>::Ok(std::move(data));
}

}  // namespace

// A value outside the table gives "enemy?" instead of reading past the array, so it can be used on
// unchecked values.
const char* EnemyTypeName(EnemyType type) {
    int t = static_cast<int>(type);
    return t >= 0 && t < kEnemyTypeCount ? kEnemyNames[t] : "enemy?";
}

// Any value outside the table reads as "none".
const char* BossIdName(BossId id) {
    int t = static_cast<int>(id);
    return t >= 0 && t < kBossCount ? kBossNames[t] : "none";
}

// Adds up the counts, not the entries: 5 of one kind and 7 of another make 12.
int WaveData::OrdinaryCount() const {
    int n = 0;
    for (const EnemyTypeSetting& e : enemies)
        n += e.count;
    return n;
}

// Every miniboss counts as one kill and so does the boss: 12 ordinary enemies, two minibosses and
// a boss make 15. The parser relies on this being 0 for a wave with nothing in it.
int WaveData::KillCount() const {
    return OrdinaryCount() + static_cast<int>(minibosses.size()) + (boss != BossId::none ? 1 : 0);
}

// Clamps the index to the table: with three stages, -1 and 0 give the first reward, 2 and 50 the
// last. The result refers into this object's list, so it must not be kept after the data is
// destroyed or the list changes.
const RewardPassStage& DefenseData::RewardFor(int levelIndex) const {
    // Static, because a reference to it is returned when there are no rewards at all.
    static const RewardPassStage kNone{};
    if (rewardPassStages.empty())
        return kNone;
    if (levelIndex < 0)
        return rewardPassStages.front();
    std::size_t i = static_cast<std::size_t>(levelIndex);
    return i < rewardPassStages.size() ? rewardPassStages[i] : rewardPassStages.back();
}

LoadResult<DefenseData> ParseDefenseData(std::string_view text, std::string_view fileName) {
    JsonResult parsed = ParseJson(text, kMaxDepth);
    // The file name is put in front here, as this error comes from the text alone; the loader
    // below passes on the error of ReadJsonFile unchanged.
    if (!parsed)
        return LoadResult<DefenseData>::Failure(std::string(fileName) + ": " + parsed.error);
    return FromJson(*parsed, fileName);
}

LoadResult<DefenseData> LoadDefenseData(const std::filesystem::path& file) {
    JsonResult parsed = ReadJsonFile(file, kMaxDepth);
    if (!parsed)
        return LoadResult<DefenseData>::Failure(parsed.error);
    // Errors name the file without its folders, so "data/x.json" is reported as "x.json".
    return FromJson(*parsed, file.filename().string());
}

}  // namespace legion
