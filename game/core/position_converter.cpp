#include "game/core/position_converter.h"

#include "engine/input/input.h"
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
    // The camera draws the whole screen, so its viewport point scaled by the screen's pixel size
    // is the screen point, whatever resolution the camera's own frame has.
    const float width = static_cast<float>(Input::screenWidth() > 0 ? Input::screenWidth() : 1);
    const float height = static_cast<float>(Input::screenHeight() > 0 ? Input::screenHeight() : 1);
    const Vector3 viewport = main->camera().WorldToViewportPoint(position);
    const Vector2 screen{viewport.x * width, viewport.y * height};

    const float a = width / height;
    if (a < baseWidth / baseHeight)
        baseHeight = baseWidth / a;
    else if (a > baseWidth / baseHeight)
        baseWidth = a * baseHeight;
    const float scale = baseWidth / width;
    return {screen.x * scale - baseWidth * 0.5f, screen.y * scale - baseHeight * 0.5f};
}

}  // namespace legion
