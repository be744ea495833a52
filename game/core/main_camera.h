// MainCamera: the scene's view of the world. It owns the render module's Camera and keeps its
// pose equal to the pose of the object it sits on, so gameplay moves the object and everyone
// else (picking, labels over units, the renderer) reads the camera.
//
//     MainCamera* cam = MainCamera::main();
//     if (cam) Vector3 s = cam->camera().WorldToScreenPoint(soldier->transform().position());
//
// The main camera is the last one enabled that is still active, else the first active one in
// the loaded scenes. The backend sets the camera's pixel size to the frame it draws. What the
// camera frames over the arena, for the frame's aspect, is the arena's own (ArenaCamera).
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace legion {

class MainCamera : public Component {
  public:
    // The scene's main camera, or nullptr when no MainCamera is active.
    static MainCamera* main();
    // Width / height of the frame the game is shown in: the screen's (the window, or headless
    // the --window size the interface is laid out for), else the main camera's. Framing decisions
    // read this: headless, the camera learns its frame's size only on the frames drawn.
    static float FrameAspect();

    // The camera, its pose brought up to date with the object's world pose first.
    Camera& camera();
    // The camera as last synchronised (at the latest LateUpdate or camera() call).
    const Camera& cameraNoSync() const { return camera_; }

    // The share of the frame's height, from its top (0..1), that the interface's top bar covers
    // — the counters and the level label. The screen showing them keeps it up to date; the
    // labels floating in the world (gate numbers, badges) fade out before they reach it, so
    // none passes under a counter.
    float topBarShare = 0;

    void OnEnable() override;
    void OnDisable() override;
    // After every Update, so the renderer sees the pose of this frame.
    void LateUpdate() override;

  private:
    void SyncPose();

    Camera camera_;
    static inline Weak<MainCamera> current_;
};

}  // namespace legion
