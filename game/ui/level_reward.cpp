/*
 * Builds one row of the level ladder and pays its two rewards. Template creates the widgets and
 * stores links to them, then Init fills them from the save's win count and the collected flags.
 * Claim and ClaimAds share one path: block input, mark the flag in the save, add the gold, then
 * let FlyAndMark run the coin flight, whose end refreshes the popup and frees input. The ad path
 * marks and pays only in the ad's callback, and its early exits free input themselves.
 */
#include "game/ui/level_reward.h"

#include <utility>

#include "engine/tween/tween_manager.h"
#include "engine/ui/layout_element.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/palette.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/localization/localize_object.h"
#include "game/services/firebase_manager.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/popup_level_rise.h"
#include "game/ui/scene_controller.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

// Two marker steps high, so a marker one step above or below the middle lies on the row's edge.
constexpr float kRowHeight = 2 * LevelReward::kMarkerStep;
constexpr Color kGreen = Color::Hex(0x3cb44b);
constexpr Color kPurple = Color::Hex(0x8e44ad);
// Text ids (assets/lang/language.csv).
constexpr int kTxtLocked = 3;        // LOCKED
constexpr int kTxtLevelShort = 406;  // Lvl.{0}

// The counterpart of BlockInput(true) in the claims; does nothing when no scene controller exists,
// so late callbacks may call it.
void Unblock() {
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(false);
}

}  // namespace

Prefab LevelReward::Template() {
    return Prefab{
        "LevelReward", [](Transform* parent) {
            GameObject* go =
                Panel("LevelReward", parent, Place::At({0.5f, 1}, {0, 0}, {800, kRowHeight}));
            auto* row = go->AddComponent<LevelReward>();
            auto* element = go->AddComponent<LayoutElement>();
            element->preferredHeight = kRowHeight;
            element->minHeight = kRowHeight;
            Transform* t = &go->transform();

            // The ladder's rail with its fill: the part climbed towards this milestone.
            Image* rail = Box("Rail", t, Place::At({0, 0.5f}, {90, 0}, {40, kRowHeight}),
                              Color::Hex(0xc9b18a), 0);
            rail->raycastTarget = false;
            Image* fill = Box("fillImage", &rail->transform(), Place::Fill(), kGreen, 0);
            fill->raycastTarget = false;
            fill->filled = true;
            fill->fillMethod = FillMethod::Vertical;
            row->fillImage = fill;
            Text* current = Label("txt_currentLevel", &rail->transform(),
                                  Place::At({0.5f, 0.5f}, {110, 0}, {170, 60}), "", 36,
                                  Color::Hex(0xd35400), true);
            current->outlineWidth = 3;  // the rail behind it is of the same warm hue
            current->outlineColor = Color::White();
            row->txt_currentLevel = current;
            current->gameObject().SetActive(false);

            Image* badge = Box("Badge", t, Place::At({0, 1}, {300, -kRowHeight / 2}, {200, 120}),
                               Color::Hex(0x2d6cdf), 30);
            badge->raycastTarget = false;
            row->txt_Level = Label("txt_Level", &badge->transform(), Place::Fill(), "4", 60,
                                   Color::White(), true);

            // Each claim button: what it pays beside its mark (a coin, or the ad's).
            auto claimButton = [t](const char* name, float x, Color color, Icon icon,
                                   const char* amountName) {
                Button* b = IconButton(name, t, Place::At({1, 0.5f}, {x, 0}, {190, 110}), color,
                                       icon, "", 40);
                // The amount goes inside the button's own caption if there is one, else on the
                // button itself.
                Transform* caption = b->transform().Find("Text");
                Text* amount = Label(amountName, caption ? caption : &b->transform(), Place::Fill(),
                                     "0", 40, Color::White(), true);
                amount->outlineWidth = 3;
                amount->outlineColor = palette::Shade(color, 0.45f);
                return std::pair{b, amount};
            };
            auto [claim, coin] = claimButton("Btn_Claim", -320, kGreen, Icon::Gold, "txt_Coin");
            // The listener holds a bare pointer to the row; the button is a child of the row's
            // object and goes with it.
            claim->onClick.AddListener([row] { row->Claim(); });
            row->txt_Coin = coin;
            row->obj_Claim = &claim->gameObject();
            row->claimTransform = &claim->gameObject();

            auto [ads, coinAds] =
                claimButton("Btn_ClaimAds", -110, kPurple, Icon::Ad, "txt_CoinAds");
            ads->onClick.AddListener([row] { row->ClaimAds(); });
            row->txt_CoinAds = coinAds;
            row->obj_ClaimAds = &ads->gameObject();

            // Covers the place of both claim buttons: they span -415 to -15 from the right edge,
            // and so does this plate.
            Image* locked = Box("obj_CannotClaim", t, Place::At({1, 0.5f}, {-215, 0}, {400, 110}),
                                Color::Hex(0x7f8c8d), 30);
            Label("Text", &locked->transform(), Place::Fill(), kTxtLocked, 44, Color::White(),
                  true);
            row->obj_CannotClaim = &locked->gameObject();
            return go;
        }};
}

// The share of the last four levels up to the milestone that is won. For level 8, 4 wins give 0, 5
// give (5 - 8 + 4) × 0.25 = 0.25, 7 give 0.75 and 8 or more give 1.
float LevelReward::FillFor(int allLevelWin, int level) {
    if (allLevelWin >= level)
        return 1;
    if (allLevelWin > level - 4)
        return static_cast<float>(allLevelWin - level + 4) * 0.25f;
    return 0;
}

