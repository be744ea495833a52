// VectorIcon: a small picture made of the UI renderer's own shapes — rounded rectangles, circles,
// rings, pie slices and (cut in half) diamonds — so the interface can show an icon at any size
// with crisp anti-aliased edges and without an image file. An Image that holds one draws the
// shapes instead of its own rectangle:
//
//     auto coin = std::make_shared<VectorIcon>();
//     coin->shapes.push_back({.box = {0.1f, 0.1f, 0.8f, 0.8f}, .color = gold, .corner = 0.5f});
//     image->icon = coin;                          // drawn into the image's rectangle
//
// Shapes are placed in the icon's unit square (0..1 both ways, y up, origin bottom-left), which
// is fitted into the largest centred square of the image's rectangle, and drawn in order (later
// on top). The image's colour tints every shape (white leaves them as authored), and its
// widget-group opacity fades them all.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/draw_list.h"

namespace legion {

struct IconShape {
    Rect box;  // unit square: where the shape sits before its own turn
    Color color = Color::White();
    float corner = 0;   // corner radius as a share of the box's shorter side (0.5: circle)
    float outline = 0;  // outline width as a share of the icon's side, drawn inside the edge
    Color outlineColor = Color::Black();
    float rotation = 0;                        // degrees, counter-clockwise about the box's centre
    FillMethod fillMethod = FillMethod::None;  // as UiRect: a partial fill, a pie slice
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Default;
    bool fillClockwise = true;
    // Unit square: nothing of the shape outside it is drawn (how a turned square becomes a
    // triangle). Screen clips are upright, so this cut is dropped while the icon itself is
    // turned.
    std::optional<Rect> clip;
};

struct VectorIcon {
    std::vector<IconShape> shapes;
};

// Appends `icon`'s shapes to `out` as UI rectangles: fitted into `rect` (screen pixels), turned
// by `rotation` degrees about the point `pivot` (0..1 within `rect`), tinted by `tint`, drawn
// with `sortingOrder` and cut to `clip` when it is set. Returns how many were added.
int AddIcon(DrawList& out, const VectorIcon& icon, const Rect& rect, Color tint, float rotation,
            Vector2 pivot, int sortingOrder, const std::optional<Rect>& clip);

}  // namespace legion
