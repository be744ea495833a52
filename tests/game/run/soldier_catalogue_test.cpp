// The shipped soldier catalogue and the loader's checks.
#include "game/data/soldier_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "engine/platform/json.h"

namespace legion::test {
namespace {

const std::filesystem::path kCatalogue =
    std::filesystem::path(LEGION_SOURCE_DIR) / "assets/data/soldiers.json";

SoldierCatalogue Shipped() {
    // Reports a failed load and hands back an empty catalogue, so the caller never dereferences a
    // missing one.
    auto catalogue = LoadSoldierCatalogue(kCatalogue);
    EXPECT_TRUE(catalogue) << catalogue.error;
    return catalogue ? *catalogue : SoldierCatalogue{};
}

// One soldier of `strong` against two of `weak`, each side hitting once every interval with
// its damage, the pair focusing the single soldier and the single one finishing one of the pair
// before turning to the other. Returns the share of its health the single soldier keeps (below
// 0: it loses).
float DuelAgainstTwo(const SoldierLevel& strong, const SoldierLevel& weak) {
    float hp = static_cast<float>(strong.maxHealth);
    float weakHp[2] = {static_cast<float>(weak.maxHealth), static_cast<float>(weak.maxHealth)};
    // Time moves in steps of 0.01 s. Each side's timer must fill a whole interval before its first
    // blow, and the 600 s limit ends a duel that neither side can finish.
    const float dt = 0.01f;
    float tStrong = 0, tWeak = 0;
    int target = 0;
    for (float t = 0; t < 600 && hp > 0 && target < 2; t += dt) {
        tStrong += dt;
        tWeak += dt;
        if (tStrong >= strong.intervalAttack) {
            // Subtracting the interval, not zeroing the timer, carries the leftover into the next
            // wait, so the step size does not slow the attack rate.
            tStrong -= strong.intervalAttack;
            // Damage beyond what kills the first soldier is lost; the second always starts at full
            // health.
            weakHp[target] -= static_cast<float>(strong.damage);
            if (weakHp[target] <= 0)
                ++target;
        }
        if (tWeak >= weak.intervalAttack) {
            tWeak -= weak.intervalAttack;
            // The pair share one timer, and 2 - target is how many still stand. The strong side
            // acts first in a step, so a soldier felled now does not strike back. Example: 200
            // health and 20 damage against two of 100 health and 10 damage, all striking each
            // second. Four double blows cost 80, five single blows cost 50, and the tenth strong
            // blow ends it with 70 left: 0.35.
            hp -= static_cast<float>(weak.damage) * static_cast<float>(2 - target);
        }
    }
    return hp / static_cast<float>(strong.maxHealth);
}

TEST(SoldierCatalogue, ShipsTenLevelsOrMoreOfEachType) {
    SoldierCatalogue c = Shipped();

    EXPECT_GE(c.TopLevel(SoldierType::Melee), 10);
    EXPECT_GE(c.TopLevel(SoldierType::Range), 10);
    // The pointer is checked before the next line reads through it.
    ASSERT_NE(c.Find(SoldierType::Range, 3), nullptr);
    EXPECT_EQ(c.Find(SoldierType::Range, 3)->level, 3);
    // Levels count from 1, so 0 and one past the top are the nearest misses on either side, and
    // both must give null, not a neighbouring level.
    EXPECT_EQ(c.Find(SoldierType::Melee, 0), nullptr);
    EXPECT_EQ(c.Find(SoldierType::Melee, c.TopLevel(SoldierType::Melee) + 1), nullptr);
}

TEST(SoldierCatalogue, EveryMergeClearlyBeatsTheTwoSoldiersItTakes) {
    SoldierCatalogue c = Shipped();
    for (SoldierType type : {SoldierType::Melee, SoldierType::Range})
        for (int level = 2; level <= c.TopLevel(type); ++level) {
            const SoldierLevel& merged = *c.Find(type, level);
            const SoldierLevel& below = *c.Find(type, level - 1);
            // Winning is not enough: the merged soldier must keep more than a quarter of its
            // health.
            EXPECT_GT(DuelAgainstTwo(merged, below), 0.25f)
                << (type == SoldierType::Melee ? "melee" : "range") << level;
        }
}

TEST(SoldierCatalogue, EveryLevelLooksDifferentAtAGlance) {
    SoldierCatalogue c = Shipped();
    for (SoldierType type : {SoldierType::Melee, SoldierType::Range}) {
        // The sets are made anew for each type, so colours and weapons must be unique within a
        // type but may be shared between the two.
        std::set<std::tuple<float, float, float>> colours;
        std::set<SoldierWeapon> weapons;
        // Starting from 0 also makes the first level's scale positive; after that each level must
        // be strictly larger than the one before.
        float lastScale = 0;
        for (const SoldierLevel& s : c.Of(type)) {
            EXPECT_TRUE(colours.insert({s.look.body.r, s.look.body.g, s.look.body.b}).second)
                << "body colour repeated at level " << s.level;
            EXPECT_TRUE(weapons.insert(s.look.weapon).second) << "weapon repeated at " << s.level;
            EXPECT_EQ(IsRangedWeapon(s.look.weapon), type == SoldierType::Range);
            EXPECT_GT(s.look.scale, lastScale);
            lastScale = s.look.scale;
        }
    }
}

// Hue of a colour, degrees 0..360.
float Hue(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // A grey has no hue, and dividing by its tiny spread would give noise, so it reads as 0.
    if (hi - lo < 1e-4f)
        return 0;
    // Comparing floats exactly is sound here, as hi is a copy of one of the channels. Example:
    // 0x3a7bd5 has blue highest, so 4 + (58 - 123) / 155 is about 3.58, and times 60 about 215
    // degrees, a blue.
    float h = hi == c.r   ? (c.g - c.b) / (hi - lo)
              : hi == c.g ? 2 + (c.b - c.r) / (hi - lo)
                          : 4 + (c.r - c.g) / (hi - lo);
    h *= 60;
    // Only the red branch can go negative, when blue exceeds green: red 1, green 0, blue 0.5 gives
    // -30, which wraps to 330.
    return h < 0 ? h + 360 : h;
}

TEST(SoldierCatalogue, TheTwoArmiesWearTheirOwnColourFamiliesAtEveryLevel) {
    SoldierCatalogue c = Shipped();
    for (SoldierType type : {SoldierType::Melee, SoldierType::Range})
        for (const SoldierLevel& s : c.Of(type)) {
            const float ours = Hue(s.look.body), theirs = Hue(s.enemyLook.body);
            EXPECT_TRUE(ours >= 90 && ours <= 250)
                << "level " << s.level << ": the player's soldier is not blue or green (hue "
                << ours << ")";
            // Red straddles the point where the hue wraps, so the range is two pieces joined with
            // "or".
            EXPECT_TRUE(theirs >= 340 || theirs <= 25)
                << "level " << s.level << ": the enemy is not in the red family (hue " << theirs
                << ")";
            // Only the colours differ: the same figure fights for either side.
            EXPECT_EQ(s.enemyLook.weapon, s.look.weapon);
            EXPECT_EQ(s.enemyLook.scale, s.look.scale);
        }
}

// One way to spoil a good catalogue: `edit` changes the parsed document in place, and `message` is
// text the resulting error must contain.
struct BadEdit {
    const char* name;
    std::function<void(Json&)> edit;
    const char* message;
};

class CatalogueErrors : public ::testing::TestWithParam<BadEdit> {};

TEST_P(CatalogueErrors, NameTheFileTheEntryAndTheField) {
    // Read afresh for each case, so an edit never leaks into the next. Starting from the shipped
    // file leaves the edit as the one thing changed.
    Json doc = ReadJsonFile(kCatalogue).value;
    GetParam().edit(doc);

    // The document goes back to text so the parser is tested from its real input, and the name
    // given here is what the messages begin with.
    auto result = ParseSoldierCatalogue(ToJsonText(doc), "soldiers.json");

    ASSERT_FALSE(result);
    // A substring match, so a case may give only the start of a message, up to the part it cares
    // about.
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
}

// Messages count entries from 0 while levels count from 1: range[3] is level 4, which is why its
// health is held against level 3's.
INSTANTIATE_TEST_SUITE_P(
    Edits, CatalogueErrors,
    ::testing::Values(
        BadEdit{"MissingDamage", [](Json& j) { j["melee"][1].erase("damage"); },
                "soldiers.json: melee[1]: missing field \"damage\""},
        BadEdit{"LevelOutOfOrder", [](Json& j) { j["range"][2]["level"] = 5; },
                "soldiers.json: range[2].level: is 5"},
        BadEdit{"MergeThatDoesNotPay", [](Json& j) { j["range"][3]["maxHealth"] = 100; },
                "soldiers.json: range[3].maxHealth: 100 is less than twice level 3's"},
        BadEdit{"BowForAMeleeSoldier", [](Json& j) { j["melee"][0]["look"]["weapon"] = "bow"; },
                "soldiers.json: melee[0].look.weapon: \"bow\" is not a melee weapon"},
        BadEdit{"BadColour", [](Json& j) { j["melee"][4]["look"]["body"] = "red"; },
                "soldiers.json: melee[4].look.body: \"red\" is not a colour"},
        BadEdit{"NoEnemyColours", [](Json& j) { j["melee"][2].erase("enemyLook"); },
                "soldiers.json: melee[2]: missing field \"enemyLook\""},
        BadEdit{"EnemyWeaponIsNotTheirs",
                [](Json& j) { j["range"][1]["enemyLook"]["weapon"] = "bow"; },
                "soldiers.json: range[1].enemyLook.weapon: unknown field"},
        BadEdit{"RangedWithoutProjectiles", [](Json& j) { j["range"][0].erase("v_ProjectTile"); },
                "soldiers.json: range[0]: missing field \"v_ProjectTile\""},
        BadEdit{"MisspeltField", [](Json& j) { j["melee"][0]["damge"] = 3; },
                "soldiers.json: melee[0].damge"},
        BadEdit{"NoRangedSoldiers", [](Json& j) { j["range"] = Json::array(); },
                "soldiers.json: range: needs at least level 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoldierCatalogue, TextThatIsNotJsonIsAnErrorNotACrash) {
    auto result = ParseSoldierCatalogue("{\"melee\": [", "soldiers.json");

    ASSERT_FALSE(result);
    // Searching backwards from position 0 can only match at the very start, so the error must
    // begin with the file's name.
    EXPECT_EQ(result.error.rfind("soldiers.json: ", 0), 0u) << result.error;
}

}  // namespace
}  // namespace legion::test
