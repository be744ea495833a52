/*
 * Turns the JSON text of the soldier table into a SoldierCatalogue, or into one failure that
 * carries the recorded mistakes. LoadSoldierCatalogue reads the file and hands its text to
 * ParseSoldierCatalogue, which wraps the parsed document in a JsonReader and runs CatalogueParser
 * over it. The field helpers write into the output and record mistakes on the reader instead of
 * stopping, so the catalogue may be half right until root.Ok() has been checked at the end. The
 * weapon table near the top serves reading, naming and the error texts alike.
 */
#include "game/data/soldier_catalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/platform/json.h"
#include "engine/platform/json_reader.h"
#include "game/data/data_fields.h"

namespace legion {

namespace {

// Searched in both directions, name to weapon and weapon to name. An enum value without a row here
// cannot be read from a file and is named "?" by SoldierWeaponName.
constexpr std::pair<const char*, SoldierWeapon> kWeapons[] = {
    {"club", SoldierWeapon::Club},
    {"sword", SoldierWeapon::Sword},
    {"axe", SoldierWeapon::Axe},
    {"spear", SoldierWeapon::Spear},
    {"mace", SoldierWeapon::Mace},
    {"hammer", SoldierWeapon::Hammer},
    {"greatsword", SoldierWeapon::Greatsword},
    {"halberd", SoldierWeapon::Halberd},
    {"warhammer", SoldierWeapon::Warhammer},
    {"glaive", SoldierWeapon::Glaive},
    {"scythe", SoldierWeapon::Scythe},
    {"lance", SoldierWeapon::Lance},
    {"sling", SoldierWeapon::Sling},
    {"bow", SoldierWeapon::Bow},
    {"longbow", SoldierWeapon::Longbow},
    {"crossbow", SoldierWeapon::Crossbow},
    {"javelin", SoldierWeapon::Javelin},
    {"musket", SoldierWeapon::Musket},
    {"rifle", SoldierWeapon::Rifle},
    {"blunderbuss", SoldierWeapon::Blunderbuss},
    {"cannon", SoldierWeapon::Cannon},
    {"staff", SoldierWeapon::Staff},
    {"repeater", SoldierWeapon::Repeater},
    {"ballista", SoldierWeapon::Ballista}};

// The format itself nests four deep: the root object, a type's array, a level entry and its look.
constexpr int kMaxDepth = 8;
constexpr int kMaxStat = 100000000;  // health and damage stay far from overflowing an int

// Quotes the names of one class in table order for an error message; the ranged list begins
// "sling", "bow", "longbow".
std::string WeaponList(bool ranged) {
    std::string list;
    for (const auto& [name, weapon] : kWeapons)
        if (IsRangedWeapon(weapon) == ranged)
            list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

// Stream formatting keeps limits short in messages: 0.1f prints as 0.1 and 10 as 10, where
// std::to_string would print 0.100000 and 10.000000.
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

void Range(const JsonReader& r, std::string_view key, float& out, float lo, float hi,
           bool required) {
    // Both ends are allowed. The negated test also refuses NaN, for which each comparison is
    // false; testing out < lo || out > hi would let it through.
    if (ReadField(r, key, out, required) && !(out >= lo && out <= hi))
        r.FailField(key, "must be within " + Num(lo) + ".." + Num(hi));
}

void ColorField(const JsonReader& r, std::string_view key, Color& out) {
    std::string text;
    if (ReadField(r, key, text, kRequired) && !ParseColor(text, out))
        r.FailField(key, "\"" + text + "\" is not a colour of the form #rrggbb");
}

// Walks the document once, melee before range. Only root_ is held as state, and its Ok() tells
// whether a mistake has been recorded so far.
class CatalogueParser {
  public:
    explicit CatalogueParser(const JsonReader& root) : root_(root) {}

    void Parse(SoldierCatalogue& out) {
        if (!ExpectObject(root_))
            return;
        OnlyKeys(root_, {"melee", "range"});
        ParseType(root_.Array("melee"), SoldierType::Melee, out.melee);
        ParseType(root_.Array("range"), SoldierType::Range, out.range);
    }

  private:
    void ParseType(const JsonReader& list, SoldierType type, std::vector<SoldierLevel>& out) {
        // An empty list would pass the loop below without a word, so it is reported here.
        if (list.IsPresent() && list.Size() == 0)
            list.Fail("needs at least level 1");
        for (std::size_t i = 0; i < list.Size(); ++i) {
            JsonReader entry = list[i];
            // The expected level comes from the position: index 0 must be level 1.
            SoldierLevel level = ParseLevel(entry, type, static_cast<int>(i) + 1);
            // Growth is compared only while the document has no mistakes, because a missing or
            // out-of-range stat would cause a misleading second message. One earlier mistake, even
            // in the melee list, therefore turns the comparison off for the entries that follow.
            // It has to run before push_back, while out.back() is still the level below.
            if (i > 0 && root_.Ok())
                CheckGrowth(entry, out.back(), level);
            // A faulty entry is stored too, which keeps index = level - 1; ParseSoldierCatalogue
            // drops the whole table if a mistake was recorded.
            out.push_back(std::move(level));
        }
    }

    SoldierLevel ParseLevel(const JsonReader& r, SoldierType type, int expected) {
        SoldierLevel s;
        s.type = type;
        // The level is taken from the position and not from the file; the "level" field only has
        // to agree with it. A third entry saying 4 is reported as "is 4 but entries must list
        // levels 1..N in order: this one should be 3".
        s.level = expected;
        if (!ExpectObject(r))
            return s;
        OnlyKeys(r, {"level", "maxHealth", "damage", "intervalAttack", "moveSpdMelee",
                     "rangeAttack_Melee", "v_ProjectTile", "icon", "look", "enemyLook"});
        int level = 0;
        if (ReadField(r, "level", level, kRequired) && level != expected)
            r.FailField("level", "is " + std::to_string(level) +
                                     " but entries must list levels 1.." +
                                     "N in order: this one should be " + std::to_string(expected));
        Stat(r, "maxHealth", s.maxHealth);
        Stat(r, "damage", s.damage);
        Range(r, "intervalAttack", s.intervalAttack, 0.1f, 10, kOptional);
        Range(r, "moveSpdMelee", s.moveSpdMelee, 0.1f, 50, kRequired);
        Range(r, "rangeAttack_Melee", s.rangeAttack_Melee, 0.1f, 100, kRequired);
        // A ranged soldier must state a projectile speed of at least 0.1, while a melee one may
        // leave it out or give 0.
        if (type == SoldierType::Range)
            Range(r, "v_ProjectTile", s.v_ProjectTile, 0.1f, 1000, kRequired);
        else
            Range(r, "v_ProjectTile", s.v_ProjectTile, 0, 1000, kOptional);
        // The default name, such as "range3", goes in first so that an entry without an icon keeps
        // it.
        s.icon = (type == SoldierType::Melee ? "melee" : "range") + std::to_string(expected);
        ReadField(r, "icon", s.icon);
        ReadSoldierLook(r.Object("look"), type, s.look);
        // The copy must come after the look is read and before the enemy colours: scale, weapon,
        // helmet, shield and cape carry over, and only body and trim are then replaced.
        s.enemyLook = s.look;
        JsonReader enemy = r.Object("enemyLook");
        if (ExpectObject(enemy)) {
            OnlyKeys(enemy, {"body", "trim"});
            ColorField(enemy, "body", s.enemyLook.body);
            ColorField(enemy, "trim", s.enemyLook.trim);
        }
        return s;
    }

    void Stat(const JsonReader& r, std::string_view key, int& out) {
        // The upper limit also bounds the table's length: starting from 1 and doubling each level,
        // level 27 needs 67108864 and level 28 would pass 100000000.
        if (ReadField(r, key, out, kRequired) && (out < 1 || out > kMaxStat))
            r.FailField(key, "must be 1.." + std::to_string(kMaxStat));
    }

    // A merged soldier takes two of the level below: it must clearly beat them, so health and
    // damage each at least double.
    void CheckGrowth(const JsonReader& r, const SoldierLevel& below, const SoldierLevel& s) {
        // Exactly double is enough: above a level with 100 health, 200 passes and 199 fails.
        // Doubling the largest allowed stat gives 200000000, which fits an int.
        if (s.maxHealth < 2 * below.maxHealth)
            r.FailField("maxHealth", std::to_string(s.maxHealth) + " is less than twice level " +
                                         std::to_string(below.level) + "'s " +
                                         std::to_string(below.maxHealth) +
                                         ": a merge would not pay");
        if (s.damage < 2 * below.damage)
            r.FailField("damage", std::to_string(s.damage) + " is less than twice level " +
                                      std::to_string(below.level) + "'s " +
                                      std::to_string(below.damage) + ": a merge would not pay");
    }

    // Held by reference, so the reader must outlive the parser.
    const JsonReader& root_;
};

}  // namespace

// Mistakes are recorded on r and the remaining fields are still read, so the caller must check the
// reader before using out.
void ReadSoldierLook(const JsonReader& r, SoldierType type, SoldierLook& out, float maxScale) {
    if (!ExpectObject(r))
        return;
    OnlyKeys(r, {"scale", "body", "trim", "weapon", "helmet", "shield", "cape"});
    Range(r, "scale", out.scale, 0.5f, maxScale, kRequired);
    ColorField(r, "body", out.body);
    ColorField(r, "trim", out.trim);
    std::string weapon;
    if (ReadField(r, "weapon", weapon, kRequired)) {
        bool ranged = type == SoldierType::Range;
        bool found = false;
        // Name and class must both match. "bow" is in the table but is refused for a melee
        // soldier, and the message then lists the melee weapons; out.weapon keeps its earlier
        // value.
        for (const auto& [name, w] : kWeapons)
            if (weapon == name && IsRangedWeapon(w) == ranged) {
                out.weapon = w;
                found = true;
            }
        if (!found)
            r.FailField("weapon", "\"" + weapon + "\" is not a " + (ranged ? "ranged" : "melee") +
                                      " weapon; one of " + WeaponList(ranged));
    }
    ReadField(r, "helmet", out.helmet);
    ReadField(r, "shield", out.shield);
    ReadField(r, "cape", out.cape);
}

// Returns a pointer to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* SoldierWeaponName(SoldierWeapon weapon) {
    for (const auto& [name, w] : kWeapons)
        if (w == weapon)
            return name;
    return "?";
}

// Takes hex digits in either case and shifts each one in from the right: "#ff8000" becomes
// 0xff8000, or 16744448. Six digits fit easily in 32 bits, and out is written only once all of
// them have passed.
bool ParseColor(std::string_view text, Color& out) {
    if (text.size() != 7 || text[0] != '#')
        return false;
    std::uint32_t rgb = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0)
            return false;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    out = Color::Hex(rgb);
    return true;
}

