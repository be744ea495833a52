/*
 * Converts the event system's element list into draw items in pixels. Each element's size, pivot
 * point and clip go from layout units through the reference screen to pixels, and its colour is
 * tinted and then faded by the group alpha. What is added depends on the graphic: an icon, a
 * picture, a rectangle or a text. The list's order is kept, and the returned count covers only
 * what was added.
 */
#include "engine/ui/ui_draw_collector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_module.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace legion {

namespace {

Color Faded(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

TextAlignH AlignH(TextAnchor a) {
    // Relies on the anchor values running row by row, three to a row: value 5 is column 2, so
    // Right.
    int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlignH::Left : column == 1 ? TextAlignH::Center : TextAlignH::Right;
}

TextAlignV AlignV(TextAnchor a) {
    // The same layout read by row: value 5 gives row 1, so Middle.
    int row = static_cast<int>(a) / 3;
    return row == 0 ? TextAlignV::Top : row == 1 ? TextAlignV::Middle : TextAlignV::Bottom;
}

}  // namespace

int UiDrawCollector::Collect(World& world, DrawList& out) {
    EventSystem* ui = world.GetModule<EventSystem>();
    const InputModule* input = world.GetModule<InputModule>();
    if (!ui)
        return 0;
    // Without an input module a default ScreenFit supplies the pixel mapping.
    return Collect(*ui, input ? input->screen() : ScreenFit{}, out);
}

int UiDrawCollector::Collect(EventSystem& ui, const ScreenFit& screen, DrawList& out) {
    const float px = screen.scale();
    int added = 0;
    for (const UiElement& e : ui.UpdatedElements().elements()) {
        if (e.alpha <= 0)
            continue;
        const Graphic& g = *e.graphic;
        // A mirrored element has a negative scale; the magnitude keeps its pixel size positive.
        const float sx = std::fabs(e.toScreen.scale.x), sy = std::fabs(e.toScreen.scale.y);
        const float w = e.rect.width * sx * px, h = e.rect.height * sy * px;
        // Written as a negated comparison so that a NaN size is skipped along with zero and
        // negative ones.
        if (!(w > 0) || !(h > 0))
            continue;

        // The pivot is the point that is mapped, and the unrotated pixel rectangle is laid out
        // around it; the rotation is handed over separately together with the pivot. With pivot x
        // 0.5, width 200 and the pivot at pixel 300, the left edge is at 200.
        Vector2 pivotLayout{e.rect.x + e.rect.width * e.pivot.x,
                            e.rect.y + e.rect.height * e.pivot.y};
        Vector2 p = screen.ReferenceToPixels(e.toScreen.Apply(pivotLayout));
        Rect rect{p.x - w * e.pivot.x, p.y - h * e.pivot.y, w, h};
        std::optional<Rect> clip;
        if (e.clipped)
            clip = screen.ReferenceToPixels(e.clip);

        Color color = g.color;
        // The tint must come before the fade, as both scale alpha: 0.5 from a disabled tint under
        // a group alpha of 0.5 leaves a quarter of the colour's own alpha.
        if (e.tintSource)
            color = Multiply(color, e.tintSource->TintFor(e.groupsInteractable));
        color = Faded(color, e.alpha);

        if (const auto* image = dynamic_cast<const Image*>(&g)) {
            // An icon takes this path alone; the fill, outline and corner settings below are not
            // used for it.
            if (image->icon) {
                added += AddIcon(out, *image->icon, rect, color, e.toScreen.rotation, e.pivot,
                                 e.sortingOrder, clip);
                continue;
            }
            // The outline fades with the groups but takes no tint, and a fully transparent fill is
            // still drawn while its outline shows.
            Color outline = Faded(image->outlineColor, e.alpha);
            bool showsOutline = image->outlineWidth > 0 && outline.a > 0;
            if (color.a <= 0 && !showsOutline)
                continue;
            UiRect r;
            r.rect = rect;
            r.color = color;
            // Corners and outline have one size for both axes, so the smaller scale is used: at
            // scale 2 by 1 a radius of 8 stays 8 before the pixel factor.
            r.cornerRadius = image->cornerRadius * std::min(sx, sy) * px;
            r.outlineWidth = showsOutline ? image->outlineWidth * std::min(sx, sy) * px : 0;
            r.outlineColor = outline;
            r.fillMethod = image->filled ? image->fillMethod : FillMethod::None;
            r.fillAmount = image->fillAmount;
            r.fillOrigin = image->fillOrigin;
            r.fillClockwise = image->fillClockwise;
            r.rotation = e.toScreen.rotation;
            r.pivot = e.pivot;
            r.sortingOrder = e.sortingOrder;
            r.clip = clip;
            if (image->picture)
                out.AddPicture(r, image->picture);
            else
                out.AddRect(r);
            ++added;
        } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
            if (text->text.empty() || color.a <= 0)
                continue;
            UiText t;
            t.rect = rect;
            // Font size and outline follow the vertical scale only; a horizontal stretch widens
            // the text's rectangle but not its letters.
            t.params.fontSize = text->fontSize * sy * px;
            t.params.color = color;
            t.params.style = text->bold ? FontStyle::Bold : FontStyle::Regular;
            t.params.alignH = AlignH(text->alignment);
            t.params.alignV = AlignV(text->alignment);
            t.params.richText = text->richText;
            t.params.wrap = text->wrap;
            t.params.lineSpacing = text->lineSpacing;
            t.outlineWidth = text->outlineWidth * sy * px;
            t.outlineColor = Faded(text->outlineColor, e.alpha);
            t.rotation = e.toScreen.rotation;
            t.pivot = e.pivot;
            t.sortingOrder = e.sortingOrder;
            t.clip = clip;
            out.AddText(text->text, t);
            ++added;
        }
    }
    return added;
}

}  // namespace legion
