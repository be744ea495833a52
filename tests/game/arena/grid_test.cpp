/*
 * Checks the rules of the arena grid: the order in which it fills, what a drop or merge does, how
 * survivors and saved soldiers come back, and when the merge indicator shows. The tests call the
 * arena directly and compare its separate records of a soldier, namely the cell in the grid, the
 * entry in soldiersInArena and the position of the object. Drops, merges and survivors' walks take
 * time, so those tests run the clock before looking at the result. The table tests empty the grid
 * before each case.
 */
#include <gmock/gmock.h>

#include "tests/game/arena/arena_fixture.h"

namespace legion::test {
namespace {

using ::testing::IsEmpty;

TEST_F(ArenaFixture, PurchasesFillRowTwoFirstThenTheRowsBelowLeftToRight) {
    for (int i = 0; i < 7; ++i)
        arena->SpawnMelee();

    std::vector<std::pair<int, int>> taken;
    for (const Weak<SoldierBase>& w : arena->soldiersInArena)
        taken.emplace_back(w->x, w->y);
    // The list keeps the order of purchase, so this compares the sequence and not just the set of
    // cells. Seven soldiers fill the five columns of row 2 and then two cells of row 1.
    EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{
                         {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 1}, {1, 1}}));
    EXPECT_EQ(Cell(1, 1).level, 1);
    EXPECT_THAT(errors, IsEmpty());
}

// One drop of a soldier from (1, 1) onto (3, 0), or back onto (1, 1) when ontoOwnCell is set.
struct DropCase {
    const char* name;
    SoldierType draggedType;
    int draggedLevel;
    // When false, targetType and targetLevel are not read and their values in the table are only
    // fillers.
    bool targetOccupied;
    SoldierType targetType;
    int targetLevel;
    bool ontoOwnCell;
    // What the grid holds afterwards at the dragged soldier's old cell and at the target.
    int oldCellLevel;
    // A merge gives the shared level plus one. With ontoOwnCell this is the same cell as
    // oldCellLevel describes, so both fields must hold the same number.
    int targetCellLevel;
    // Stays 2 when an occupied target refuses the drop, and is 1 after a merge or when there was
    // only one soldier.
    int soldiersAfter;
};

// The equal pair at level 3 leaves one soldier of level 4 and an empty old cell. The top level
// pair also matches in type and level, yet both must stay, because a merge may not go past
// kRangeLevels.
const DropCase kDrops[] = {
    {"own cell", SoldierType::Melee, 2, false, SoldierType::Melee, 0, true, 2, 2, 1},
    {"other type", SoldierType::Melee, 2, true, SoldierType::Range, 2, false, 2, 2, 2},
    {"other level", SoldierType::Melee, 2, true, SoldierType::Melee, 3, false, 2, 3, 2},
    {"empty cell", SoldierType::Range, 3, false, SoldierType::Melee, 0, false, 0, 3, 1},
    {"equal pair", SoldierType::Range, 3, true, SoldierType::Range, 3, false, 0, 4, 1},
    {"top level pair", SoldierType::Range, kRangeLevels, true, SoldierType::Range, kRangeLevels,
     false, kRangeLevels, kRangeLevels, 2},
};

