#include "game/core/position_converter.h"

#include "engine/platform/log.h"
#include "game/core/main_camera.h"

namespace legion {

Vector2 PositionConverter::WorldToCanvasCameraExpand(Vector3 position, float baseWidth,
                                                     float baseHeight) {
    MainCamera* main = MainCamera::main();
    if (!main) {
        LogError("PositionConverter: no active MainCamera in the scene; add one to convert");
        return {0, 0};
    }
    Camera& cam = main->camera();
    const Vector3 screen = cam.WorldToScreenPoint(position);
    // The camera's frame is the screen (the window backend sizes it to the drawable).
    const float width = static_cast<float>(cam.pixelWidth > 0 ? cam.pixelWidth : 1);
    const float height = static_cast<float>(cam.pixelHeight > 0 ? cam.pixelHeight : 1);
    const float a = width / height;
    if (a < baseWidth / baseHeight)
        baseHeight = baseWidth / a;
    else if (a > baseWidth / baseHeight)
        baseWidth = a * baseHeight;
    const float scale = baseWidth / width;
    return {screen.x * scale - baseWidth * 0.5f, screen.y * scale - baseHeight * 0.5f};
}

}  // namespace legion
