/*
 * Answers the static Time accessors from the current world's TimeState, looked up anew on each
 * call. With no world, reads fall back to a constant default state (scale 1, times 0) and both
 * setters do nothing.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace legion {

namespace {
const TimeState& State() {
    static const TimeState none;
    World* w = World::TryCurrent();
    return w ? w->time() : none;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::time() {
    // The clock is kept as a double; between 8192 and 16384 seconds, neighbouring floats are
    // already about 1 ms apart, so differences of this result lose precision.
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
std::uint64_t Time::frameCount() {
    return State().frameCount;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (World* w = World::TryCurrent())
        w->time().timeScale = scale < 0 ? 0 : scale;
}
bool Time::suspended() {
    return State().suspended;
}
void Time::SetSuspended(bool suspended) {
    if (World* w = World::TryCurrent())
        w->time().suspended = suspended;
}

}  // namespace legion
