/*
 * Keeps a grid of army soldiers in two places that must agree: the type and level in each matrix
 * cell, and the x, y that each soldier in soldiersInArena carries. A cell is empty exactly when
 * its level is 0, whatever type it still holds. Waking builds the content and resets the cells;
 * after that, the saved army, run survivors and purchases fill free cells, and a drop becomes a
 * move, a merge or a walk home. Changes go into the matrix at once while tweens catch up visually,
 * except for a merge, which waits for its tween to finish.
 */
#include "game/arena/arena.h"

#include <algorithm>

#include "engine/physics_scene/collider.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_manager.h"
#include "game/arena/arena_builder.h"
#include "game/arena/arena_catalog.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mission_events.h"
#include "game/core/object_pooler.h"
#include "game/core/scene_shell.h"
#include "game/core/sound_manager.h"
#include "game/data/saturating.h"
#include "game/run/level.h"
#include "game/run/pool_soldier.h"
#include "game/run/run_layers.h"
#include "game/run/soldier_base.h"

namespace legion {

namespace {
constexpr float kPlaceSeconds = 0.2f;  // a drop's move to its cell, game time
constexpr float kSetupSeconds = 0.5f;  // a run survivor's walk onto the grid
constexpr float kMergeFxSeconds = 1.5f;
constexpr int kMaxMergeIndicatorLevel = 10;

// Null when there is no data manager or it holds no record. Callers test for that and skip only
// the saving, so the grid itself also works without a record.
GameSave* Save() {
    DataManager* dm = DataManager::TryGet();
    return dm ? dm->gameSave.get() : nullptr;
}
}  // namespace

int Arena::TopLevel(SoldierType type) {
    return ArenaCatalog::TopLevel(type);
}

LevelArena* ArenaMaker::MakeArena(GameObject& site, const ArenaTemplate& data) {
    auto* arena = site.AddComponent<Arena>();
    arena->data = data;
    return arena;
}

Arena* ArenaOf(const Level& level) {
    // The cast gives nullptr both for an arena that is gone and for a LevelArena of another kind.
    return dynamic_cast<Arena*>(level.arena.Get());
}

void Arena::Awake() {
    Register();
    LevelArena::Register();
    // Cell heights and content both come from `data`, so it has to be filled in before the
    // component wakes. The matrix comes last because it looks up the TransPos of markers that the
    // builder may only just have created.
    heightAdd = data.heightAdd;
    BuildArenaContent(*this);
    SetupMatrixDataTransPos();
}

// ---- grid ----------------------------------------------------------------------------------

void Arena::SetupMatrixDataTransPos() {
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y) {
            // Each cell is replaced as a whole, so the types and levels it held are lost. Soldiers
            // already in soldiersInArena are not removed here. A missing marker leaves transPos
            // empty, which the indicator and border code tolerates.
            DataMatrix cell;
            if (GameObject* marker = matrixPos[x][y].Get())
                cell.transPos = marker->GetComponent<TransPos>();
            matrixArena[x][y] = cell;
        }
}

Vector3 Arena::CellMarkerPosition(int x, int y) const {
    // A cell outside the grid, or one whose marker is gone, falls back to the arena's own
    // position, so callers get a usable point without checking.
    if (!IsArenaCell(x, y))
        return transform().position();
    GameObject* marker = matrixPos[x][y].Get();
    return marker ? marker->transform().position() : transform().position();
}

Vector3 Arena::CellStandPosition(int x, int y) const {
    return CellMarkerPosition(x, y) + Vector3::Up() * heightAdd;
}

