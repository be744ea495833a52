/*
 * Shows the result of a level, pays its gold and leads on to the next screen. Show works out the
 * gold, records the win or loss in the save and starts a needle that swings over a bar of
 * multipliers, while a looping coroutine turns the needle's position into the current bonus. The
 * player leaves by one of two ways, the multiplied claim after a rewarded ad or the plain amount,
 * and claimed_ lets only one of them pay. Both end in FlyRewardAndChangeScene, which saves, plays
 * the coin flight and then changes the scene or opens the lucky box.
 */
#include "game/ui/popup_end_level.h"

#include <exception>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/arena/arena.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/scene_kind.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/data/saturating.h"
#include "game/localization/localize_object.h"
#include "game/services/timer.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/end_level_reward.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/victory_celebration.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 401;   // VICTORY
constexpr int kTxtDefeat = 402;  // DEFEAT
constexpr int kTxtNoThanks = 6;  // NO THANKS

using namespace widgets;

constexpr Color kWinColour = Color::Hex(0x27ae60);
constexpr Color kLossColour = Color::Hex(0xd64545);
// Also the width BarWidth falls back to when the bar's rectangle is gone.
constexpr float kBarWidth = 700;  // reference units
constexpr float kBlockBeforeAd = 0.5f;
constexpr float kInternetCheckDelay = 0.25f;
// Zone colours from the left: ×2 ×3 ×5 ×3 ×2.
constexpr std::array<Color, 5> kZoneColours{Color::Hex(0x5dade2), Color::Hex(0x58d68d),
                                            Color::Hex(0xf4d03f), Color::Hex(0x58d68d),
                                            Color::Hex(0x5dade2)};
constexpr std::array<const char*, 5> kZoneLabels{"x2", "x3", "x5", "x3", "x2"};

// Compares the active scene by name. With no world or no active scene the answer is false, so
// callers then take the path of a normal level.
bool InScene(Scene scene) {
    World* world = World::TryCurrent();
    SceneGraph* active = world ? world->activeScene() : nullptr;
    return active && active->name() == SceneName(scene);
}

// The defense challenge runs in its own scene; its session is the scene being current.
bool InDefense() {
    return InScene(Scene::NewChallenge);
}

// Gathers what the reward rules need to know about the session. Where a manager is missing, its
// fields keep their defaults. bossRewards points into the DataManager and is not a copy, so a mode
// is meant for use at once, as in Show, and not for keeping.
EndLevelMode CurrentMode() {
    EndLevelMode mode;
    if (SceneController* sc = SceneController::TryGet()) {
        mode.isLevelBonus = sc->isLevelBonus;
        mode.isBossMode = sc->isBossMode;
    }
    if (DataManager* data = DataManager::TryGet()) {
        mode.bossModeLevel = data->BossModeLevel;
        mode.bossRewards = &data->Rewards;
    }
    return mode;
}

void PlayLoseSound() {
    SoundManager* sm = SoundManager::TryGet();
    SoundObject* music = sm ? sm->bgMusic.Get() : nullptr;
    if (music)
        music->Pause();
    SoundManager::Play(SoundEffect::Lose);
    // The music comes back after the length of the lose clip. With no clip to measure, the length
    // stays 0 and the music is resumed without a wait.
    float length = 0;
    if (SoundObject* fx = sm ? sm->Effect(SoundEffect::Lose) : nullptr)
        if (!fx->listDataSound.empty() && fx->listDataSound[0].clip)
            length = static_cast<float>(fx->listDataSound[0].clip->length());
    if (music)
        Timer::Schedule(music, length, [music] { music->UnPause(); });
}

Text* GoldLine(const char* name, Transform* parent, const Place& place, float size) {
    Text* t = Label(name, parent, place, "0", size, Color::Hex(0xffc83d), true);
    t->outlineWidth = 4;
    t->outlineColor = Color::Hex(0x5a3d1e);
    return t;
}

// A claim button ("Btn_Claim"): an ad mark and the multiplied gold.
Text* ClaimButtonIn(Transform* group, PopupEndLevel* popup) {
    Button* claim = ButtonWithLabel("Btn_Claim", group, Place::At({0.5f, 0.5f}, {0, 0}, {560, 150}),
                                    kWinColour, "", 50);
    claim->onClick.AddListener([popup] { popup->ClaimButton(); });
    IconImage("AdMark", &claim->transform(), Place::At({0, 0.5f}, {75, 0}, {96, 96}), Icon::Ad);
    IconImage("Coin", &claim->transform(), Place::At({1, 0.5f}, {-70, 0}, {76, 76}), Icon::Gold);
    Text* gold = GoldLine("goldInClaimButton", &claim->transform(),
                          Place::At({0.5f, 0.5f}, {0, 0}, {300, 100}), 64);
    gold->color = Color::White();
    return gold;
}

}  // namespace

