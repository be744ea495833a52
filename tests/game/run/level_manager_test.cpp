/*
 * Runs LevelManager inside a started main scene and checks what it builds, saves and reports.
 * OpenMain has to come first in a test: it fills the level and save pointers and, when given a
 * table size, swaps the level table once the scene is open. The tests then call InitLevel, WIN or
 * LOSE, let game time pass where a result needs it, and read the live level, the save or the
 * recorded events, which Param looks up by name.
 */
#include "game/run/level_manager.h"

#include <gtest/gtest.h>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "tests/support/game_harness.h"

namespace legion::test {
namespace {

// The main scene of a started game, on a level table of `count` copies of level 1.
struct MainScene : ::testing::Test {
    GameHarness game;
    LevelManager* levels = nullptr;
    GameSave* save = nullptr;

    void OpenMain(int tableSize = 0) {
        game.OpenMain();
        if (tableSize > 0)
            UseTable(tableSize);
        levels = LevelManager::ins();
        save = DataManager::ins()->gameSave.get();
        ASSERT_TRUE(levels && save);
    }
    // The copies come from the table already loaded, which is replaced only after the loop, so the
    // scene must be open first.
    void UseTable(int count) {
        GameManager* gm = GameManager::ins();
        auto table = std::make_shared<LevelData>();
        std::vector<LevelTemplate> templates;
        for (int n = 1; n <= count; ++n) {
            LevelTemplate t = *gm->levelsData->Find(1);
            t.level = n;
            templates.push_back(t);
        }
        EXPECT_EQ(table->FillLevel(templates), "");
        gm->levelsData = table;
    }
    // Keeps the last match in the log, so after several losses it reads the newest one. An event
    // that was not recorded gives "missing", one without the key gives "?". Values are compared as
    // text.
    std::string Param(const std::string& event, const std::string& key) const {
        const RecordedEvent* e = nullptr;
        for (const auto& ev : game.events)
            if (ev.fields.value("name", "") == event)
                e = &ev;  // the latest
        return e ? e->fields["params"].value(key, std::string("?")) : "missing";
    }
};

TEST_F(MainScene, BuildsTheSavedLevelAndCountsAnAttempt) {
    OpenMain();
    game.RunFrames(1);

    ASSERT_TRUE(levels->currentLevel);
    EXPECT_EQ(levels->currentLevel->level, 1);
    EXPECT_EQ(levels->levelState, LevelState::RunMode);
    EXPECT_EQ(save->TrackRetryCurrentLevel, 1);
}

struct FallbackCase {
    const char* name;
    int forced;     // GameManager.level, -1 for none
    int requested;  // the level asked for
    int built;      // the template built and stored
};

class LevelFallback : public MainScene, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(LevelFallback, PastTheTableTheLastElevenRepeat) {
    const FallbackCase& c = GetParam();
    OpenMain(60);
    GameManager::ins()->level = c.forced;

    levels->InitLevel(c.requested);
    game.RunFrames(1);

    EXPECT_EQ(levels->currentLevel->level, c.built);
    EXPECT_EQ(save->level, c.built);
    EXPECT_EQ(game.errors.back(), "Khong co level nay` !, gen level cao nhat");
    GameManager::ins()->level = -1;
}

// On 60 templates the last eleven are 50 to 60: the normal path takes 61 back to 50, the first of
// them, while a forced 75 ends on 60, the last.
INSTANTIATE_TEST_SUITE_P(Cases, LevelFallback,
                         ::testing::Values(FallbackCase{"NormalPath", -1, 61, 50},
                                           FallbackCase{"ForcedLevel", 75, 75, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The number reported is the attempts before the current one. The scene's own build is the first
// attempt, the second loss falls on the second build and reports 1, and the win falls on the third
// and reports 2.
TEST_F(MainScene, RetryAtAWinAfterTwoLossesIsTwo) {
    OpenMain();
    levels->LOSE();
    levels->InitLevel(1);
    levels->LOSE();
    levels->InitLevel(1);
    game.RunSeconds(3);

    levels->WIN();

    EXPECT_EQ(Param("level_win", "level_retry"), "2");
    EXPECT_EQ(Param("level_end", "result"), "win");
    EXPECT_EQ(Param("level_fail", "level_retry"), "1");
}

// The half second is dropped, not rounded up: 5.5 gives "5".
TEST_F(MainScene, PlayTimeCountsWholeGameSecondsFromTheBuild) {
    OpenMain();
    game.RunSeconds(5.5);

    levels->LOSE();

    EXPECT_EQ(Param("level_end", "ingame_duration"), "5");
}

TEST_F(MainScene, ALossOpensTheEndPopupTwoSecondsLater) {
    OpenMain();
    levels->LOSE();

    game.RunSeconds(1.9);
    EXPECT_FALSE(game.Saw("popup", "PopupEndLevel"));
    game.RunSeconds(0.2);

    EXPECT_TRUE(game.Saw("popup", "PopupEndLevel"));
    EXPECT_EQ(game.Find("popup", "PopupEndLevel")->fields["isVictory"], false);
}

// The current level is 1 here, so the 51 in both event names can only come from the win count set
// before the call.
TEST_F(MainScene, AWinReportsAttributionAndClosesTheCheckpoint) {
    OpenMain();
    save->allLevelWin = 51;

    levels->WIN();

    EXPECT_TRUE(game.Saw("attribution", "af_level_achieved"));
    EXPECT_TRUE(game.Saw("attribution", "level_completed_51"));
    EXPECT_TRUE(game.Saw("analytics", "checkpoint_end_51"));
}

TEST_F(MainScene, BillboardsAlternateOnEveryFourthPieceFromTheThird) {
    OpenMain();
    game.RunFrames(1);
    Level* level = levels->currentLevel.Get();

    // Each entry packs piece and side as piece * 10 + side: 61 is side 1 of piece 6. Dividing by
    // 10 gives back the piece, the remainder the side.
    std::vector<int> shown;
    for (std::size_t i = 0; i < level->roads.size(); ++i) {
        Road* road = level->roads[i].Get();
        for (int v = 0; v < 2; ++v)
            if (GameObject* b = road->obj_adverty[v].Get(); b && b->activeSelf())
                shown.push_back(static_cast<int>(i) * 10 + v);
    }

    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ((shown[k] / 10) % 4, 2);
        if (k > 0) {
            EXPECT_NE(shown[k] % 10, shown[k - 1] % 10);
        }
    }
}

}  // namespace
}  // namespace legion::test
