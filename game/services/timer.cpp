#include "game/services/timer.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace legion {

namespace {
Routine RunLater(float delay, Timer::Task task) {
    co_await WaitForSeconds(delay);
    if (task)
        task();
}
}  // namespace

void Timer::Schedule(Component* host, float delay, Task task) {
    if (delay == 0.0f) {
        if (task)
            task();
        return;
    }
    if (!host)
        return;
    lastHost_ = host;
    // An inactive host cannot start the wait: the call is dropped, as for a host that goes away.
    if (!host->gameObject().activeInHierarchy())
        return;
    host->StartCoroutine(RunLater(delay, std::move(task)));
}

}  // namespace legion
