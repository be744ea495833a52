/*
 * Runs a round of opening boxes with keys, each box paying its gold at once. Show starts the round
 * with three keys, works out the best prize from the soldiers bought so far and deals shuffled
 * shares of it to the boxes. A pressed box pays and then calls back into ABoxOpened, which takes
 * the key off the popup's count and, at zero, brings up the buttons for more keys and for leaving.
 * Keys are counted twice, in countKey for the round and in the record's keyCollected, so both have
 * to change together. Continue saves and reloads the main scene.
 */
#include "game/ui/popup_lucky_box.h"

#include "game/core/constant.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/core/weak_object.h"
#include "game/data/saturating.h"
#include "game/localization/localize_object.h"
#include "game/ui/coin_fly_in.h"
#include "game/ui/popup_panel.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {
// Text ids (assets/lang/language.csv).
constexpr int kTxtTitle = 501;      // LUCKY BOX
constexpr int kTxtBestPrize = 502;  // Best prize {0}
constexpr int kTxtMoreKeys = 503;   // +3 KEYS
constexpr int kTxtContinue = 5;     // CONTINUE
}  // namespace

void Box::SetGoldAmount(int amount) {
    goldAmount_ = amount;
    if (Text* t = goldAmountTMP.Get())
        t->SetText(Util::LargeNumberConvert(amount, TextColor::yellow));
}

void Box::Btn_OpenBox() {
    PopupLuckyBox* owner = popup.Get();
    // A box pays once, and only while the round has a key left. Both conditions are tested here
    // because the box's button stays pressable after opening and after the keys run out.
    if (isOpened || !owner || owner->countKey <= 0)
        return;
    SoundManager::Play(SoundEffect::KeyAndChest);
    isOpened = true;
    SetActive(boxObj, false);
    SetActive(goldObj, true);
    // Only the saved key count drops here; the round's countKey drops in ABoxOpened, reached
    // through action below.
    if (GameSave* save = DataManager::Record())
        AddTo(save->keyCollected, -1);
    if (DataManager* data = DataManager::TryGet())
        data->ChangeCurrency(Currency::Gold, goldAmount_, "OpenChest", true, false);
    // This mission counts gold in thousands, fractions included: a box of 2500 reports 2.5. An
    // integer divisor would drop the half.
    MissionEvents::OnEventMission(static_cast<int>(MissionKind::EarnGold), goldAmount_ / 1000.0f);
    MissionEvents::OnEventMission(static_cast<int>(MissionKind::OpenBox), 1);
    // Runs last, once the box is marked and paid, because the owner may end the key round in this
    // call.
    if (action)
        action();
}

