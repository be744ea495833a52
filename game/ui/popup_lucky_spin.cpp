/*
 * Builds the lucky wheel popup and runs a turn from the button press to the payout. Template
 * copies the authored settings and creates the wheel, buttons and reward card, and Show puts
 * amounts on the sectors and starts the loop that refreshes the countdown. Both spin buttons end
 * in StartSpinning, which draws the winner first and then turns the wheel so that it stops on it;
 * the tween's completion hands that sector to Pay. The flag spinning_ keeps a second turn from
 * starting and the popup from closing, while the scene's input block lasts longer, until the
 * reward animation gives it back.
 */
#include "game/ui/popup_lucky_spin.h"

#include <random>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "game/core/constant.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/form_main.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/popup_panel.h"
#include "game/ui/scene_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr int kTxtTitle = 801;  // the title (assets/lang/language.csv)

using namespace widgets;

// Reference-screen units. The wheel fills the panel between the title and the buttons. Over the
// medium rectangle the popup shows under itself, AdClearance shrinks the panel into the band above
// it (to 0.72), which the texts allow: none is smaller than 40.
constexpr Vector2 kPanelSize{900, 1020};
constexpr float kBand = 120;    // the title band
constexpr float kRadius = 300;  // the wheel
constexpr float kWheelY = 20;   // its centre above the panel's centre
constexpr int kFlyIcons = 8;
constexpr int kFewBrickIcons = 5;  // a win below 6 bricks
// DrawPieces gives the first brick or card sector in wheel order the first value and the second
// sector the second. Its loops stop at 2, the length of these arrays, so that bound has to change
// together with them.
constexpr int kBrickAmounts[] = {5, 10};
constexpr int kCardAmounts[] = {2, 5};

constexpr Color kInk = Color::Hex(0x5a3d1e);

// Both card types share one pair of colours on purpose of use: StartSpinning may turn a melee
// sector into a ranged one, and the wedge then needs no new colour.
Color SectorColor(spinRewardType type, int index) {
    // Neighbours of one kind never touch, but the same kind alternates two shades anyway, so the
    // slices stay apart when a wheel is authored with equal neighbours.
    const bool shade = index % 2 == 1;
    switch (type) {
        case spinRewardType::Gold:
            return shade ? Color::Hex(0xffd45e) : Color::Hex(0xffe38f);
        case spinRewardType::Brick:
            return shade ? Color::Hex(0xe07b4f) : Color::Hex(0xea9369);
        case spinRewardType::MeleeCard:
        case spinRewardType::RangeCard:
            return shade ? Color::Hex(0x5b9bff) : Color::Hex(0x7fb2ff);
    }
    return Color::White();
}

// Sets the angle outright instead of adding to it, and returns the object so that calls can be
// chained. Positive degrees turn counterclockwise.
GameObject* Rotated(GameObject* go, float degrees) {
    go->transform().SetLocalEulerAngles({0, 0, degrees});
    return go;
}

