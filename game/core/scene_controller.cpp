#include "game/core/scene_controller.h"

#include "engine/tween/tween_manager.h"
#include "game/core/game_environment.h"
#include "game/core/util.h"

namespace legion {

namespace {
Tween FadeCover(CanvasGroup& cover, float to, float seconds) {
    return TweenManager::Current()
        .To<float>(
            &cover, [c = &cover] { return c->alpha; }, [c = &cover](float a) { c->alpha = a; },
            to, seconds)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
}
}  // namespace

void SceneController::Awake() {
    Register();
    if (CanvasGroup* cover = img_Black.Get()) {
        cover->gameObject().SetActive(true);
        cover->alpha = 1;
        Weak<CanvasGroup> weak = cover;
        FadeCover(*cover, 0, time_FadeIn).OnComplete([weak] {
            if (CanvasGroup* c = weak.Get()) c->gameObject().SetActive(false);
        });
    }
}

void SceneController::FadeOut(Callback action) {
    CanvasGroup* cover = img_Black.Get();
    if (!cover) {
        if (action) action();
        return;
    }
    cover->gameObject().SetActive(true);
    cover->alpha = 0;
    FadeCover(*cover, 1, time_FadeOut).OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

void SceneController::ShowPopupEndLevel(bool isVictory) {
    GameEnvironment::Current()->Emit(
        "popup", OrderedJson{{"name", "PopupEndLevel"}, {"isVictory", isVictory}});
}

void SceneController::ShowGoldBalance(int gold) {
    if (Text* t = txt_UIMoney.Get()) t->SetText(Util::LargeNumberConvert(gold, TextColor::white));
}

void SceneController::ShowBrickBalance(int bricks) {
    if (Text* t = txt_UIBrick.Get()) t->SetText(Util::LargeNumberConvert(bricks, TextColor::white));
}

}  // namespace legion
