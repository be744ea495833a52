/*
 * Moves one reward icon to its destination with a tween, then hides it and reports the landing.
 */
#include "game/ui/fly_reward.h"

#include "engine/tween/tween_manager.h"

namespace legion {

void FlyReward::Awake() {
    if (!myTransform)
        myTransform = gameObject().GetComponent<RectTransform>();
}

void FlyReward::FlyDOTween(Vector2 des, float flyTime, std::function<void()> action) {
    gameObject().SetActive(true);
    RectTransform* rect = myTransform.Get();
    if (!rect)
        rect = gameObject().GetComponent<RectTransform>();
    if (!rect)
        return;
    // Unscaled time keeps the flight going while game time is stopped.
    TweenManager::Current()
        .To<Vector2>(
            rect, [rect] { return rect->position(); }, [rect](Vector2 p) { rect->SetPosition(p); },
            des, flyTime)
        .SetEase(Ease::InExpo)
        .SetUpdate(true)
        .OnComplete([this, action = std::move(action)] {
            // Hidden before the action runs, so the action already finds this icon inactive.
            gameObject().SetActive(false);
            if (action)
                action();
        });
}

}  // namespace legion
