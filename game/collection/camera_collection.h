// CameraCollection: the camera rig of the collection scene. It glides along the row of statues
// at `spdMove` world units per second, and on the way eases the camera's height and field of
// view to the statue's own. A statue whose predecessor is unfinished cannot be visited.
//
//     rig->MoveToStatue(2);                              // refused: outside the row or locked
//     rig->MoveToStatue(*statue, [] { RefreshUI(); });   // the callback when the glide ends
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "game/collection/statue.h"
#include "game/services/singleton.h"

namespace legion {

class MainCamera;

class CameraCollection : public Singleton<CameraCollection> {
  public:
    float spdMove = 8;  // world units per second
    int currentIndexStatue = 0;
    Tween tweenMoveCamera, tweenZoomCamera, tweenMoveYcamera;
    Weak<GameObject> cam;  // the camera's object, a child of the rig

    void Awake() override { Register(); }

    // Both false when refused (and nothing moves).
    bool MoveToStatue(int indexStatue);
    bool MoveToStatue(Statue& statue, std::function<void()> OnComplete);

  private:
    bool Move(int index, std::function<void()> OnComplete);
};

}  // namespace legion
