/*
 * Stops the game on a level-up, deals three upgrade cards and applies the one picked. Open leads
 * to ChooseRandomUpdate, which draws from a free pool and an advertisement pool and slides the
 * cards in; Pick calls Apply at once or after a granted reward. Apply changes the mode manager,
 * the wall or a defender, and ie_moveOff then deals again until the picks have caught up with the
 * experience level, or closes. A card is an integer that also indexes the button, tween and name
 * arrays. Waits use real time because the time scale is 0, and leaving_ blocks a second pick while
 * one is being handled.
 */
#include "game/defense/popup_level_up_challenge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/defense/ingame_manager_challenge.h"
#include "game/defense/mode_game_manager.h"
#include "game/defense/soldier_challenge.h"
#include "game/defense/spot.h"
#include "game/defense/wall.h"
#include "game/services/game_environment.h"

namespace legion {

namespace {

constexpr int kTopDefender = 9;      // defenders of this id do not grow further
constexpr float kWallDanger = 0.4f;  // the wall card may push in below this share of health
constexpr float kWallHeal = 0.2f;    // of the maximum, on a wall below it
constexpr float kWallGrow = 1.1f;    // health and maximum, on a full wall
constexpr float kWallBarSeconds = 0.1f;
// Picks after which the one-hit and space-stone cards leave their pool for the match.
constexpr int kLeaveAfterFourPicks = 4;
// Picks after which the level-up-faster card leaves its pool.
constexpr int kLeaveAfterTwoPicks = 2;

// Indexed by card number in the same order as kAds; a new card needs an entry in both, or its name
// would be a null pointer.
constexpr const char* kButtons[Popup_levelUpChallenge::kCards] = {
    "btn_updateDamage",       "btn_updateGold",   "btn_updateAtkSpeed",    "btn_Update_RateCrit",
    "btn_Update_DoubleShot",  "btn_updatWall",    "btn_Update_KillOneHit", "btn_Update_SpaceStone",
    "btn_Update_BestSoldier", "btn_LevelUpFaster"};
constexpr const char* kAds[Popup_levelUpChallenge::kCards] = {"",
                                                              "",
                                                              "",
                                                              "",
                                                              "",
                                                              "",
                                                              "kill_one_hit",
                                                              "space_stone",
                                                              "update_best_soldier",
                                                              "update_best_soldier"};

// "5", "0.5", "11.5": a factor as the cards print it, without trailing zeros.

void Set(Weak<Text>& t, const std::string& s) {
    if (Text* text = t.Get())
        text->SetText(s);
}

void Remove(std::vector<int>& pool, int card) {
    // Does nothing when the card has already left the pool, so callers need not check.
    pool.erase(std::remove(pool.begin(), pool.end(), card), pool.end());
}

}  // namespace

const char* Popup_levelUpChallenge::ButtonName(int card) {
    return card >= 0 && card < kCards ? kButtons[card] : "";
}

const char* Popup_levelUpChallenge::AdName(int card) {
    return card >= 0 && card < kCards ? kAds[card] : "";
}

int Popup_levelUpChallenge::Faster(int kills, float percent) {
    // With 15 percent, 20 kills become 17 and 45 become 38.25, rounded to 38.
    const double x = static_cast<double>(kills) * (1.0 - static_cast<double>(percent) / 100.0);
    return static_cast<int>(std::nearbyint(x));  // the default rounding: ties to even
}

void Popup_levelUpChallenge::OnDestroy() {
    // A scene left with the cards up must not leave the game stopped.
    if (isOpen)
        Time::SetTimeScale(1);
}

// Cards leave the pools during a match, so each match start refills both and resets the pick
// counts that decide when they leave.
void Popup_levelUpChallenge::ActiveSetup() {
    countUpdateSpaceStone = countUpdateOneHit = countDoubleShot = 0;
    countBestSoldier = countLevelUpFaster = 0;
    randomArrayInt = {kDamage, kGold, kAtkSpeed, kCrit, kDoubleShot, kWall};
    randomArrayInt_ads = {kOneHit, kSpaceStone, kBestSoldier, kFaster};
    leaving_ = false;
}

void Popup_levelUpChallenge::Open() {
    if (GameObject* p = panel.Get())
        p->SetActive(true);
    isOpen = true;
    // Checked at each opening; once removed, the card stays out until ActiveSetup refills the
    // pool.
    if (!CanGrowADefender())
        Remove(randomArrayInt_ads, kBestSoldier);
    WriteStats();
    Time::SetTimeScale(0);
    ChooseRandomUpdate();
}

void Popup_levelUpChallenge::Close() {
    // Sets the time scale to 1 whatever it was before Open stopped the game.
    Time::SetTimeScale(1);
    isOpen = false;
    leaving_ = false;
    if (GameObject* p = panel.Get())
        p->SetActive(false);
}

void Popup_levelUpChallenge::WriteStats() {
    ModeGameManager* mode = ModeGameManager::ins.Get();
    if (!mode)
        return;
    Set(txt_atkStat, "+" + ModeGameManager::FactorText(mode->percentUpdateDame) + "%");
    Set(txt_goldStat, "+" + ModeGameManager::FactorText(mode->percentUpdateGold) + "%");
    Set(txt_atkSpeedStat, "+" + ModeGameManager::FactorText(mode->percentUpdateAtkSpeed) + "%");
    Set(txt_critStat, "+" + ModeGameManager::FactorText(mode->rateCrit) + "%");
    Set(txt_onehitStat, "+" + ModeGameManager::FactorText(mode->rateKillOneHit) + "%");
    // Shows the interval the next pick would give, not the current one: at 11.5 seconds the card
    // reads "10s".
    Set(txt_spaceStoneStat, ModeGameManager::FactorText(mode->timeBetween2SpaceStone_base -
                                                        ModeGameManager::kSpaceStoneFirstPick) +
                                "s");
    Set(txt_levelUpFasterStat, "-" + ModeGameManager::FactorText(mode->reduceLevelUp) + "%");
    Set(txt_doubleShootStat, "x2");
    Set(txt_wallStat, "+" + ModeGameManager::FactorText(kWallHeal * 100) + "%");
    Set(txt_bestSoldierStat, "Lv +1");
}

void Popup_levelUpChallenge::ShuffleArrayInt() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    // Draws from 0 to n - 1, as the indexing below needs. Without the match manager each draw is
    // 0.
    auto draw = [m](int n) { return m ? m->RandomRange(0, n) : 0; };
    auto shuffle = [&](std::vector<int>& pool) {
        const int n = static_cast<int>(pool.size());
        // Only swaps entries, so the pool keeps exactly the same cards in a new order.
        for (int i = 0; i < n; ++i)
            std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(draw(n))]);
    };
    shuffle(randomArrayInt);
    shuffle(randomArrayInt_ads);
    ModeGameManager* mode = ModeGameManager::ins.Get();
    const int picks = mode ? mode->countUpdateStateGame : 0;
    // The free pool never holds fewer than five cards (only the double shot leaves it).
    auto free = [this](std::size_t i) {
        // The fallback keeps the index within bounds if the pool ever runs short.
        return i < randomArrayInt.size() ? randomArrayInt[i] : static_cast<int>(kDamage + i);
    };
    // An even number of picks so far, such as 0 or 2, puts an advertisement card third; an odd
    // number, or an empty advertisement pool, gives three free cards.
    if (picks % 2 == 0 && !randomArrayInt_ads.empty())
        choosedIndex = {free(0), free(1), randomArrayInt_ads[0]};
    else
        choosedIndex = {free(0), free(1), free(2)};
    Wall* w = Wall::ins.Get();
    // On a wall at 40 percent or less, for example 200 of 500, one draw in three brings in the
    // wall card, unless it was already dealt. The draw is made only when the wall is that low, so
    // wall health also affects how many random numbers are used.
    if (w && w->health <= kWallDanger * w->maxHealth && draw(3) == 0 &&
        std::find(choosedIndex.begin(), choosedIndex.end(), kWall) == choosedIndex.end())
        choosedIndex[1] = kWall;
    // The cards fill the slots in card-number order, whatever order they were drawn in.
    std::sort(choosedIndex.begin(), choosedIndex.end());
}

