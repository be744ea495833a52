/*
 * Works out whether a widget reacts now and which tint its graphic gets. The press flag set here
 * is what TintFor reads once the disabled case is ruled out.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace legion {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

Color Selectable::TintFor(bool groupsAllowInteraction) const {
    if (transition == SelectableTransition::None)
        return Color::White();
    if (!interactable || !groupsAllowInteraction)
        return colors.disabledColor;
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

// A press that lands while the widget is not interactable leaves pressed_ as it was.
void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable())
        pressed_ = true;
}

}  // namespace legion
