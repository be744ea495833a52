// The arena in the real main scene: the run's survivors reach the grid, a purchase joins them,
// the battle is fought on the level's navigation and ends in the end-of-level popup.
#include <gmock/gmock.h>

#include "game/arena/arena.h"
#include "game/arena/army_shop.h"
#include "game/core/data_manager.h"
#include "game/run/soldier_base.h"
#include "tests/game/run/run_fixture.h"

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

}  // namespace
}  // namespace legion::test
