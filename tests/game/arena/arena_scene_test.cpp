// The arena in the real main scene: the run's survivors reach the grid, a purchase joins them,
// the battle is fought on the level's navigation and ends in the end-of-level popup.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/arena/arena.h"
#include "game/arena/army_shop.h"
#include "game/core/data_manager.h"
#include "game/run/soldier_base.h"
#include "tests/game/run/run_fixture.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

TEST_F(RunScene, SurvivorsTakeTheGridAndTheBattleEndsInTheEndLevelPopup) {
    LevelTemplate t = StraightLevel(1, 3);
    t.arena.enemies[0].level = 1;
    Play(t);
    GameSave& save = *DataManager::ins()->gameSave;
    save.isDoneTutorial = true;
    save.allLevelWin = 4;
    save.gold = 1000;

    player().StartRun();
    ASSERT_TRUE(
        game.RunUntil([] { return LevelManager::ins()->levelState == LevelState::ArenaMode; }, 60));
    game.RunSeconds(1);
    Arena* arena = ArenaOf(level());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->soldiersInArena.size(), 3u);
    EXPECT_EQ(arena->enemyInArena.size(), 1u);
    for (const Weak<SoldierBase>& s : arena->soldiersInArena) {
        EXPECT_EQ(s->y, 2);
        EXPECT_EQ(s->stateE, SoldierState::Merge);
    }

    ArmyShop* shop = ArmyShop::TryGet();
    ASSERT_NE(shop, nullptr);
    shop->Btn_BuyRanger();
    EXPECT_EQ(arena->soldiersInArena.size(), 4u);
    EXPECT_EQ(save.gold, 900);

    arena->StartBattle();
    EXPECT_EQ(save.soldiersSaveMatrix.size(), 4u);
    ASSERT_TRUE(
        game.RunUntil([&] { return arena->battleResult() != Arena::BattleResult::None; }, 60));
    EXPECT_EQ(arena->battleResult(), Arena::BattleResult::Win);
    EXPECT_TRUE(game.RunUntil([&] { return PopupOpened("PopupEndLevel"); }, 10));
    EXPECT_THAT(game.errors, ::testing::IsEmpty());
}

// What stands on the grid: (x, y, type, level) of every occupied cell, in cell order.
std::vector<SoldiersaveMatrix> Grid(const Arena& arena) {
    std::vector<SoldiersaveMatrix> cells;
    for (int x = 0; x < kArenaColumns; ++x)
        for (int y = 0; y < kArenaRows; ++y)
            if (const DataMatrix& c = arena.matrixArena[x][y]; c.level != 0)
                cells.emplace_back(x, y, c.type, c.level);
    return cells;
}

// Soldiers bought, merged and moved in the arena, then the game quit there: they are paid for,
// so the next start places the same soldiers on the same cells, with the gold as it was.
TEST(ArmyOnQuit, BoughtMergedAndMovedSoldiersStandWhereTheyWereAfterARestart) {
    TempDir dir;
    std::vector<SoldiersaveMatrix> before;
    int goldBefore = 0;
    {
        GameHarness game(HarnessOptions().In(dir.path()));
        game.PlayLevel(StraightLevel(1, 2));
        GameSave& save = *DataManager::ins()->gameSave;
        save.isDoneTutorial = true;
        save.gold = 5000;
        Player::ins()->StartRun();
        ASSERT_TRUE(game.RunUntil(
            [] { return LevelManager::ins()->levelState == LevelState::ArenaMode; }, 60));
        game.RunSeconds(1);
        Arena* arena = ArenaOf(*LevelManager::ins()->currentLevel.Get());
        ArmyShop* shop = ArmyShop::TryGet();
        ASSERT_TRUE(arena && shop);
        for (int i = 0; i < 4; ++i)
            shop->Btn_BuyMelee();
        shop->Btn_BuyRanger();
        game.RunSeconds(0.5);

        // The two survivors stand on (0, 2) and (1, 2); the first purchase on (2, 2).
        arena->CheckToMergeOrPlaceSoldier(*arena->ReturnSoldierByCoordinate(2, 2), 3, 2);
        game.RunSeconds(0.5);
        arena->CheckToMergeOrPlaceSoldier(*arena->ReturnSoldierByCoordinate(0, 1), 4, 0);
        game.RunSeconds(0.5);
        before = Grid(*arena);
        goldBefore = save.gold;
        ASSERT_EQ(goldBefore, 5000 - (100 + 405 + 710 + 1015) - 100);
        ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const SoldiersaveMatrix& c) {
            return c.level == 2;
        })) << "no merge happened";
        game.Quit();
    }

    GameHarness again(HarnessOptions().In(dir.path()));
    again.OpenMain();

    Arena* arena = ArenaOf(*LevelManager::ins()->currentLevel.Get());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(Grid(*arena), before);
    EXPECT_EQ(DataManager::ins()->gameSave->gold, goldBefore);
    EXPECT_EQ(arena->soldiersInArena.size(), before.size());
}

}  // namespace
}  // namespace legion::test
