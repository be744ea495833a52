/*
 * Runs the open and close sequence shared by the popups. Show and Close use the same tween handle,
 * so starting one stops the other's animation midway, and both set isShowing and the merge lock at
 * once, without waiting for the animation. Close also hides the medium rectangle ad and plays the
 * click sound.
 */
#include "game/ui/popup_base.h"

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/ui/scene_controller.h"
#include "game/core/scene_kind.h"
#include "game/core/sound_manager.h"
#include "game/run/controller.h"
#include "game/services/max_manager.h"

namespace legion {

bool PopupBase::OwnsMergeLock() {
    SceneController* controller = SceneController::TryGet();
    if (controller && controller->isCollection)
        return false;
    // A defense session is the defense scene being the one that runs.
    World* world = World::TryCurrent();
    // With no world or no active scene the result is true, so the lock is handled as in the arena.
    SceneGraph* scene = world ? world->activeScene() : nullptr;
    return !(scene && scene->name() == SceneName(Scene::NewChallenge));
}

void PopupBase::Show() {
    gameObject().SetActive(true);
    if (GameObject* table = tableTransform.Get()) {
        // A close still running would hide the popup again when it ends.
        panelTween_.Kill();
        // Starts from zero even when a close was interrupted halfway.
        table->transform().SetLocalScale(Vector3::Zero());
        panelTween_ = TweenManager::Current()
                          .Scale(table->transform(), 1.0f, kShowSeconds)
                          .SetEase(Ease::OutBack);
    }
    isShowing = true;
    if (OwnsMergeLock())
        if (Controller* controller = Controller::TryGet())
            controller->isBlockMergeControl = true;
}

void PopupBase::Close() {
    if (MaxManager* max = MaxManager::TryGet())
        max->HideMRECsAds();
    if (GameObject* table = tableTransform.Get()) {
        panelTween_.Kill();
        panelTween_ = TweenManager::Current()
                          .Scale(table->transform(), 0.0f, kCloseSeconds)
                          .SetEase(Ease::Linear)
                          .OnComplete([this] {
                              // Runs while the popup is still active; the object is switched off
                              // right after it.
                              if (onCompleteFadeIn)
                                  onCompleteFadeIn();
                              gameObject().SetActive(false);
                          });
    } else {
        gameObject().SetActive(false);
    }
    isShowing = false;
    if (OwnsMergeLock())
        if (Controller* controller = Controller::TryGet())
            controller->isBlockMergeControl = false;
    SoundManager::Play(SoundEffect::ClickButton);
}

}  // namespace legion
