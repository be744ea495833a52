#include "game/run/multi_gate.h"

#include "engine/physics_scene/collider.h"
#include "engine/render_scene/mesh_renderer.h"
#include "game/run/world_text.h"

namespace legion {

std::string MultiGate::LabelFor(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void MultiGate::SetValue(int newValue) {
    value = newValue;
    RefreshLook();
}

void MultiGate::RefreshLook() {
    if (WorldText* label = txt_TextMulti.Get())
        label->SetText(LabelFor(value));
    if (MeshRenderer* panel = gateMesh.Get())
        panel->color = value > 0 ? matBlue : matRed;
}

void MultiGate::OffGate() {
    // A consumed gate's number has done its work: it goes with the colliders, so that the
    // crowd's own count, just behind the crowd, is the only number near it as it runs on.
    for (MultiGate* gate : {this, anotherGate.Get()}) {
        if (!gate)
            continue;
        if (BoxCollider* c = gate->col.Get())
            c->SetEnabled(false);
        if (WorldText* label = gate->txt_TextMulti.Get())
            label->SetEnabled(false);
    }
}

bool MultiGate::IsOpen() const {
    BoxCollider* c = col.Get();
    return c && c->enabled();
}

}  // namespace legion
