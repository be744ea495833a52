// DefenseAssets: what the defense scene is built from — the defense tables, the soldier
// catalogue (the defenders' looks) and the two animation controllers — read once per assets
// folder and kept for later openings of the scene. A file that fails to load is logged once
// (its error names file, entry and field) and the scene builds without what it would give.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/animation/animator_controller.h"
#include "game/data/defense_data.h"
#include "game/data/soldier_catalogue.h"

namespace legion {

struct DefenseAssets {
    std::shared_ptr<const DefenseData> data;           // null when defense.json failed
    std::shared_ptr<const SoldierCatalogue> soldiers;  // null when soldiers.json failed
    std::shared_ptr<const AnimatorController> enemyController, defenderController;
};

const DefenseAssets& LoadDefenseAssets(const std::filesystem::path& assetsDir);

}  // namespace legion