// Builds sector j of n inside a holder that fills the wheel and is turned by j slices, so
// everything placed straight up in the holder lands in the right sector. With 8 sectors a slice is
// 45 degrees and sector 3 stands at 135. StartSpinning relies on this layout when it works out
// where to stop.
Piece* BuildPiece(Transform* wheel, int j, int n, spinRewardType type) {
    const float slice = 360.0f / static_cast<float>(n);
    GameObject* holder =
        Rotated(Panel("Piece_" + std::to_string(j), wheel, Place::Fill()), j * slice);
    auto* piece = holder->AddComponent<Piece>();
    piece->myTransform = holder;
    piece->rewardType = type;
    // The image covers the whole wheel and the radial fill cuts it down to one slice, an eighth of
    // the circle with 8 sectors.
    Image* wedge = Box("Wedge", &holder->transform(), Place::Fill(), SectorColor(type, j), kRadius);
    wedge->filled = true;
    wedge->fillMethod = FillMethod::Radial360;
    wedge->fillOrigin = FillOrigin::Top;
    wedge->fillClockwise = true;
    wedge->fillAmount = 1.0f / static_cast<float>(n);
    wedge->raycastTarget = false;
    // The fill runs clockwise from the top; turning it back by half a slice centres the slice on
    // the piece's own up direction, where its label and icon stand.
    Rotated(&wedge->gameObject(), slice * 0.5f);
    // The edge to the next slice.
    Place edge{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6, kRadius}, {0.5f, 0}};
    // The strip's pivot is its lower end at the wheel's centre, so the turn swings it like a clock
    // hand onto the slice's clockwise border. Each sector draws just this one border; the other
    // belongs to its neighbour.
    Rotated(&Box("Edge", &holder->transform(), edge, Color::Hex(0xfff6e5))->gameObject(),
            -slice * 0.5f)
        ->GetComponent<Image>()
        ->raycastTarget = false;

    // Starts empty because the amount depends on the save and is written by DrawPieces. The label
    // stands at 0.74 of the radius, 222 units out, and the icon below it at 135.
    Text* amount = Label("amountTMP", &holder->transform(),
                         Place::At({0.5f, 0.5f}, {0, kRadius * 0.74f}, {kRadius * 0.62f, 74}), "",
                         54, Color::White(), true);
    amount->outlineWidth = 4;
    amount->outlineColor = kInk;
    piece->amountTMP = amount;
    const Place icon = Place::At({0.5f, 0.5f}, {0, kRadius * 0.45f}, {96, 96});
    // All four icons are created whatever the sector's type, since a card sector can change type
    // at each spin. RefreshIcon then leaves one of them visible.
    piece->iconGold = &CoinIcon(&holder->transform(), icon)->gameObject();
    piece->iconBrick =
        &BrickIcon(&holder->transform(), Place::At({0.5f, 0.5f}, {0, kRadius * 0.45f}, {104, 76}))
             ->gameObject();
    const Place card = Place::At({0.5f, 0.5f}, {0, kRadius * 0.45f}, {84, 108});
    piece->iconMelee = &SoldierCardIcon(&holder->transform(), card, false)->gameObject();
    piece->iconRange = &SoldierCardIcon(&holder->transform(), card, true)->gameObject();
    piece->RefreshIcon();
    return piece;
}

// Creates the fixed parts and the turning part separately: bulbs and hub hang on the rim and the
// pointer on the table, so only the inner panel and its sectors move in a spin.
void BuildWheel(PopupLuckySpin& popup, Transform* table, const SpinData& data) {
    const float d = kRadius * 2;
    Image* rim = Box("WheelRim", table, Place::At({0.5f, 0.5f}, {0, kWheelY}, {d + 60, d + 60}),
                     Color::Hex(0x8e44ad), (d + 60) * 0.5f);
    rim->outlineWidth = 8;
    rim->outlineColor = kInk;
    // Bulbs around the rim.
    for (int k = 0; k < 16; ++k) {
        // Sixteen arms at 22.5 degrees make the full 360. Each arm shares the rim's centre, so
        // turning it carries its bulb around the ring.
        GameObject* arm = Rotated(Panel("BulbArm", &rim->transform(), Place::Fill()), k * 22.5f);
        // The wheel ends at 300 units and the rim at 330, so 315 puts the bulb in the middle of
        // the ring between them.
        Box("Bulb", &arm->transform(), Place::At({0.5f, 0.5f}, {0, kRadius + 15}, {22, 22}),
            k % 2 == 0 ? Color::Hex(0xfff3b0) : Color::Hex(0xffc83d), 11)
            ->raycastTarget = false;
    }
    GameObject* wheel = Panel("spinningCircleTransform", &rim->transform(),
                              Place::At({0.5f, 0.5f}, {0, 0}, {d, d}));
    popup.spinningCircleTransform = wheel;
    const int n = static_cast<int>(data.sectors.size());
    for (int j = 0; j < n; ++j) {
        Piece* piece = BuildPiece(&wheel->transform(), j, n, data.sectors[static_cast<size_t>(j)]);
        // Each sector goes into the full list, whose index is its position on the wheel, and into
        // the list of its kind. DrawPieces hands out amounts by the order in the kind lists, so
        // the order of the authored sectors decides which one gets which amount.
        popup.pieces.emplace_back(piece);
        switch (piece->rewardType) {
            case spinRewardType::Gold:
                popup.goldPieces.emplace_back(piece);
                break;
            case spinRewardType::Brick:
                popup.brickPieces.emplace_back(piece);
                break;
            // Both card types go into one list, because the type set here lasts only until the
            // next spin redraws it.
            case spinRewardType::MeleeCard:
            case spinRewardType::RangeCard:
                popup.cardPieces.emplace_back(piece);
                break;
        }
    }
    Image* hub = Box("Hub", &rim->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {150, 150}),
                     Color::Hex(0xffc83d), 75);
    hub->outlineWidth = 8;
    hub->outlineColor = kInk;
    StarIcon(&hub->transform(), Place::At({0.5f, 0.5f}, {0, 4}, {110, 110}), Color::Hex(0xe74c3c));
    // The pointer over the top of the wheel: the slice under it wins.
    IconImage("Pointer", table, Place::At({0.5f, 0.5f}, {0, kWheelY + kRadius - 30}, {150, 150}),
              Icon::SpinPointer);
}

