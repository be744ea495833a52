// CallHandler: how the stand-ins call the game's handlers.
#pragma once

#include <utility>

namespace legion {

// Calls a copy of `handler` when it is set: a handler may replace or remove itself, or destroy
// what holds it, while it runs.
template <class F, class... Args>
void CallHandler(const F& handler, Args&&... args) {
    if (!handler)
        return;
    F copy = handler;
    copy(std::forward<Args>(args)...);
}

}  // namespace legion
