/*
 * Runs a chest from its drop to its return to the pool as a chain of coroutines: Setup resets the
 * pooled object and starts the wait, OpenGift swaps the chest for its effect, and ie_waitOpenGift
 * hands out the contents. What a chest holds is not stored in it but looked up in the level's gift
 * list through the manager's giftIndex, which each opened chest moves on. The functions at the end
 * answer ownership questions from the save record.
 */
#include "game/defense/gift_box.h"

#include "engine/tween/tween_manager.h"
#include "game/defense/defense_pools.h"
#include "game/defense/gift_box_manager.h"
#include "game/defense/ingame_manager_challenge.h"

namespace legion {

namespace {
constexpr float kJumpSeconds = 0.5f;
constexpr float kOpenAfter = 2;        // seconds on the ground before it opens by itself
constexpr float kReturnAfterOpen = 1;  // seconds
constexpr float kOffersAfter = 0.6f;   // seconds from the opening to the icons' flight
}  // namespace

void GiftBox::Awake() {
    _transform = &transform();
}

void GiftBox::Setup() {
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    const int yaw = m ? m->RandomRange(0, 360) : 0;
    _transform->SetEulerAngles({0, static_cast<float>(yaw), 0});
    received = false;
    if (GameObject* box = obj_box.Get())
        box->SetActive(true);
    if (GameObject* fx = obj_fx.Get())
        fx->SetActive(false);
    // Starts at nothing and grows to full size over the same half second as the jump, which lands
    // 0 to 4 units towards -x.
    _transform->SetLocalScale(Vector3::Zero());
    const float dx = m ? m->RandomRange(-4.0f, 0.0f) : -2.0f;
    TweenManager& tm = TweenManager::Current();
    jump_.Kill();
    grow_.Kill();
    jump_ = tm.Jump(*_transform, _transform->position() + Vector3{dx, 0, 0}, 4, 1, kJumpSeconds);
    grow_ = tm.Scale(*_transform, 1.0f, kJumpSeconds);
    StartCoroutine(ie_setup());
}

Routine GiftBox::ie_setup() {
    co_await WaitForSeconds(kOpenAfter);
    OpenGift();
}

void GiftBox::OpenGift() {
    // Keeps a chest from being opened twice, by a call and by its own timer, which would hand out
    // gifts and advance giftIndex again.
    if (received)
        return;
    received = true;
    if (GameObject* box = obj_box.Get())
        box->SetActive(false);
    if (GameObject* fx = obj_fx.Get())
        fx->SetActive(true);
    StartCoroutine(ie_waitOpenGift());
}

// The index is read when the gifts fly out, not when the chest drops, and then moves on and wraps:
// with 3 entries it runs 0, 1, 2, 0. An index outside the list gives nothing but is still brought
// back into range.
Routine GiftBox::ie_waitOpenGift() {
    co_await WaitForSeconds(kOffersAfter);
    IngameManager_challenge* m = IngameManager_challenge::ins.Get();
    if (m && m->level) {
        const auto& gifts = m->level->GiftConfig;
        const int count = static_cast<int>(gifts.size());
        if (m->giftIndex >= 0 && m->giftIndex < count) {
            const GiftConfig& due = gifts[static_cast<std::size_t>(m->giftIndex)];
            if (GiftBoxManager* manager = GiftBoxManager::ins.Get())
                for (std::size_t i = 0; i < due.typeGift.size(); ++i)
                    manager->GiftMove(_transform->position(), static_cast<int>(i), due.typeGift[i]);
        }
        // The chest is spent: the next one is due.
        m->giftIndex = count > 0 && m->giftIndex + 1 < count ? m->giftIndex + 1 : 0;
    }
    co_await WaitForSeconds(kReturnAfterOpen);
    if (Gift_ObjectPooling* pool = Gift_ObjectPooling::ins())
        pool->EnQueueObj(0, this);
}

namespace DefenseGifts {

bool LacksAGift(const GameSave& s) {
    return (s.spaceStoneAmount <= 0 && !s.spaceStone_offering) ||
           (s.snowBoosterAmount <= 0 && !s.snow_offering) || !s.offeringMoney;
}

// An empty gift list counts as owned, since no entry speaks against it.
bool AllOwned(const GameSave& s, const GiftConfig& gift) {
    const bool snow = s.snowBoosterAmount > 0 || s.snow_offering;
    const bool stone = s.spaceStoneAmount > 0 || s.spaceStone_offering;
    for (TypeGift t : gift.typeGift) {
        if (t == TypeGift::gold)
            return false;
        if (t == TypeGift::snow && !snow)
            return false;
        if (t == TypeGift::spaceStone && !stone)
            return false;
    }
    return true;
}

}  // namespace DefenseGifts

}  // namespace legion
