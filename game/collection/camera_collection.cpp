/*
 * Turns a request for a statue, by index or by reference, into one checked glide of the rig. Both
 * public calls end in Move, which first decides whether the statue may be visited, then replaces
 * the running tweens and at once makes the statue current and spinning. The screen therefore
 * refreshes when the glide starts, while OnComplete waits for its end.
 */
#include "game/collection/camera_collection.h"

#include <cmath>

#include "engine/tween/tween_manager.h"
#include "game/collection/collection.h"
#include "game/core/main_camera.h"

namespace legion {

bool CameraCollection::MoveToStatue(int indexStatue) {
    return Move(indexStatue, {});
}

bool CameraCollection::MoveToStatue(Statue& statue, std::function<void()> OnComplete) {
    Collection* collection = Collection::TryGet();
    const int index = collection ? collection->IndexOf(&statue) : -1;
    // A statue outside the row has index -1 and is refused; on refusal OnComplete is dropped
    // without being called.
    return index >= 0 && Move(index, std::move(OnComplete));
}

bool CameraCollection::Move(int index, std::function<void()> OnComplete) {
    Collection* collection = Collection::TryGet();
    Statue* statue = collection ? collection->StatueAt(index) : nullptr;
    if (!statue)
        return false;
    // Index 0 has no predecessor to check. A destroyed predecessor counts as unfinished.
    if (index > 0)
        if (Statue* before = collection->StatueAt(index - 1); !before || !before->isDone)
            return false;

    // Killed only after the checks, so a refused request leaves the current glide running.
    tweenMoveCamera.Kill();
    tweenZoomCamera.Kill();
    tweenMoveYcamera.Kill();
    const float targetX = statue->transform().position().x;
    // From x = 4 to x = 20 at 8 units per second this gives 2 s; the height and zoom tweens share
    // it, so all three end together.
    const float seconds = spdMove > 0 ? std::abs(transform().position().x - targetX) / spdMove : 0;
    TweenManager& tweens = TweenManager::Current();
    tweenMoveCamera = tweens.MoveX(transform(), targetX, seconds)
                          .SetEase(Ease::Linear)
                          .OnComplete([OnComplete = std::move(OnComplete)] {
                              if (OnComplete)
                                  OnComplete();
                          });
    if (GameObject* camera = cam.Get()) {
        tweenMoveYcamera =
            tweens.MoveLocalY(camera->transform(), statue->camY, seconds).SetEase(Ease::Linear);
        if (auto* main = camera->GetComponent<MainCamera>()) {
            Weak<MainCamera> weak = main;
            tweenZoomCamera =
                tweens
                    .FromTo<float>(main, main->camera().fieldOfView, statue->zoomCam, seconds,
                                   [weak](float fov) {
                                       if (MainCamera* m = weak.Get())
                                           m->camera().fieldOfView = fov;
                                   })
                    .SetEase(Ease::Linear);
        }
    }
    currentIndexStatue = index;
    collection->SetCurrent(statue);
    statue->Spin();
    if (collection->onRefreshScreen)
        collection->onRefreshScreen();
    return true;
}

}  // namespace legion
