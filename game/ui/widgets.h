// Small builders for the widgets the interface is put together from: one call per widget, with the
// rectangle given as anchors (fractions of the parent), a pivot offset and a size in
// reference-screen units.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/icon_set.h"

namespace legion::widgets {

struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    static Place Fill() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
    static Place At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size};
    }
};

GameObject* CanvasLayer(const std::string& name, int sortingOrder, Transform* parent = nullptr);
GameObject* Panel(const std::string& name, Transform* parent, const Place& place);
Image* Box(const std::string& name, Transform* parent, const Place& place, Color color,
           float cornerRadius = 0);
Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text,
            float fontSize, Color color = Color::White(), bool bold = false);
Button* ButtonWithLabel(const std::string& name, Transform* parent, const Place& place, Color color,
                        const std::string& label, float fontSize);
// The same with a text id: the caption comes from the language table (LocalizeObject) and
// follows every language change. Words the player reads always come this way; the string
// forms are for numbers and symbols.
Text* Label(const std::string& name, Transform* parent, const Place& place, int textId,
            float fontSize, Color color = Color::White(), bool bold = false);
Button* ButtonWithLabel(const std::string& name, Transform* parent, const Place& place, Color color,
                        int textId, float fontSize);
// An image that shows one of the game's icons (icon_set.h) and takes no touch.
Image* IconImage(const std::string& name, Transform* parent, const Place& place, Icon icon);
// Puts `icon` at the left end of a ButtonWithLabel's face and moves its caption to the space on
// its right (a square icon as tall as `share` of the face). Returns the icon's image.
Image* AddButtonIcon(Button* button, Icon icon, float share = 0.62f);
// The button every screen and popup offers the player: a ButtonWithLabel with its icon at the
// left end of the face (AddButtonIcon), the caption from the language table (or a string, as
// ButtonWithLabel takes it).
Button* IconButton(const std::string& name, Transform* parent, const Place& place, Color color,
                   Icon icon, int textId, float fontSize);
Button* IconButton(const std::string& name, Transform* parent, const Place& place, Color color,
                   Icon icon, const std::string& label, float fontSize);

Slider* Bar(const std::string& name, Transform* parent, const Place& place, Color back, Color fill);

}  // namespace legion::widgets