void BuildButtons(PopupLuckySpin& popup, Transform* table) {
    const Place left = Place::At({0.5f, 0}, {-200, 105}, {360, 150});
    const Place right = Place::At({0.5f, 0}, {200, 105}, {360, 150});
    Button* free = IconButton("Btn_Spin", table, left, Color::Hex(0x3cb44b), Icon::Spin,
                              UiText("spin_free"), 56);
    free->onClick.AddListener([&popup] { popup.ButtonSpin(); });
    popup.spinButtonEnableObj = &free->gameObject();

    // Takes the same place as the free button. UpdateUI shows this one during the cooldown and the
    // free one when a spin is ready, and neither while the wheel turns with a free spin still
    // available.
    Image* off = Box("Btn_SpinDisabled", table, left, Color::Hex(0xb0a28a), 45);
    off->outlineWidth = 6;
    off->outlineColor = Color::Hex(0x7d735f);
    Label("Caption", &off->transform(), Place::At({0.5f, 0.5f}, {0, 34}, {350, 54}),
          UiText("spin_next_free"), 40, Color::White(), false);
    Text* cooldown =
        Label("spinCooldownTMP", &off->transform(), Place::At({0.5f, 0.5f}, {0, -24}, {340, 70}),
              "10:00", 56, Color::White(), true);
    cooldown->outlineWidth = 3;
    cooldown->outlineColor = Color::Hex(0x7d735f);
    popup.spinCooldownTMP = cooldown;
    popup.spinButtonDisableObj = &off->gameObject();

    Button* ads = IconButton("Btn_SpinAds", table, right, Color::Hex(0xe67e22), Icon::Ad,
                             UiText("spin_ads"), 50);
    ads->onClick.AddListener([&popup] { popup.ButtonSpinAds(); });
    popup.spinButtonAdsObj = &ads->gameObject();
}

// Prepares the card that ShowCard pops up over the wheel. Both portraits occupy the same spot and
// ShowCard activates the one that was won; the panels start hidden.
void BuildRewardPanels(PopupLuckySpin& popup, Transform* table) {
    Image* card = Box("obj_CardReward", table, Place::At({0.5f, 0.5f}, {0, kWheelY}, {440, 560}),
                      Color::Hex(0xfff6e5), 40);
    card->outlineWidth = 10;
    card->outlineColor = Color::Hex(0xffc83d);
    const Place portrait = Place::At({0.5f, 0.5f}, {0, 60}, {250, 320});
    popup.obj_CardMelee = &SoldierCardIcon(&card->transform(), portrait, false)->gameObject();
    popup.obj_CardRange = &SoldierCardIcon(&card->transform(), portrait, true)->gameObject();
    Text* amount =
        Label("cardRewardAmountTMP", &card->transform(), Place::At({0.5f, 0}, {0, 90}, {400, 100}),
              "", 80, Color::Hex(0x2d6cdf), true);
    amount->outlineWidth = 4;
    amount->outlineColor = Color::White();
    popup.cardRewardAmountTMP = amount;
    popup.obj_CardReward = &card->gameObject();
    card->gameObject().SetActive(false);

    Image* brick = Box("obj_BrickReward", table, Place::At({0.5f, 0.5f}, {0, kWheelY}, {300, 300}),
                       Color::Hex(0xfff6e5), 40);
    BrickIcon(&brick->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {200, 150}));
    popup.obj_BrickReward = &brick->gameObject();
    brick->gameObject().SetActive(false);
}

}  // namespace