// ---- template --------------------------------------------------------------------------------

Prefab PopupEndLevel::Template() {
    return Prefab{
        "PopupEndLevel", [](Transform* parent) {
            GameObject* go = GameObject::Create("PopupEndLevel", parent);
            auto* popup = go->AddComponent<PopupEndLevel>();
            PopupPanel panel = BuildPopupPanel(*popup, {kTxtTitle, kWinColour, {900, 1150}});
            // The way on is the claim or the no-thanks button; a plain close would leave the level.
            if (panel.close)
                panel.close->gameObject().SetActive(false);
            Transform* table = &panel.table->transform();
            popup->victoryTitleObj = &panel.title->gameObject();
            // Both titles sit in the same band and fill the same place; Show turns on the one that
            // fits the result.
            Text* lose = Label("txt_Defeat", panel.title->transform().parent(), Place::Fill(), "",
                               76, Color::White(), true);
            LocalizeObject::Localize(lose, kTxtDefeat, {}, true);
            lose->outlineWidth = 4;
            popup->loseTitleObj = &lose->gameObject();

            Image* earn = Box("earnGoldBG", table, Place::At({0.5f, 1}, {0, -330}, {640, 190}),
                              Color::Hex(0xffe9a8), 60);
            earn->raycastTarget = false;
            popup->earnGoldBG = &earn->gameObject();
            IconImage("Coin", &earn->transform(), Place::At({0, 0.5f}, {90, 0}, {120, 120}),
                      Icon::Gold);
            popup->goldEarnedTMP =
                GoldLine("goldEarnedTMP", table, Place::At({0.5f, 1}, {60, -330}, {440, 150}), 110);

            // The bar of five zones, its lights and the needle (a child, so its local x is on the
            // bar's centre line).
            Image* bar = Box("bonusBar", table, Place::At({0.5f, 1}, {0, -560}, {kBarWidth, 110}),
                             Color::Hex(0x2c3e50), 20);
            bar->raycastTarget = false;
            popup->bonusBarRectTransform = bar->gameObject().GetComponent<RectTransform>();
            // Five zones share the 700 units, 140 each, so their centres lie at -280, -140, 0, 140
            // and 280. Each face is 8 narrower than its zone, which leaves the gaps between them.
            const float zone = kBarWidth / EndLevelReward::kZoneCount;
            for (int z = 0; z < EndLevelReward::kZoneCount; ++z) {
                const float x = -kBarWidth / 2 + zone * (z + 0.5f);
                Image* face = Box("Zone" + std::to_string(z), &bar->transform(),
                                  Place::At({0.5f, 0.5f}, {x, 0}, {zone - 8, 90}),
                                  kZoneColours[static_cast<std::size_t>(z)], 14);
                face->raycastTarget = false;
                // Light index counts the zones from the right (the table of NeedleZone).
                Image* light = Box("Light" + std::to_string(4 - z), &face->transform(),
                                   Place::Fill(), Color::White().WithAlpha(0.55f), 14);
                light->raycastTarget = false;
                light->gameObject().SetActive(false);
                // The leftmost zone, z = 0, owns light 4. TurnOnLight is given the index that
                // ZoneAt returns, so this order must match that one or the wrong zone lights up.
                popup->obj_Light[static_cast<std::size_t>(4 - z)] = &light->gameObject();
                Label("Label", &face->transform(), Place::Fill(),
                      kZoneLabels[static_cast<std::size_t>(z)], 46, Color::Hex(0x1b2a41), true)
                    ->raycastTarget = false;
            }
            Image* needle =
                Box("indicator", &bar->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {16, 150}),
                    Color::Hex(0xe74c3c), 8);
            needle->raycastTarget = false;
            needle->outlineWidth = 3;
            needle->outlineColor = Color::White();
            popup->indicatorTransform = &needle->gameObject();

            GameObject* win =
                Panel("victory_btn", table, Place::At({0.5f, 0}, {0, 330}, {600, 160}));
            popup->victory_btn = win;
            popup->goldInClaimButton = ClaimButtonIn(&win->transform(), popup);
            // Stands in exactly the same place as victory_btn, so the two must not be active
            // together.
            GameObject* loss = Panel("lose_btn", table, Place::At({0.5f, 0}, {0, 330}, {600, 160}));
            popup->lose_btn = loss;
            popup->goldInClaimButton_Challenge = ClaimButtonIn(&loss->transform(), popup);
            loss->SetActive(false);

            Button* noThanks =
                IconButton("Btn_NoThanks", table, Place::At({0.5f, 0}, {0, 140}, {420, 110}),
                           Color::Hex(0x7f8c8d), Icon::Close, kTxtNoThanks, 46);
            noThanks->onClick.AddListener([popup] { popup->NoThanksButton(); });
            popup->noThanksButtonObj = &noThanks->gameObject();
            noThanks->gameObject().SetActive(false);

            popup->rewardSpawner = CoinFlyIn::AddSpawner(&earn->transform(), "rewardSpawner");
            popup->celebration = BuildVictoryCelebration(*go, *table);
            return go;
        }};
}