// Looks through both classes, unlike the search in ReadSoldierLook. The comparison is exact, so
// "Bow" is not found.
bool FindSoldierWeapon(std::string_view name, SoldierWeapon& out) {
    for (const auto& [n, w] : kWeapons)
        if (name == n) {
            out = w;
            return true;
        }
    return false;
}

bool IsRangedWeapon(SoldierWeapon weapon) {
    // Depends on the order of the enum: melee weapons must be declared before Sling and ranged
    // ones from Sling on. A weapon added at the end counts as ranged.
    return static_cast<int>(weapon) >= static_cast<int>(SoldierWeapon::Sling);
}

const SoldierLevel* SoldierCatalogue::Find(SoldierType type, int level) const {
    const auto& list = Of(type);
    // Levels count from 1, so level 1 is index 0; with an empty list each level gives nullptr. The
    // pointer leads into the vector and does not survive a change to that list.
    if (level < 1 || level > static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(level - 1)];
}

LoadResult<SoldierCatalogue> ParseSoldierCatalogue(std::string_view text,
                                                   std::string_view fileName) {
    using Result = LoadResult<SoldierCatalogue>;
    JsonResult parsed = ParseJson(text, kMaxDepth);
    if (!parsed)
        return Result::Failure(std::string(fileName) + ": " + parsed.error);
    JsonReader root{std::string(fileName), parsed.value};
    SoldierCatalogue catalogue;
    CatalogueParser(root).Parse(catalogue);
    // The single point where recorded mistakes turn into a failure; the partly filled catalogue is
    // discarded with them.
    if (!root.Ok())
        return Result::Failure(root.ErrorText());
    return Result::Ok(std::move(catalogue));
}

LoadResult<SoldierCatalogue> LoadSoldierCatalogue(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without newline translation. A file that cannot be
    // opened is reported with its full path, whereas later messages carry just the file name.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return LoadResult<SoldierCatalogue>::Failure(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSoldierCatalogue(text.str(), file.filename().string());
}

}  // namespace legion
