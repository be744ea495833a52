/*
 * Stores layer names and a symmetric bit matrix of interacting pairs; name lookups scan linearly,
 * and masks are built from those lookups.
 */
#include "engine/physics/collision_layers.h"

namespace legion {

CollisionLayers::CollisionLayers() {
    rows_.fill(AllLayers);
    names_[0] = "Default";
}

bool CollisionLayers::SetName(int layer, std::string_view name) {
    if (!IsLayer(layer))
        return false;
    // Clearing a name skips the uniqueness check, since many layers may be unnamed; setting a
    // layer's own name again also passes.
    if (!name.empty()) {
        int owner = NameToLayer(name);
        if (owner >= 0 && owner != layer)
            return false;
    }
    names_[layer] = std::string(name);
    return true;
}

std::string_view CollisionLayers::Name(int layer) const {
    return IsLayer(layer) ? std::string_view(names_[layer]) : std::string_view();
}

int CollisionLayers::NameToLayer(std::string_view name) const {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty())
        return -1;
    for (int i = 0; i < Count; ++i) {
        if (names_[i] == name)
            return i;
    }
    return -1;
}

LayerMask CollisionLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0)
            mask |= LayerBit(layer);
    }
    return mask;
}

void CollisionLayers::SetCollision(int a, int b, bool collide) {
    // Unchanged pairs return before the revision moves, so it counts real changes only.
    if (!IsLayer(a) || !IsLayer(b) || Collide(a, b) == collide)
        return;
    ++revision_;
    if (collide) {
        rows_[a] |= LayerBit(b);
        rows_[b] |= LayerBit(a);
    } else {
        // For (8, 9), row 8 loses bit 9 and row 9 loses bit 8.
        rows_[a] &= ~LayerBit(b);
        rows_[b] &= ~LayerBit(a);
    }
}

}  // namespace legion
