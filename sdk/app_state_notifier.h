// AppStateNotifier: the ad SDKs' notice of the application going to the background and coming
// back to the foreground — what a return-to-app ad rule listens to.
//
//     AppStateNotifier& states = ...;                  // one per process, owned by the program
//     auto id = states.Subscribe([](AppState s) { if (s == AppState::Foreground) ...; });
//     states.Notify(AppState::Background);             // the platform: focus lost
//     states.Unsubscribe(id);
//
// Listeners run on the main thread, in the order they subscribed, inside Notify. A state equal
// to the last one notified is not repeated (a window that loses focus twice went to the
// background once).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace legion {

enum class AppState { Foreground, Background };
// "Foreground", "Background".
constexpr const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

class AppStateNotifier {
  public:
    using Listener = std::function<void(AppState)>;
    using ListenerId = int;  // > 0

    ListenerId Subscribe(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    // Safe from inside a listener; unknown ids are ignored.
    void Unsubscribe(ListenerId id) {
        for (auto& [each, listener] : listeners_)
            if (each == id)
                listener = nullptr;
    }

    void Notify(AppState state) {
        if (state == last_)
            return;
        last_ = state;
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            if (Listener copy = listeners_[i].second)
                copy(state);
        std::erase_if(listeners_, [](const auto& entry) { return !entry.second; });
    }
    AppState state() const { return last_; }

  private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    AppState last_ = AppState::Foreground;
};

}  // namespace legion