void Arena::PrepareBattle() {
    SetupMatrixDataTransPos();
    GameSave* save = Save();
    if (!save)
        return;
    // From here on ArmyChanged writes to the record. Without a record the function has already
    // returned, and the flag is left as it was.
    armyFromRecord_ = true;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y) {
            // The search runs per cell, not per entry: if two entries name the same cell the first
            // one wins, and entries with coordinates outside the grid are never looked up. Neither
            // kind survives the next save, which is written from the matrix.
            auto it =
                std::find_if(save->soldiersSaveMatrix.begin(), save->soldiersSaveMatrix.end(),
                             [x, y](const SoldiersaveMatrix& e) { return e.x == x && e.y == y; });
            if (it == save->soldiersSaveMatrix.end())
                continue;
            // A level the catalogue does not have would ask the pool for a soldier it cannot make;
            // such an entry (an edited or older record) is dropped rather than crashing the load.
            if (it->level < 1 || it->level > TopLevel(it->type)) {
                LogError("Arena::PrepareBattle: soldiersSaveMatrix entry (" + std::to_string(x) +
                         ", " + std::to_string(y) + "): level " + std::to_string(it->level) +
                         " is not in the soldier catalogue; the entry is skipped");
                continue;
            }
            // `it` points into the record's own vector, so nothing called here may save the grid,
            // as that replaces the vector. SpawnSoldierToTheArena therefore leaves saving to its
            // callers.
            SpawnSoldierToTheArena(it->type, it->level, CellMarkerPosition(x, y), x, y, false);
        }
}

void Arena::ArmyChanged() {
    if (armyFromRecord_ && !battleStarted_)
        SaveSoldierInMatrix();
}

void Arena::SaveSoldierInMatrix() {
    GameSave* save = Save();
    if (!save)
        return;
    // The list is built from the cells, not from the soldiers, so it holds at most one entry per
    // cell. The record's old list is replaced only once the new one is complete, and an empty grid
    // saves an empty list.
    std::vector<SoldiersaveMatrix> saved;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            if (const DataMatrix& cell = matrixArena[x][y]; cell.level != 0)
                saved.emplace_back(x, y, cell.type, cell.level);
    save->soldiersSaveMatrix = std::move(saved);
}

void Arena::EnsurePickCollider(SoldierBase& soldier) const {
    // The selection ray looks for this child only, so the soldier's own collider can stay off on
    // the grid (the merge state disables it).
    Transform* pick = soldier.transform().Find("RaycastArena");
    // Pooled soldiers come back with the child they were given earlier, so a reused one must not
    // get a second.
    if (pick)
        return;
    GameObject* go = GameObject::Create("RaycastArena", &soldier.transform());
    go->SetLayer(RunLayer::SoldierRaycastArena);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->radius = kPickCapsuleRadius;
    capsule->height = kPickCapsuleHeight;
    // Half the height as centre puts the capsule's lower end at the soldier's origin, so it
    // reaches upwards from there.
    capsule->center = {0, kPickCapsuleHeight * 0.5f, 0};
    capsule->SetTrigger(true);
    go->AddComponent<ColliderRaycastArena>()->soldierScript = &soldier;
}

SoldierBase* Arena::SpawnSoldierToTheArena(SoldierType type, int level, Vector3 position, int x,
                                           int y, bool isPlaySound) {
    // Whether the cell is already occupied is not checked: callers pass a free or just emptied
    // one. Each failure returns before the matrix or the soldier list is touched.
    if (!IsArenaCell(x, y)) {
        LogError("Arena::SpawnSoldierToTheArena: cell (" + std::to_string(x) + ", " +
                 std::to_string(y) + ") is outside the grid");
        return nullptr;
    }
    Pool_Soldier* pool = Pool_Soldier::ins();
    const std::string tag = Pool_Soldier::Tag(type, level);
    if (!pool || !ArenaCatalog::PoolHas(*pool, tag)) {
        LogError("Arena::SpawnSoldierToTheArena: no pooled soldier '" + tag + "'");
        return nullptr;
    }
    GameObject* go =
        pool->Get(tag, position + Vector3::Up() * heightAdd, Quaternion::Euler(0, 180, 0));
    auto* soldier = go ? go->GetComponent<SoldierBase>() : nullptr;
    if (!soldier) {
        LogError("Arena::SpawnSoldierToTheArena: pooled object '" + tag + "' has no SoldierBase");
        return nullptr;
    }
    soldier->InitFromPool();
    soldier->x = x;
    soldier->y = y;
    soldier->SwitchState(soldier->mergeState);
    // The list holds weak references and owns nothing, so entries can go null and each reader has
    // to test them.
    soldiersInArena.emplace_back(soldier);
    if (auto* col = soldier->col.Get())
        col->SetTrigger(true);
    EnsurePickCollider(*soldier);

    matrixArena[x][y].type = type;
    matrixArena[x][y].level = level;
    if (isPlaySound)
        PlaySpawnSound(type, level);
    return soldier;
}

