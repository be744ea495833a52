#include "game/services/timer.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace legion {

namespace {
Routine RunLater(float delay, Timer::Task task) {
    co_await WaitForSeconds(delay);
    if (task)
        task();
}
}  // namespace

void Timer::Reserve(int waits) {
    // Frames made and given back at once land in the pool, which keeps them for later waits.
    if (World* world = World::TryCurrent())
        world->routines().Reserve(static_cast<std::size_t>(std::max(waits, 0)));
    std::vector<Routine> frames;
    frames.reserve(static_cast<std::size_t>(std::max(waits, 0)));
    for (int i = 0; i < waits; ++i)
        frames.push_back(RunLater(0, nullptr));
}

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
