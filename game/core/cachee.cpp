#include "game/core/cachee.h"

#include <cmath>

#include "engine/ui/graphic.h"

namespace legion {

const WaitForSeconds& Cachee::GetWFS(float seconds) {
    static std::map<float, WaitForSeconds> waits;
    // NaN would break the map's ordering; a wait of no time is what it can mean.
    if (std::isnan(seconds))
        seconds = 0;
    auto it = waits.find(seconds);
    if (it == waits.end())
        it = waits.emplace(seconds, WaitForSeconds(seconds)).first;
    return it->second;
}

Image* Cachee::GetImage(const GameObject* object) {
    static ComponentCache<Image> cache;
    if (!object)
        return nullptr;
    return cache.Get(object, object->liveness(), *object);
}

}  // namespace legion