// ---- opening ---------------------------------------------------------------------------------

float PopupEndLevel::BarWidth() const {
    // ZoneAt and StartNeedle both take the width from here, so the needle's swing and the zones it
    // is measured against agree.
    const RectTransform* bar = bonusBarRectTransform.Get();
    return bar ? bar->size().x : kBarWidth;
}

void PopupEndLevel::Show() {
    // A second call while the popup is up would count the result again and reset claimed_, opening
    // the way to a second payment.
    if (isShowing)
        return;
    PopupBase::Show();
    claimed_ = false;
    // -1 means nothing has been paid yet, which keeps it apart from a payment of 0 gold.
    goldPaid = -1;
    GameManager* gm = GameManager::TryGet();
    if (gm)
        gm->ShowMRECsAds(MRECPosition::Bottom);
    SetActive(noThanksButtonObj, false);
    StartCoroutine(IE_CheckInternet(true));
    SetActive(victoryTitleObj, isVictory);
    SetActive(loseTitleObj, !isVictory);
    // The band is the title's parent. It is coloured for both results, not just for a loss, so a
    // popup shown again does not keep the colour of the last one.
    if (Text* title = victoryTitleObj ? victoryTitleObj->GetComponent<Text>() : nullptr)
        if (Transform* band = title->transform().parent())
            if (auto* image = band->gameObject().GetComponent<Image>())
                image->color = isVictory ? kWinColour : kLossColour;
    SetActive(earnGoldBG, isVictory);
    if (VictoryCelebration* cheer = celebration.Get()) {
        if (isVictory)
            cheer->Play();
        else
            cheer->Stop();
    }

    GameSave* save = DataManager::Record();
    DataManager* data = DataManager::TryGet();
    SceneController* sc = SceneController::TryGet();
    if (!save || !data)
        return;
    const EndLevelMode mode = CurrentMode();
    // Worked out before ApplyWin is handed the same record below, so nothing that call changes can
    // reach this level's pay.
    const int gold = EndLevelReward::LevelGold(*save, mode);

    StartNeedle();
    // The loop never ends by itself, so the one from an earlier opening is stopped first;
    // otherwise two would run side by side. It rereads goldEarned on each pass and so picks up the
    // amount set below.
    if (multiplier_)
        StopCoroutine(multiplier_);
    multiplier_ = StartCoroutine(IEUpdateMultiReward());

    if (isVictory) {
        goldEarned = gold;
        damagePercent = 1;
        SetActive(victory_btn, true);
        SetActive(lose_btn, false);
        if (Text* t = goldEarnedTMP.Get())
            t->SetText(Util::LargeNumberConvert(goldEarned));
        // ApplyWin returns the mission event to report, with 0 for none. The win is saved right
        // after, before the player has chosen how to take the gold, so closing the game on this
        // popup does not lose it.
        const int mission = EndLevelReward::ApplyWin(*save, mode);
        if (mission != 0)
            MissionEvents::OnEventMission(mission, 1);
        data->SaveData();
    } else {
        PlayLoseSound();
        if (!InDefense()) {
            Arena* arena = Arena::TryGet();
            // Outside the defense challenge a loss pays by the damage done, measured from the
            // enemies' starting and remaining health. Without an arena there is nothing to measure
            // and the share is 0.
            damagePercent = arena ? EndLevelReward::DamagePercent(arena->totalEnemyHPBase,
                                                                  arena->GetCurrentTotalEnemyHP())
                                  : 0;
            goldEarned = EndLevelReward::LossGold(gold, damagePercent);
            SetActive(victory_btn, false);
            SetActive(lose_btn, true);
        } else {
            // A defense session pays its full gold even here, uses the victory group's claim
            // button and offers the no-thanks button at once instead of after the delay.
            goldEarned = gold;
            SetActive(victory_btn, true);
            SetActive(lose_btn, false);
            SetActive(noThanksButtonObj, true);
        }
        if (Text* t = goldEarnedTMP.Get())
            t->SetText(Util::LargeNumberConvert(goldEarned));
        // A lost bonus level sets its own flag and leaves the count of losses on the current level
        // alone.
        if (mode.isLevelBonus)
            save->isNoAds_LevelChallenge = true;
        else
            AddTo(save->amountLoseCurrentLevel, 1);
    }

    // The total has to be above 2, so the first interstitial can come with the third win on
    // record. A loss can bring one as well; the "Win" label is the same for both results.
    if (save->allLevelWin > 2 && gm) {
        if (sc)
            sc->BlockInput(kBlockBeforeAd);
        gm->ShowInterstitial("Win");
    }
    Timer::Schedule(this, kNoThanksDelay, [this] { SetActive(noThanksButtonObj, true); });
}

