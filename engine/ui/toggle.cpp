/*
 * Switches a toggle's state and keeps the members of its group exclusive. Changes go through
 * Apply, which updates the check mark, has the group turn the others off, and raises the event
 * last. The group calls Apply back on its other members with the same notify choice.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace legion {

void Toggle::Apply(bool on, bool notify) {
    // Also ends the recursion: a toggle already in the wanted state neither calls its group nor
    // notifies again.
    if (on == isOn_)
        return;
    isOn_ = on;
    if (Graphic* g = graphic.Get())
        g->SetEnabled(on);
    if (on)
        if (ToggleGroup* grp = group_.Get())
            grp->NotifyToggleOn(*this, notify);
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) {
    // A group that must keep one toggle on does not let its only one go off from code either.
    if (!on && isOn_)
        if (ToggleGroup* grp = group_.Get();
            grp && !grp->allowSwitchOff && grp->ActiveToggle() == this)
            return;
    Apply(on, true);
}

void Toggle::Awake() {
    if (Graphic* g = graphic.Get())
        g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get())
        old->Remove(*this);
    group_ = g;
    if (!g)
        return;
    // Membership comes first, so the group already lists this toggle when the others are turned
    // off.
    g->members_.emplace_back(this);
    if (isOn_)
        g->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& w : members_)
        if (Toggle* t = w.Get(); t && t->isOn())
            return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (Toggle* t = members_[i].Get())
            t->Apply(false, notify);
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // Indexed, with the size read again each turn, because a listener run by Apply may change
    // members_ and invalidate an iterator.
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (Toggle* t = members_[i].Get(); t && t != &on)
            t->Apply(false, notify);
}

void ToggleGroup::Remove(Toggle& t) {
    // Entries whose toggle is gone are dropped in the same pass.
    std::erase_if(members_, [&](const Weak<Toggle>& w) { return !w || w.Get() == &t; });
}

}  // namespace legion
