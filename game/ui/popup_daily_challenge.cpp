#include "game/ui/popup_daily_challenge.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/palette.h"
#include "game/core/sound_manager.h"
#include "game/core/weak_object.h"
#include "game/localization/localize_object.h"
#include "game/services/firebase_manager.h"
#include "game/ui/form_main.h"
#include "game/ui/popup_panel.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

// This screen's texts (assets/lang/language.csv).
constexpr int kTxtTitle = 1101;          // DAILY CHALLENGE
constexpr int kTxtMergeName = 1103;      // MERGE PUZZLE
constexpr int kTxtMergeHint = 1104;      // Draw ONE chain of equal soldiers
constexpr int kTxtDefenseName = 1105;    // DEFENSE
constexpr int kTxtDefenseHint = 1106;    // Hold the wall against the waves
constexpr int kTxtPlay = 201;            // PLAY
constexpr int kTxtUnlockAt = 1107;       // Unlocks at level {0}
constexpr int kTxtDefenseLocked = 1108;  // Opens soon
constexpr int kTxtFreeTries = 1109;      // Free tries: {0}
constexpr int kTxtAd = 1;                // AD

const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Reference-screen units. Two cards under a low title band: short enough that the popup stays
// whole above the medium rectangle it shows, once AdClearance has shrunk it to 0.93 (its hints,
// of 30 units, are its smallest texts).
constexpr Vector2 kPanelSize{880, 776};
constexpr float kBand = 120;
constexpr Vector2 kCardSize{760, 290};
constexpr float kMergeCardY = -305, kDefenseCardY = -609;  // the cards' centres, from the top

struct EntryWidgets {
    GameObject* button;
    GameObject* unlockText;
    GameObject* freeLabel;
    Text* freeText;
    GameObject* adsIcon;
    Image* icon;
};

// One challenge's card: its icon (a picture drawn from shapes), name, hint, the play button
// with its ad mark and free-tries label, and the unlock text that stands in for the button.
EntryWidgets Entry(Transform* table, float y, const char* cardName, int name, int hint,
                   const char* buttonName, Color accent, bool merge) {
    using namespace widgets;
    Image* card = Box(std::string("Card_") + cardName, table,
                      Place::At({0.5f, 1}, {0, y}, kCardSize), Color::Hex(0xf4ecdc), 28);
    card->raycastTarget = false;
    Transform* c = &card->transform();
    Image* icon =
        Box("img_Icon", c, Place::At({0, 0.5f}, {140, 0}, {200, 200}), Color::White(), 32);
    icon->raycastTarget = false;
    // The icon's frame is what the popup tints (white when open, grey when locked); inside it
    // the picture: three soldiers joined by a chain for the merge puzzle, a wall with a tower
    // for the defense.
    Transform* i = &icon->transform();
    Box("IconBack", i, {{0, 0}, {1, 1}, {0, 0}, {-24, -24}}, accent, 26)->raycastTarget = false;
    if (merge) {
        Box("Chain", i, Place::At({0.5f, 0.5f}, {0, -10}, {130, 16}), Color::Hex(0xffd23f), 8)
            ->raycastTarget = false;
        for (int k = 0; k < 3; ++k)
            Box("Soldier", i, Place::At({0.5f, 0.5f}, {-55.0f + 55.0f * k, -10}, {44, 44}),
                Color::Hex(0xffffff), 22)
                ->raycastTarget = false;
        // Outlined in the accent's dark shade: it stands on the accent, not on the white frame.
        Text* sum = Label("Sum", i, Place::At({0.5f, 1}, {0, -42}, {180, 60}), "2+2+2", 40,
                          Color::White(), true);
        sum->raycastTarget = false;
        sum->outlineWidth = 3;
        sum->outlineColor = palette::Shade(accent, 0.5f);
    } else {
        Box("Wall", i, Place::At({0.5f, 0}, {0, 50}, {160, 50}), Color::Hex(0xd5d8dc), 6)
            ->raycastTarget = false;
        Box("Tower", i, Place::At({0.5f, 0}, {0, 100}, {56, 110}), Color::Hex(0xbfc9ca), 6)
            ->raycastTarget = false;
    }
    Label("Name", c, Place::At({0, 1}, {470, -40}, {500, 60}), name, 44, Color::Hex(0x3d2b1f), true)
        ->raycastTarget = false;
    Label("Hint", c, Place::At({0, 1}, {470, -104}, {500, 72}), hint, 30, Color::Hex(0x6e5a48))
        ->raycastTarget = false;
    Button* play = IconButton(buttonName, c, Place::At({0, 0}, {470, 56}, {300, 96}),
                              Color::Hex(0x3cb44b), Icon::Play, kTxtPlay, 40);
    Image* ads = Box("obj_iconAds", &play->transform(), Place::At({1, 1}, {-20, 10}, {140, 50}),
                     Color::Hex(0xe74c3c), 10);
    ads->raycastTarget = false;
    Label("AD", &ads->transform(), Place::Fill(), kTxtAd, 32, Color::White(), true)->raycastTarget =
        false;
    Text* free = Label("obj_txtFreeChanceLeft", c, Place::At({0, 0}, {470, 122}, {500, 40}), "", 32,
                       Color::Hex(0x1e8449), true);
    free->raycastTarget = false;
    Text* locked = Label("obj_txt_UnlockInLevel", c, Place::At({0, 0}, {470, 66}, {500, 84}), "",
                         32, Color::Hex(0x566573), true);
    locked->raycastTarget = false;
    return {&play->gameObject(), &locked->gameObject(),
            &free->gameObject(), free,
            &ads->gameObject(),  icon};
}

}  // namespace