// Sends the needle from the left end to the right and back without end. One crossing takes 1 /
// indicatorSpeed seconds, so a speed of 0.5 gives 2 seconds; a speed of 0 or less falls back to 1
// second and avoids the division.
void PopupEndLevel::StartNeedle() {
    GameObject* needle = indicatorTransform.Get();
    if (!needle)
        return;
    const float half = BarWidth() / 2;
    Vector3 p = needle->transform().localPosition();
    // The swing runs between the starting point and the target, so the needle must begin at the
    // left end: for a width of 700 it covers -350 to 350. Started from the middle it would never
    // reach the left zones.
    needle->transform().SetLocalPosition({-half, p.y, p.z});
    // A tween left from an earlier opening would pull the same x against the new one.
    indicatorTween.Kill();
    const float leg = indicatorSpeed > 0 ? 1.0f / indicatorSpeed : 1.0f;
    indicatorTween = TweenManager::Current()
                         .MoveLocalX(needle->transform(), half, leg)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetUpdate(true);
}

// On each tick reads the zone under the needle, stores its bonus, lights it and rewrites the
// amount on the claim buttons. It keeps running after a claim has paused the needle, so bonus
// settles on the zone where the needle stopped. If the needle is gone, the last bonus stays. The
// wait is in real time, so a changed time scale does not slow the ticks.
Routine PopupEndLevel::IEUpdateMultiReward() {
    for (;;) {
        if (GameObject* needle = indicatorTransform.Get()) {
            const EndLevelReward::NeedleZone zone =
                EndLevelReward::ZoneAt(needle->transform().localPosition().x, BarWidth());
            bonus = static_cast<float>(zone.bonus);
            TurnOnLight(zone.light);
        }
        const std::string text = Util::LargeNumberConvert(
            EndLevelReward::MultipliedGold(static_cast<int>(bonus), goldEarned));
        // Both groups get the text, so the loop need not know which one is showing.
        if (Text* t = goldInClaimButton.Get())
            t->SetText(text);
        if (Text* t = goldInClaimButton_Challenge.Get())
            t->SetText(text);
        co_await WaitForSecondsRealtime(kMultiplierTick);
    }
}

// Lights one zone and puts out the others in the same pass. An index outside the array puts them
// all out.
void PopupEndLevel::TurnOnLight(int index) {
    for (int i = 0; i < static_cast<int>(obj_Light.size()); ++i)
        SetActive(obj_Light[static_cast<std::size_t>(i)], i == index);
}

// Opens the no-internet popup when the network is out of reach, outside the editor and from the
// second win on record. An exception is logged, and the first call starts the check once more with
// firstCall false; a second failure is only logged, so it cannot retry forever.
Routine PopupEndLevel::IE_CheckInternet(bool firstCall) {
    co_await WaitForSeconds(kInternetCheckDelay);
    try {
        GameSave* save = DataManager::Record();
        if (!Application::IsNetworkReachable() && !Application::IsEditor() && save &&
            save->allLevelWin > 1)
            if (SceneController* sc = SceneController::TryGet())
                sc->ShowPopupNoInternet();
    } catch (const std::exception& e) {
        LogError(std::string("IE_CheckInternet: ") + e.what());
        if (firstCall)
            StartCoroutine(IE_CheckInternet(false));
    }
}

