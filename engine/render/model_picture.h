// ModelPicture: a small 3D model shown as a picture in the interface — a portrait, an icon. The
// window backend renders it once into an offscreen texture the first time an image shows it and
// keeps that picture for as long as the ModelPicture lives; every later frame draws the cached
// pixels like any other UI rectangle. The headless backend keeps the value and draws nothing.
//
//     auto picture = std::make_shared<ModelPicture>();
//     DrawList body;  AddSomeBody(body, Matrix4x4::Identity());     // any meshes
//     picture->meshes.assign(body.Meshes().begin(), body.Meshes().end());
//     image->picture = picture;                      // drawn into the image's rectangle
//
// The camera frames the meshes' bounds: it looks at their centre along `viewDirection` from far
// enough that the whole model fits with `margin` to spare, lit by `environment`'s light. What
// the model does not cover stays `background` (transparent by default), so the image's own
// rectangle or its parent shows through. Change nothing after the first draw: a changed model
// needs a new ModelPicture.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace legion {

struct ModelPicture {
    std::vector<MeshInstance> meshes;  // in the model's own space, y up
    // The way the camera looks (from the camera towards the model): default slightly from
    // above and in front, a model facing -z looking back at the viewer.
    Vector3 viewDirection{0, -0.25f, 1};
    float fieldOfView = 30;  // degrees, vertical
    float margin = 0.08f;    // share of the picture left free on each side
    Color background = Color::Clear();
    Environment environment;  // its light and ambient are used; no sky, ground or fog
    int pixels = 256;         // the cached picture's width and height (at most 256)

    // The smallest box (world units, model space) around every mesh, from each mesh's unit cube
    // corners: min and max. Both zero when there are no meshes.
    void Bounds(Vector3& min, Vector3& max) const;
};

}  // namespace legion
