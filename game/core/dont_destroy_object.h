// DontDestroyObject: keeps its object alive across scene changes.
#pragma once

#include "engine/core/game_object.h"

namespace legion {

class DontDestroyObject : public Component {
  public:
    void Awake() override { GameObject::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace legion
