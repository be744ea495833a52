// MainCamera: the scene's view of the world. It owns the render module's Camera and keeps its
// pose equal to the pose of the object it sits on, so gameplay moves the object and everyone
// else (picking, labels over units, the renderer) reads the camera.
//
//     MainCamera* cam = MainCamera::main();
//     if (cam) Vector3 s = cam->camera().WorldToScreenPoint(soldier->transform().position());
//
// The main camera is the last one enabled that is still active, else the first active one in
// the loaded scenes. The backend sets the camera's pixel size to the frame it draws.
//
// Framing: while the camera is a child of an object with a CameraFraming, it widens its vertical
// field of view (never narrows it) as far as that framing needs on the frame's aspect, easing
// there at kFramingDegreesPerSecond of real time, and gives the widening back once it leaves.
// A portrait phone is narrow: what must show side by side (the arena's grid) needs more than
// the authored field of view there, while a landscape window needs nothing extra.
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace legion {

// What a camera parked under this object must show, as the smallest full angles of view in
// degrees, each in [0, 180): 0 asks for nothing. The owner works them out from where it puts
// the camera and what it wants seen (the arena: both formations, see arena_framing.h).
class CameraFraming : public Component {
  public:
    float minHorizontalFieldOfView = 0;
    float minVerticalFieldOfView = 0;

    // The vertical field of view (degrees) a camera of `aspect` (width / height, > 0) needs to
    // meet both angles: `authored` when that is enough already.
    float VerticalFieldOfView(float authored, float aspect) const;
};

class MainCamera : public Component {
  public:
    // How fast a framing's widening comes and goes, degrees of field of view per second of real
    // time: about the half second the camera takes to move over the arena.
    static constexpr float kFramingDegreesPerSecond = 60.0f;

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
    // Degrees the framing adds to the field of view now (0 when there is none).
    float framingWidening() const { return widening_; }

    void OnEnable() override;
    void OnDisable() override;
    // After every Update, so the renderer sees the pose of this frame.
    void LateUpdate() override;

  private:
    void SyncPose();
    // Moves the widening towards what the parent's framing needs, by at most `maxStep` degrees.
    void UpdateFraming(float maxStep);
    const CameraFraming* Framing();

    Camera camera_;
    // Added on top of whatever field of view the camera is given, so a field of view set from
    // outside (a test, a scene) is kept as the authored one.
    float widening_ = 0;
    Weak<GameObject> framingParent_;  // the parent the cached framing was looked up on
    Weak<CameraFraming> framing_;
    static inline Weak<MainCamera> current_;
};

}  // namespace legion
