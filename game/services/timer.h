// Timer: delayed calls on a host component, in game time.
//
//     Timer::Schedule(this, 2.0f, [this] { ShowPopupLose(); });
//
// With a delay of exactly 0 the task runs at once, before Schedule returns. The wait is a routine
// of `host`: when the host is destroyed or its object deactivated first, the task never runs.
// There is no handle and no cancellation.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace legion {

class Timer {
  public:
    using Task = std::function<void()>;

    static void Schedule(Component* host, float delay, Task task);
    // Makes room for `waits` delayed calls pending at once, so that scheduling them later takes
    // nothing from the heap (a wait is a routine: its frame and its scheduler slot are made
    // now).
    // For scene set-up, before a burst of calls such as a battle's effects.
    static void Reserve(int waits);
    // The component that hosted the last scheduled call, or nullptr.
    static Component* lastHost() { return lastHost_.Get(); }

  private:
    static inline Weak<Component> lastHost_;
};

}  // namespace legion
