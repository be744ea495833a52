// Drawable: a component that shows something in the 3D view. While it is enabled on an active
// object it is listed with the scene render module, which asks it to add its items to the
// frame's draw list — so a frame walks only what is visible, never the whole scene.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class DrawList;

class Drawable : public Component {
  public:
    // Adds this frame's items (world space). Called once per rendered frame.
    virtual void Draw(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class SceneRenderModule;
    int slot_ = -1;  // index in the module's list, or -1
};

}  // namespace legion
