/*
 * Puts a component's enabled flag and its routines into effect through the World. Changing the
 * flag reaches the World only while the object is active in the hierarchy and no destroy is
 * pending, and routines go to the World's scheduler with this component as their host.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace legion {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyRequested_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    // Stored before the World is called, so callbacks run from there see the new value. On an
    // inactive object only the flag changes.
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyRequested_)
        return;
    World& w = World::Current();
    if (value)
        w.ActivateComponent(*this);
    else
        w.DisableComponent(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        LogError("Coroutine couldn't be started because the game object '" +
                 (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive");
        return {};
    }
    return World::Current().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(Coroutine& handle) {
    if (World* w = World::TryCurrent())
        w->routines().Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() {
    if (World* w = World::TryCurrent())
        w->routines().StopAll(this);
}

}  // namespace legion
