// MeshRenderer and ModelRenderer: primitive meshes drawn at their object's pose.
//
// A ModelRenderer draws several parts (a figure's body, head, arms, legs and weapon) from one
// world matrix, so a crowd of hundreds costs one matrix per figure plus one multiply per part;
// whoever animates the model moves the parts' local poses (see engine/animation's poses).
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render_scene/drawable.h"

namespace legion {

// A local pose and size relative to the object.
struct PartPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    Matrix4x4 Matrix() const { return Matrix4x4::TRS(position, rotation, scale); }
};

class MeshRenderer : public Drawable {
  public:
    MeshKind mesh = MeshKind::Cube;
    Color color = Color::White();
    PartPose local;
    float shadowRadius = 0;  // > 0: a soft shadow on the ground under the object

    void Draw(DrawList& list) const override;
};

struct ModelPart {
    std::string name;  // "body", "head", "armL", ... for whoever poses the model
    MeshKind mesh = MeshKind::Cube;
    Color color = Color::White();
    PartPose rest;  // the pose when standing still
    PartPose pose;  // this frame's pose; starts as `rest`
    bool visible = true;
};

class ModelRenderer : public Drawable {
  public:
    std::vector<ModelPart> parts;
    float shadowRadius = 0;
    float groundHeight = 0;  // where the shadow lies (world y)

    ModelPart* Find(const std::string& name);
    // Every part back to its rest pose.
    void ResetPose();
    void Draw(DrawList& list) const override;
};

// A polyline ribbon, in world space or relative to the object.
class LineRenderer : public Drawable {
  public:
    std::vector<Vector3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;

    void Draw(DrawList& list) const override;

  private:
    mutable std::vector<Vector3> world_;  // reused, so drawing never allocates once warm
};

}  // namespace legion
