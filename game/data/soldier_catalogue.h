// SoldierCatalogue: the authored soldier table, assets/data/soldiers.json — for each type, the
// stats and the look of every merge level.
//
//     auto catalogue = LoadSoldierCatalogue(assets / "data/soldiers.json");
//     if (!catalogue) LogError(catalogue.error);   // "soldiers.json: melee[3].damage: ..."
//     const SoldierLevel* lv2 = catalogue->Find(SoldierType::Range, 2);
//
// FILE FORMAT — one object with two arrays, "melee" and "range", each listing levels 1..N in
// order (N >= 1; the count is the type's top merge level):
//   { "level": L,
//     "maxHealth": int > 0, "damage": int > 0,                  each at least twice the level
//                                                               below's, so a merge pays
//     "intervalAttack" (opt 0.75): seconds between attacks, 0.1..10
//     "moveSpdMelee": battle walking speed, world units/s, 0.1..50
//     "rangeAttack_Melee": reach, world units, 0.1..100
//     "v_ProjectTile" (opt 0; range soldiers need > 0): projectile speed, world units/s
//     "icon" (opt "<type><L>"): the roster portrait's name
//     "look": { "scale": 0.5..3 (model size), "body": "#rrggbb", "trim": "#rrggbb",
//               "weapon": one of the type's weapons (see SoldierWeaponName),
//               "helmet", "shield", "cape" (opt false) },
//     "enemyLook": { "body": "#rrggbb", "trim": "#rrggbb" } }   the same soldier in the enemy
//                                                               formation's colours
// "look" dresses the player's army (blues for melee, greens for range) and "enemyLook" repaints
// it for the other side (reds): a player tells the two armies apart at any level.
// No other field is accepted. Every mistake is reported as "<file>: <entry>.<field>: <what>".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "game/data/game_save.h"

namespace legion {

enum class SoldierWeapon {
    // melee
    Club,
    Sword,
    Axe,
    Spear,
    Mace,
    Hammer,
    Greatsword,
    Halberd,
    Warhammer,
    Glaive,
    Scythe,
    Lance,
    // range
    Sling,
    Bow,
    Longbow,
    Crossbow,
    Javelin,
    Musket,
    Rifle,
    Blunderbuss,
    Cannon,
    Staff,
    Repeater,
    Ballista
};

const char* SoldierWeaponName(SoldierWeapon weapon);
bool IsRangedWeapon(SoldierWeapon weapon);
// The weapon named `name` ("club", "bow", ...); false when there is none of that name.
bool FindSoldierWeapon(std::string_view name, SoldierWeapon& out);
// "#rrggbb" into `out`; false (and `out` untouched) for any other text.
bool ParseColor(std::string_view text, Color& out);

struct SoldierLook {
    float scale = 1;
    Color body = Color::White();
    Color trim = Color::Black();
    SoldierWeapon weapon = SoldierWeapon::Club;
    bool helmet = false, shield = false, cape = false;
    bool operator==(const SoldierLook&) const = default;
};

struct SoldierLevel {
    SoldierType type = SoldierType::Melee;
    int level = 1;
    int maxHealth = 100;
    int damage = 10;
    float intervalAttack = 0.75f;
    float moveSpdMelee = 3.5f;
    float rangeAttack_Melee = 1.2f;
    float v_ProjectTile = 0;
    std::string icon;
    SoldierLook look;       // the player's army
    SoldierLook enemyLook;  // the same figure in the enemy's colours
};

struct SoldierCatalogue {
    std::vector<SoldierLevel> melee, range;  // index = level - 1

    const std::vector<SoldierLevel>& Of(SoldierType type) const {
        return type == SoldierType::Melee ? melee : range;
    }
    // The entry for (type, level), or nullptr.
    const SoldierLevel* Find(SoldierType type, int level) const;
    // The highest merge level of the type (its number of levels).
    int TopLevel(SoldierType type) const { return static_cast<int>(Of(type).size()); }
};

class JsonReader;
inline constexpr float kMaxSoldierScale = 3;
// Reads a "look" object (the format above) into `out`, recording every mistake on `r`; shared by
// the other tables that dress a figure (the bosses).
// `maxScale` is the largest "scale" accepted (a boss stands larger than any soldier).
void ReadSoldierLook(const JsonReader& r, SoldierType type, SoldierLook& out,
                     float maxScale = kMaxSoldierScale);

// Parses the catalogue's text; `fileName` names it in every message.
LoadResult<SoldierCatalogue> ParseSoldierCatalogue(std::string_view text,
                                                   std::string_view fileName);
LoadResult<SoldierCatalogue> LoadSoldierCatalogue(const std::filesystem::path& file);

}  // namespace legion
