// UiEvent: a list of listeners a widget calls when something happens (a click, a new value).
//
//     button->onClick.AddListener([this] { Btn_Start(); });
//
// A listener may change the list it is called from — popups commonly re-wire their buttons when
// shown (RemoveAllListeners, then AddListener) from inside a click. The list is never changed
// under a running listener: listeners added during an invocation run from the next invocation
// on, and RemoveAllListeners during one stops the listeners not yet called and takes effect when
// the outermost invocation returns.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace legion {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener l) {
        if (depth_ > 0)
            added_.push_back(std::move(l));
        else
            listeners_.push_back(std::move(l));
    }
    void RemoveAllListeners() {
        if (depth_ > 0) {
            clearRequested_ = true;
            added_.clear();
        } else {
            listeners_.clear();
        }
    }
    // Listeners that will run at the next invocation.
    std::size_t listenerCount() const {
        return (clearRequested_ ? 0 : listeners_.size()) + added_.size();
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && !clearRequested_; ++i)
            listeners_[i](args...);
        if (--depth_ > 0)
            return;
        if (clearRequested_) {
            listeners_.clear();
            clearRequested_ = false;
        }
        for (auto& l : added_)
            listeners_.push_back(std::move(l));
        added_.clear();
    }

  private:
    std::vector<Listener> listeners_;
    std::vector<Listener> added_;  // added during an invocation
    int depth_ = 0;
    bool clearRequested_ = false;
};

}  // namespace legion
