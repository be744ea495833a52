// The defense scene's pools: everything the mode spawns in numbers is made in advance and given
// back instead of being destroyed. Eight pools share one design (DefensePool) and differ in what
// they hold, their key and whether they track the objects that are out:
//
//   Enemy_ObjectPooling       ordinary enemies   int (pool tag 0..9)   tracks  built by Setup()
//   Boss_ObjectPooling        bosses, minions    BossId                        scene start
//   Bullet_ObjectPooling      defender bullets   int (shooter's id)    tracks  scene start
//   VFX_Enemy_Pooling         straight shots     int (idBullet)        tracks  Setup(), start
//   VFX_ObjectPooling         effects            int (0-4 hits, 5 summon, 6 stone impact)
//   VFXgold_ObjectPooling     coin effects       int (0)               tracks  scene start
//   SpaceStone_ObjectPooling  space stones       int (0)                       scene start
//   Gift_ObjectPooling        gift boxes         int (0)                       scene start
//
//     Enemy* e = Enemy_ObjectPooling::ins()->SpawnFromPool(3);   // active, caller places it
//     Enemy_ObjectPooling::ins()->EnQueueObj(e->id, e);          // back at the end, inactive
//
// An empty queue grows by one object made from the last entry with that tag; queues never
// shrink, so once every queue has reached its largest size spawning allocates nothing. A tag
// without an entry is an authoring error: the request logs it and returns nullptr.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/platform/log.h"
#include "game/core/auto_enqueue_vfx.h"
#include "game/core/fifo_queue.h"
#include "game/data/defense_data.h"
#include "game/defense/bullet.h"
#include "game/defense/enemy.h"
#include "game/defense/enemy_shots.h"
#include "game/defense/gift_box.h"
#include "game/defense/space_stone.h"
#include "game/defense/vfx_money.h"
#include "game/services/singleton.h"

namespace legion {

namespace pool_detail {
inline GameObject& ObjectOf(GameObject* o) {
    return *o;
}
inline GameObject& ObjectOf(Component* c) {
    return c->gameObject();
}
template <class T>
T* Extract(GameObject* made) {
    if constexpr (std::is_same_v<T, GameObject>)
        return made;
    else
        return made ? made->GetComponent<T>() : nullptr;
}
std::string TagText(int tag);
std::string TagText(BossId tag);
}  // namespace pool_detail

template <class Key, class T, bool Tracks>
class DefensePool {
  public:
    struct Pool {
        Key tag{};
        Prefab prefab;
        int size = 0;  // objects made at build time, >= 0
    };

    std::vector<Pool> pools;  // authored
    std::map<Key, FifoQueue<Weak<T>>> poolDictionary;
    std::vector<Weak<T>> notInQueue;  // tracking pools only: the objects taken out

    // A new map; per entry of `pools` in order, `size` inactive objects under `parent`.
    void Build(Transform* parent) {
        parent_ = parent;
        poolDictionary.clear();
        notInQueue.clear();
        std::size_t total = 0;
        for (const Pool& p : pools) {
            auto& queue = poolDictionary[p.tag];
            queue.reserve(queue.size() + static_cast<std::size_t>(std::max(0, p.size)));
            for (int i = 0; i < p.size; ++i)
                Make(p, queue);
            total += static_cast<std::size_t>(std::max(0, p.size));
        }
        if constexpr (Tracks)
            notInQueue.reserve(total);
    }

    // The oldest idle object of `tag`, activated; a new one when the queue is empty.
    T* SpawnFromPool(Key tag) {
        auto it = poolDictionary.find(tag);
        if (it == poolDictionary.end()) {
            LogError("Pool with tag " + pool_detail::TagText(tag) + " doesn't excist.");
            return nullptr;
        }
        auto& queue = it->second;
        T* obj = nullptr;
        while (!obj) {
            if (queue.empty() && !Grow(tag, queue))
                return nullptr;
            obj = queue.front().Get();
            queue.pop_front();  // a destroyed object (its scene going) is dropped
        }
        if constexpr (Tracks)
            notInQueue.push_back(obj);
        pool_detail::ObjectOf(obj).SetActive(true);
        return obj;
    }