// ---- one sector ------------------------------------------------------------------------------

void Piece::SetAmount(int value) {
    amount_ = value;
    if (Text* t = amountTMP.Get()) {
        const bool card =
            rewardType == spinRewardType::MeleeCard || rewardType == spinRewardType::RangeCard;
        t->SetText((card ? "x" : "") + Util::LargeNumberConvert(value, TextColor::white));
    }
}

// Sets all four icons on every call, so the previous one goes away too. It has to be called after
// each change of rewardType.
void Piece::RefreshIcon() {
    SetActive(iconGold, rewardType == spinRewardType::Gold);
    SetActive(iconBrick, rewardType == spinRewardType::Brick);
    SetActive(iconMelee, rewardType == spinRewardType::MeleeCard);
    SetActive(iconRange, rewardType == spinRewardType::RangeCard);
}

// ---- the popup -------------------------------------------------------------------------------

Prefab PopupLuckySpin::Template(const SpinData& data) {
    // The setup function holds its own copy of the data, so it does not depend on the caller's
    // object when it runs.
    return PopupTemplate<PopupLuckySpin>(
        "PopupLuckySpin", {kTxtTitle, Color::Hex(0x8e44ad), kPanelSize, kBand},
        [data](PopupLuckySpin& popup, PopupPanel& panel) {
            Transform* table = &panel.table->transform();
            popup.rewardPercents = data.rewardPercents;
            popup.roundCount = data.roundCount;
            popup.duration = data.duration;
            popup.time_RewardCardFadeOut = data.time_RewardCardFadeOut;
            // Any text other than "Shortest" selects Beyond360, and an ease name that cannot be
            // parsed falls back to OutQuart.
            popup.rotateMode =
                data.rotateMode == "Shortest" ? RotateMode::Shortest : RotateMode::Beyond360;
            popup.ease = ParseEase(data.ease).value_or(Ease::OutQuart);
            BuildWheel(popup, table, data);
            BuildButtons(popup, table);
            BuildRewardPanels(popup, table);
            popup.rewardSpawner = CoinFlyIn::AddSpawner(table, "rewardSpawner");
            if (SceneController* sc = SceneController::TryGet())
                popup.brickRewardSpawner = sc->brickSpawner;
        });
}

// Only the total of the two purchase counts matters: 3 melee and 2 ranged purchases give the same
// scale as 5 of one kind.
int PopupLuckySpin::RewardScale(const GameSave& save) {
    return Constant::PriceSum(save.countBuyMeleeGold + save.countBuyRangerGold);
}

void PopupLuckySpin::Show() {
    PopupBase::Show();
    SetActive(obj_CardReward, false);
    SetActive(obj_BrickReward, false);
    // Amounts are worked out at each opening, so they follow the purchases made since the last
    // one.
    DrawPieces();
    StartCoroutine(IEUpdateUI());
    if (GameManager* gm = GameManager::TryGet())
        gm->ShowMRECsAds(MRECPosition::Bottom);
}

Routine PopupLuckySpin::IEUpdateUI() {
    for (;;) {
        UpdateUI();
        co_await WaitForSecondsRealtime(kUpdateSeconds);
    }
}

