/*
 * Brackets the builder call between BeginDeferredActivation and EndDeferredActivation on the
 * current world; an empty prefab returns before either.
 */
#include "engine/core/prefab.h"

#include "engine/core/world.h"

namespace legion {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.build)
        return nullptr;
    World& w = World::Current();
    w.BeginDeferredActivation();
    GameObject* go = prefab.build(parent);
    w.EndDeferredActivation();
    return go;
}

}  // namespace legion