    // Back at the end of the tag's queue, inactive.
    void EnQueueObj(Key tag, T* objToEnqueue) {
        if (!objToEnqueue)
            return;
        auto it = poolDictionary.find(tag);
        if (it == poolDictionary.end()) {
            LogError("Pool with tag " + pool_detail::TagText(tag) + " doesn't excist.");
            return;
        }
        pool_detail::ObjectOf(objToEnqueue).SetActive(false);
        it->second.push_back(objToEnqueue);
        if constexpr (Tracks) {
            auto found = std::find_if(notInQueue.begin(), notInQueue.end(),
                                      [&](const Weak<T>& w) { return w.Get() == objToEnqueue; });
            if (found != notInQueue.end()) {
                *found = std::move(notInQueue.back());
                notInQueue.pop_back();
            }
        }
    }

    // Tracking pools: every object out goes back to the queue of `tagOf(object)`.
    template <class TagOf>
    void EnQueueAll(TagOf tagOf) {
        static_assert(Tracks, "only the pools that track their objects can take them all back");
        while (!notInQueue.empty()) {
            T* obj = notInQueue.back().Get();
            notInQueue.pop_back();
            if (!obj)
                continue;
            pool_detail::ObjectOf(obj).SetActive(false);
            poolDictionary[tagOf(*obj)].push_back(obj);
        }
    }

    // Objects idle under `tag` (0 for an unknown tag).
    std::size_t IdleCount(Key tag) const {
        auto it = poolDictionary.find(tag);
        return it == poolDictionary.end() ? 0 : it->second.size();
    }

  private:
    bool Grow(Key tag, FifoQueue<Weak<T>>& queue) {
        const Pool* last = nullptr;
        for (const Pool& p : pools)
            if (p.tag == tag)
                last = &p;
        if (!last)
            return false;
        return Make(*last, queue);
    }
    bool Make(const Pool& p, FifoQueue<Weak<T>>& queue) {
        GameObject* made = Instantiate(p.prefab, parent_);
        if (!made)
            return false;
        made->SetActive(false);
        T* obj = pool_detail::Extract<T>(made);
        if (!obj) {
            LogError("Pool with tag " + pool_detail::TagText(p.tag) +
                     ": its template makes no object of the pooled kind");
            return false;
        }
        queue.push_back(obj);
        return true;
    }

    Transform* parent_ = nullptr;
};

// The pool members: each a component on the scene's pool object, publishing `ins`.
template <class Self, class Key, class T, bool Tracks>
class PoolComponent : public Component, public DefensePool<Key, T, Tracks> {
  public:
    static Self* ins() { return instance_.Get(); }
    void Awake() override { instance_ = static_cast<Self*>(this); }
    // Builds the queues (children of this object), once: the match's set-up may need a pool
    // before the pool's own Start has run.
    void Setup() {
        if (built_)
            return;
        built_ = true;
        this->Build(&transform());
    }
    bool built() const { return built_; }

  private:
    static inline Weak<Self> instance_;
    bool built_ = false;
};

// Built by Setup() when the match is set up.
class Enemy_ObjectPooling : public PoolComponent<Enemy_ObjectPooling, int, Enemy, true> {};

class Boss_ObjectPooling : public PoolComponent<Boss_ObjectPooling, BossId, Enemy, false> {
  public:
    void Start() override { Setup(); }
};

class Bullet_ObjectPooling : public PoolComponent<Bullet_ObjectPooling, int, Bullet, true> {
  public:
    void Start() override { Setup(); }
};

class VFX_Enemy_Pooling : public PoolComponent<VFX_Enemy_Pooling, int, BulletEnemy, true> {
  public:
    void Start() override { Setup(); }
};

// Its effects give themselves back (AutoEnqueue_VFX) through IEffectPool.
class VFX_ObjectPooling : public PoolComponent<VFX_ObjectPooling, int, GameObject, false>,
                          public IEffectPool {
  public:
    void Awake() override {
        PoolComponent::Awake();
        IEffectPool::Publish(this);
    }
    void Start() override { Setup(); }
    void EnQueueObj(int tag, GameObject* objToEnqueue) override {
        DefensePool::EnQueueObj(tag, objToEnqueue);
    }
};

class VFXgold_ObjectPooling : public PoolComponent<VFXgold_ObjectPooling, int, vfx_money, true> {
  public:
    void Start() override { Setup(); }
};

class SpaceStone_ObjectPooling
    : public PoolComponent<SpaceStone_ObjectPooling, int, SpaceStone, false> {
  public:
    void Start() override { Setup(); }
};

class Gift_ObjectPooling : public PoolComponent<Gift_ObjectPooling, int, GiftBox, false> {
  public:
    void Start() override { Setup(); }
};

}  // namespace legion