Prefab PopupDailyChallenge::Template() {
    return PopupTemplate<PopupDailyChallenge>(
        "PopupDailyChallenge", {kTxtTitle, Color::Hex(0xc0392b), kPanelSize, kBand},
        [](PopupDailyChallenge& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            EntryWidgets merge = Entry(table, kMergeCardY, "Merge", kTxtMergeName, kTxtMergeHint,
                                       "Btn_GoToOldChallenge", Color::Hex(0xe67e22), true);
            LocalizeObject::Localize(merge.unlockText->GetComponent<Text>(), kTxtUnlockAt,
                                     {std::to_string(kMergeUnlockLevel)});
            Button* mergeButton = merge.button->GetComponent<Button>();
            mergeButton->onClick.AddListener([&popup] { popup.Btn_GoToOldChallenge(); });
            popup.obj_BtnGoToChallenge_Merge = merge.button;
            popup.obj_txt_UnlockInLevel_Merge = merge.unlockText;
            popup.obj_txtFreeChanceLeft_Merge = merge.freeLabel;
            popup.txt_FreeChanceLeft_Merge = merge.freeText;
            popup.obj_iconAds_Merge = merge.adsIcon;
            popup.img_Icon_Merge = merge.icon;

            EntryWidgets defense =
                Entry(table, kDefenseCardY, "Defense", kTxtDefenseName, kTxtDefenseHint,
                      "Btn_GoToChallengeLevel", Color::Hex(0x2e86c1), false);
            LocalizeObject::Localize(defense.unlockText->GetComponent<Text>(), kTxtDefenseLocked);
            defense.button->GetComponent<Button>()->onClick.AddListener(
                [&popup] { popup.Btn_GoToChallengeLevel(); });
            popup.obj_BtnGoToChallenge_Defense = defense.button;
            popup.obj_txt_UnlockInLevel_Defense = defense.unlockText;
            popup.obj_txtFreeChanceLeft_Defense = defense.freeLabel;
            popup.txt_FreeChanceLeft_defense = defense.freeText;
            popup.obj_iconAds_defense = defense.adsIcon;
            popup.img_Icon_defense = defense.icon;
        });
}

void PopupDailyChallenge::Show() {
    PopupBase::Show();
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);

    // The defense entry is always locked here.
    SetActive(obj_BtnGoToChallenge_Defense, false);
    SetActive(obj_txt_UnlockInLevel_Defense, true);
    SetActive(obj_txtFreeChanceLeft_Defense, false);
    if (Image* icon = img_Icon_defense.Get())
        icon->color = kGrey;

    const GameSave* save = DataManager::Record();
    const bool open = save && save->level >= kMergeUnlockLevel;
    SetActive(obj_BtnGoToChallenge_Merge, open);
    SetActive(obj_txt_UnlockInLevel_Merge, !open);
    if (Image* icon = img_Icon_Merge.Get())
        icon->color = open ? Color::White() : kGrey;
    if (!open) {
        SetActive(obj_txtFreeChanceLeft_Merge, false);
    } else if (save->timeFreeChallenge_Merge > 0) {
        SetActive(obj_iconAds_Merge, false);
        SetActive(obj_txtFreeChanceLeft_Merge, true);
        LocalizeObject::Localize(txt_FreeChanceLeft_Merge.Get(), kTxtFreeTries,
                                 {std::to_string(save->timeFreeChallenge_Merge)});
    } else {
        SetActive(obj_iconAds_Merge, true);
        SetActive(obj_txtFreeChanceLeft_Merge, false);
    }
    StartCoroutine(BringToFrontOverNativeAds(*this));
}

void PopupDailyChallenge::Close() {
    PopupBase::Close();
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowBanner();
    if (FormMain* form = FormMain::TryGet()) {
        form->ShowMrec();
        form->ShowStartNativeAds();
    }
}

namespace {

// The entry of one challenge: a free try when one is left, else a rewarded ad; a failed ad
// does nothing.
void GoToChallenge(int& freeTries, Scene scene, const char* rewardName, const char* modeName) {
    SoundManager::Play(SoundEffect::ClickButton);
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    if (freeTries > 0) {
        gm->ChangeScene(scene);
        freeTries -= 1;
        if (FirebaseManager* fm = FirebaseManager::TryGet())
            fm->lvl_challenge_play(modeName, "0");
        return;
    }
    const std::string mode = modeName;
    gm->ShowRewardedAd("LevelChallenge", rewardName, [scene, mode] {
        if (GameManager* g = GameManager::TryGet())
            g->ChangeScene(scene);
        if (FirebaseManager* fm = FirebaseManager::TryGet())
            fm->lvl_challenge_play(mode, "1");
    });
}

}  // namespace

void PopupDailyChallenge::Btn_GoToOldChallenge() {
    if (GameSave* save = DataManager::Record())
        GoToChallenge(save->timeFreeChallenge_Merge, Scene::LevelChallenge,
                      "Btn_GoToLvChallenge_Merge", "merge");
}

void PopupDailyChallenge::Btn_GoToChallengeLevel() {
    if (GameSave* save = DataManager::Record())
        GoToChallenge(save->timeFreeChallenge_Defense, Scene::NewChallenge,
                      "Btn_GoToLvChallenge_Defense", "defense");
}

}  // namespace legion
