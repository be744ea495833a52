// UiEvent: a list of listeners a widget calls when something happens (a click, a new value).
//
//     button->onClick.AddListener([this] { Btn_Start(); });
//
// Listeners added while the event is being invoked run from the next invocation on.
#pragma once

#include <functional>
#include <vector>

namespace legion {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) listeners_[i](args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace legion
