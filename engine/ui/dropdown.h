// Dropdown: a choice among options. A tap opens the list of options below it (above it when it
// would leave the screen), drawn above everything on its own canvas, with a transparent cover
// behind it: tapping an option chooses it and closes the list; tapping anywhere else only closes
// it. The caption shows the chosen option.
//
// The open list's objects are children of the root canvas, named "Dropdown List" (items
// "Item 0", "Item 1", …, each a button with a "Label" text) and "Blocker", so scenarios can
// tap them by name. They are made when the list opens and destroyed when it closes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace legion {

class Text;

class Dropdown : public Selectable {
  public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, or empty
    };

    std::vector<OptionData> options;
    Weak<Text> captionText;
    UiEvent<int> onValueChanged;

    // The list's look, in reference-screen units.
    float itemHeight = 0;    // 0: the dropdown's own height
    float listFontSize = 0;  // 0: the caption's size (40 without a caption)
    Color listColor = Color::Hex(0xf4f4f4);
    Color itemColor = Color::Hex(0xffffff);
    Color selectedItemColor = Color::Hex(0xd6e6ff);
    Color itemTextColor = Color::Hex(0x202020);
    int listSortingOrder = 30000;  // above every popup

    int value() const { return value_; }
    // Clamps to the options (0 with none); notifies when it changes and updates the caption.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    // The open list's root object, or nullptr.
    GameObject* listObject() const { return list_.Get(); }

    std::uint8_t pointerCallbacks() const override {
        return kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerClick(const PointerEventData&) override;
    void Awake() override { RefreshShownValue(); }
    void OnDisable() override;

  private:
    void Set(int v, bool notify);

    int value_ = 0;
    Weak<GameObject> list_, blocker_;
};

}  // namespace legion
