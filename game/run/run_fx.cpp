/*
 * Guards the two hand-offs to pools, so that a scene lacking the pool still works: an effect is
 * skipped, a soldier merely deactivated.
 */
#include "game/run/run_fx.h"

#include "game/core/object_pooler.h"
#include "game/run/pool_soldier.h"
#include "game/run/soldier_base.h"

namespace legion {

void SpawnRunFx(const char* tag, Vector3 position, Vector3 eulerAngles) {
    ObjectPooler* pooler = ObjectPooler::TryGet();
    if (!pooler ||
        pooler->dictionaryPool.find(std::string_view(tag)) == pooler->dictionaryPool.end())
        return;
    pooler->SpawnFromPool(tag, position, eulerAngles, 1.5f);
}

void ReleaseSoldier(SoldierBase& soldier) {
    if (soldier.isOnPool)
        if (Pool_Soldier* pool = Pool_Soldier::TryGet()) {
            // The tag is rebuilt from the unit's current type and level, which therefore decide
            // the queue it joins: a range unit of level 3 goes to "range3".
            pool->Return(Pool_Soldier::Tag(soldier.type, soldier.level), &soldier.gameObject());
            return;
        }
    soldier.gameObject().SetActive(false);
}

}  // namespace legion
