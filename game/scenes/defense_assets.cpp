#include "game/scenes/defense_assets.h"

#include <map>

#include "engine/animation/animator_controller_json.h"
#include "engine/platform/log.h"

namespace legion {

const DefenseAssets& LoadDefenseAssets(const std::filesystem::path& assetsDir) {
    static std::map<std::filesystem::path, DefenseAssets> cache;
    auto [it, inserted] = cache.try_emplace(assetsDir);
    DefenseAssets& a = it->second;
    if (!inserted)
        return a;
    if (auto data = LoadDefenseData(assetsDir / "data/defense.json"))
        a.data = std::make_shared<const DefenseData>(std::move(*data));
    else
        LogError(data.error);
    if (auto soldiers = LoadSoldierCatalogue(assetsDir / "data/soldiers.json"))
        a.soldiers = std::make_shared<const SoldierCatalogue>(std::move(*soldiers));
    else
        LogError(soldiers.error);
    if (auto enemy = LoadAnimatorController(assetsDir / "data/animations/enemy.json"))
        a.enemyController = enemy.controller;
    else
        LogError(enemy.error);
    if (auto defender = LoadAnimatorController(assetsDir / "data/animations/defender.json"))
        a.defenderController = defender.controller;
    else
        LogError(defender.error);
    return a;
}

}  // namespace legion
