// Collection: the manager of the collection scene — the row of statues, the current one, the
// build of the current statue from the player's bricks, the confetti of a finished statue.
//
//     Collection::ins()->Build();   // the build button: as many parts as bricks allow
//
// The screen above this layer (the collection form, the reward popup) hears of what happens
// through the `on…` hooks, which it sets when it wakes; the input block goes through the shell.
#pragma once

#include <functional>
#include <vector>

#include "game/collection/statue.h"
#include "game/services/singleton.h"

namespace legion {

class CameraCollection;
class ParticleEffect;

class Collection : public Singleton<Collection> {
  public:
    static constexpr float kRewardDelay = 1.5f;  // seconds of game time, confetti to reward

    std::vector<Weak<Statue>> statues;  // row order
    Weak<Statue> currentstatue;
    Weak<CameraCollection> cameraCollection;
    Weak<ParticleEffect> confetti;

    std::function<void()> onRefreshScreen;          // the buttons of the current statue
    std::function<void()> onShowGetMoreBricks;      // the statue still needs bricks
    std::function<void(Statue&)> onShowInfo;        // its progress text and remaining parts
    std::function<void(Statue&)> onStatueFinished;  // the reward popup

    void Awake() override { Register(); }
    void Start() override;

    void CheckNotDoneStatueAndMoveCam();
    void Build();
    void AutoBuild();

    // The statue's place in the row, or -1.
    int IndexOf(const Statue* statue) const;
    Statue* StatueAt(int index) const;
    // Makes `statue` the current one: the old one stops spinning.
    void SetCurrent(Statue* statue);

  private:
    Statue* FirstNotDone() const;
    void OnBuilt(Weak<Statue> statue);
};

}  // namespace legion