void Arena::PlaySpawnSound(SoldierType type, int level) const {
    SoundManager* sm = SoundManager::TryGet();
    if (!sm)
        return;
    // Levels beyond the sound tables play nothing.
    if (type == SoldierType::Range) {
        // Level 1 plays SpawnLv1 itself and level 3 the effect two places after it. The level test
        // below is needed besides the size test: for level 0 the unsigned sum wraps round to the
        // effect just before SpawnLv1, which could be a valid index.
        std::size_t i =
            static_cast<std::size_t>(SoundEffect::SpawnLv1) + static_cast<std::size_t>(level - 1);
        if (level >= 1 && i < sm->soundEffects.size())
            if (SoundObject* s = sm->soundEffects[i].Get())
                s->PlaySound();
    } else {
        std::size_t i = static_cast<std::size_t>(level - 1);
        if (level >= 1 && i < sm->soundSpawnCats_New.size())
            if (SoundObject* s = sm->soundSpawnCats_New[i].Get())
                s->PlaySound();
    }
}

bool Arena::FindFreeCell(int& x, int& y) const {
    // The first cell with level 0 wins. On failure x and y are left unset, so callers must not
    // read them after a false result.
    for (ArenaCell c : ArenaFillOrder())
        if (matrixArena[c.x][c.y].level == 0) {
            x = c.x;
            y = c.y;
            return true;
        }
    return false;
}

bool Arena::CheckFullMatrix() const {
    int x, y;
    return !FindFreeCell(x, y);
}

void Arena::SetupBattle(const std::vector<Weak<SoldierBase>>& soldiers) {
    std::vector<SoldierBase*> live;
    live.reserve(soldiers.size());
    // Soldiers that no longer exist are dropped here and so take no cell and earn no credit.
    for (const Weak<SoldierBase>& s : soldiers)
        if (SoldierBase* p = s.Get())
            live.push_back(p);
    SetupBattle(std::span<SoldierBase* const>(live));
}

void Arena::SetupBattle(std::span<SoldierBase* const> soldiers) {
    GameSave* save = Save();
    TweenManager& tweens = TweenManager::Current();
    for (SoldierBase* soldier : soldiers) {
        if (!soldier)
            continue;
        int x, y;
        // With 13 of the 15 cells taken, four survivors fill the last two cells and the other two
        // are switched off, adding 2 to countFreeMelee. Each adds one credit, whatever its type or
        // level.
        if (!FindFreeCell(x, y)) {
            soldier->gameObject().SetActive(false);
            if (save)
                AddTo(save->countFreeMelee, 1);
            continue;
        }
        // The cell is claimed before the walk starts; otherwise the next survivor in the loop
        // would be given the same one.
        matrixArena[x][y].type = soldier->type;
        matrixArena[x][y].level = soldier->level;
        soldier->transform().SetEulerAngles({0, 180, 0});
        tweens.Move(soldier->transform(), CellStandPosition(x, y), kSetupSeconds)
            .SetEase(Ease::Linear);
        soldier->x = x;
        soldier->y = y;
        soldier->SwitchState(soldier->mergeState);
        if (auto* col = soldier->col.Get())
            col->SetTrigger(true);
        EnsurePickCollider(*soldier);
        soldiersInArena.emplace_back(soldier);
    }
    // Once after the loop is enough, since both calls look at the whole grid.
    CheckCanMerge();
    ArmyChanged();
}

void Arena::SpawnLevelOne(SoldierType type, int level, bool isMission) {
    int x, y;
    // On a full grid the call does nothing: no soldier, no save and no mission progress.
    if (!FindFreeCell(x, y))
        return;
    SpawnSoldierToTheArena(type, level, CellMarkerPosition(x, y), x, y, true);
    ArmyChanged();
    // Daily-mission progress: one soldier placed. The developer menu's spawns report none.
    if (isMission)
        MissionEvents::OnEventMission(3, 1);
    CheckCanMerge();
}

void Arena::SpawnMelee() {
    SpawnLevelOne(SoldierType::Melee, 1, true);
}
void Arena::SpawnRanger() {
    SpawnLevelOne(SoldierType::Range, 1, true);
}
void Arena::SpawnMeleeLv(int level) {
    SpawnLevelOne(SoldierType::Melee, level, false);
}
void Arena::SpawnRangerLv(int level) {
    SpawnLevelOne(SoldierType::Range, level, false);
}