Prefab PopupLuckyBox::Template(std::vector<float> rewardPercent) {
    return PopupTemplate<PopupLuckyBox>(
        "PopupLuckyBox", {kTxtTitle, Color::Hex(0xb5651d), {900, 1300}},
        [rewardPercent](PopupLuckyBox& popup, PopupPanel& panel) {
            using namespace widgets;
            // An empty list leaves the shares the popup already has, rather than dealing 0 to
            // every box.
            if (!rewardPercent.empty())
                popup.rewardPercent = rewardPercent;
            panel.close->gameObject().SetActive(false);  // the way out is Continue
            Transform* table = &panel.table->transform();
            popup.bestPriceTMP =
                Label("BestPrice", table, Place::At({0.5f, 1}, {0, -230}, {700, 80}), "", 52,
                      Color::Hex(0x5a3d1e), true);
            for (int k = 0; k < 3; ++k) {
                // The dim and the full key share one spot, at x -120, 0 and 120, and RefreshKeys
                // shows exactly one of each pair.
                Vector2 at{-120.0f + 120.0f * k, -330};
                Image* empty =
                    IconImage("EmptyKey", table, Place::At({0.5f, 1}, at, {100, 100}), Icon::Key);
                empty->color = Color::Black().WithAlpha(0.3f);
                popup.emptyKeys[static_cast<std::size_t>(k)] = &empty->gameObject();
                popup.keys[static_cast<std::size_t>(k)] =
                    &IconImage("Key", table, Place::At({0.5f, 1}, at, {100, 100}), Icon::Key)
                         ->gameObject();
            }
            for (int i = 0; i < kBoxes; ++i) {
                // Three boxes to a row: the remainder picks the column and the integer quotient
                // the row. Box 0 lies at (-240, 120) and box 5 at (240, -90).
                Vector2 at{-240.0f + 240.0f * (i % 3), 120.0f - 210.0f * (i / 3)};
                Button* button = ButtonWithLabel("Box_" + std::to_string(i), table,
                                                 Place::At({0.5f, 0.5f}, at, {210, 190}),
                                                 Color::Hex(0xfbe3b4), "", 44);
                // Qualified because the using directive above also brings in widgets::Box, which
                // would make a plain Box ambiguous.
                auto* box = button->gameObject().AddComponent<legion::Box>();
                box->popup = &popup;
                // Closed: a chest. Opened: the coins it held and their amount.
                box->boxObj = &IconImage("Chest", &button->transform(),
                                         Place::At({0.5f, 0.5f}, {0, 0}, {170, 170}), Icon::Chest)
                                   ->gameObject();
                GameObject* opened = Panel("Opened", &button->transform(), Place::Fill());
                IconImage("Coin", &opened->transform(), Place::At({0.5f, 0.5f}, {0, 30}, {86, 86}),
                          Icon::Gold);
                Image* plate = widgets::Box("Plate", &opened->transform(),
                                            Place::At({0.5f, 0}, {0, 38}, {180, 56}),
                                            Color::Hex(0x5a3d1e), 28);
                plate->raycastTarget = false;
                Text* gold = Label("Gold", &plate->transform(), Place::Fill(), "", 40,
                                   Color::Hex(0xffe08a), true);
                gold->wrap = false;
                box->goldAmountTMP = gold;
                box->goldObj = opened;
                opened->SetActive(false);
                box->action = [&popup] { popup.ABoxOpened(); };
                button->onClick.AddListener([box] { box->Btn_OpenBox(); });
                popup.boxes[static_cast<std::size_t>(i)] = box;
            }
            // Three more keys for a rewarded video: the button carries the ad mark, and its
            // spent look is the same button greyed.
            Button* more =
                IconButton("Btn_GetMore", table, Place::At({0.5f, 0}, {-210, 150}, {380, 140}),
                           Color::Hex(0xe67e22), Icon::Ad, kTxtMoreKeys, 38);
            more->onClick.AddListener([&popup] { popup.Btn_GetMore(); });
            popup.obj_BtnGetMoreEnable = &more->gameObject();
            // Has the place and size of the active button, so the two must not be shown together.
            // It is a plain image without a listener, so a press on it does nothing.
            Image* spent =
                widgets::Box("GetMoreOff", table, Place::At({0.5f, 0}, {-210, 150}, {380, 140}),
                             Color::Hex(0xb0a28a), 42);
            spent->outlineWidth = 7;
            spent->outlineColor = Color::Hex(0x8a7f6c);
            Image* spentMark =
                IconImage("Icon", &spent->transform(),
                          {{0, 0.5f}, {0, 0.5f}, {28, 0}, {87, 87}, {0, 0.5f}}, Icon::Ad);
            spentMark->color = Color::White().WithAlpha(0.6f);
            Label("Text", &spent->transform(), {{0, 0}, {1, 1}, {-14, 0}, {-129, 0}, {1, 0.5f}},
                  kTxtMoreKeys, 38, Color::Hex(0x6e6455), true);
            popup.obj_BtnGetMoreDisable = &spent->gameObject();
            Button* next =
                IconButton("Btn_Continue", table, Place::At({0.5f, 0}, {210, 150}, {380, 140}),
                           Color::Hex(0x3cb44b), Icon::Next, kTxtContinue, 36);
            next->onClick.AddListener([&popup] { popup.Btn_Continue(); });
            popup.obj_BtnContinue = &next->gameObject();
        });
}

