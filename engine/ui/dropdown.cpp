/*
 * Keeps a chosen index within the options, mirrors it in the caption and builds a temporary list
 * to choose from. Opening creates a cover and a list under the root canvas; their buttons call
 * back through a weak reference to set the value and close. The two weak handles are the only
 * record of an open list, and closing, also on disable, clears them.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace legion {

void Dropdown::Set(int v, bool notify) {
    int count = static_cast<int>(options.size());
    // The empty case is split off because std::clamp must not get an upper bound of -1 below its
    // lower bound of 0. With three options, 7 becomes 2.
    v = count == 0 ? 0 : std::clamp(v, 0, count - 1);
    // The same index may now stand for another text, so the caption is refreshed even though no
    // listener is told.
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Stored before the event fires, so a listener that reads value() sees the new choice.
    value_ = v;
    RefreshShownValue();
    if (notify)
        onValueChanged.Invoke(v);
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption)
        return;
    // After ClearOptions the index is 0 with no options, which leaves the caption empty.
    bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    caption->text = valid ? options[static_cast<std::size_t>(value_)].text : std::string();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable())
        return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    Transform& root = canvas->rootCanvas().transform();

    // The root canvas is the reference screen, so screen rectangles are its layout space.
    Rect self = gameObject().GetComponent<RectTransform>()
                    ? gameObject().GetComponent<RectTransform>()->WorldRect()
                    : Rect{0, 0, 0, 0};
    const float rowHeight = itemHeight > 0 ? itemHeight : std::max(self.height, 1.0f);
    const Text* caption = captionText.Get();
    const float fontSize = listFontSize > 0 ? listFontSize : (caption ? caption->fontSize : 40.0f);
    const int count = static_cast<int>(options.size());
    const float height = rowHeight * static_cast<float>(count);
    // y grows upwards, so the list's top edge starts at the dropdown's bottom edge.
    float top = self.y;
    const Rect window = ReferenceScreenRect();
    // With a dropdown from y 100 to 180, three rows of 80 and a window from 0 to 1920, 100 - 240
    // falls below the window and 180 + 240 fits, so top becomes 420. If neither side has room, the
    // list stays below.
    if (top - height < window.y && self.YMax() + height <= window.YMax())
        top = self.YMax() + height;  // no room below: open upwards

    // The listeners belong to objects outside the dropdown's own subtree, so they must cope with
    // the dropdown being gone.
    Weak<Dropdown> weakSelf = this;

    GameObject* blocker = GameObject::Create("Blocker", &root);
    blocker->AddComponent<RectTransform>()->Stretch();
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->overrideSorting = true;
    // One below the list: the items stay reachable while taps elsewhere land on the cover.
    blockerCanvas->sortingOrder = listSortingOrder - 1;
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<Button>()->onClick.AddListener([weakSelf] {
        if (Dropdown* d = weakSelf.Get())
            d->Hide();
    });
    blocker_ = blocker;

    GameObject* list = GameObject::Create("Dropdown List", &root);
    auto* listRect = list->AddComponent<RectTransform>();
    // Anchored to the root's lower left corner, so the screen coordinates can be used directly as
    // the position of the list's top left corner.
    listRect->anchorMin = listRect->anchorMax = {0, 0};
    listRect->pivot = {0, 1};
    listRect->anchoredPosition = {self.x, top};
    listRect->sizeDelta = {self.width, height};
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = listSortingOrder;
    list->AddComponent<Image>()->color = listColor;
    list_ = list;

    for (int i = 0; i < count; ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), &list->transform());
        auto* r = item->AddComponent<RectTransform>();
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        r->pivot = {0.5f, 1};
        // Rows hang from the list's top edge: with rows of 80, item 2 sits at -160.
        r->anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
        r->sizeDelta = {0, rowHeight};
        auto* face = item->AddComponent<Image>();
        face->color = i == value_ ? selectedItemColor : itemColor;
        auto* button = item->AddComponent<Button>();
        button->targetGraphic = face;
        // The index is captured when the list opens, and the texts are copied then too. If the
        // options shrink meanwhile, SetValue clamps the index.
        button->onClick.AddListener([weakSelf, i] {
            if (Dropdown* d = weakSelf.Get()) {
                d->SetValue(i);
                d->Hide();
            }
        });
        GameObject* label = GameObject::Create("Label", &item->transform());
        auto* lr = label->AddComponent<RectTransform>();
        lr->Stretch();
        lr->sizeDelta = {-fontSize, 0};  // a margin of half a letter height on each side
        auto* text = label->AddComponent<Text>();
        text->text = options[static_cast<std::size_t>(i)].text;
        text->fontSize = fontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->wrap = false;
    }
}

void Dropdown::Hide() {
    for (Weak<GameObject>* w : {&list_, &blocker_}) {
        if (GameObject* o = w->Get()) {
            o->SetActive(false);
            GameObject::Destroy(o);
        }
        // Clearing the handle makes IsExpanded() false at once, so Show can open a new list
        // straight away. A second Hide does nothing.
        w->Reset();
    }
}

}  // namespace legion
