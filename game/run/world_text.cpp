#include "game/run/world_text.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/draw_list.h"
#include "game/core/main_camera.h"

namespace legion {

void WorldText::Draw(DrawList& list) const {
    MainCamera* main = MainCamera::main();
    if (!main || text.empty())
        return;
    const Camera& cam = main->cameraNoSync();
    Vector3 screen = cam.WorldToScreenPoint(transform().position());
    if (screen.z <= cam.nearClipPlane)
        return;  // behind the camera
    float focal = static_cast<float>(cam.pixelHeight) /
                  (2.0f * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad));
    float size = worldHeight * focal / screen.z;
    if (size < 4)
        return;  // too far to read
    UiText item;
    float width = size * static_cast<float>(text.size()) + size;
    item.rect = Rect(screen.x - width * 0.5f, screen.y - size * 0.6f, width, size * 1.2f);
    item.params.fontSize = size;
    item.params.color = color;
    item.params.style = bold ? FontStyle::Bold : FontStyle::Regular;
    item.params.alignH = TextAlignH::Center;
    item.params.alignV = TextAlignV::Middle;
    item.outlineWidth = size * 0.08f;
    item.sortingOrder = -1;  // under every canvas
    list.AddText(text, item);
}

}  // namespace legion
