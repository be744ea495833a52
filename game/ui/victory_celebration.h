// VictoryCelebration: the end-of-level popup's cheer on a win — three gold five-pointed stars that
// pop in one after another over the panel's title, and confetti raining down the whole window. It
// runs on real time (the world may stand still behind the popup or an ad) and never allocates
// once built.
//
//     auto* cheer = BuildVictoryCelebration(popupRoot, panelTable);   // in the template
//     cheer->Play();                                                   // on a win
//     cheer->Stop();                                                   // on a loss
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace legion {

class RectTransform;

class VictoryCelebration : public Component {
  public:
    static constexpr int kConfettiCount = 70;
    static constexpr float kRainSeconds = 3.5f;    // real time, from Play to the last piece out
    static constexpr float kStarInterval = 0.25f;  // real time between the stars' pop-ins
    static constexpr float kStarPopSeconds = 0.45f;

    std::array<Weak<GameObject>, 3> stars{};    // left, middle, right
    std::vector<Weak<RectTransform>> confetti;  // the pieces, under a layer filling the window
    Weak<RectTransform> layer;                  // that layer

    // Restarts the stars and the rain.
    void Play();
    // Hides everything at once.
    void Stop();
    bool isRaining() const { return raining_; }

    void Update() override;

  private:
    struct Piece {
        float x = 0, y = 0;    // from the layer's top-left corner, reference units (y down)
        float vx = 0, vy = 0;  // reference units per second
        float delay = 0;       // seconds after Play before it starts falling
        float angle = 0, spin = 0, flip = 0, flipSpeed = 0;
    };
    float Random01();

    std::vector<Piece> pieces_;
    std::array<Tween, 3> starTweens_{};
    float age_ = 0;
    bool raining_ = false;
    std::uint32_t seed_ = 0x5eed;
};

// The stars over `table` (the popup's panel, its title band at the top) and the confetti layer
// over the whole of `root`; returns the component, on `root`'s object.
VictoryCelebration* BuildVictoryCelebration(GameObject& root, Transform& table);

}  // namespace legion
