/*
 * Lends soldiers from one queue of inactive objects per tag, so that a crowd can grow and shrink
 * without building objects each time. Awake fills the queues, Get takes from the front and Return
 * puts back at the end, so the longest idle soldier goes out first. A separate list holds a handle
 * to each soldier made, lent or idle, which lets ReturnAll find those still out.
 */
#include "game/run/pool_soldier.h"

#include "engine/core/assert.h"
#include "game/run/soldier_base.h"

namespace legion {

std::string Pool_Soldier::Tag(SoldierType type, int level) {
    // Melee at level 1 gives "melee1"; a type other than Melee gives "range" plus the level.
    return (type == SoldierType::Melee ? "melee" : "range") + std::to_string(level);
}

void Pool_Soldier::Awake() {
    GameObject::DontDestroyOnLoad(&gameObject());
    if (!RegisterOrDestroy())
        return;
    ScenePool::Register();
    for (const PoolSoldier& entry : poolsSoldier)
        for (int i = 0; i < entry.sizeInit; ++i)
            dicPool[entry.tag].push_back(Make(entry));
}

GameObject* Pool_Soldier::Make(const PoolSoldier& entry) {
    GameObject* soldier = Instantiate(entry.obj, &transform());
    if (!soldier)
        return nullptr;
    soldier->SetActive(false);
    if (auto* base = soldier->GetComponent<SoldierBase>())
        base->isOnPool = true;
    soldiers.emplace_back(soldier);
    return soldier;
}

GameObject* Pool_Soldier::Get(const std::string& tag, Vector3 position, Quaternion rotation) {
    // A tag seen for the first time gets an empty queue here, then goes through the template
    // search below.
    auto& queue = dicPool[tag];
    // Entries whose soldier was destroyed elsewhere are skipped.
    while (!queue.empty() && !queue.front())
        queue.pop_front();
    if (queue.empty()) {
        const PoolSoldier* entry = nullptr;
        for (const PoolSoldier& e : poolsSoldier)
            if (e.tag == tag) {
                entry = &e;
                break;
            }
        LEGION_ASSERT(entry,
                      "Pool_Soldier::Get: no soldier template has this tag; add a "
                      "PoolSoldier entry for it");
        // An empty queue grows by one soldier per call, so sizeInit is a starting stock, not a
        // limit.
        queue.push_back(Make(*entry));
    }
    GameObject* soldier = queue.front().Get();
    queue.pop_front();
    // Placed while still inactive, so it never becomes active at its old position.
    soldier->transform().SetPositionAndRotation(position, rotation);
    soldier->SetActive(true);
    return soldier;
}

void Pool_Soldier::Return(const std::string& tag, GameObject* soldier) {
    if (!soldier)
        return;
    dicPool[tag].push_back(soldier);
    soldier->SetActive(false);
    // Back under the pool, which outlives the scene the soldier served in.
    soldier->transform().SetParent(&transform());
}

void Pool_Soldier::ReturnAll() {
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        GameObject* soldier = soldiers[i].Get();
        // Being active is what marks a soldier as lent; idle ones are already queued.
        if (!soldier || !soldier->activeSelf())
            continue;
        auto* base = soldier->GetComponent<SoldierBase>();
        std::string tag = base ? Tag(base->type, base->level) : std::string("melee1");
        // Return deactivates it, so one call never queues the same soldier twice.
        Return(tag, soldier);
    }
}

}  // namespace legion
