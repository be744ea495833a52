#include "game/ui/get_money_kill_enemy_challenge.h"

#include "engine/tween/tween_manager.h"
#include "game/core/cachee.h"
#include "game/core/data_manager.h"
#include "game/data/saturating.h"
#include "game/services/game_environment.h"
#include "game/ui/gold.h"

namespace legion {

void Gold::GetMoneyKillEnemy_Challenge(int value) {
    if (value <= 0 || !gameObject().activeInHierarchy())
        return;
    StartCoroutine(CreditKill(value));
}

Routine Gold::CreditKill(int value) {
    co_await Cachee::GetWFS(KillCredit::kDelay);
    DataManager* data = DataManager::TryGet();
    if (!data || !data->gameSave)
        co_return;
    AddTo(data->gameSave->gold, value);
    // A change of the record like any other: the event stream follows every credit.
    if (GameEnvironment* env = GameEnvironment::TryCurrent())
        env->Emit("currency",
                  OrderedJson{{"gold", data->gameSave->gold}, {"bricks", data->gameSave->bricks}});
    if (Text* text = goldAmountTMP.Get())
        text->color = Color::Green();
    SetGoldAmount(data->gameSave->gold);
    // The blink runs until its own end, so the handle is set before it clears it.
    if (!increaseGold && goldAmountTMP)
        increaseGold = StartCoroutine(Blink());
}

Routine Gold::Blink() {
    TweenManager::Current()
        .Scale(goldAmountTMP->transform(), KillCredit::kBlinkScale, KillCredit::kBlinkHalfSeconds)
        .SetLoops(KillCredit::kBlinkCount * 2, LoopType::Yoyo);
    co_await WaitForSeconds(KillCredit::kBlinkHalfSeconds * 2 * KillCredit::kBlinkCount +
                            KillCredit::kRestSeconds);
    if (Text* t = goldAmountTMP.Get()) {
        t->transform().SetLocalScale(Vector3::One());
        t->color = Color::White();
    }
    increaseGold = {};
}

}  // namespace legion