// Puts the wheel back to its start angle and writes the amounts. A sector beyond the end of its
// value list keeps the amount it had, which is 0 at first.
void PopupLuckySpin::DrawPieces() {
    if (GameObject* wheel = spinningCircleTransform.Get())
        wheel->transform().SetLocalEulerAngles({0, 0, 0});
    GameSave* save = DataManager::Record();
    // Twice the reward scale of the save, or a fixed base amount when there is no save.
    bestReward = save ? RewardScale(*save) * 2 : Constant::PRICE_BASE * 4;
    // The product is cut down to a whole number: a scale of 505 gives a best reward of 1010, and a
    // factor of 0.25 then pays 252, not 252.5.
    for (std::size_t i = 0; i < rewardPercents.size() && i < goldPieces.size(); ++i)
        if (Piece* p = goldPieces[i].Get())
            p->SetAmount(static_cast<int>(rewardPercents[i] * static_cast<float>(bestReward)));
    for (std::size_t i = 0; i < brickPieces.size() && i < 2; ++i)
        if (Piece* p = brickPieces[i].Get())
            p->SetAmount(kBrickAmounts[i]);
    for (std::size_t i = 0; i < cardPieces.size() && i < 2; ++i)
        if (Piece* p = cardPieces[i].Get())
            p->SetAmount(kCardAmounts[i]);
    // The check for an empty wheel avoids a division by zero.
    const float slice = pieces.empty() ? 0.0f : 360.0f / static_cast<float>(pieces.size());
    for (std::size_t j = 0; j < pieces.size(); ++j)
        if (Piece* p = pieces[j].Get())
            if (GameObject* holder = p->myTransform.Get())
                holder->transform().SetLocalEulerAngles({0, 0, static_cast<float>(j) * slice});
}

void PopupLuckySpin::UpdateUI() {
    DataManager* data = DataManager::TryGet();
    if (!data)
        return;
    const DateTime now = Clock::Now();
    // The comparison is strict, so a free spin becomes available just after the stored moment, not
    // at it.
    isSpinEnable = data->spinResetTimestamp < now;
    // While the wheel turns the free button stays away; it comes back when the turn has paid.
    SetActive(spinButtonEnableObj, isSpinEnable && !spinning_);
    SetActive(spinButtonDisableObj, !isSpinEnable);
    if (!isSpinEnable)
        if (Text* t = spinCooldownTMP.Get())
            t->SetText(FormMain::SpinCooldownText(data->spinResetTimestamp - now));
}

void PopupLuckySpin::ButtonSpin() {
    DataManager* data = DataManager::TryGet();
    if (!data || spinning_)
        return;
    // Refreshes isSpinEnable for this very moment, since the value from the timed loop may be up
    // to a tenth of a second old.
    UpdateUI();
    if (isSpinEnable) {
        // The cooldown counts from the press, not from the payout, so it is already running while
        // the wheel turns.
        data->spinResetTimestamp = Clock::Now().AddSeconds(kFreeSpinSeconds);
        StartSpinning();
        MissionEvents::OnEventMission(static_cast<int>(MissionKind::SpinWheel), 1);
    }
    SoundManager::Play(SoundEffect::ClickButton);
}

void PopupLuckySpin::ButtonSpinAds() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameManager* gm = GameManager::TryGet();
    if (!gm || spinning_)
        return;
    // The popup may be gone when the ad ends, so the callback holds a weak reference and checks
    // it. It also checks spinning_ again, as a turn may have begun in the meantime. The free
    // spin's timestamp is left alone here.
    Weak<PopupLuckySpin> self = this;
    gm->ShowRewardedAd("PopupLuckySpin", "SpinAds", [self] {
        PopupLuckySpin* p = self.Get();
        if (!p || p->spinning_)
            return;
        p->StartSpinning();
        MissionEvents::OnEventMission(static_cast<int>(MissionKind::SpinWheel), 1);
    });
}

