#include "game/defense/mode_game_manager.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/ui/graphic.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/defense/booster_manager.h"
#include "game/defense/enemy.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/wall.h"

namespace legion {

namespace {
bool gLevelUpLogged = false, gPassStageLogged = false;
constexpr float kFastSpeed = 1.3f;
}  // namespace

void ModeGameManager::Awake() {
    ins = this;
}

void ModeGameManager::Start() {
    if (Text* t = txt_level.Get())
        t->SetText("1");
    if (Image* bar = img_levelProcess.Get())
        bar->SetFillAmount(0);
    if (GameSave* save = DataManager::Record())
        goldSpawnOneSoldier = GoldUnitFor(*save);
    ShowSpeedFace();
}

int ModeGameManager::LevelIndexFor(int savedLevel) {
    int index = std::min(savedLevel - 1, kTopLevelIndex);
    return index < 2 ? 1 : index;
}

int ModeGameManager::GoldUnitFor(const GameSave& save) {
    // The shop's price rule, kept in 64 bits: the counts come from a stored record.
    long long melee = 100 + 305LL * save.countBuyMeleeGold;
    long long range = 100 + 305LL * save.countBuyRangerGold;
    return static_cast<int>(std::clamp(std::max(melee, range), 0LL, 1000000000LL));
}

void ModeGameManager::ActiveMode() {
    ratioDame = ratioAtkSpeed = ratioGold = 1;
    GameSave* save = DataManager::Record();
    levelModeDailyMission = LevelIndexFor(save ? save->level : 1);
    if (Wall* w = Wall::ins.Get()) {
        // The wall grows with the levels won (500 per level beyond the third).
        long long top = save ? 500LL * save->allLevelWin - 1500 : 500;
        w->maxHealth = static_cast<float>(std::clamp(top, -1000000000LL, 1000000000LL));
        w->health = w->maxHealth;
    }
}

void ModeGameManager::OnKill() {
    ++coutKilled;
    if (amoutNeedKillToLevelUp.empty())
        return;
    std::size_t i = std::min(static_cast<std::size_t>(std::max(expLevel, 0)),
                             amoutNeedKillToLevelUp.size() - 1);
    int need = std::max(1, amoutNeedKillToLevelUp[i]);
    if (Image* bar = img_levelProcess.Get())
        bar->SetFillAmount(static_cast<float>(coutKilled) / static_cast<float>(need));
    if (coutKilled == need)
        LevelUp();
}

void ModeGameManager::LevelUp() {
    coutKilled = 0;
    if (Image* bar = img_levelProcess.Get())
        bar->SetFillAmount(0);
    ++expLevel;
    if (Text* t = txt_level.Get())
        t->SetText(std::to_string(expLevel + 1));
    if (!gLevelUpLogged) {
        gLevelUpLogged = true;
        Log("ModeGameManager: level " + std::to_string(expLevel + 1) +
            " reached; the upgrade cards are not part of the mode yet");
    }
}

void ModeGameManager::PassStage(int stageIndex) {
    if (!gPassStageLogged) {
        gPassStageLogged = true;
        Log("ModeGameManager: stage of level index " + std::to_string(stageIndex) +
            " passed; stage rewards are not paid yet");
    }
}

void ModeGameManager::btn_setting() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (openSettings)
        openSettings();
}

void ModeGameManager::btn_quitChallengeMode() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(Scene::Main);
}

void ModeGameManager::btn_x2Speedgame() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    save->speedGame = save->speedGame < 1.1f ? kFastSpeed : 1.0f;
    ShowSpeedFace();
    if (IngameManager_challenge* m = IngameManager_challenge::ins.Get()) {
        for (const auto& lane : m->matrixEnemy)
            for (const Weak<Enemy>& w : lane)
                if (Enemy* e = w.Get())
                    e->ApplyAnimSpeed();
        for (std::size_t i = 0; i < m->frontline.size(); ++i)
            if (Soldier_challenge* s = m->DefenderAt(static_cast<int>(i)))
                if (Animator* a = s->_animator.Get())
                    a->SetSpeed(save->speedGame);
    }
    if (DataManager* data = DataManager::TryGet())
        data->SaveData();
}

void ModeGameManager::ShowSpeedFace() {
    GameSave* save = DataManager::Record();
    const bool fast = save && save->speedGame >= 1.2f;
    if (Text* t = txt_speedGame.Get())
        t->SetText(fast ? "x2" : "x1");
    if (Image* img = img_btnSpeedGame.Get())
        img->color = fast ? Color::Hex(0xe67e22) : Color::Hex(0x2e86c1);
}

}  // namespace legion
