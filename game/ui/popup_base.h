// PopupBase: the base of every popup. It owns the open and close animation of the popup's panel
// and the merge-input lock while a popup is open.
//
//     class PopupLose : public PopupBase { ... };       // popups override Show/Close and call up
//     popup->onCompleteFadeIn = [this] { Continue(); };  // after the close animation
//     popup->Show();                                     // panel grows 0 → 1 in 0.8 s, OutBack
//     popup->Close();                                    // panel shrinks to 0 in 0.2 s
//
// Both animations run on game time. A popup without a panel closes at once and then runs no
// close callback. The scene controller creates each popup once per scene and reuses it.
#pragma once

#include <functional>

#include "engine/core/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace legion {

class PopupBase : public Component {
  public:
    static constexpr float kShowSeconds = 0.8f;   // game time, OutBack
    static constexpr float kCloseSeconds = 0.2f;  // game time, linear

    Weak<RectTransform> rectTransform;       // the popup's own rectangle
    Weak<GameObject> tableTransform;         // the panel that scales in and out; may be absent
    Weak<RectTransform> tableRectTransform;  // the panel's rectangle
    Weak<GameObject> scaleTransform;
    bool isShowing = false;
    std::function<void()> onCompleteFadeIn;  // runs when the close animation ends

    virtual void Show();
    virtual void Close();
    virtual void ScaleDown() {}

  protected:
    // The merge lock is left alone in the collection scene and in a defense session, whose
    // popups do not sit over the arena.
    static bool OwnsMergeLock();

  private:
    Tween panelTween_;
};

}  // namespace legion