// Decides the result before anything moves; the animation only shows it. From the input block on,
// each way out has to release the block, either here, in the completion callback or through Pay.
void PopupLuckySpin::StartSpinning() {
    GameObject* wheel = spinningCircleTransform.Get();
    if (pieces.empty() || !wheel)
        return;
    spinning_ = true;
    if (SceneController* sc = SceneController::TryGet())
        sc->BlockInput(true);
    SetActive(spinButtonAdsObj, false);
    // Hides the free button at once instead of waiting for the next refresh. An ad spin also
    // passes here with a free spin still unused, and UpdateUI brings the button back after the
    // turn.
    if (isSpinEnable)
        SetActive(spinButtonEnableObj, false);

    std::mt19937& rng = Util::rng();
    std::uniform_real_distribution<float> coin(0.0f, 1.0f);
    // Each of the first two card sectors gets its type by an even draw, before the winner is
    // picked, so the icon on the wheel matches what is paid. The amounts stay the same.
    for (std::size_t i = 0; i < cardPieces.size() && i < 2; ++i)
        if (Piece* p = cardPieces[i].Get()) {
            p->rewardType =
                coin(rng) < 0.5f ? spinRewardType::MeleeCard : spinRewardType::RangeCard;
            p->RefreshIcon();
        }
    const int n = static_cast<int>(pieces.size());
    // Both ends of the range are included, so each sector has the same chance. The empty wheel was
    // turned away above, which keeps n - 1 from going negative.
    const int index = std::uniform_int_distribution<int>(0, n - 1)(rng);
    Piece* won = pieces[static_cast<std::size_t>(index)].Get();
    if (!won) {
        spinning_ = false;
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(false);
        return;
    }
    // Only gold counts towards a gold mission: a brick or card sector's number is not gold.
    if (won->rewardType == spinRewardType::Gold)
        MissionEvents::OnEventMission(static_cast<int>(MissionKind::EarnGold),
                                      static_cast<float>(won->Amount()) / 1000.0f);

    // The end angle below is measured from zero, so the rest of the last turn has to be cleared
    // first.
    wheel->transform().SetLocalEulerAngles({0, 0, 0});
    // Sector i stands i slices counterclockwise from the top, so the wheel must turn back by that
    // much, plus the full rounds. With 8 sectors, 5 rounds and index 3 this is 1800 - 135 = 1665
    // degrees, and the sector's own 135 brings it to 1800, exactly under the pointer.
    const float end = static_cast<float>(roundCount) * 360.0f -
                      static_cast<float>(index) * 360.0f / static_cast<float>(n);
    Log(std::to_string(won->Amount()) + " " + SpinRewardTypeName(won->rewardType));
    Weak<Piece> weakWon = won;
    wheelTween_.Kill();
    wheelTween_ = TweenManager::Current()
                      .RotateLocal(wheel->transform(), {0, 0, end}, duration, rotateMode)
                      .SetEase(ease)
                      .OnComplete([this, weakWon] {
                          // Must be cleared before UpdateUI, which keeps the free button hidden as
                          // long as it is set. Input is still blocked at this point.
                          spinning_ = false;
                          SetActive(spinButtonAdsObj, true);
                          UpdateUI();
                          if (Piece* p = weakWon.Get())
                              Pay(*p);
                          else if (SceneController* sc = SceneController::TryGet())
                              sc->BlockInput(false);
                      });
}

// Adds the winnings to the save data before starting the animation, so the payout does not depend
// on the flight finishing. Input is released by the flight's callback, by ShowCard, or at once if
// there is no data to pay into.
void PopupLuckySpin::Pay(Piece& piece) {
    DataManager* data = DataManager::TryGet();
    GameSave* save = DataManager::Record();
    auto unblock = [] {
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(false);
    };
    if (!data || !save) {
        unblock();
        return;
    }
    const int amount = piece.Amount();
    switch (piece.rewardType) {
        case spinRewardType::Gold:
            data->ChangeCurrency(Currency::Gold, amount, "LuckySpin", true, false);
            CoinFlyIn::Fly(rewardSpawner.Get(), unblock);
            break;
        case spinRewardType::Brick:
            data->ChangeCurrency(Currency::Brick, amount, "LuckySpin", true, false);
            // The sector with 5 bricks sends 5 icons and the one with 10 sends 8, so a small win
            // does not show more icons than bricks.
            CoinFlyIn::FlyBricks(amount < 6 ? kFewBrickIcons : kFlyIcons, kFlyIcons, kFlyIcons,
                                 unblock, brickRewardSpawner.Get(), rewardSpawner.Get());
            break;
        case spinRewardType::MeleeCard:
        case spinRewardType::RangeCard:
            ShowCard(piece);
            break;
    }
}

