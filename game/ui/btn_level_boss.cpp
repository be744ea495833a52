/*
 * Stores the chosen boss level before asking for the boss scene; either step is skipped when its
 * manager does not exist.
 */
#include "game/ui/btn_level_boss.h"

#include "engine/platform/log.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"

namespace legion {

void Btn_LevelBoss::OnClickBtn_Unlock() {
    Log("click on BTN");
    if (DataManager* dm = DataManager::TryGet())
        dm->BossModeLevel = levelBoss;
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(Scene::BossMode);
}

}  // namespace legion