void Popup_levelUpChallenge::ChooseRandomUpdate() {
    ShuffleArrayInt();
    for (int c = 0; c < kCards; ++c) {
        // Tweens left from the previous round would go on moving or fading a card that is dealt
        // again, so all are killed before the cards are placed.
        slide_[static_cast<std::size_t>(c)].Kill();
        fade_[static_cast<std::size_t>(c)].Kill();
        if (GameObject* card = obj_btnUpdate[static_cast<std::size_t>(c)].Get())
            card->SetActive(false);
    }
    for (int k = 0; k < kShown; ++k) {
        const auto c = static_cast<std::size_t>(choosedIndex[static_cast<std::size_t>(k)]);
        GameObject* card = obj_btnUpdate[c].Get();
        if (!card)
            continue;
        card->SetActive(true);
        // Starts the card invisible and kSlide above its slot; ie_moveAnimButton brings it to the
        // slot and to full alpha.
        if (CanvasGroup* g = canvasGroups[c].Get())
            g->SetAlpha(0);
        if (auto* rt = card->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(slots[static_cast<std::size_t>(k)] + Vector2{0, kSlide});
    }
    leaving_ = false;
    // Stops an earlier entry animation so that two coroutines do not move the cards at once.
    if (moveIn_)
        StopCoroutine(moveIn_);
    moveIn_ = StartCoroutine(ie_moveAnimButton());
}

Routine Popup_levelUpChallenge::ie_moveAnimButton() {
    TweenManager& tm = TweenManager::Current();
    for (int k = 0; k < kShown; ++k) {
        // A wait on scaled time would never end while the game is stopped. The card is looked up
        // after the wait, since it may have gone in the meantime.
        co_await WaitForSecondsRealtime(kBetweenCards);
        const auto c = static_cast<std::size_t>(choosedIndex[static_cast<std::size_t>(k)]);
        GameObject* card = obj_btnUpdate[c].Get();
        if (!card)
            continue;
        if (auto* rt = card->GetComponent<RectTransform>())
            slide_[c] = tm.To<Vector2>(
                              rt, [rt] { return rt->anchoredPosition; },
                              [rt](Vector2 p) { rt->SetAnchoredPosition(p); },
                              slots[static_cast<std::size_t>(k)], kSlideSeconds)
                            .SetUpdate(true);
        if (CanvasGroup* g = canvasGroups[c].Get())
            fade_[c] = tm.ToProperty(*g, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                     kSlideSeconds)
                           .SetUpdate(true);
    }
}

void Popup_levelUpChallenge::Pick(int card) {
    // Ignores a press on a closed popup, a press while another pick is being handled, and a card
    // that is not among the three dealt.
    if (!isOpen || leaving_ ||
        std::find(choosedIndex.begin(), choosedIndex.end(), card) == choosedIndex.end())
        return;
    SoundManager::Play(SoundEffect::ClickButton);
    if (!IsAdCard(card)) {
        Apply(card);
        return;
    }
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    // The popup stays open and the game stopped while the advertisement plays; only a granted
    // reward applies the card.
    leaving_ = true;
    // The advertisement may end after the popup is destroyed, so both callbacks hold a weak
    // reference and then do nothing.
    Weak<Popup_levelUpChallenge> self = this;
    m->ShowRewardedAd(
        "update_stat_challenge", AdName(card),
        [self, card] {
            if (Popup_levelUpChallenge* p = self.Get()) {
                // Released before Apply, which sets it again. If the mode manager is gone Apply
                // returns early, and the cards are not left blocked.
                p->leaving_ = false;
                p->Apply(card);
            }
        },
        [self] {
            if (Popup_levelUpChallenge* p = self.Get())
                p->leaving_ = false;
        });
}

void Popup_levelUpChallenge::Apply(int card) {
    ModeGameManager* mode = ModeGameManager::ins.Get();
    if (!mode)
        return;
    // Stays set until the next deal or Close, so one deal applies one card.
    leaving_ = true;
    mode->choosedSkills.push_back(card);
    switch (card) {
        case kDamage:
            // Percentages add up instead of compounding: two picks of 5 percent give a ratio of
            // 1.10, not 1.1025.
            mode->ratioDame += mode->percentUpdateDame / 100;
            break;
        case kGold:
            mode->ratioGold += mode->percentUpdateGold / 100;
            break;
        case kAtkSpeed:
            mode->ratioAtkSpeed += mode->percentUpdateAtkSpeed / 100;
            // Defenders already placed must recompute their speed from the new ratio.
            mode->UpdateAtkSpeedSoldierModeChallenge();
            break;
        case kCrit:
            mode->rateCrit_base += mode->rateCrit;
            break;
        case kDoubleShot:
            ++countDoubleShot;
            GiveDoubleShot();
            break;
        case kWall:
            UpgradeWall();
            break;
        case kOneHit:
            ++countUpdateOneHit;
            mode->canOneHit = true;
            mode->rateKillOneHit_base += mode->rateKillOneHit;
            break;
        case kSpaceStone:
            ++countUpdateSpaceStone;
            mode->hasSpaceStone = true;
            // Each pick takes off one fixed step: from 11.5 seconds the first gives 10 and the
            // fourth 5.5.
            mode->timeBetween2SpaceStone_base -= ModeGameManager::kSpaceStoneFirstPick;
            break;
        case kBestSoldier:
            ++countBestSoldier;
            UpgradeBestSoldier();
            break;
        case kFaster:
            ++countLevelUpFaster;
            // Shortens every entry of the table, and a second pick works on the shortened values:
            // 20 becomes 17, then 14. No entry falls below 1.
            for (int& need : mode->amoutNeedKillToLevelUp)
                need = std::max(1, Faster(need, mode->reduceLevelUp));
            // The kills so far shrink by the same share, so the progress towards the next level
            // stays about the same.
            mode->coutKilled = Faster(mode->coutKilled, mode->reduceLevelUp);
            break;
        default:
            break;
    }
    // Runs after the switch because the limits compare pick counts that must include this pick.
    LeavePool(card);
    Emit(card);
    StartCoroutine(ie_moveOff(card));
}

void Popup_levelUpChallenge::LeavePool(int card) {
    switch (card) {
        case kDoubleShot:
            // Each pick serves one defender, so with three on the spots the card leaves after the
            // third pick. Defenders added later do not bring it back.
            if (countDoubleShot >= OccupiedSpots())
                Remove(randomArrayInt, kDoubleShot);
            break;
        case kOneHit:
            if (countUpdateOneHit >= kLeaveAfterFourPicks)
                Remove(randomArrayInt_ads, kOneHit);
            break;
        case kSpaceStone:
            if (countUpdateSpaceStone >= kLeaveAfterFourPicks)
                Remove(randomArrayInt_ads, kSpaceStone);
            break;
        case kBestSoldier:
            // Leaves after a single pick, whatever defenders remain to be upgraded.
            Remove(randomArrayInt_ads, kBestSoldier);
            break;
        case kFaster:
            if (countLevelUpFaster >= kLeaveAfterTwoPicks)
                Remove(randomArrayInt_ads, kFaster);
            break;
        default:
            break;
    }
}

Routine Popup_levelUpChallenge::ie_moveOff(int index) {
    TweenManager& tm = TweenManager::Current();
    for (int c : choosedIndex) {
        // The picked card stays in place while the others slide away.
        if (c == index)
            continue;
        const auto i = static_cast<std::size_t>(c);
        GameObject* card = obj_btnUpdate[i].Get();
        if (!card)
            continue;
        // A card may still be sliding in; without the kill two tweens would write its position and
        // alpha.
        slide_[i].Kill();
        fade_[i].Kill();
        if (auto* rt = card->GetComponent<RectTransform>()) {
            // Measured from where the card is now, which may be short of its slot.
            const Vector2 to = rt->anchoredPosition - Vector2{0, kSlide};
            slide_[i] = tm.To<Vector2>(
                              rt, [rt] { return rt->anchoredPosition; },
                              [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, to, kSlideSeconds)
                            .SetUpdate(true);
        }
        if (CanvasGroup* g = canvasGroups[i].Get())
            fade_[i] = tm.ToProperty(*g, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 0.0f,
                                     kSlideSeconds)
                           .SetUpdate(true);
    }
    co_await WaitForSecondsRealtime(kAfterPick);
    ModeGameManager* mode = ModeGameManager::ins.Get();
    if (!mode)
        co_return;
    // Raised before the next deal, because ShuffleArrayInt uses this count to decide whether an
    // advertisement card is offered.
    mode->countUpdateStateGame += 1;
    // Several levels can be owed at once: at experience level 3 with 2 picks made another round is
    // dealt, and the third pick closes the popup.
    if (mode->countUpdateStateGame < mode->expLevel) {
        WriteStats();
        ChooseRandomUpdate();
    } else {
        if (GameManager* gm = GameManager::TryGet())
            gm->ShowBanner();
        Close();
    }
}

int Popup_levelUpChallenge::OccupiedSpots() const {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    int n = 0;
    if (m)
        for (std::size_t i = 0; i < m->frontline.size(); ++i)
            n += m->DefenderAt(static_cast<int>(i)) ? 1 : 0;
    return n;
}

bool Popup_levelUpChallenge::CanGrowADefender() const {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (m)
        for (std::size_t i = 0; i < m->frontline.size(); ++i)
            if (Soldier_challenge* s = m->DefenderAt(static_cast<int>(i));
                s && s->id < kTopDefender)
                return true;
    return false;
}

void Popup_levelUpChallenge::GiveDoubleShot() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    Soldier_challenge* best = nullptr;
    for (std::size_t i = 0; i < m->frontline.size(); ++i) {
        Soldier_challenge* s = m->DefenderAt(static_cast<int>(i));
        // Picks the lowest id among defenders without double shot, the earlier spot winning a tie.
        // With ids 4, 2 and 2 the first 2 gets it, then the other 2, then the 4. If all have it,
        // nothing changes.
        if (s && !s->canDoubleShot && (!best || s->id < best->id))
            best = s;
    }
    if (best)
        best->canDoubleShot = true;
}

void Popup_levelUpChallenge::UpgradeWall() {
    Wall* w = Wall::ins.Get();
    if (!w)
        return;
    // A damaged wall heals by a fifth of its maximum, capped there: 150 of 500 becomes 250, and
    // 450 becomes 500. A full wall of 500 grows to 550 in both values.
    if (w->health < w->maxHealth) {
        w->health = std::min(w->maxHealth, w->health + kWallHeal * w->maxHealth);
    } else {
        w->maxHealth = w->health * kWallGrow;
        w->health = w->maxHealth;
    }
    if (GameObject* fx = w->wallVFx.Get()) {
        // Switching the object off and on restarts the effect even if it is still showing from an
        // earlier upgrade.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    // Ends a bar animation still running, which would otherwise compete with the new one for the
    // fill amount.
    w->healthBarTween.Kill();
    if (Image* bar = w->img_wallHealth.Get())
        w->healthBarTween =
            TweenManager::Current()
                .ToProperty(
                    *bar, &Image::GetFillAmount, &Image::SetFillAmount,
                    w->maxHealth > 0 ? std::clamp(w->health / w->maxHealth, 0.0f, 1.0f) : 0.0f,
                    kWallBarSeconds)
                .SetUpdate(true);
    if (Text* t = w->txt_wallHealth.Get())
        t->SetText(Wall::HealthText(w->health, w->maxHealth));
}

void Popup_levelUpChallenge::UpgradeBestSoldier() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (!m)
        return;
    Spot* spot = nullptr;
    Soldier_challenge* old = nullptr;
    for (const Weak<Spot>& w : m->frontline) {
        Spot* s = w.Get();
        Soldier_challenge* d = s ? s->soldier.Get() : nullptr;
        // Finds the highest id that is not the top one, the earlier spot winning a tie: with ids
        // 9, 7 and 7 the first 7 is chosen.
        if (d && d->id != kTopDefender && (!old || d->id > old->id)) {
            old = d;
            spot = s;
        }
    }
    if (!old)
        return;
    const SoldierType type = old->soldierType;
    const auto& templates = type == SoldierType::Range ? m->rangeTemplates : m->meleeTemplates;
    // Templates are indexed by defender id, so the next entry is one level up; when the list has
    // none, the old defender stays.
    const auto next = static_cast<std::size_t>(old->id + 1);
    if (next >= templates.size())
        return;
    GameObject* made = Instantiate(templates[next]);
    Soldier_challenge* grown = made ? made->GetComponent<Soldier_challenge>() : nullptr;
    if (!grown) {
        // A copy without the defender component would otherwise stay in the scene unused.
        if (made)
            GameObject::Destroy(made);
        return;
    }
    // The replacement is a new object, so the double shot already earned has to be carried over.
    grown->canDoubleShot = old->canDoubleShot;
    // The spot takes the new defender before the old one is destroyed, so it is not left pointing
    // at a destroyed object.
    spot->SetSoldier(grown, type);
    GameObject::Destroy(&old->gameObject());
    soldier_Challenge = grown;
    if (GameObject* fx = m->upSoldierFX.Get()) {
        // The effect is moved to the spot first, then switched off and on so that it plays from
        // the start there.
        fx->transform().SetPosition(spot->transform().position());
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

void Popup_levelUpChallenge::Emit(int card) {
    GameEnvironment* env = GameEnvironment::TryCurrent();
    ModeGameManager* mode = ModeGameManager::ins.Get();
    if (!env || !mode)
        return;
    // Sent after Apply has recorded the card, so "pick" is 1 for the first one. The level is one
    // above the stored value, matching the label on the experience bar.
    env->Emit("upgrade", OrderedJson{{"card", card},
                                     {"name", ButtonName(card)},
                                     {"ad", IsAdCard(card)},
                                     {"pick", static_cast<int>(mode->choosedSkills.size())},
                                     {"level", mode->expLevel + 1}});
}

}  // namespace legion
