/*
 * Keeps the progress and factors of one match and turns events into rewards. Kills go through
 * OnKill to LevelUp, which raises the experience level and opens the upgrade popup; the popup then
 * writes its effects back into the fields here. A cleared stage goes through PassStage to a timer
 * and then PayStage. Configure has to run before ActiveMode, which derives the space-stone
 * interval from the configured one. The save record, the other managers and the scene references
 * may be absent, so they are checked before use.
 */
#include "game/defense/mode_game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/defense/enemy.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/popup_level_up_challenge.h"
#include "game/defense/popup_setting_challenge.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/space_stone_manager.h"
#include "game/defense/wall.h"
#include "game/services/timer.h"

namespace legion {

namespace {
constexpr float kFastSpeed = 1.3f;
constexpr float kMinWall = 500;  // the wall of a record with four levels won
}  // namespace

void ModeGameManager::Awake() {
    ins = this;
}

void ModeGameManager::OnDestroy() {
    // Clears the shared reference only while it still points here, so a newer manager that has
    // already registered in Awake is kept.
    if (ins.Get() == this)
        ins.Reset();
}

void ModeGameManager::Start() {
    if (Text* t = txt_level.Get())
        t->SetText("1");
    if (Image* bar = img_levelProcess.Get())
        bar->SetFillAmount(0);
    // Without a save record the gold unit keeps its default.
    if (GameSave* save = DataManager::Record())
        goldSpawnOneSoldier = GoldUnitFor(*save);
    ShowSpeedFace();
}

void ModeGameManager::Update() {
    if (!hasSpaceStone)
        return;
    // The count uses scaled time, so it stands still while the upgrade popup holds the time scale
    // at 0.
    timeCountSpaceStone += Time::deltaTime();
    if (timeCountSpaceStone > timeBetween2SpaceStone_base) {
        // Restarts from zero, dropping any time past the interval.
        timeCountSpaceStone = 0;
        if (SpaceStoneManager* stones = spaceStoneManager.Get())
            stones->Attack(1, true);
    }
}

int ModeGameManager::LevelIndexFor(int savedLevel) {
    // Saved levels 1 and 2 both give index 1, level 3 gives 2, and 31 or more gives 30.
    int index = std::min(savedLevel - 1, kTopLevelIndex);
    return index < 2 ? 1 : index;
}

int ModeGameManager::GoldUnitFor(const GameSave& save) {
    // The shop's price rule, kept in 64 bits: the counts come from a stored record.
    long long melee = 100 + 305LL * save.countBuyMeleeGold;
    // With 2 melee and 5 ranger purchases the prices are 710 and 1625, so the unit is 1625. The
    // clamp below keeps the result within int before the cast.
    long long range = 100 + 305LL * save.countBuyRangerGold;
    return static_cast<int>(std::clamp(std::max(melee, range), 0LL, 1000000000LL));
}

float ModeGameManager::WallHealthFor(const GameSave& save) {
    // Ten levels won give 3500; none gives -1500, which the clamp lifts to 500.
    const long long top = 500LL * save.allLevelWin - 1500;
    return static_cast<float>(std::clamp(top, static_cast<long long>(kMinWall), 1000000000LL));
}

int ModeGameManager::StageGold(int goldUnit, const RewardPassStage& reward) {
    // A unit of 405 with a factor of 0.5 gives 202.5, paid as 202. The clamp comes before the cast
    // because converting a double outside the int range is undefined.
    const double g = static_cast<double>(goldUnit) * static_cast<double>(reward.earnGoldSpawn);
    return static_cast<int>(std::clamp(std::trunc(g), 0.0, 1e9));
}

std::string ModeGameManager::FactorText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string t = buf;
    // Stripping zeros stops at the decimal point, so "10.00" becomes "10." and then "10", not "1";
    // "11.50" becomes "11.5".
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t;
}

void ModeGameManager::Configure(const DefenseData& d) {
    const DefenseUpgrades& u = d.upgrades;
    // An empty table keeps the kill counts already set.
    if (!u.amoutNeedKillToLevelUp.empty())
        amoutNeedKillToLevelUp = u.amoutNeedKillToLevelUp;
    percentUpdateDame = u.percentUpdateDame;
    percentUpdateGold = u.percentUpdateGold;
    percentUpdateAtkSpeed = u.percentUpdateAtkSpeed;
    rateCrit = u.rateCrit;
    rateKillOneHit = u.rateKillOneHit;
    timeBetween2SpaceStone = u.timeBetween2SpaceStone;
    reduceLevelUp = u.reduceLevelUp;
}

void ModeGameManager::ActiveMode() {
    // Starts one step above the configured interval because each stone pick subtracts that step:
    // 10 configured gives 11.5 here, and the first pick brings it to 10.
    timeBetween2SpaceStone_base = timeBetween2SpaceStone + kSpaceStoneFirstPick;
    ratioDame = ratioAtkSpeed = ratioGold = 1;
    GameSave* save = DataManager::Record();
    levelModeDailyMission = LevelIndexFor(save ? save->level : 1);
    if (Popup_levelUpChallenge* popup = popup_levelUpChallenge.Get())
        popup->ActiveSetup();
    // The wall starts full at its new maximum; without a record it gets the minimum.
    if (Wall* w = Wall::ins.Get()) {
        w->maxHealth = save ? WallHealthFor(*save) : kMinWall;
        w->health = w->maxHealth;
    }
}

