/*
 * Draws an enemy from a single evaluated pose: the body is built from it, and the crown hangs on
 * the posed head's frame, so both move together.
 */
#include "game/defense/enemy_model.h"

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "game/run/soldier_model.h"
#include "game/run/soldier_poses.h"

namespace legion {

void EnemyModel::Draw(DrawList& list) const {
    SoldierPose pose;
    if (Animator* a = animator.Get())
        pose = EvaluateSoldierPose(a->pose());
    else
        pose = EvaluateSoldierPose(SoldierPoseKind::Idle, 0);
    const Matrix4x4 figure = transform().localToWorldMatrix();
    // The figure matrix carries position, rotation and scale, so the crown below, multiplied by it
    // too, shrinks and turns with the body.
    AddSoldierBody(list, figure, pose, look.body, {.weapon = true, .horn = look.horn});
    if (look.crown && !minion) {
        // Four gold points round the top of the head (spikes, 4 triangles each).
        const Matrix4x4 head = figure * SoldierPartFrame(pose, SoldierPart::Head);
        const Color gold = Color::Hex(0xf1c40f);
        list.AddMesh(MeshKind::Tube, head * Matrix4x4::TRS({0, 0.4f, 0}, {}, {0.36f, 0.08f, 0.36f}),
                     gold);
        for (float x : {-0.13f, 0.13f})
            for (float z : {-0.13f, 0.13f})
                list.AddMesh(MeshKind::Spike,
                             head * Matrix4x4::TRS({x, 0.5f, z}, {}, {0.08f, 0.14f, 0.08f}), gold);
    }
    // The radius follows the world x scale: 0.36 at scale 0.6 gives about 0.22.
    list.AddShadow(transform().position(), shadowRadius * transform().lossyScale().x);
}

}  // namespace legion
