#include "game/run/world_text.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/draw_list.h"
#include "game/core/main_camera.h"

namespace legion {

namespace {

// A bold glyph of DejaVu Sans is about 0.62 of the font size wide (digits, signs).
constexpr float kGlyphWidth = 0.62f;

struct Layout {
    Rect rect;
    float size = 0;
    float opacity = 1;  // 0..1: fading out under the interface's top bar
};

}  // namespace

static std::optional<Layout> Place(const WorldText& label) {
    MainCamera* main = MainCamera::main();
    if (!main || label.text.empty())
        return std::nullopt;
    const Camera& cam = main->cameraNoSync();
    Vector3 screen = cam.WorldToScreenPoint(label.transform().position());
    if (screen.z <= cam.nearClipPlane)
        return std::nullopt;  // behind the camera
    float focal = static_cast<float>(cam.pixelHeight) /
                  (2.0f * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad));
    float size = label.worldHeight * focal / screen.z;
    if (size < 4)
        return std::nullopt;  // too far to read
    const float chars = static_cast<float>(label.text.size());
    const float width = label.badge ? size * (kGlyphWidth * chars + 0.7f)
                                    : size * static_cast<float>(label.text.size()) + size;
    const float height = size * (label.badge ? 1.3f : 1.2f);
    const Rect rect(screen.x - width * 0.5f, screen.y - height * 0.5f, width, height);
    // Under the top bar the label is gone: it fades over its own height on the way up to it, and
    // is not drawn once its top would touch it (pixels have y up).
    const float barBottom = static_cast<float>(cam.pixelHeight) * (1 - main->topBarShare);
    const float opacity =
        main->topBarShare > 0 ? std::clamp((barBottom - rect.YMax()) / height, 0.0f, 1.0f) : 1.0f;
    if (opacity <= 0)
        return std::nullopt;
    return Layout{rect, size, opacity};
}

std::optional<Rect> WorldText::ScreenRect() const {
    std::optional<Layout> at = Place(*this);
    return at ? std::optional<Rect>(at->rect) : std::nullopt;
}

void WorldText::Draw(DrawList& list) const {
    std::optional<Layout> at = Place(*this);
    if (!at)
        return;
    const float size = at->size;
    if (badge) {
        UiRect plate;
        plate.rect = at->rect;
        plate.color = badge->WithAlpha(badge->a * at->opacity);
        plate.cornerRadius = at->rect.height * 0.5f;
        plate.outlineWidth = std::max(1.0f, size * 0.07f);
        plate.outlineColor = Color::White().WithAlpha(0.85f * at->opacity);
        plate.sortingOrder = sortingOrder;
        list.AddRect(plate);
    }
    UiText item;
    item.rect = at->rect;
    item.params.fontSize = size;
    item.params.color = color.WithAlpha(color.a * at->opacity);
    item.outlineColor = item.outlineColor.WithAlpha(item.outlineColor.a * at->opacity);
    item.params.style = bold ? FontStyle::Bold : FontStyle::Regular;
    item.params.alignH = TextAlignH::Center;
    item.params.alignV = TextAlignV::Middle;
    item.outlineWidth = badge ? 0 : size * 0.08f;
    item.sortingOrder = sortingOrder;
    list.AddText(text, item);
}

}  // namespace legion
