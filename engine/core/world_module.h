// WorldModule: an engine service that takes part in the frame (physics, tweens, input, UI,
// audio, rendering). Modules are owned by the World and called in the order they were added.
#pragma once

namespace legion {

class SceneGraph;
class World;

class WorldModule {
  public:
    virtual ~WorldModule() = default;

    // 1. Input is sampled.
    virtual void OnInput(World&) {}
    // 2. One fixed physics step of `dt` game seconds, after the components' FixedUpdate.
    virtual void OnFixedStep(World&, float /*dt*/) {}
    // 5. Tweens advance (after Update and routines).
    virtual void OnTweens(World&) {}
    // 6b. After LateUpdate, before drawing: poses, UI layout.
    virtual void OnPreRender(World&) {}
    // 7. Drawing (window backend only).
    virtual void OnRender(World&) {}
    // 8. End of the frame, after end-of-frame waits.
    virtual void OnEndOfFrame(World&) {}
    // A scene is about to be unloaded (its objects still exist).
    virtual void OnSceneUnloading(World&, SceneGraph&) {}
};

}  // namespace legion
