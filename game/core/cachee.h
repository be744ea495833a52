// Cachee: shared wait objects and component look-ups that are made once and then reused, so
// that routines and hit handlers create nothing during play.
//
//     co_await Cachee::GetWFS(0.5f);                 // the one wait of 0.5 s, shared by all
//     if (Enemy* e = Cachee::GetEnemy(&collider)) e->Hit(damage);
//     Spot* spot = Cachee::GetSpot(&hit.transform());
//     Image* icon = Cachee::GetImage(slot);
//
// Each cache is keyed by the object asked about and answers from its map after the first
// look-up, including "none" for an object without the component. The maps live for the process
// and are never emptied; an entry whose key object has died is looked up afresh when a new
// object is asked about at the same address, so a stale answer is never handed out.
// GetEnemy and GetSpot are templates so that the defense scene's Enemy and Spot (which build on
// this) are needed only where they are used.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace legion {

class Collider;
class Enemy;
class Image;
class Spot;

// One component type's look-ups, keyed by address with the key object's liveness token.
template <class T>
class ComponentCache {
  public:
    // The `T` on `owner`, looked up once per live key.
    T* Get(const void* key, const std::shared_ptr<const bool>& keyLiveness,
           const GameObject& owner) {
        auto [it, inserted] = entries_.try_emplace(key);
        Entry& e = it->second;
        if (inserted || e.key.expired()) {
            e.key = keyLiveness;
            e.value = owner.GetComponent<T>();
        }
        return e.value.Get();
    }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const bool> key;
        Weak<T> value;  // empty: the key's object has no T
    };
    std::unordered_map<const void*, Entry> entries_;
};

class Cachee {
  public:
    // The shared wait for `seconds` of game time, made on first request; it stays valid for
    // the process (co_await it any number of times, from any routine).
    static const WaitForSeconds& GetWFS(float seconds);

    // The Enemy on the collider's object.
    template <class E = Enemy, class C = Collider>
    static E* GetEnemy(const C* collider) {
        static ComponentCache<E> cache;
        if (!collider)
            return nullptr;
        return cache.Get(collider, collider->liveness(), collider->gameObject());
    }
    // The Spot on the transform's object.
    template <class S = Spot>
    static S* GetSpot(const Transform* transform) {
        static ComponentCache<S> cache;
        if (!transform)
            return nullptr;
        const GameObject& owner = transform->gameObject();
        return cache.Get(transform, owner.liveness(), owner);
    }
    // The image widget on the object.
    static Image* GetImage(const GameObject* object);
};

}  // namespace legion
