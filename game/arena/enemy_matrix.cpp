/*
 * Keeps two grids under the same indices, scene markers and cell records, and fills in the records
 * as enemies are spawned. CellPosition turns a cell into a world point that a caller can pass to
 * SpawnSoldierToTheArena, which takes point and cell separately and does not compare them.
 * SetupMatrixEnemies has to run before spawning, since it replaces whole records and would wipe
 * the types and levels written there.
 */
#include "game/arena/enemy_matrix.h"

#include "engine/physics_scene/collider.h"
#include "engine/platform/log.h"
#include "game/arena/arena.h"
#include "game/arena/arena_catalog.h"
#include "game/run/soldier_base.h"

namespace legion {

void EnemyMatrix::SetupMatrixEnemies() {
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y) {
            DataMatrix cell;
            if (GameObject* marker = posEnemies[x][y].Get())
                cell.transPos = marker->GetComponent<TransPos>();
            enemiesMatrix[x][y] = cell;
        }
}

Vector3 EnemyMatrix::CellPosition(int x, int y) const {
    GameObject* marker = IsArenaCell(x, y) ? posEnemies[x][y].Get() : nullptr;
    return marker ? marker->transform().position() : transform().position();
}

SoldierBase* EnemyMatrix::SpawnSoldierToTheArena(SoldierType type, int level, Vector3 position,
                                                 int x, int y) {
    GameObject* go = ArenaCatalog::Instantiate(type, level, &transform());
    auto* enemy = go ? go->GetComponent<SoldierBase>() : nullptr;
    if (!enemy) {
        LogError("EnemyMatrix::SpawnSoldierToTheArena: no soldier template for level " +
                 std::to_string(level));
        // The template exists but carries no SoldierBase, so its instance is removed instead of
        // staying in the scene.
        if (go)
            GameObject::Destroy(go);
        return nullptr;
    }
    enemy->x = x;
    enemy->y = y;
    enemy->isEnemy = true;
    go->transform().SetPositionAndRotation(position + Vector3::Up() * heightAdd,
                                           Quaternion::Euler(0, 180, 0));
    enemy->SwitchState(enemy->mergeState);
    if (Arena* arena = Arena::TryGet())
        arena->enemyInArena.emplace_back(enemy);
    if (auto* col = enemy->col.Get())
        col->SetTrigger(true);
    if (IsArenaCell(x, y)) {
        // Only type and level change; transPos keeps the link made by SetupMatrixEnemies.
        enemiesMatrix[x][y].type = type;
        enemiesMatrix[x][y].level = level;
    }
    return enemy;
}

}  // namespace legion
