/*
 * Fills the title and hint once, at Start, according to which mode manager exists in the scene.
 * The challenge manager is asked first and the boss manager only if there is none; with neither,
 * both texts stay as they were. The boss title joins the saved boss level with a name that
 * BossName fetches from the game manager's text data.
 */
#include "game/ui/mode_header.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/localization/localize_object.h"
#include "game/modes/boss_mode_manager.h"
#include "game/modes/level_challenge_manager.h"

namespace legion {

namespace {
// This screen's texts (assets/lang/language.csv).
constexpr int kTxtPuzzle = 1110;      // MERGE PUZZLE {0}
constexpr int kTxtPuzzleHint = 1104;  // Draw ONE chain of equal soldiers
constexpr int kTxtBoss = 1111;        // BOSS {0}: {1}
constexpr int kTxtBossHint = 1112;    // Buy and merge, then fight!
}  // namespace

void ModeHeader::Start() {
    if (LevelChallengeManager* challenge = LevelChallengeManager::TryGet()) {
        LocalizeObject::Localize(txt_Title.Get(), kTxtPuzzle,
                                 {std::to_string(challenge->currentLevelChallenge)}, true);
        LocalizeObject::Localize(txt_Hint.Get(), kTxtPuzzleHint);
    } else if (BossModeManager::TryGet()) {
        const GameManager* gm = GameManager::TryGet();
        const DataManager* dm = DataManager::TryGet();
        const int level = dm ? dm->BossModeLevel : 0;
        std::string name;
        // The saved level is an index from 0, so level 2 reads bosses[2] and is titled as boss 3.
        // Outside the table, or without one, the name stays empty and the number still shows.
        if (gm && gm->bossData && level >= 0 &&
            level < static_cast<int>(gm->bossData->bosses.size()))
            name = BossName(gm->bossData->bosses[static_cast<std::size_t>(level)]);
        LocalizeObject::Localize(txt_Title.Get(), kTxtBoss, {std::to_string(level + 1), name},
                                 true);
        LocalizeObject::Localize(txt_Hint.Get(), kTxtBossHint);
    }
}

std::string BossName(const BossEntry& boss) {
    GameManager* gm = GameManager::TryGet();
    return gm ? gm->GetTextData(boss.nameId).textValue : std::string();
}

}  // namespace legion
