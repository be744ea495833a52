/*
 * Reads the defense scene's four content files and keeps the result for each folder in a static
 * map. The files load independently, so one that fails leaves its own pointer null and the others
 * are still read.
 */
#include "game/scenes/defense_assets.h"

#include <map>

#include "engine/animation/animator_controller_json.h"
#include "engine/platform/log.h"
#include "game/services/game_environment.h"

namespace legion {

const DefenseAssets& LoadDefenseAssets(const std::filesystem::path& assetsDir) {
    static std::map<std::filesystem::path, DefenseAssets> cache;
    // One lookup both finds and creates the entry. It exists before loading starts, so a folder
    // whose files failed is not read again. Entries of a std::map never move, so the returned
    // reference stays valid as other folders are added.
    auto [it, inserted] = cache.try_emplace(assetsDir);
    DefenseAssets& a = it->second;
    if (!inserted)
        return a;
    // The defense challenge cannot be played without any of these: a broken file is a broken
    // install (reported, and the program refuses to go on).
    GameEnvironment* env = GameEnvironment::TryCurrent();
    auto broken = [env](const std::string& message) {
        if (env)
            env->ReportBrokenContent(message);
        else
            LogError(message);
    };
    if (auto data = LoadDefenseData(assetsDir / "data/defense.json"))
        a.data = std::make_shared<const DefenseData>(std::move(*data));
    else
        broken(data.error);
    if (auto soldiers = LoadSoldierCatalogue(assetsDir / "data/soldiers.json"))
        a.soldiers = std::make_shared<const SoldierCatalogue>(std::move(*soldiers));
    else
        broken(soldiers.error);
    if (auto enemy = LoadAnimatorController(assetsDir / "data/animations/enemy.json"))
        a.enemyController = enemy.controller;
    else
        broken(enemy.error);
    if (auto defender = LoadAnimatorController(assetsDir / "data/animations/defender.json"))
        a.defenderController = defender.controller;
    else
        broken(defender.error);
    return a;
}

}  // namespace legion
