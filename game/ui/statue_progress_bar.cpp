/*
 * Shows a statue's progress as a count and as a fill scaled in x: linking installs a callback on
 * the statue and draws once, and each call of that callback then redraws or animates both.
 */
#include "game/ui/statue_progress_bar.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween_manager.h"
#include "game/core/dotween_ex.h"

namespace legion {

void StatueProgressBar::Link(Statue& s) {
    statue = &s;
    // The statue keeps the callback, so it holds the bar weakly and does nothing once the bar is
    // gone.
    Weak<StatueProgressBar> self = this;
    s.onProgressBar = [self](bool isDotween, int start, int goal, float seconds) {
        if (StatueProgressBar* bar = self.Get())
            bar->Refresh(isDotween, start, goal, seconds);
    };
    Refresh(false, s.progress, s.progress, 0);
}

void StatueProgressBar::Refresh(bool isDotween, int start, int goal, float duration) {
    Statue* s = statue.Get();
    if (!s)
        return;
    // At least 1, so a maxProgress of 0 never divides by zero; 5 parts of 20 give a scale of 0.25.
    const float max = static_cast<float>(std::max(s->maxProgress, 1));
    if (Text* t = txtMaxProgress.Get())
        t->SetText("/" + std::to_string(s->maxProgress));
    GameObject* fill = main.Get();
    if (isDotween) {
        // Stops the earlier pair first, or two tweens would write the same text and scale.
        count_.Kill();
        grow_.Kill();
        count_ =
            DOTweenEx::DOTextInt(txtProgress.Get(), start, goal, duration).SetEase(Ease::Linear);
        if (fill)
            grow_ = TweenManager::Current()
                        .ScaleX(fill->transform(), static_cast<float>(goal) / max, duration)
                        .SetEase(Ease::Linear);
        return;
    }
    if (Text* t = txtProgress.Get())
        t->SetText(std::to_string(s->progress));
    if (fill) {
        Vector3 scale = fill->transform().localScale();
        scale.x = static_cast<float>(s->progress) / max;
        fill->transform().SetLocalScale(scale);
    }
}

}  // namespace legion
