// EnemyMatrix: the enemy side's 5 × 3 grid beside the arena. The merge challenge builds its
// formation here at run time; a normal level places its authored enemies on it too.
//
//     enemies->SetupMatrixEnemies();
//     enemies->SpawnSoldierToTheArena(SoldierType::Range, 3, enemies->CellPosition(2, 1), 2, 1);
#pragma once

#include "game/arena/data_matrix.h"

namespace legion {

class EnemyMatrix : public Component {
  public:
    ArenaArray<Weak<GameObject>> posEnemies{};  // enemy cell markers
    ArenaArray<DataMatrix> enemiesMatrix{};
    float heightAdd = 0.5f;  // an enemy stands this high above its marker (world units)

    // A new grid of empty cells, cell (x, y) linked to posEnemies[x][y].
    void SetupMatrixEnemies();
    // A fresh enemy of (type, level) from the catalogue on cell (x, y), standing idle at
    // `position` + up × heightAdd and listed in Arena::enemyInArena. nullptr (logged) when the
    // catalogue has no such template; a cell outside the grid places the enemy without a cell.
    SoldierBase* SpawnSoldierToTheArena(SoldierType type, int level, Vector3 position, int x,
                                        int y);
    // The marker's position (the matrix's own position when the cell has none).
    Vector3 CellPosition(int x, int y) const;
};

}  // namespace legion
