// Toggle: an on/off switch flipped by a click. Its `graphic` (a check mark) is shown while on.
// In a ToggleGroup at most one toggle is on (radio buttons): turning one on turns the others
// off, and unless the group allows it, clicking the one that is on leaves it on.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace legion {

class ToggleGroup;

class Toggle : public Selectable {
  public:
    Weak<Graphic> graphic;  // enabled while on
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Notifies when the state changes (and keeps the group's rule).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    // Joins `g` (nullptr: leaves its group). Joining while on turns the group's others off.
    void SetGroup(ToggleGroup* g);

    std::uint8_t pointerCallbacks() const override {
        return kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerClick(const PointerEventData&) override;
    // Shows or hides the check mark to match the state the builder left.
    void Awake() override;
    void OnDestroy() override { SetGroup(nullptr); }

  private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;  // clicking the toggle that is on may turn it off

    bool AnyTogglesOn() const;
    // The first toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    // Turns every member off (even when switching off is not allowed).
    void SetAllTogglesOff(bool notify = true);
    int memberCount() const { return static_cast<int>(members_.size()); }

  private:
    friend class Toggle;
    void NotifyToggleOn(Toggle& on, bool notify);
    void Remove(Toggle& t);

    std::vector<Weak<Toggle>> members_;
};

}  // namespace legion