// Credits the free soldiers, then plays the card: 0.8 s growing, 1.5 s by default standing still,
// and 0.5 s shrinking while it moves to the gold counter.
void PopupLuckySpin::ShowCard(Piece& piece) {
    GameSave* save = DataManager::Record();
    GameObject* card = obj_CardReward.Get();
    const bool melee = piece.rewardType == spinRewardType::MeleeCard;
    const int amount = piece.Amount();
    if (save)
        (melee ? save->countFreeMelee : save->countFreeRanger) += amount;
    // Without a card there is no animation to release the input, so it is done here.
    if (!card) {
        if (SceneController* sc = SceneController::TryGet())
            sc->BlockInput(false);
        return;
    }
    SetActive(obj_CardMelee, melee);
    SetActive(obj_CardRange, !melee);
    if (Text* t = cardRewardAmountTMP.Get())
        t->SetText("x" + std::to_string(amount));
    card->SetActive(true);
    // The last showing left the card small and at the gold counter, so position and scale are both
    // reset.
    card->transform().SetLocalPosition({0, 0, 0});
    card->transform().SetLocalScale({0, 0, 0});
    auto* rect = card->GetComponent<RectTransform>();
    // Input comes back while the card is still on show, so with a short wheel duration the next
    // card can arrive before the last one has left. Its tweens are stopped here so that they do
    // not pull on the new one.
    cardTween_.Kill();
    cardMove_.Kill();
    Weak<GameObject> weakCard = card;
    cardTween_ = TweenManager::Current()
                     .Scale(card->transform(), 1.0f, kCardScaleSeconds)
                     .SetEase(Ease::OutBack)
                     .OnComplete([this, weakCard, rect] {
                         if (SceneController* sc = SceneController::TryGet())
                             sc->BlockInput(false);
                         GameObject* c = weakCard.Get();
                         if (!c)
                             return;
                         // The shrink and the move below use the same delay and length, so they
                         // run as one motion. If there is no gold counter to fly to, the card just
                         // shrinks in place and is hidden.
                         cardTween_ = TweenManager::Current()
                                          .Scale(c->transform(), 0.2f, kCardAwaySeconds)
                                          .SetEase(Ease::Linear)
                                          .SetDelay(time_RewardCardFadeOut)
                                          .OnComplete([weakCard] { SetActive(weakCard, false); });
                         SceneController* sc = SceneController::TryGet();
                         if (!rect || !sc || !sc->goldTransform)
                             return;
                         // Both points are read once, when the card has finished growing; the
                         // flight does not follow a counter that moves later.
                         const Vector2 from = rect->position();
                         const Vector2 to = sc->goldTransform->position();
                         cardMove_ =
                             TweenManager::Current()
                                 .FromTo<Vector2>(rect, from, to, kCardAwaySeconds,
                                                  [rect](Vector2 p) { rect->SetPosition(p); })
                                 .SetEase(Ease::Linear)
                                 .SetDelay(time_RewardCardFadeOut);
                     });
}

// Writes fixed values instead of multiplying the current ones, so calling it twice changes nothing
// more.
void PopupLuckySpin::ScaleDown() {
    if (GameObject* s = scaleTransform.Get()) {
        s->transform().SetLocalScale({0.77f, 0.77f, 0.77f});
        s->transform().SetLocalPosition({0, 170, 0});
    }
}

void PopupLuckySpin::Close() {
    if (spinning_)
        return;  // the reward of a turn is paid before the wheel can go
    // Undoes the ad change made in Show: the rectangle goes and the banner returns.
    if (GameManager* gm = GameManager::TryGet()) {
        gm->HideMRECsAds();
        gm->ShowBanner();
    }
    if (FormMain* main = FormMain::TryGet()) {
        // The main screen is refreshed because gold, free soldiers and the spin countdown may have
        // changed while the popup was open.
        main->UpdateUI();
        main->CheckSignDailyMissionAndCollection();
    }
    PopupBase::Close();
}

}  // namespace legion