int ModeGameManager::KillsNeeded() const {
    if (amoutNeedKillToLevelUp.empty())
        return 1;
    // A negative level reads the first entry and one past the end reads the last: level 7 with six
    // entries uses index 5.
    const std::size_t i = std::min(static_cast<std::size_t>(std::max(expLevel, 0)),
                                   amoutNeedKillToLevelUp.size() - 1);
    // At least 1, because OnKill divides by this value.
    return std::max(1, amoutNeedKillToLevelUp[i]);
}

void ModeGameManager::OnKill() {
    ++coutKilled;
    const int need = KillsNeeded();
    if (Image* bar = img_levelProcess.Get())
        bar->SetFillAmount(static_cast<float>(coutKilled) / static_cast<float>(need));
    // At or past the need: level-up-faster rounds both counts and may leave the kills level
    // with or above the new need.
    if (coutKilled >= need)
        LevelUp();
}

void ModeGameManager::LevelUp() {
    // Kills beyond the need are dropped, not carried into the next level.
    coutKilled = 0;
    if (Image* bar = img_levelProcess.Get())
        bar->SetFillAmount(0);
    // The level counts from 0 while the label counts from 1. It also rises in a lost match, where
    // only the popup is held back.
    ++expLevel;
    if (Text* t = txt_level.Get())
        t->SetText(std::to_string(expLevel + 1));
    // Kills in the last moments of a lost match do not stop the game over the loss popup.
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (m && m->isLoseGame)
        return;
    if (Popup_levelUpChallenge* popup = popup_levelUpChallenge.Get())
        popup->Open();
}

void ModeGameManager::PassStage(int stageIndex) {
    // Hides the labels of the previous reward; PayStage shows them again with new amounts.
    if (Text* t = txt_goldPass.Get())
        t->gameObject().SetActive(false);
    if (Text* t = txt_brickPass.Get())
        t->gameObject().SetActive(false);
    // The manager may be destroyed before the delay ends, so the callback holds a weak reference
    // and then pays nothing.
    Weak<ModeGameManager> self = this;
    Timer::Schedule(this, kRewardDelay, [self, stageIndex] {
        if (ModeGameManager* m = self.Get())
            m->PayStage(stageIndex);
    });
}

void ModeGameManager::PayStage(int stageIndex) {
    static const RewardPassStage kNone{};
    // Without stage data a default-constructed reward is used, so the code below needs no null
    // check.
    const RewardPassStage& r = data ? data->RewardFor(stageIndex) : kNone;
    DataManager* dm = DataManager::TryGet();
    if (dm)
        dm->ChangeCurrency(Currency::Brick, r.earnCubeAmount, "", false, false);
    if (flyBricks)
        flyBricks(r.earnCubeAmount);
    if (Text* t = txt_brickPass.Get()) {
        t->SetText("+" + std::to_string(r.earnCubeAmount));
        t->gameObject().SetActive(true);
    }
    const int g = StageGold(goldSpawnOneSoldier, r);
    if (dm)
        dm->ChangeCurrency(Currency::Gold, g, "", false, false);
    // The fly-ins and labels run even when there is no data manager to credit the amount.
    if (flyGold)
        flyGold(g);
    if (Text* t = txt_goldPass.Get()) {
        t->SetText("+" + Util::LargeNumberConvert(g, TextColor::white));
        t->gameObject().SetActive(true);
    }
}

void ModeGameManager::UpdateAtkSpeedSoldierModeChallenge() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    // The popup calls this after raising the attack-speed ratio, so that defenders already placed
    // take it up; empty spots give null and are skipped.
    for (std::size_t i = 0; i < m->frontline.size(); ++i)
        if (Soldier_challenge* s = m->DefenderAt(static_cast<int>(i)))
            s->SetAtkSpeed();
}

void ModeGameManager::btn_setting() {
    SoundManager::Play(SoundEffect::ClickButton);
    if (Popup_SettingChallenge* popup = popup_SettingChallenge.Get())
        popup->Open();
}

void ModeGameManager::btn_quitChallengeMode() {
    SoundManager::Play(SoundEffect::ClickButton);
    // The game may be stopped under a popup; the next scene must not start stopped.
    Time::SetTimeScale(1);
    if (GameManager* gm = GameManager::TryGet())
        gm->ChangeScene(Scene::Main);
}

void ModeGameManager::btn_x2Speedgame() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    // Switches between 1.0 and 1.3; the threshold between them avoids an exact float comparison.
    save->speedGame = save->speedGame < 1.1f ? kFastSpeed : 1.0f;
    ShowSpeedFace();
    if (IngameManager_challenge* m = IngameManager_challenge::ins.Get()) {
        // Enemies and defenders already on the field have running animators, so the new speed is
        // pushed to them here.
        for (const auto& lane : m->matrixEnemy)
            for (const Weak<Enemy>& w : lane)
                if (Enemy* e = w.Get())
                    e->ApplyAnimSpeed();
        for (std::size_t i = 0; i < m->frontline.size(); ++i)
            if (Soldier_challenge* s = m->DefenderAt(static_cast<int>(i)))
                if (Animator* a = s->_animator.Get())
                    a->SetSpeed(save->speedGame);
    }
    if (DataManager* dm = DataManager::TryGet())
        dm->SaveData();
}

void ModeGameManager::ShowSpeedFace() {
    GameSave* save = DataManager::Record();
    // The limit lies between the two speeds 1.0 and 1.3; a missing record shows the normal face.
    const bool fast = save && save->speedGame >= 1.2f;
    if (Text* t = txt_speedGame.Get())
        t->SetText(fast ? "x2" : "x1");
    if (Image* img = img_btnSpeedGame.Get())
        img->color = fast ? Color::Hex(0xe67e22) : Color::Hex(0x2e86c1);
}

}  // namespace legion