void PopupLuckyBox::Show() {
    PopupBase::Show();
    boxOpened = 0;
    countKey = 3;
    GameSave* save = DataManager::Record();
    // Widened to 64 bits before the addition, so the sum and the price worked out from it do not
    // overflow an int on the way; ClampToInt brings the result back into range.
    const std::int64_t bought =
        save ? std::int64_t{save->countBuyMeleeGold} + save->countBuyRangerGold : 0;
    // The same as adding PRICE_BASE + PRICE_STEP × count for the two soldier types. The best prize
    // is two and a half times that, multiplied before the division to keep the half: a scale of 3
    // gives 15 / 2 = 7, where dividing first would give 5.
    const std::int64_t scale = Constant::PRICE_STEP * bought + Constant::PRICE_BASE * 2;
    bestPrice = ClampToInt(scale * 5 / 2);
    LocalizeObject::Localize(bestPriceTMP.Get(), kTxtBestPrize,
                             {Util::LargeNumberConvert(bestPrice, TextColor::yellow)});
    // Shuffles the popup's own list in place, so the next opening starts from this order. The
    // prizes are fixed from here on, before a box is pressed.
    Util::Shuffle(rewardPercent);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (legion::Box* box = boxes[i].Get()) {
            box->isOpened = false;
            if (GameObject* closed = box->boxObj.Get())
                closed->SetActive(true);
            if (GameObject* open = box->goldObj.Get())
                open->SetActive(false);
            // Box i takes share i, and a box beyond the end of the list holds 0. The cast drops
            // fractions: a share of 0.25 of 3510 is 877.5, stored as 877.
            float factor = i < rewardPercent.size() ? rewardPercent[i] : 0.0f;
            box->SetGoldAmount(static_cast<int>(factor * static_cast<float>(bestPrice)));
        }
    for (auto* w : {&obj_BtnGetMoreEnable, &obj_BtnGetMoreDisable, &obj_BtnContinue})
        if (GameObject* o = w->Get())
            o->SetActive(false);
    RefreshKeys();
}

void PopupLuckyBox::RefreshKeys() {
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // The first countKey icons are full: with 2 keys, icons 0 and 1 are full and icon 2 is
        // dim.
        bool full = static_cast<int>(k) < countKey;
        if (GameObject* key = keys[k].Get())
            key->SetActive(full);
        if (GameObject* empty = emptyKeys[k].Get())
            empty->SetActive(!full);
    }
}

void PopupLuckyBox::ABoxOpened() {
    boxOpened += 1;
    countKey -= 1;
    RefreshKeys();
    // The buttons wait for the last key: from three keys, the first two boxes return here and the
    // third goes on. More keys are offered only while a box is still closed; otherwise the greyed
    // look takes the button's place. Continue appears in both cases.
    if (countKey > 0)
        return;
    bool more = boxOpened < kBoxes;
    SetActive(obj_BtnGetMoreEnable, more);
    SetActive(obj_BtnGetMoreDisable, !more);
    SetActive(obj_BtnContinue, true);
}

void PopupLuckyBox::Btn_GetMore() {
    SoundManager::Play(SoundEffect::ClickButton);
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return;
    // The ad can outlast the popup, so the callback holds a weak reference and does nothing if the
    // popup is gone.
    Weak<PopupLuckyBox> self = this;
    gm->ShowRewardedAd("PopupLuckyBox", "BuyKey", [self] {
        PopupLuckyBox* p = self.Get();
        if (!p)
            return;
        if (GameSave* save = DataManager::Record())
            AddTo(save->keyCollected, 3);
        // Matches the three keys just added to the record, so that boxes can be opened again. The
        // offer turns grey until the new keys are used up, when ABoxOpened decides on it afresh.
        p->countKey += 3;
        if (GameObject* on = p->obj_BtnGetMoreEnable.Get())
            on->SetActive(false);
        if (GameObject* off = p->obj_BtnGetMoreDisable.Get())
            off->SetActive(true);
        p->RefreshKeys();
    });
}

void PopupLuckyBox::Btn_Continue() {
    SoundManager::Play(SoundEffect::ClickButton);
    Close();
    // The keys are spent: whatever was not used goes with the boxes left closed.
    if (GameSave* save = DataManager::Record(); save && save->keyCollected < 0)
        save->keyCollected = 0;
    if (DataManager* data = DataManager::TryGet())
        data->SaveData();
    // The scene changes only in the callback of the coin flight, after the save above. The
    // callback captures nothing, so it does not depend on the popup closed before it.
    CoinFlyIn::Fly(nullptr, [] {
        if (GameManager* gm = GameManager::TryGet())
            gm->ChangeScene(Scene::Main);
    });
}

}  // namespace legion
