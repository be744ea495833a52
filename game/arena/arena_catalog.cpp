#include "game/arena/arena_catalog.h"

#include "engine/core/prefab.h"
#include "game/core/game_manager.h"
#include "game/core/soldier_data.h"
#include "game/run/pool_soldier.h"
#include "game/run/soldier_base.h"
#include "game/run/soldier_model.h"

namespace legion {

namespace {
const SoldierData* DataOf(SoldierType type) {
    GameManager* gm = GameManager::TryGet();
    if (!gm)
        return nullptr;
    return type == SoldierType::Melee ? &gm->soldiersMeleeData : &gm->soldiersRangeData;
}
}  // namespace

int ArenaCatalog::TopLevel(SoldierType type) {
    const SoldierData* data = DataOf(type);
    return data ? static_cast<int>(data->lvPrefabs.size()) : 0;
}

GameObject* ArenaCatalog::Instantiate(SoldierType type, int level, Transform* parent) {
    const SoldierData* data = DataOf(type);
    const Prefab* prefab = data ? data->Find(level) : nullptr;
    return prefab ? legion::Instantiate(*prefab, parent) : nullptr;
}

bool ArenaCatalog::TemplateStats(SoldierType type, int level, Stats& out) {
    const SoldierData* data = DataOf(type);
    const Prefab* prefab = data ? data->Find(level) : nullptr;
    if (!prefab)
        return false;
    // A template is a builder: its stats are read from a copy built under a holder that is never
    // active, so none of the copy's code runs, and the copy goes at the end of the frame.
    GameObject* holder = GameObject::Create("TemplateStats");
    holder->SetActive(false);
    GameObject* copy = legion::Instantiate(*prefab, &holder->transform());
    SoldierBase* unit = copy ? copy->GetComponent<SoldierBase>() : nullptr;
    if (unit) {
        out.Icon = unit->Icon;
        out.health = unit->health;
        out.damage = unit->damage;
        if (const auto* model = copy->GetComponentInChildren<SoldierModel>(true))
            out.look = model->look;
    }
    GameObject::Destroy(holder);
    return unit != nullptr;
}

bool ArenaCatalog::PoolHas(const Pool_Soldier& pool, const std::string& tag) {
    for (const PoolSoldier& entry : pool.poolsSoldier)
        if (entry.tag == tag && entry.obj)
            return true;
    auto it = pool.dicPool.find(tag);
    if (it == pool.dicPool.end())
        return false;
    for (const Weak<GameObject>& s : it->second)
        if (s)
            return true;
    return false;
}

}  // namespace legion
