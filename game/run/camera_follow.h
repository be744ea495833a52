// CameraFollow: keeps the camera behind the crowd's centre during the run, and publishes that
// centre (`centerpoint`), where the crowd spawns new soldiers. It sits on the camera's object and
// works after every frame's updates, only in RunMode once the run has started.
#pragma once

#include "engine/math/quaternion.h"
#include "game/services/singleton.h"

namespace legion {

class CameraFollow : public Singleton<CameraFollow> {
  public:
    Vector3 posOffset{0, 9, -9};  // authored: the camera's offset behind and above the crowd
    float time_ = 2;              // follow rate: the fraction of the way per second
    float posYCenter = 0;         // height used for the crowd's centre (0 on the road)
    float sumX = 0, sumZ = 0;
    Vector3 centerpoint;  // the crowd's centre (world)
    int count = 0;
    float distanceCenter = 6;
    Quaternion rot;  // the camera's authored tilt; turned with the road's direction
    Vector3 dir;

    // Where the count label floats: this high over the road and this far behind the crowd's
    // centre (world units, along the way it runs). The camera looks down from behind, so the
    // label sits just below the crowd on the screen, under every gate number ahead of the crowd
    // and at the gate it is passing.
    static constexpr float kLabelHeight = 0.6f;
    static constexpr float kLabelBehind = 1.8f;

    // The widest the view may spread across the frame, degrees: on a landscape frame the
    // vertical field of view narrows until the horizontal one is no wider than this, so the
    // road and the crowd fill the window instead of a strip in a field of grass. A portrait
    // frame keeps the authored view.
    static constexpr float kMaxHorizontalFieldOfView = 75.0f;

    // The vertical field of view (degrees) for `authored` on a frame of `aspect` (width / height).
    static float FieldOfViewFor(float authored, float aspect);

    // Before the run starts, a frame whose view narrowed also looks down by this share of the
    // degrees it lost: the crowd and its count then stand clear of the start button at the
    // bottom of a landscape window. Once the run starts the camera eases back to its own tilt.
    static constexpr float kStartTiltShare = 0.2f;
    // The extra downward tilt (degrees, 0 for a portrait frame) before the start.
    static float StartTiltFor(float authored, float aspect);

    void Awake() override;
    void LateUpdate() override;

    // Recomputes centerpoint from the crowd (left as it is when the crowd is empty) and moves
    // the count label behind it.
    void UpdateCenterPoint();
    // Puts the camera on its target at once (a level start).
    void SnapToTarget();

  private:
    Vector3 Target();
    void FrameTheView();
    void TiltForTheStart();

    float authoredFieldOfView_ = 0;  // the camera's own, read when it wakes
};

}  // namespace legion
