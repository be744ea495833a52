/*
 * Turns a chest's gifts into timed offers on the booster buttons and handles the presses. GiftMove
 * marks the kind as offered in the save record and flies an icon to its button; StartOffer then
 * shows the button and starts a countdown, and EndOffer clears the mark. The offer flags and
 * stocks in the record are the shared state: they decide whether a gift is accepted and, through
 * UpdateBoosterAmount, how the snow and stone buttons look. Pressing one of those spends stock if
 * there is any, otherwise a rewarded ad adds one.
 */
#include "game/defense/gift_box_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data_manager.h"
#include "game/core/main_camera.h"
#include "game/core/sound_manager.h"
#include "game/core/util.h"
#include "game/defense/booster_manager.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/space_stone_manager.h"

namespace legion {

namespace {

constexpr int kStrikeStones = 20;

void Show(Weak<GameObject>& o, bool on) {
    if (GameObject* g = o.Get())
        g->SetActive(on);
}

void SaveNow() {
    if (DataManager* dm = DataManager::TryGet())
        dm->SaveData();
}

}  // namespace

void GiftBoxManager::Awake() {
    ins = this;
}

void GiftBoxManager::OnDestroy() {
    // Clears the shared pointer only if it still refers to this object, so a successor that has
    // already registered is kept.
    if (ins.Get() == this)
        ins.Reset();
}

void GiftBoxManager::Start() {
    Show(obj_chest, false);
    Show(obj_btnSnow, false);
    Show(obj_btnSpaceStone, false);
    for (auto& slot : obj_giftMove)
        if (RectTransform* rt = slot.Get())
            rt->gameObject().SetActive(false);
    if (GameSave* save = DataManager::Record()) {
        // No countdown is running yet, so a flag saved as true would have nothing to clear it, and
        // GiftMove would refuse that kind of gift.
        save->offeringMoney = save->snow_offering = save->spaceStone_offering = false;
        // A damaged record must not show a negative stock.
        save->snowBoosterAmount = std::max(0, save->snowBoosterAmount);
        save->spaceStoneAmount = std::max(0, save->spaceStoneAmount);
    }
    UpdateBoosterAmount();
}

bool GiftBoxManager::Owned(const GameSave& s, TypeGift t) {
    switch (t) {
        case TypeGift::gold:
            return s.offeringMoney;
        case TypeGift::snow:
            return s.snow_offering || s.snowBoosterAmount > 0;
        case TypeGift::spaceStone:
            return s.spaceStone_offering || s.spaceStoneAmount > 0;
    }
    // A value outside the known kinds counts as owned, so GiftMove drops it.
    return true;
}

// Returns a reference into the record, so callers change the saved stock directly.
int& GiftBoxManager::StockOf(GameSave& save, bool snow) {
    return snow ? save.snowBoosterAmount : save.spaceStoneAmount;
}

Weak<GameObject>& GiftBoxManager::ButtonOf(TypeGift t) {
    return t == TypeGift::gold ? obj_chest : t == TypeGift::snow ? obj_btnSnow : obj_btnSpaceStone;
}

void GiftBoxManager::GiftMove(Vector3 posWorld, int index, TypeGift typeGift) {
    GameSave* save = DataManager::Record();
    if (!save || Owned(*save, typeGift))
        return;
    // Taken at once, so that a second entry of the same kind in one chest is skipped too.
    if (typeGift == TypeGift::gold)
        save->offeringMoney = true;
    else if (typeGift == TypeGift::snow)
        save->snow_offering = true;
    else
        save->spaceStone_offering = true;
    // Contents beyond the last slot share it: the newer flight replaces the older one there.
    const auto slot = static_cast<std::size_t>(std::clamp(index, 0, kSlots - 1));
    RectTransform* icon = obj_giftMove[slot].Get();
    GameObject* button = ButtonOf(typeGift).Get();
    MainCamera* cam = MainCamera::main();
    if (icon && button && cam) {
        for (std::size_t k = 0; k < slotLooks[slot].size(); ++k)
            Show(slotLooks[slot][k], k == static_cast<std::size_t>(typeGift));
        // The chest lives in the world and the icon in the interface, so the start point goes from
        // world to screen pixels to the interface's reference units.
        const Vector3 px = cam->camera().WorldToScreenPoint(posWorld);
        const Vector2 from = Input::PixelsToReference({px.x, px.y});
        auto* target = button->GetComponent<RectTransform>();
        const Vector2 to = target ? target->position() : from;
        icon->gameObject().SetActive(true);
        icon->SetPosition(from);
        pos1 = from;
        fly_[slot].Kill();
        flyFrom_[slot] = from;
        flyTo_[slot] = to;
        // A jump: the straight flight plus an arc of kJumpHeight at its middle.
        GiftBoxManager* self = this;
        fly_[slot] = TweenManager::Current()
                         .FromTo<float>(icon, 0.0f, 1.0f, kFlySeconds,
                                        [self, slot](float t) { self->PlaceIcon(slot, t); })
                         .SetEase(Ease::InCubic)
                         .SetUpdate(true);
    }
    // Runs even when no icon could fly. The kind is already marked as offered, and only an offer
    // that starts can later end and release it.
    StartCoroutine(ie_giftMove(static_cast<int>(slot), typeGift));
}

// The lift is a parabola, 4 * h * t * (1 - t): zero at both ends, 0.75 h at t = 0.25 and the full
// h at t = 0.5.
void GiftBoxManager::PlaceIcon(std::size_t slot, float t) {
    const Vector2 a = flyFrom_[slot], b = flyTo_[slot];
    if (RectTransform* r = obj_giftMove[slot].Get())
        r->SetPosition(a + (b - a) * t + Vector2{0, 4 * kJumpHeight * t * (1 - t)});
}

Routine GiftBoxManager::ie_giftMove(int index, TypeGift typeGift) {
    // Waits in real time to match the icon's tween, so that the offer starts as the icon arrives
    // even if game time is slowed or stopped.
    co_await WaitForSecondsRealtime(kFlySeconds);
    if (RectTransform* icon = obj_giftMove[static_cast<std::size_t>(index)].Get()) {
        pos1 = icon->position();
        icon->gameObject().SetActive(false);
    }
    StartOffer(typeGift);
}

void GiftBoxManager::StartOffer(TypeGift typeGift) {
    Show(ButtonOf(typeGift), true);
    switch (typeGift) {
        case TypeGift::gold: {
            ModeGameManager* mode = ModeGameManager::ins.Get();
            // Widened before the multiplication so that a large gold unit cannot overflow an int.
            // btn_chest works out the payout from the same two factors, so a change here has to be
            // made there too.
            const long long amount =
                static_cast<long long>(kChestUnits) * (mode ? mode->goldSpawnOneSoldier : 100);
            if (Text* t = txt_coinChestAmount.Get())
                t->SetText(Util::LargeNumberConvert(amount, TextColor::white));
            // A countdown left over from an earlier offer would otherwise end this one too soon.
            // The other two kinds do the same.
            if (cd_money)
                StopCoroutine(cd_money);
            cd_money = StartCoroutine(ie_cooldownChest());
            break;
        }
        case TypeGift::snow:
            if (cd_snow)
                StopCoroutine(cd_snow);
            cd_snow = StartCoroutine(ie_cooldownSnow());
            break;
        case TypeGift::spaceStone:
            if (cd_spaceStone)
                StopCoroutine(cd_spaceStone);
            cd_spaceStone = StartCoroutine(ie_cooldownSpacestone());
            break;
    }
    UpdateBoosterAmount();
}

// Drains the ring and waits out the offer side by side. The wait alone decides when the offer
// ends, so a button without an image still times out. The old tween is killed here because
// stopping a coroutine does not stop the tween it started.
Routine GiftBoxManager::Cooldown(Weak<Image>& fill, Tween& tween) {
    tween.Kill();
    if (Image* img = fill.Get()) {
        img->SetFillAmount(1);
        tween =
            TweenManager::Current()
                .ToProperty(*img, &Image::GetFillAmount, &Image::SetFillAmount, 0.0f, offerSeconds)
                .SetEase(Ease::InQuad);
    }
    co_await WaitForSeconds(offerSeconds);
}

Routine GiftBoxManager::ie_cooldownChest() {
    if (GameSave* save = DataManager::Record())
        save->offeringMoney = true;
    co_await Cooldown(img_cooldownChest, tween_money);
    EndOffer(TypeGift::gold);
}

Routine GiftBoxManager::ie_cooldownSnow() {
    co_await Cooldown(img_cooldownSnow, tween_snow);
    EndOffer(TypeGift::snow);
}

Routine GiftBoxManager::ie_cooldownSpacestone() {
    co_await Cooldown(img_cooldownSpaceStone, tween_spaceStone);
    EndOffer(TypeGift::spaceStone);
}

void GiftBoxManager::EndOffer(TypeGift typeGift) {
    GameSave* save = DataManager::Record();
    if (typeGift == TypeGift::gold) {
        Show(obj_chest, false);
        if (save)
            save->offeringMoney = false;
        // Gold has no stock and no badge, so there is nothing for UpdateBoosterAmount to redraw.
        return;
    }
    if (save)
        (typeGift == TypeGift::snow ? save->snow_offering : save->spaceStone_offering) = false;
    // The flag must be cleared first: the refresh hides a button that has neither stock nor offer,
    // but keeps one that still has stock.
    UpdateBoosterAmount();
}

// Derives both buttons wholly from the record, so it can be called after any change. Stock 3 shows
// the button with "x3" and no badge; stock 0 shows the badge and no number, on a button that is
// visible only during an offer.
void GiftBoxManager::UpdateBoosterAmount() {
    GameSave* save = DataManager::Record();
    auto refresh = [save](bool snow, Weak<GameObject>& button, Weak<GameObject>& badge,
                          Weak<Text>& amount) {
        const int stock =
            save ? std::max(0, snow ? save->snowBoosterAmount : save->spaceStoneAmount) : 0;
        const bool offered = save && (snow ? save->snow_offering : save->spaceStone_offering);
        if (stock <= 0) {
            Show(badge, true);
            if (Text* t = amount.Get())
                t->SetText("");
            // Without stock the button is only there while an offer runs.
            Show(button, offered);
        } else {
            if (Text* t = amount.Get())
                t->SetText("x" + std::to_string(stock));
            Show(button, true);
            Show(badge, false);
        }
    };
    refresh(true, obj_btnSnow, obj_adsSnow, txt_snowAmount);
    refresh(false, obj_btnSpaceStone, obj_adsSpaceStone, txt_spaceStoneAmout);
}

void GiftBoxManager::btn_chest() {
    SoundManager::Play(SoundEffect::ClickButton);
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    // The offer's countdown runs on: the money offer stays taken until its time is over.
    Weak<GiftBoxManager> self = this;
    m->ShowRewardedAdPaused("challenge", "get_offer_chest_money", false, [self] {
        GiftBoxManager* g = self.Get();
        if (!g)
            return;
        Show(g->obj_chest, false);
        ModeGameManager* mode = ModeGameManager::ins.Get();
        const int unit = mode ? mode->goldSpawnOneSoldier : 100;
        // The product is capped at 1,000,000,000 while still 64 bits wide, so the narrowing to int
        // cannot overflow.
        const int amount =
            static_cast<int>(std::min(1000000000LL, static_cast<long long>(kChestUnits) * unit));
        if (DataManager* dm = DataManager::TryGet())
            dm->ChangeCurrency(Currency::Gold, amount, "", false, false);
        if (mode && mode->flyGold)
            mode->flyGold(amount);
    });
}

void GiftBoxManager::btn_Snow() {
    UseOrBuy(true);
}

void GiftBoxManager::btn_spaceSpaceStone() {
    UseOrBuy(false);
}

// Stock goes first, and the ad is asked for only when there is none. Watching it adds one to the
// stock but does not use it: the player presses again to spend it.
void GiftBoxManager::UseOrBuy(bool snow) {
    SoundManager::Play(SoundEffect::ClickButton);
    GameSave* save = DataManager::Record();
    if (!save)
        return;
    int& stock = StockOf(*save, snow);
    if (stock > 0) {
        // Taken and saved before the effect starts, so the use is on record whatever happens
        // during the strike or the snow.
        stock -= 1;
        SaveNow();
        if (snow) {
            if (SnowBoosterManager* s = SnowBoosterManager::ins.Get())
                s->ActiveSnow();
        } else if (SpaceStoneManager* stones = SpaceStoneManager::ins.Get()) {
            stones->Attack(kStrikeStones, false);
        }
        UpdateBoosterAmount();
        return;
    }
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    Weak<GiftBoxManager> self = this;
    m->ShowRewardedAdPaused(
        "challenge", snow ? "get_snow" : "get_spacestone", false,
        [self, snow] {
            GiftBoxManager* g = self.Get();
            GameSave* s = DataManager::Record();
            if (!g || !s)
                return;
            // The record is looked up afresh when the reward comes, since the reference taken at
            // the press should not outlive the ad.
            g->StockOf(*s, snow) += 1;
            // The offer is taken: its countdown and ring stop.
            Coroutine& cd = snow ? g->cd_snow : g->cd_spaceStone;
            if (cd)
                g->StopCoroutine(cd);
            // Emptied so that the next StartOffer does not try to stop a countdown that is already
            // over.
            cd = {};
            (snow ? g->tween_snow : g->tween_spaceStone).Kill();
            if (Image* fill = (snow ? g->img_cooldownSnow : g->img_cooldownSpaceStone).Get())
                fill->SetFillAmount(0);
            (snow ? s->snow_offering : s->spaceStone_offering) = false;
            // Saved after both the stock and the flag have changed, so the record on disk does not
            // show the offer as still open beside its reward.
            SaveNow();
            g->UpdateBoosterAmount();
        },
        [self] {
            // This path leaves the stock and the offer alone and only redraws the buttons from the
            // record.
            if (GiftBoxManager* g = self.Get())
                g->UpdateBoosterAmount();
        });
}

}  // namespace legion
