// The 32 collision layers: their names, which pairs of layers interact, and query masks.
//
//     CollisionLayers& layers = world.Layers();
//     layers.SetName(8, "Player");
//     layers.SetName(9, "Ground");
//     layers.SetCollision(8, 8, false);                 // players pass through each other
//     LayerMask ground = layers.GetMask({"Ground"});    // for a ray cast
//
// The matrix is symmetric by construction: SetCollision(a, b) also sets (b, a). Every pair
// interacts until told otherwise. Layer 0 is named "Default"; the others start unnamed.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace legion {

// One bit per layer: bit n set means layer n is included.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

class CollisionLayers {
  public:
    static constexpr int Count = 32;

    CollisionLayers();

    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < Count; }

    // False (and nothing changes) for a layer outside 0–31 or a name another layer has.
    bool SetName(int layer, std::string_view name);
    // Empty for an unnamed layer or one outside 0–31.
    std::string_view Name(int layer) const;
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    // Layers outside 0–31 are ignored.
    void SetCollision(int a, int b, bool collide);
    bool Collide(int a, int b) const {
        return IsLayer(a) && IsLayer(b) && (rows_[a] & LayerBit(b)) != 0;
    }
    // The layers that interact with `layer` (0 outside 0–31).
    LayerMask CollisionMask(int layer) const { return IsLayer(layer) ? rows_[layer] : 0; }
    // Counts the changes of the matrix, so that what was sorted by it can be sorted again.
    std::uint32_t revision() const { return revision_; }

  private:
    std::array<std::string, Count> names_;
    std::array<LayerMask, Count> rows_;
    std::uint32_t revision_ = 0;
};

}  // namespace legion