void LevelReward::Init(PopupLevelRise* owner, int index_, int level_, int coin_, bool isCollected,
                       bool isAdsCollected) {
    popup = owner;
    index = index_;
    level = level_;
    coin = coin_;
    const GameSave* save = DataManager::Record();
    // Without a save record the row is drawn as for one win.
    const int w = save ? save->allLevelWin : 1;
    if (Text* t = txt_Level.Get())
        t->SetText(std::to_string(level));
    if (Text* t = txt_Coin.Get())
        t->SetText(Util::LargeNumberConvert(coin));
    if (Text* t = txt_CoinAds.Get())
        t->SetText(Util::LargeNumberConvert(3LL * coin));

    // The two rewards have separate flags, so a reached row can pay both: with coin 1000, 1000 for
    // the plain claim and 3000 for the ad.
    const bool reached = w >= level;
    const bool claimShown = reached && !isCollected;
    SetActive(obj_Claim, claimShown);
    if (claimShown) {
        // Init can run again on the same row, so the endless pulse is made once and then played or
        // rewound; a new tween each time would leave several scaling one button.
        if (!claimTweener) {
            if (GameObject* pulse = claimTransform.Get())
                claimTweener = TweenManager::Current()
                                   .Scale(pulse->transform(), 1.1f, 0.75f)
                                   .SetEase(Ease::Linear)
                                   .SetLoops(-1, LoopType::Yoyo);
        } else {
            claimTweener.Play();
        }
    } else {
        claimTweener.Rewind();
    }
    SetActive(obj_ClaimAds, reached && !isAdsCollected);
    SetActive(obj_CannotClaim, !reached);

    if (Image* fill = fillImage.Get())
        fill->SetFillAmount(FillFor(w, level));
    if (Text* marker = txt_currentLevel.Get()) {
        // For level 8 this holds at 5, 6 and 7 wins; the marker's offsets are then -1, 0 and +1
        // steps.
        const bool climbing = w > level - 4 && w < level;
        marker->gameObject().SetActive(climbing);
        if (climbing) {
            LocalizeObject::Localize(marker, kTxtLevelShort, {std::to_string(w)});
            // One level below the milestone sits at the top of the row, three below at its foot.
            if (auto* rect = marker->GetComponent<RectTransform>())
                rect->SetAnchoredPosition(
                    {rect->anchoredPosition.x, kMarkerStep * static_cast<float>(w - level + 2)});
        }
    }
}

void LevelReward::FlyAndMark(bool isAds) {
    PopupLevelRise* owner = popup.Get();
    FlyRewardSpawner* spawner = owner ? owner->rewardSpawner.Get() : nullptr;
    // Moves the popup's spawner onto this row first, so the coins start from here.
    if (spawner)
        if (auto* from = spawner->GetComponent<RectTransform>())
            if (auto* here = GetComponent<RectTransform>())
                from->SetPosition(here->position());
    if (FirebaseManager* fm = FirebaseManager::TryGet())
        fm->level_rise(std::to_string(level), isAds ? "1" : "0");
    // The row may be gone when the coins land, so the callback checks a weak reference. Unblock
    // stands outside that check, since input must come back either way.
    Weak<LevelReward> self = this;
    CoinFlyIn::Fly(spawner, [self] {
        if (LevelReward* row = self.Get())
            if (PopupLevelRise* p = row->popup.Get())
                p->UpdateReward();
        Unblock();
    });
}

// Const because it writes to the save record and not the row. An index beyond the flags is
// ignored, as is a negative one, which the cast turns into a huge number.
void LevelReward::MarkCollected(bool isAds) const {
    // Marked with the payment, so that the save that records the gold records the claim too: a
    // run cut short during the fly-in must not leave the reward claimable a second time.
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    auto& flags = isAds ? save->levelRewardAdsCollected : save->levelRewardCollected;
    const auto i = static_cast<std::size_t>(index);
    if (i < flags.size())
        flags[i] = true;
}

void LevelReward::Claim() {
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(true);
    SoundManager::Play(SoundEffect::ClickButton);
    MarkCollected(false);
    if (DataManager* data = DataManager::TryGet())
        data->ChangeCurrency(Currency::Gold, coin, "LevelRiseReward", true, false);
    // Reported in thousands: a coin of 1500 gives 1.5.
    MissionEvents::OnEventMission(1, static_cast<float>(coin) / 1000.0f);
    FlyAndMark(false);
}

void LevelReward::ClaimAds() {
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(true);
    SoundManager::Play(SoundEffect::ClickButton);
    GameManager* gm = GameManager::TryGet();
    if (!gm) {
        // The ad is not requested on this path, so no callback will come to free input.
        Unblock();
        return;
    }
    Weak<LevelReward> self = this;
    gm->ShowRewardedAd(
        "PopupEndLevel", "MultiGold",
        [self] {
            LevelReward* row = self.Get();
            DataManager* data = DataManager::TryGet();
            // Checked before marking, so the claim is not used up when the gold cannot be
            // credited.
            if (!row || !data) {
                Unblock();
                return;
            }
            row->MarkCollected(true);
            // Three times the coin, the amount Init wrote on this button.
            data->ChangeCurrency(Currency::Gold, 3 * row->coin, "LevelRiseReward", true, false);
            MissionEvents::OnEventMission(1, 3.0f * static_cast<float>(row->coin) / 1000.0f);
            row->FlyAndMark(true);
        },
        [] { Unblock(); });
}

}  // namespace legion
