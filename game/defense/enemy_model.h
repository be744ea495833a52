// EnemyModel: draws an enemy of the defense challenge as the primitive soldier figure, posed
// from its animator, in the colours, size and gear of its authored look, with horns and a crown
// where the look has them. It sits on the enemy's "Model" object (feet at its origin).
#pragma once

#include "engine/render_scene/drawable.h"
#include "game/data/defense_data.h"

namespace legion {

class Animator;

class EnemyModel : public Drawable {
  public:
    EnemyLook look;
    Weak<Animator> animator;     // none: the idle pose
    float shadowRadius = 0.36f;  // world units at scale 1
    bool minion = false;         // a summoned minion: no crown

    void Draw(DrawList& list) const override;
};

}  // namespace legion