// ---- the two ways out ------------------------------------------------------------------------

void PopupEndLevel::ClaimButton() {
    if (claimed_)
        return;
    // Set before the ad is requested, so neither a second press nor the no-thanks button can pay
    // while the ad is up. The fail callback clears it and lets the needle go on, which leaves both
    // ways open again.
    claimed_ = true;
    SoundManager::Play(SoundEffect::ClickButton);
    // With the needle still, the multiplier cannot drift while the ad plays; the reward callback
    // reads bonus only after the ad.
    indicatorTween.Pause();
    GameManager* gm = GameManager::TryGet();
    auto fail = [this] {
        claimed_ = false;
        indicatorTween.Play();
    };
    if (!gm) {
        fail();
        return;
    }
    gm->ShowRewardedAd(
        "PopupEndLevel", "MultiGold",
        [this] {
            DataManager* data = DataManager::TryGet();
            if (!data)
                return;
            // The same formula and inputs as the text on the button, so the player gets the amount
            // shown there.
            const int paid = EndLevelReward::MultipliedGold(static_cast<int>(bonus), goldEarned);
            data->ChangeCurrency(Currency::Gold, paid, "MultiReward_Endgame", true, false);
            goldPaid = paid;
            // Mission 1 counts gold in thousands: 500 gold at a bonus of 3 reports 1.5.
            MissionEvents::OnEventMission(1, bonus * static_cast<float>(goldEarned) / 1000.0f);
            FlyRewardAndChangeScene();
        },
        fail);
}

// The way out without an ad: pays goldEarned once, whatever the needle points at. It shares
// claimed_ with ClaimButton, so it does nothing while an ad claim is under way or after one has
// paid.
void PopupEndLevel::NoThanksButton() {
    if (claimed_)
        return;
    claimed_ = true;
    SoundManager::Play(SoundEffect::ClickButton);
    Log("Claim: " + std::to_string(goldEarned));
    indicatorTween.Pause();
    if (DataManager* data = DataManager::TryGet())
        data->ChangeCurrency(Currency::Gold, goldEarned, "Claim_Endgame", true, false);
    goldPaid = goldEarned;
    MissionEvents::OnEventMission(1, static_cast<float>(goldEarned) / 1000.0f);
    FlyRewardAndChangeScene();
}

// The common end of both ways out, called after the gold has been added. Input is blocked for the
// flight and is released here only on the lucky box path; the other paths go on to a scene change.
void PopupEndLevel::FlyRewardAndChangeScene() {
    SceneController* sc = SceneController::TryGet();
    if (sc)
        sc->BlockInput(true);
    // The loss bookkeeping (and a claim of 0 gold, which changes no balance) is not saved by the
    // payment: save here, before the scene changes.
    if (DataManager* data = DataManager::TryGet())
        data->SaveData();
    CoinFlyIn::Fly(rewardSpawner.Get(), [this] {
        GameManager* gm = GameManager::TryGet();
        SceneController* c = SceneController::TryGet();
        GameSave* save = DataManager::Record();
        // Handled first, so a defense session never reaches the lucky box. The time scale goes
        // back to 1 so that the session's speed does not carry over into the main scene.
        if (InDefense()) {
            if (gm)
                gm->ChangeScene(Scene::Main);
            Time::SetTimeScale(1);
            return;
        }
        const bool otherMode = InScene(Scene::LevelChallenge) || (c && c->isLevelBonus);
        // Three keys or more open the lucky box, but only after a normal level. There is no scene
        // change on this path, so input has to be released and this popup closed by hand.
        if (save && save->keyCollected > 2 && !otherMode && c) {
            c->ShowPopupLuckyBox();
            c->BlockInput(false);
            Close();
            return;
        }
        if (gm)
            gm->ChangeScene(Scene::Main);
    });
}

// Brings the banner back in place of the medium rectangle. The paths that change the scene do not
// pass through here.
void PopupEndLevel::Close() {
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    PopupBase::Close();
}

}  // namespace legion