TEST_F(ArenaFixture, DropTable) {
    for (const DropCase& c : kDrops) {
        SCOPED_TRACE(c.name);
        // A fresh grid for every case.
        for (int x = 0; x < kArenaColumns; ++x)
            for (int y = 0; y < kArenaRows; ++y)
                arena->RemoveASoldierInMatrix(x, y);
        RunFrames(1);
        SoldierBase* dragged = Place(c.draggedType, c.draggedLevel, 1, 1);
        if (c.targetOccupied)
            Place(c.targetType, c.targetLevel, 3, 0);
        const int tx = c.ontoOwnCell ? 1 : 3, ty = c.ontoOwnCell ? 1 : 0;
        // The finger left it somewhere between the cells.
        dragged->transform().SetPosition({0, 1.25f, -3});

        arena->CheckToMergeOrPlaceSoldier(*dragged, tx, ty);
        // Longer than the 0.2 s a merge takes to move its soldier.
        RunSeconds(0.3);

        EXPECT_EQ(Cell(1, 1).level, c.ontoOwnCell ? c.targetCellLevel : c.oldCellLevel);
        EXPECT_EQ(Cell(tx, ty).level, c.targetCellLevel);
        EXPECT_EQ(static_cast<int>(arena->soldiersInArena.size()), c.soldiersAfter);
        // Occupied() looks at the grid and the line above at the list. Checking both catches a
        // merged soldier that has left one but not the other.
        EXPECT_EQ(Occupied(), c.soldiersAfter);
        // Every soldier stands on its own cell, and the grid agrees with it.
        for (const Weak<SoldierBase>& w : arena->soldiersInArena) {
            EXPECT_TRUE(Approximately(w->transform().position(),
                                      arena->CellStandPosition(w->x, w->y), 1e-3f));
            EXPECT_EQ(Cell(w->x, w->y).level, w->level);
            EXPECT_EQ(Cell(w->x, w->y).type, w->type);
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ArenaFixture, MergeIntoANewLevelOpensTheNewCharacterPopupOnce) {
    // The popup depends on reaching a level for the first time, so the test means nothing unless
    // level 2 is still new here.
    ASSERT_EQ(save->newestMeleeId, 1);
    SoldierBase* a = Place(SoldierType::Melee, 1, 0, 2);
    Place(SoldierType::Melee, 1, 1, 2);
    // The target holds an equal soldier, so this drop merges: 1 and 1 make level 2 at (1, 2).
    arena->CheckToMergeOrPlaceSoldier(*a, 1, 2);
    RunSeconds(0.3);

    EXPECT_EQ(Cell(1, 2).level, 2);
    EXPECT_EQ(save->newestMeleeId, 2);
    EXPECT_EQ(PopupCount("PopupNewCharacter"), 1);

    // A second merge into level 2 is nothing new.
    SoldierBase* c = Place(SoldierType::Melee, 1, 2, 2);
    Place(SoldierType::Melee, 1, 3, 2);
    arena->CheckToMergeOrPlaceSoldier(*c, 3, 2);
    RunSeconds(0.3);

    EXPECT_EQ(Cell(3, 2).level, 2);
    EXPECT_EQ(save->newestMeleeId, 2);
    EXPECT_EQ(PopupCount("PopupNewCharacter"), 1);
    // Melee merges must leave the ranged record alone, since each type tracks its newest level
    // separately.
    EXPECT_EQ(save->newestRangeId, 1);
}

TEST_F(ArenaFixture, FullGridBuysNothingAndSurvivorsBeyondItBecomeFreeMeleeCredits) {
    for (int i = 0; i < kArenaCells; ++i)
        arena->SpawnRanger();
    ASSERT_TRUE(arena->CheckFullMatrix());
    // With no free cell the spawn has to do nothing, neither adding to the list nor replacing a
    // soldier.
    arena->SpawnMelee();
    EXPECT_EQ(static_cast<int>(arena->soldiersInArena.size()), kArenaCells);

    std::vector<SoldierBase*> survivors;
    for (int i = 0; i < 3; ++i) {
        // Taken straight from the pool, so these soldiers are in neither the grid nor the list
        // until SetupBattle deals with them.
        GameObject* go = pool->Get("melee1", {0, 0, -20}, {});
        survivors.push_back(go->GetComponent<SoldierBase>());
    }
    arena->SetupBattle(std::span<SoldierBase* const>(survivors));

    // None of the three finds a cell, so each becomes one credit and its object is switched off.
    EXPECT_EQ(save->countFreeMelee, 3);
    for (SoldierBase* s : survivors)
        EXPECT_FALSE(s->gameObject().activeSelf());
    EXPECT_EQ(static_cast<int>(arena->soldiersInArena.size()), kArenaCells);
}

TEST_F(ArenaFixture, SurvivorsWalkOntoFreeCellsInFillOrder) {
    // Takes the first cell of the fill order, so the two survivors must get (1, 2) and (2, 2).
    Place(SoldierType::Melee, 3, 0, 2);
    std::vector<SoldierBase*> survivors;
    for (int i = 0; i < 2; ++i)
        survivors.push_back(pool->Get("melee1", {0, 0.62f, -20}, {})->GetComponent<SoldierBase>());

    arena->SetupBattle(std::span<SoldierBase* const>(survivors));
    // The survivors start at z = -20 and need time to walk; their final position is compared
    // below.
    RunSeconds(0.6);

    EXPECT_EQ(survivors[0]->x, 1);
    EXPECT_EQ(survivors[1]->x, 2);
    EXPECT_EQ(survivors[1]->y, 2);
    EXPECT_TRUE(
        Approximately(survivors[1]->transform().position(), arena->CellStandPosition(2, 2), 1e-3f));
    EXPECT_EQ(survivors[0]->stateE, SoldierState::Merge);
    // Credits are only for survivors without a cell, and both found one here.
    EXPECT_EQ(save->countFreeMelee, 0);
}

TEST_F(ArenaFixture, RestoringTakesTheFirstEntryOfACellAndSkipsWhatTheGridCannotHold) {
    save->soldiersSaveMatrix = {
        {1, 2, SoldierType::Melee, 2},
        {1, 2, SoldierType::Range, 5},  // a duplicate for the same cell: ignored
        {4, 0, SoldierType::Range, 3},
        {7, 1, SoldierType::Melee, 1},   // outside the grid: never matched
        {2, 1, SoldierType::Melee, 99},  // beyond the catalogue: skipped, logged
    };

    // Restoring places soldiers at once: the positions below are checked without running any
    // frame.
    arena->SetupEarlyBattle_NormalMode();

    EXPECT_EQ(Occupied(), 2);
    EXPECT_EQ(Cell(1, 2).type, SoldierType::Melee);
    EXPECT_EQ(Cell(1, 2).level, 2);
    EXPECT_EQ(Cell(4, 0).type, SoldierType::Range);
    EXPECT_EQ(Cell(4, 0).level, 3);
    SoldierBase* restored = arena->ReturnSoldierByCoordinate(1, 2);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->level, 2);
    EXPECT_TRUE(Approximately(restored->transform().position(), arena->CellStandPosition(1, 2)));
    // Only the level 99 entry logs an error. The duplicate and the entry outside the grid are
    // dropped silently, so three skipped entries leave one message.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ArenaFixture, SavingWritesEveryOccupiedCellColumnByColumn) {
    Place(SoldierType::Range, 2, 3, 0);
    Place(SoldierType::Melee, 1, 0, 2);
    Place(SoldierType::Melee, 4, 3, 1);

    arena->SaveSoldierInMatrix();

    // The soldiers were placed as (3, 0), (0, 2), (3, 1). The saved list is sorted by x and then
    // by y, so it follows the grid and not the order of placing.
    EXPECT_EQ(save->soldiersSaveMatrix,
              (std::vector<SoldiersaveMatrix>{{0, 2, SoldierType::Melee, 1},
                                              {3, 0, SoldierType::Range, 2},
                                              {3, 1, SoldierType::Melee, 4}}));
}

// shown[i] belongs to soldiers[i], so both lists need the same length.
struct IndicatorCase {
    const char* name;
    std::vector<std::tuple<SoldierType, int, int, int>> soldiers;  // type, level, x, y
    std::vector<bool> shown;                                       // per soldier, in order
};

TEST_F(ArenaFixture, CanMergeIndicatorShowsOnEqualPairsOnlyUpToLevelTen) {
    // Distance plays no part: the first pair stands at (0, 0) and (4, 2) and still counts. Level
    // 10 is the last that shows the indicator, and 11 is the first that does not.
    const IndicatorCase cases[] = {
        {"an equal pair",
         {{SoldierType::Melee, 3, 0, 0}, {SoldierType::Melee, 3, 4, 2}},
         {true, true}},
        {"a lone soldier", {{SoldierType::Melee, 3, 0, 0}}, {false}},
        {"same level, other type",
         {{SoldierType::Melee, 3, 0, 0}, {SoldierType::Range, 3, 1, 0}},
         {false, false}},
        {"a pair and a third",
         {{SoldierType::Range, 1, 0, 0},
          {SoldierType::Range, 1, 1, 0},
          {SoldierType::Range, 2, 2, 0}},
         {true, true, false}},
        {"a pair at level 11",
         {{SoldierType::Melee, 11, 0, 0}, {SoldierType::Melee, 11, 1, 0}},
         {false, false}},
        {"a pair at level 10",
         {{SoldierType::Range, 10, 0, 0}, {SoldierType::Range, 10, 1, 0}},
         {true, true}},
    };
    for (const IndicatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int x = 0; x < kArenaColumns; ++x)
            for (int y = 0; y < kArenaRows; ++y)
                arena->RemoveASoldierInMatrix(x, y);
        for (const auto& [type, level, x, y] : c.soldiers)
            Place(type, level, x, y);

        // Runs after all soldiers of the case are placed, as the answer for one depends on the
        // others. The lone soldier reuses (0, 0) from the pair before it, so an indicator left on
        // from that case would fail here.
        arena->CheckCanMerge();

        for (std::size_t i = 0; i < c.soldiers.size(); ++i) {
            auto [type, level, x, y] = c.soldiers[i];
            GameObject* fxObject = Cell(x, y).transPos->fx_CanMerge.Get();
            ASSERT_NE(fxObject, nullptr);
            EXPECT_EQ(fxObject->activeSelf(), c.shown[i]) << "soldier " << i;
        }
    }
}

TEST_F(ArenaFixture, SoldiersOfAMergeOnItsWayCannotBePickedUp) {
    SoldierBase* a = Place(SoldierType::Melee, 1, 0, 2);
    SoldierBase* b = Place(SoldierType::Melee, 1, 1, 2);
    arena->CheckToMergeOrPlaceSoldier(*a, 1, 2);

    // No time has passed since the drop, so b is still the target of a running merge. Picking it
    // up now would take it out from under that merge.
    input->DragPress(b);  // within the merge's 0.2 s move
    EXPECT_FALSE(input->chooseSoldier);
    RunSeconds(0.3);

    EXPECT_EQ(Occupied(), 1);
    EXPECT_EQ(Cell(1, 2).level, 2);
}

}  // namespace
}  // namespace legion::test
