// ObjectPooler: the game's effects by tag ("Merge", "Hit", ...), made once and reused. Lives for
// the whole process, with its instances as children.
//
//     GameObject* fx = ObjectPooler::ins()->SpawnFromPool("Merge", cell + Vector3::Up() * 0.3f,
//                                                          Vector3::Zero(), 1.5f);
//
// A spawned instance is told through IObjectPooler (on any of its components) how to come back:
// its OnSpawnObject receives a callback that puts it at the end of its tag's queue. An empty
// queue grows by one instance per entry of the tag; queues never shrink, and once every queue
// has reached its largest size spawning and returning allocate nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/math/vector.h"
#include "engine/tween/small_function.h"
#include "game/core/fifo_queue.h"
#include "game/services/singleton.h"

namespace legion {

// The spawn notification of a pooled instance.
class IObjectPooler {
  public:
    // Puts the instance back at the end of its queue; does nothing once the pool is gone.
    // Small enough to be stored without allocating.
    using Callback = SmallFunction<void()>;

    virtual ~IObjectPooler() = default;
    // `timeEnqueue`: seconds of game time the instance plays before it gives itself back (how it
    // is used is the instance's choice; 0 usually means "until something else returns it").
    virtual void OnSpawnObject(Callback OnComplete, float timeEnqueue) = 0;
};

class ObjectPooler : public Singleton<ObjectPooler> {
  public:
    struct Pool {
        std::string tag;
        Prefab prefab;
        int size = 0;  // instances made when the pooler is created, >= 0
    };
    // One per instance ever made: the instance and the queue it goes back to, so that a return
    // callback carries one pointer instead of a copy of the tag.
    struct Pooled {
        Weak<GameObject> object;
        FifoQueue<Pooled*>* queue = nullptr;
    };
    using Queue = FifoQueue<Pooled*>;

    std::vector<Pool> pools;  // authored
    // Idle (inactive) instances by tag, oldest first; every tag of `pools` has a queue.
    std::map<std::string, Queue, std::less<>> dictionaryPool;

    void Awake() override;

    // An active instance of `tag` at `position` with the world rotation `eulerAngles` (degrees),
    // already told about its return. An unknown tag logs "<tag>not excist !" and returns nullptr.
    GameObject* SpawnFromPool(std::string_view tag, Vector3 position, Vector3 eulerAngles,
                              float timeEnqueue);
    // Makes instances of `tag` until it has at least `count` (idle and out together), so that a
    // burst of that many at once never grows the pool during play. An unknown tag does nothing.
    void Reserve(std::string_view tag, int count);

  private:
    void AddInstance(const Pool& pool, Queue& queue);

    std::vector<std::unique_ptr<Pooled>> made_;
};

}  // namespace legion