void Arena::CheckCanMerge() {
    // Counts per type and level; only levels 1..10 take part.
    int counts[2][kMaxMergeIndicatorLevel + 1] = {};
    // Two passes are needed because a cell's indicator depends on the totals of the whole grid.
    // With melee soldiers of levels 2, 2 and 3, counts[melee][2] is 2 and lights both markers,
    // while the level 3 one stays dark. The `& 1` keeps the type index within the two rows.
    for (const auto& column : matrixArena)
        for (const DataMatrix& cell : column)
            if (cell.level >= 1 && cell.level <= kMaxMergeIndicatorLevel)
                counts[static_cast<int>(cell.type) & 1][cell.level] += 1;
    for (const auto& column : matrixArena)
        for (const DataMatrix& cell : column) {
            TransPos* marker = cell.transPos.Get();
            GameObject* fx = marker ? marker->fx_CanMerge.Get() : nullptr;
            if (!fx)
                continue;
            bool show = cell.level >= 1 && cell.level <= kMaxMergeIndicatorLevel &&
                        counts[static_cast<int>(cell.type) & 1][cell.level] >= 2;
            if (fx->activeSelf() != show)
                fx->SetActive(show);
        }
}

bool Arena::IsMerging(const SoldierBase& soldier) const {
    // An entry whose soldier is gone yields null and matches nobody, so stale entries do no harm
    // here.
    for (const PendingMerge& m : merges_)
        if (m.dragged.Get() == &soldier || m.partner.Get() == &soldier)
            return true;
    return false;
}

void Arena::ReturnToOwnCell(SoldierBase& soldier) {
    // The soldier's x, y still name its home cell, because a drop changes them only when a move is
    // accepted.
    TweenManager::Current()
        .Move(soldier.transform(), CellStandPosition(soldier.x, soldier.y), kPlaceSeconds)
        .SetEase(Ease::Linear);
    CheckCanMerge();
}

void Arena::CheckToMergeOrPlaceSoldier(SoldierBase& soldierCheck, int x, int y) {
    Log("Check");
    // The own cell has to be ruled out first: it is occupied by an equal type and level, so the
    // code below would find the soldier as its own partner.
    if (!IsArenaCell(x, y) || (x == soldierCheck.x && y == soldierCheck.y)) {
        ReturnToOwnCell(soldierCheck);
        return;
    }
    DataMatrix& target = matrixArena[x][y];
    if (target.level != 0) {
        SoldierBase* partner = ReturnSoldierByCoordinate(x, y);
        bool equal = target.type == soldierCheck.type && target.level == soldierCheck.level;
        // Two equal soldiers merge only below the type's top level: if that is 10, two of level 9
        // may merge and two of level 10 may not.
        if (equal && soldierCheck.level < TopLevel(soldierCheck.type) && partner &&
            !IsMerging(*partner)) {
            const SoldierType type = soldierCheck.type;
            const int level = target.level;
            // The soldier can disappear during the move, so the callback holds it weakly and does
            // nothing if it is gone. Until then the matrix is unchanged and both cells stay
            // occupied, so no new soldier can be put on either.
            Weak<SoldierBase> dragged = &soldierCheck;
            PendingMerge merge{dragged, partner, {}};
            merge.move = TweenManager::Current()
                             .Move(soldierCheck.transform(), CellStandPosition(x, y), kPlaceSeconds)
                             .SetEase(Ease::Linear)
                             .OnComplete([this, dragged, type, x, y, level] {
                                 if (SoldierBase* s = dragged.Get())
                                     MergeSoldiers(type, *s, x, y, level);
                             });
            merges_.push_back(std::move(merge));
            return;
        }
        // Another type or level, the top level, or a partner already merging: soldiers are
        // never swapped.
        ReturnToOwnCell(soldierCheck);
        return;
    }
    // The old cell has to be emptied while x, y still point to it. Resetting the level is enough,
    // as the type of an empty cell is not used.
    matrixArena[soldierCheck.x][soldierCheck.y].level = 0;
    soldierCheck.x = x;
    soldierCheck.y = y;
    TweenManager::Current()
        .Move(soldierCheck.transform(), CellStandPosition(x, y), kPlaceSeconds)
        .SetEase(Ease::Linear);
    target.type = soldierCheck.type;
    target.level = soldierCheck.level;
    CheckCanMerge();
    ArmyChanged();
}

