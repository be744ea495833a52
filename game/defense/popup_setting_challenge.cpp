/*
 * Fills the pause screen and hands the match back on continue. Open counts each card number in the
 * match manager's pick list, turns the counts into icons and sums, then stops time; btn_continue
 * restores the time scale and the match interface. The two toggles write the saved volumes and
 * then call UpdateToggle, which redraws the switches from that same save. isOpen marks the span in
 * which this popup holds the global time scale at 0.
 */
#include "game/defense/popup_setting_challenge.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/defense/mode_game_manager.h"

namespace legion {

namespace {

// Empty or dead references are skipped, so the scene may leave any of these objects unassigned.
void Show(Weak<GameObject>& o, bool on) {
    if (GameObject* g = o.Get())
        g->SetActive(on);
}

}  // namespace

int Popup_SettingChallenge::CountValue(const std::vector<int>& listInt, int value) {
    return static_cast<int>(std::count(listInt.begin(), listInt.end(), value));
}

void Popup_SettingChallenge::OnDestroy() {
    // The time scale is global and outlives the popup: destroyed while open, it would otherwise
    // leave the game stopped. A closed popup leaves the scale alone, since another popup may be
    // holding it at 0.
    if (isOpen)
        Time::SetTimeScale(1);
}

void Popup_SettingChallenge::Open() {
    UpdateToggle();
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
    ModeGameManager* mode = ModeGameManager::ins.Get();
    // Without a match manager the pick list is this empty one, so every count is 0 and the
    // no-skills object shows.
    const std::vector<int> none;
    const std::vector<int>& picked = mode ? mode->choosedSkills : none;
    auto f = [mode](float ModeGameManager::*field, float fallback) {
        return mode ? mode->*field : fallback;
    };
    bool any = false;
    for (int c = 0; c < kCards; ++c) {
        const int n = CountValue(picked, c);
        any = any || n > 0;
        Show(obj_skills[static_cast<std::size_t>(c)], n > 0);
        std::string text;
        switch (c) {
            case 0:
                // Picks add up and do not compound: at 5 percent a pick, three picks give 5 × 3 =
                // 15.
                text = "+" +
                       ModeGameManager::FactorText(f(&ModeGameManager::percentUpdateDame, 5) * n) +
                       "%";
                break;
            case 1:
                text = "+" +
                       ModeGameManager::FactorText(f(&ModeGameManager::percentUpdateGold, 10) * n) +
                       "%";
                break;
            case 2:
                text =
                    "+" +
                    ModeGameManager::FactorText(f(&ModeGameManager::percentUpdateAtkSpeed, 5) * n) +
                    "%";
                break;
            case 3:
                text =
                    "+" + ModeGameManager::FactorText(f(&ModeGameManager::rateCrit, 2) * n) + "%";
                break;
            case 6:
                text = ModeGameManager::FactorText(f(&ModeGameManager::rateKillOneHit, 0.5f) * n) +
                       "%";
                break;
            case 7:
                // The current interval itself, not multiplied by the number of picks.
                text = ModeGameManager::FactorText(
                           f(&ModeGameManager::timeBetween2SpaceStone_base, 10)) +
                       "s";
                break;
            case 9:
                text = "+" +
                       ModeGameManager::FactorText(f(&ModeGameManager::reduceLevelUp, 15) * n) +
                       "%";
                break;
            default:  // double shot, wall, best soldier: how many times
                text = "x" + std::to_string(n);
                break;
        }
        if (Text* t = txt_skills[static_cast<std::size_t>(c)].Get())
            t->SetText(text);
    }
    Show(obj_noSkills, !any);
    Time::SetTimeScale(0);
    isOpen = true;
    Show(panel, true);
    Show(mainPopup, false);
}

void Popup_SettingChallenge::btn_continue() {
    SoundManager::Play(SoundEffect::ClickButton);
    Show(mainPopup, true);
    Show(obj_goldPass, false);
    Show(obj_brickPass, false);
    Time::SetTimeScale(1);
    if (GameManager* gm = GameManager::TryGet()) {
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
    // From here on OnDestroy no longer touches the time scale.
    isOpen = false;
    Show(panel, false);
}

void Popup_SettingChallenge::OnToggleMusic() {
    if (GameSave* save = DataManager::Record()) {
        // Any level above 0 goes to 0 and the next press gives kVolumeOn, so a saved 35 comes back
        // as 80.
        save->volumeMusic = save->volumeMusic <= 0 ? kVolumeOn : 0;
        if (SoundManager* sound = SoundManager::TryGet())
            sound->ReloadMusic();
    }
    UpdateToggle();
    SoundManager::Play(SoundEffect::ClickButton);
}

void Popup_SettingChallenge::OnToggleSound() {
    if (GameSave* save = DataManager::Record())
        save->volumeSound = save->volumeSound <= 0 ? kVolumeOn : 0;
    UpdateToggle();
    SoundManager::Play(SoundEffect::ClickButton);
}

void Popup_SettingChallenge::UpdateToggle() {
    // Without a save both switches read as off. The on and off objects of a pair get opposite
    // states, so they never show together.
    GameSave* save = DataManager::Record();
    const bool music = save && save->volumeMusic > 0;
    const bool sound = save && save->volumeSound > 0;
    Show(obj_MusicOn, music);
    Show(obj_MusicOff, !music);
    Show(obj_SoundOn, sound);
    Show(obj_SoundOff, !sound);
}

}  // namespace legion
