/*
 * Assembles interface objects from a few nested builders. Panel creates an object and gives it its
 * rectangle, Box and Label add an image or a text to a panel, and the buttons, icons and bars are
 * put together from those. The variants that take a text id build the string form with an empty
 * caption and then hand the text to LocalizeObject. Builders find a button's caption by its child
 * name "Text", so that name must stay the same throughout.
 */
#include "game/ui/widgets.h"

#include <algorithm>

#include "game/core/palette.h"
#include "game/localization/localize_object.h"

namespace legion::widgets {

namespace {
// The one place where a Place is copied into a rectangle. A Place written without a pivot keeps
// the centre, (0.5, 0.5).
RectTransform* Placed(GameObject* go, const Place& p) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->anchoredPosition = p.position;
    rt->sizeDelta = p.size;
    rt->pivot = p.pivot;
    return rt;
}
}  // namespace

GameObject* CanvasLayer(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, Place::Fill());
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* Panel(const std::string& name, Transform* parent, const Place& place) {
    GameObject* go = GameObject::Create(name, parent);
    Placed(go, place);
    return go;
}

Image* Box(const std::string& name, Transform* parent, const Place& place, Color color,
           float cornerRadius) {
    Image* img = Panel(name, parent, place)->AddComponent<Image>();
    img->color = color;
    img->cornerRadius = cornerRadius;
    return img;
}

Text* Label(const std::string& name, Transform* parent, const Place& place, const std::string& text,
            float fontSize, Color color, bool bold) {
    Text* t = Panel(name, parent, place)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    return t;
}

// Corners and rim are derived from place.size.y, so the button wants a real height there: 100
// gives a radius of 30 and a rim of 5, while a stretched Place has size 0 and gets square corners
// and the minimum rim of 3.
Button* ButtonWithLabel(const std::string& name, Transform* parent, const Place& place, Color color,
                        const std::string& label, float fontSize) {
    Image* face = Box(name, parent, place, color, place.size.y * 0.3f);
    // A darker rim of the face's own colour and an outlined caption: the cartoon look that keeps
    // a button readable over the moving 3D view.
    face->outlineWidth = std::clamp(place.size.y * 0.05f, 3.0f, 8.0f);
    face->outlineColor = palette::Shade(color, 0.62f);
    Button* b = face->gameObject().AddComponent<Button>();
    b->targetGraphic = face;
    Text* caption =
        Label("Text", &face->transform(), Place::Fill(), label, fontSize, Color::White(), true);
    caption->outlineWidth = std::max(2.0f, fontSize * 0.06f);
    caption->outlineColor = palette::Shade(color, 0.45f);
    return b;
}

Text* Label(const std::string& name, Transform* parent, const Place& place, int textId,
            float fontSize, Color color, bool bold) {
    // The empty std::string selects the string overload; passing the id on would call this same
    // function again.
    Text* t = Label(name, parent, place, std::string(), fontSize, color, bold);
    LocalizeObject::Localize(t, textId);
    return t;
}

Button* ButtonWithLabel(const std::string& name, Transform* parent, const Place& place, Color color,
                        int textId, float fontSize) {
    Button* b = ButtonWithLabel(name, parent, place, color, std::string(), fontSize);
    if (Transform* caption = b->transform().Find("Text"))
        LocalizeObject::Localize(caption->gameObject().GetComponent<Text>(), textId);
    return b;
}

Image* IconImage(const std::string& name, Transform* parent, const Place& place, Icon icon) {
    Image* img = Box(name, parent, place, Color::White());
    img->icon = GameIcon(icon);
    // An icon lies over its button's face, so it must leave the tap to the button.
    img->raycastTarget = false;
    return img;
}

Image* AddButtonIcon(Button* button, Icon icon, float share) {
    auto* face = button->GetComponent<RectTransform>();
    // sizeDelta.y is the face's height only when its vertical anchors coincide, as Place::At makes
    // them.
    const float h = face ? face->sizeDelta.y : 100;
    const float side = h * share, pad = h * 0.2f;
    Image* img = IconImage("Icon", &button->transform(),
                           {{0, 0.5f}, {0, 0.5f}, {pad, 0}, {side, side}, {0, 0.5f}}, icon);
    // A button without a "Text" child just gets the icon.
    if (Transform* caption = button->transform().Find("Text"))
        if (auto* rect = caption->gameObject().GetComponent<RectTransform>()) {
            // The caption keeps the face's full height and the width right of the icon.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->pivot = {1, 0.5f};
            rect->anchoredPosition = {-pad * 0.5f, 0};
            // With stretched anchors this is taken off the face's width. For a height of 100 and a
            // share of 0.62, pad is 20 and side 62: the icon spans 20 to 82, and the caption, 92
            // narrower than the face and ending 10 before its right edge, starts at 82.
            rect->sizeDelta = {-(pad * 1.5f + side), 0};
        }
    return img;
}

Button* IconButton(const std::string& name, Transform* parent, const Place& place, Color color,
                   Icon icon, int textId, float fontSize) {
    Button* b = ButtonWithLabel(name, parent, place, color, textId, fontSize);
    AddButtonIcon(b, icon);
    return b;
}

Button* IconButton(const std::string& name, Transform* parent, const Place& place, Color color,
                   Icon icon, const std::string& label, float fontSize) {
    Button* b = ButtonWithLabel(name, parent, place, color, label, fontSize);
    AddButtonIcon(b, icon);
    return b;
}

Slider* Bar(const std::string& name, Transform* parent, const Place& place, Color back,
            Color fill) {
    Image* bg = Box(name, parent, place, back, place.size.y * 0.5f);
    Slider* slider = bg->gameObject().AddComponent<Slider>();
    // The bar only displays a value; the player cannot drag it.
    slider->interactable = false;
    // The fill sits a little inside the track, so the track frames it at any value.
    const float inset = std::min(8.0f, place.size.y * 0.15f);
    Place inside = Place::Fill();
    inside.size = {-2 * inset, -2 * inset};
    // The radius shrinks by the inset, which keeps the two outlines concentric: a track 40 high
    // has radius 20 and inset 6, so the fill gets 14.
    Image* f = Box("Fill", &bg->transform(), inside, fill, place.size.y * 0.5f - inset);
    f->raycastTarget = false;
    f->filled = true;
    f->fillAmount = 0;
    Weak<Image> weakFill = f;
    // The slider owns this listener, so its raw pointer is good whenever the listener runs; the
    // fill is a separate object and is held weakly. The normalized value is read instead of the
    // argument, so a range other than 0 to 1 fills correctly.
    slider->onValueChanged.AddListener([weakFill, slider](float) {
        if (Image* img = weakFill.Get())
            img->fillAmount = slider->normalizedValue();
    });
    return slider;
}

}  // namespace legion::widgets