void Arena::MergeSoldiers(SoldierType type, SoldierBase& dragged, int x, int y, int expectedLevel) {
    // The finished merge is taken off the list before anything else, so the partner no longer
    // counts as merging even if the merge is called off below. Entries whose dragged soldier is
    // gone are swept out too.
    std::erase_if(merges_, [&dragged](const PendingMerge& m) {
        return !m.dragged || m.dragged.Get() == &dragged;
    });
    // The grid must still hold the partner the drop was aimed at; otherwise (the battle began,
    // the cell changed) the dragged soldier simply goes home.
    const DataMatrix& target = matrixArena[x][y];
    SoldierBase* partner = ReturnSoldierByCoordinate(x, y);
    if (target.type != type || target.level != expectedLevel || !partner || partner == &dragged) {
        ReturnToOwnCell(dragged);
        return;
    }
    // `target` refers to the live cell, whose level the removal below sets to 0, so the value is
    // copied first.
    const int level = target.level;
    // The dragged soldier's x, y are still those of its home cell, so this empties that cell. Both
    // soldiers go back to the pool or are destroyed, so `dragged` must not be used after this
    // line. Two soldiers of level 2 leave one of level 3 on the target cell.
    RemoveASoldierInMatrix(dragged.x, dragged.y);
    RemoveASoldierInMatrix(x, y);
    matrixArena[x][y].type = type;
    matrixArena[x][y].level = level + 1;
    SpawnSoldierToTheArena(type, level + 1, CellMarkerPosition(x, y), x, y, true);
    if (ObjectPooler* fx = ObjectPooler::TryGet())
        fx->SpawnFromPool("Merge", CellMarkerPosition(x, y) + Vector3::Up() * 0.3f, Vector3::Zero(),
                          kMergeFxSeconds);
    CheckCanMerge();
    ArmyChanged();

    GameSave* save = Save();
    if (!save)
        return;
    int& newest = type == SoldierType::Melee ? save->newestMeleeId : save->newestRangeId;
    // The popup appears only when a type reaches a level for the first time: with newest at 3, a
    // merge into level 4 shows it and stores 4, and the next merge into level 4 shows nothing.
    if (level + 1 > newest) {
        if (SceneShell* sc = SceneShell::TryGet())
            sc->ShowPopupNewCharacter(type, level + 1);
        newest = level + 1;
    }
}

SoldierBase* Arena::ReturnSoldierByCoordinate(int x, int y) const {
    for (const Weak<SoldierBase>& w : soldiersInArena)
        if (SoldierBase* s = w.Get(); s && s->x == x && s->y == y)
            return s;
    return nullptr;
}

void Arena::RemoveASoldierInMatrix(int x, int y) {
    if (!IsArenaCell(x, y))
        return;
    matrixArena[x][y].level = 0;
    SoldierBase* soldier = ReturnSoldierByCoordinate(x, y);
    // Dead entries are cleared along with the soldier. When no soldier stands on the cell, only
    // the dead ones go, and the cell still ends up empty.
    std::erase_if(soldiersInArena,
                  [soldier](const Weak<SoldierBase>& w) { return !w || w.Get() == soldier; });
    if (!soldier)
        return;
    Pool_Soldier* pool = Pool_Soldier::TryGet();
    // The pool tag is made from the soldier's own type and level, since the cell's level has
    // already been cleared. Soldiers that did not come from the pool are destroyed instead.
    if (soldier->isOnPool && pool)
        pool->Return(Pool_Soldier::Tag(soldier->type, soldier->level), &soldier->gameObject());
    else
        GameObject::Destroy(&soldier->gameObject());
}

void Arena::SetActiveGreenBorder(int x, int y, bool isChoose) {
    if (!IsArenaCell(x, y))
        return;
    TransPos* marker = matrixArena[x][y].transPos.Get();
    GameObject* border = marker ? marker->GreenBorder.Get() : nullptr;
    // The border is switched only when its state differs, so repeated calls for the same cell cost
    // little.
    if (border && border->activeSelf() != isChoose)
        border->SetActive(isChoose);
}

void Arena::TurnOffAllMaterialToNormal() {
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            SetActiveGreenBorder(x, y, false);
}

}  // namespace legion
