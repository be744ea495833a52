// StatueProgressBar: a statue's parts built out of its parts in all, as a bar and "12/20". While
// the statue builds, the count runs up and the bar grows over the build's time.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/collection/statue.h"

namespace legion {

class StatueProgressBar : public Component {
  public:
    Weak<Statue> statue;
    Weak<GameObject> main;  // the fill, scaled in x from its left edge
    Weak<Text> txtProgress, txtMaxProgress;

    // Listens to `s` and draws its progress now.
    void Link(Statue& s);
    // Animated: the count runs from `start` to `goal` and the bar grows to goal ÷ maxProgress
    // over `duration` seconds, both linear. Otherwise the statue's progress shows at once.
    void Refresh(bool isDotween, int start, int goal, float duration);

  private:
    Tween count_, grow_;
};

}  // namespace legion
