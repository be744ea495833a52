/*
 * Builds inactive instances per tag, hands them out from the front of the tag's queue and takes
 * them back at its end through a callback. Each instance has one record in made_, and the queues
 * hold plain pointers to these records, so a record must outlive every queue entry and callback
 * that names it.
 */
#include "game/core/object_pooler.h"

#include "engine/platform/log.h"

namespace legion {

void ObjectPooler::Awake() {
    GameObject::DontDestroyOnLoad(&gameObject());
    if (!RegisterOrDestroy())
        return;
    for (const Pool& pool : pools) {
        Queue& queue = dictionaryPool[pool.tag];
        queue.reserve(queue.size() + static_cast<std::size_t>(pool.size > 0 ? pool.size : 0));
        for (int i = 0; i < pool.size; ++i)
            AddInstance(pool, queue);
    }
}

// Both addresses kept here stay valid: the record is on the heap, so made_ may grow, and a
// std::map does not move its values when tags are added.
void ObjectPooler::AddInstance(const Pool& pool, Queue& queue) {
    GameObject* obj = Instantiate(pool.prefab, &transform());
    if (!obj)
        return;
    obj->SetActive(false);
    made_.push_back(std::make_unique<Pooled>(Pooled{obj, &queue}));
    queue.push_back(made_.back().get());
}

void ObjectPooler::Reserve(std::string_view tag, int count) {
    auto it = dictionaryPool.find(tag);
    if (it == dictionaryPool.end())
        return;
    Queue& queue = it->second;
    int made = 0;
    // Counts living instances, idle or out, by the queue they return to; destroyed ones don't
    // count. With 3 alive and a count of 5, two are added.
    for (const auto& pooled : made_)
        if (pooled->queue == &queue && pooled->object)
            ++made;
    if (made >= count)
        return;
    queue.reserve(static_cast<std::size_t>(count));
    for (const Pool& pool : pools) {
        if (pool.tag != tag)
            continue;
        while (made < count) {
            const std::size_t before = made_.size();
            AddInstance(pool, queue);
            if (made_.size() == before)
                return;  // the template builds nothing
            ++made;
        }
        // Only the first entry of the tag is used to fill up, unlike an empty queue in
        // SpawnFromPool, which takes one from each.
        return;
    }
}

GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, Vector3 position, Vector3 eulerAngles,
                                        float timeEnqueue) {
    auto it = dictionaryPool.find(tag);
    if (it == dictionaryPool.end()) {
        LogError(std::string(tag) + "not excist !");
        return nullptr;
    }
    Queue& queue = it->second;
    // Instances destroyed by someone else leave the line.
    while (!queue.empty() && !queue.front()->object)
        queue.pop_front();
    if (queue.empty())
        for (const Pool& pool : pools)
            if (pool.tag == tag)
                AddInstance(pool, queue);
    if (queue.empty())
        return nullptr;  // the tag's templates build nothing

    Pooled* pooled = queue.front();
    queue.pop_front();
    GameObject* obj = pooled->object.Get();
    // The pose is set while the instance is still inactive, so whatever runs on activation already
    // sees it in place.
    obj->transform().SetEulerAngles(eulerAngles);
    obj->transform().SetPosition(position);
    obj->SetActive(true);

    if (auto* listener = obj->GetComponent<IObjectPooler>()) {
        // The records live as long as the pooler, which the callback checks first.
        Weak<ObjectPooler> self = this;
        listener->OnSpawnObject(
            [self, pooled] {
                if (self && pooled->object)
                    pooled->queue->push_back(pooled);
            },
            timeEnqueue);
    }
    return obj;
}

}  // namespace legion
