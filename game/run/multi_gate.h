// MultiGate: a number gate (tag "Gate"). The first crowd soldier through it adds `value`
// soldiers when positive or removes -value when negative (the soldier's run state does the
// arithmetic); OffGate then closes it and the other gate of its pair.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"

namespace legion {

class BoxCollider;
class MeshRenderer;
class WorldText;

class MultiGate : public Component {
  public:
    int value = 0;
    Weak<MultiGate> anotherGate;  // the other gate of a side-by-side pair, if any
    Weak<BoxCollider> col;        // its trigger
    Weak<WorldText> txt_TextMulti;
    Weak<MeshRenderer> gateMesh;  // its panel
    Color matRed = Color::Hex(0xe84a4a, 0.55f);
    Color matBlue = Color::Hex(0x3b8cf0, 0.55f);

    // The value with its label and colour: "+7" on blue when positive, else the plain number
    // ("0", "-5") on red.
    void SetValue(int newValue);
    void RefreshLook();
    static std::string LabelFor(int value);

    // Consumes the gate: its trigger and its partner's go off.
    void OffGate();
    // Whether it can still act (its trigger is on).
    bool IsOpen() const;

    void Awake() override { RefreshLook(); }
};

}  // namespace legion
