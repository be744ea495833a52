/*
 * Turns the components' public fields into draw list items each frame. Meshes combine the object's
 * world matrix with a local pose, while shadows take only the object's x and z and lie flat at a
 * fixed height.
 */
#include "engine/render_scene/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace legion {

void MeshRenderer::Draw(DrawList& list) const {
    Matrix4x4 world = transform().localToWorldMatrix();
    list.AddMesh(mesh, world.MultiplyAffine(local.Matrix()), color);
    if (shadowRadius > 0) {
        Vector3 p = transform().position();
        list.AddShadow({p.x, 0.02f, p.z}, shadowRadius);
    }
}

// Returns the first match, or null. The pointer goes into `parts`, so adding or removing parts can
// invalidate it.
ModelPart* ModelRenderer::Find(const std::string& name) {
    for (ModelPart& p : parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Draw reads only `pose`, so `rest` shows once it is copied here; colour and visibility are kept.
void ModelRenderer::ResetPose() {
    for (ModelPart& p : parts)
        p.pose = p.rest;
}

void ModelRenderer::Draw(DrawList& list) const {
    Matrix4x4 world = transform().localToWorldMatrix();
    for (const ModelPart& p : parts)
        if (p.visible)
            list.AddMesh(p.mesh, world.MultiplyAffine(p.pose.Matrix()), p.color);
    if (shadowRadius > 0) {
        Vector3 at = transform().position();
        list.AddShadow({at.x, groundHeight + 0.02f, at.z}, shadowRadius);
    }
}

void LineRenderer::Draw(DrawList& list) const {
    LineItem style;
    style.startWidth = startWidth;
    style.endWidth = endWidth;
    style.startColor = startColor;
    style.endColor = endColor;
    style.loop = loop;
    if (useWorldSpace) {
        list.AddLine(points, style);
        return;
    }
    Matrix4x4 m = transform().localToWorldMatrix();
    // Resizing keeps the capacity, so later frames with no more points reuse the memory.
    world_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        world_[i] = m.MultiplyPoint(points[i]);
    list.AddLine(world_, style);
}

}  // namespace legion
