// FormBase: a full-screen form. It shows itself once when it is created.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class FormBase : public Component {
  public:
    void Awake() override { Show(); }
    virtual void Show() {}
    virtual void Close() {}
};

}  // namespace legion
