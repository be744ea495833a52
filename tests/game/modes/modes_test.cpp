// The merge challenge and boss mode on an arena: a chain merged into one soldier, the puzzle
// loaded (and wrapped), the boss's stats from the army, and the two popups' locks.
#include <gmock/gmock.h>

#include "game/modes/boss_mode_manager.h"
#include "game/modes/level_challenge_manager.h"
#include "game/run/soldier_prefab.h"
#include "game/ui/btn_level_boss.h"
#include "game/ui/popup_boss_mode.h"
#include "game/ui/popup_daily_challenge.h"
#include "tests/game/arena/arena_fixture.h"

namespace legion::test {
namespace {

// Builds the puzzle directly, without the parser's checks, so cells must lie inside the grid. The
// grid is indexed by x first, then y, and a cell given twice keeps the later soldier. The enemy
// side is one fixed soldier, as these tests look only at the player's side.
DataSoldierChallengeLevel Puzzle(const std::vector<std::pair<ChallengeCell, dataSoldier>>& army) {
    DataSoldierChallengeLevel p;
    for (const auto& [cell, s] : army)
        p.soldiers[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = s;
    p.enemies[2][1] = {SoldierType::Melee, 1};
    return p;
}

// The game manager shares the table with the fixture, so a test sets up its puzzles by changing
// the table's data in place. That and the record's level must be set before Open, because the
// manager reads them as it starts.
class ChallengeOnArena : public ArenaFixture {
  protected:
    ChallengeOnArena() {
        sc->isLevelBonus = true;
        table = std::make_shared<LevelChallengeData>();
        gm->levelsChallengeData = table;
    }
    // The manager as the scene makes it; its Start loads the record's puzzle a frame later.
    LevelChallengeManager* Open() {
        // Activation is held back until the arena is assigned, so the manager does not come to
        // life without one.
        world.BeginDeferredActivation();
        manager =
            GameObject::Create("LevelChallengeManager")->AddComponent<LevelChallengeManager>();
        manager->arena = arena;
        world.EndDeferredActivation();
        RunFrames(2);
        return manager;
    }
    std::shared_ptr<LevelChallengeData> table;
    LevelChallengeManager* manager = nullptr;
};

// The merged level is the level of each soldier times their number, 2 × 3 = 6, up to the top melee
// level. The cases share one arena, so each has to clear away what it left before the next puzzle
// is loaded.
TEST_F(ChallengeOnArena, AChainGathersIntoOneMeleeSoldierOfItsSummedLevel) {
    struct Case {
        dataSoldier each;
        int count;
        int merged;
    };
    const Case cases[] = {
        {{SoldierType::Melee, 2}, 3, 6},
        {{SoldierType::Range, 2}, 3, 6},             // ranged soldiers make a melee one too
        {{SoldierType::Melee, 7}, 2, kMeleeLevels},  // 14 is held at the top level
    };
    for (const Case& c : cases) {
        std::vector<std::pair<ChallengeCell, dataSoldier>> army;
        // Equal soldiers side by side along y = 0, which makes the whole row one valid chain.
        for (int x = 0; x < c.count; ++x)
            army.push_back({{x, 0}, c.each});
        table->data = {{1, Puzzle(army)}};
        save->levelChallenge = 1;
        Open();
        std::vector<Weak<SoldierBase>> chain;
        for (int x = 0; x < c.count; ++x)
            chain.emplace_back(arena->ReturnSoldierByCoordinate(x, 0));

        manager->MergeSoldiers(chain);
        // The merged soldier is looked at only after the gathering time, with a tenth of a second
        // to spare for frame rounding.
        RunSeconds(LevelChallengeManager::kGatherSeconds + 0.1);

        ASSERT_NE(manager->merged(), nullptr);
        EXPECT_EQ(manager->merged()->type, SoldierType::Melee);
        EXPECT_EQ(manager->merged()->level, c.merged);
        EXPECT_EQ(arena->soldiersInArena.size(), 1u);  // the chain is gone, the merged one fights
        EXPECT_EQ(manager->merged()->stateE, SoldierState::Fight);
        GameObject::Destroy(&manager->gameObject());
        // Walks a copy of the list, since taking soldiers off the arena may change the original
        // during the loop. The weak references let soldiers that are already gone be skipped.
        for (const Weak<SoldierBase>& s : std::vector<Weak<SoldierBase>>(arena->soldiersInArena))
            if (s)
                arena->RemoveASoldierInMatrix(s->x, s->y);
        arena->enemyInArena.clear();
        // Gives the destroyed manager a frame to go away before the next case opens its own.
        RunFrames(1);
    }
}

// With two puzzles and a record of 3, the number goes back to 1 and is written to the record too.
// The soldiers' levels, 1 against 3, tell which puzzle was really placed.
TEST_F(ChallengeOnArena, ANumberPastTheLastPuzzleStartsOverAtTheFirst) {
    const auto one = Puzzle({{{0, 0}, {SoldierType::Melee, 1}}, {{1, 0}, {SoldierType::Melee, 1}}});
    const auto two = Puzzle({{{0, 0}, {SoldierType::Melee, 3}}, {{1, 0}, {SoldierType::Melee, 3}}});
    table->data = {{1, one}, {2, two}};
    save->levelChallenge = 3;

    Open();

    EXPECT_EQ(manager->currentLevelChallenge, 1);
    EXPECT_EQ(save->levelChallenge, 1);
    EXPECT_EQ(arena->ReturnSoldierByCoordinate(0, 0)->level, 1);
}

TEST_F(ChallengeOnArena, TheDevelopersLevelOverridesTheRecords) {
    const auto one = Puzzle({{{0, 0}, {SoldierType::Melee, 1}}});
    const auto two = Puzzle({{{0, 0}, {SoldierType::Melee, 3}}});
    table->data = {{1, one}, {2, two}};
    save->levelChallenge = 1;
    gm->levelChallenge = 2;

    Open();

    EXPECT_EQ(manager->currentLevelChallenge, 2);
    EXPECT_EQ(arena->ReturnSoldierByCoordinate(0, 0)->level, 3);
}

// A test first calls Soldiers to set the stats of each level, then fills the saved army, and only
// then calls Open, since the boss's stats are worked out from both.
class BossOnArena : public ArenaFixture {
  protected:
    // Melee levels 1..3 with the given health and damage, for the pool and the catalogue.
    void Soldiers(std::vector<std::pair<int, int>> stats) {
        // Replaces the whole pool, so the sums depend on nothing but the given stats. A pair's
        // place in the list sets its level: the second pair is level 2.
        pool->poolsSoldier.clear();
        for (std::size_t i = 0; i < stats.size(); ++i) {
            SoldierLevel s;
            s.level = static_cast<int>(i) + 1;
            s.maxHealth = stats[i].first;
            s.damage = stats[i].second;
            pool->poolsSoldier.push_back(
                {Pool_Soldier::Tag(SoldierType::Melee, s.level), MakeSoldierPrefab(s, nullptr), 0});
        }
    }
    BossModeManager* Open() {
        sc->isBossMode = true;
        world.BeginDeferredActivation();
        manager = GameObject::Create("BossModeManager")->AddComponent<BossModeManager>();
        manager->arena = arena;
        // Only the look is set here; the health and damage the tests expect have to come from the
        // army, not from this prefab.
        SoldierLevel stats;
        stats.look.scale = 3;
        GameObject* boss = Instantiate(MakeSoldierPrefab(stats, nullptr), &arena->transform());
        // The boss waits inactive under the arena, and it is for the manager to bring it into
        // play.
        boss->SetActive(false);
        manager->bosses.emplace_back(boss->GetComponent<SoldierBase>());
        world.EndDeferredActivation();
        RunFrames(2);
        return manager;
    }
    BossModeManager* manager = nullptr;
};

TEST_F(BossOnArena, TheBossHasSeventyPercentOfTheArmysHealthAndDamage) {
    Soldiers({{100, 10}, {200, 20}, {250, 25}});
    // Two of the four are level 1, so the same stats must be counted once per soldier and not once
    // per level.
    save->soldiersSaveMatrix = {{0, 0, SoldierType::Melee, 1},
                                {1, 0, SoldierType::Melee, 1},
                                {2, 0, SoldierType::Melee, 2},
                                {3, 0, SoldierType::Melee, 3}};
    dm->BossModeLevel = 0;

    Open();

    SoldierBase* boss = manager->boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->health, 455);  // (100 + 100 + 200 + 250) × 70 / 100
    EXPECT_EQ(boss->damage, 45);   // (10 + 10 + 20 + 25) × 70 / 100, truncated
    EXPECT_EQ(boss->maxHealth, 455);
    EXPECT_EQ(arena->totalEnemyHPBase, 455);
    EXPECT_TRUE(boss->isEnemy);
    EXPECT_EQ(arena->enemyInArena.size(), 1u);
}

// Seventy percent of nothing is 0, which would be a dead boss; the health is held at 1 or more so
// the fight can start.
TEST_F(BossOnArena, AnEmptyArmyStillMeetsALivingBoss) {
    Soldiers({{100, 10}});
    save->soldiersSaveMatrix.clear();

    Open();

    ASSERT_NE(manager->boss(), nullptr);
    EXPECT_EQ(manager->boss()->health, 1);
    EXPECT_TRUE(manager->boss()->isAlive);
}

// The popups over the fixture's canvas, as their openers show them.
class ModePopups : public ArenaFixture {
  protected:
    // P must be a component of the prefab's root object. The extra frame lets the popup settle
    // before its objects are checked.
    template <class P>
    P* Show(Prefab prefab) {
        GameObject* go = Instantiate(prefab, &sc->canvasPopup->transform());
        P* popup = go->GetComponent<P>();
        popup->Show();
        RunFrames(1);
        return popup;
    }
    // An empty reference counts as not shown. Only the object's own flag is read, not those of its
    // parents.
    static bool Active(const Weak<GameObject>& o) { return o && o->activeSelf(); }
};

// Level 6 shows the unlock text and hides the free label even with two tries left. From level 7
// the button shows, with the label while tries remain and the ad icon once they run out.
TEST_F(ModePopups, TheMergeEntryOpensAtLevelSevenWithItsFreeTries) {
    struct Case {
        int level, freeTries;
        bool button, unlockText, freeLabel, adIcon;
    };
    const Case cases[] = {
        {6, 2, false, true, false, false},
        {7, 2, true, false, true, false},
        {7, 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        save->level = c.level;
        save->timeFreeChallenge_Merge = c.freeTries;

        auto* popup = Show<PopupDailyChallenge>(PopupDailyChallenge::Template());

        EXPECT_EQ(Active(popup->obj_BtnGoToChallenge_Merge), c.button) << c.level;
        EXPECT_EQ(Active(popup->obj_txt_UnlockInLevel_Merge), c.unlockText) << c.level;
        EXPECT_EQ(Active(popup->obj_txtFreeChanceLeft_Merge), c.freeLabel) << c.level;
        // The icon is checked only where the button is shown, so the first case's value for it is
        // never used.
        if (c.button) {
            EXPECT_EQ(Active(popup->obj_iconAds_Merge), c.adIcon) << c.freeTries;
        }
        // The defense entry is always locked here.
        EXPECT_FALSE(Active(popup->obj_BtnGoToChallenge_Defense));
        EXPECT_TRUE(Active(popup->obj_txt_UnlockInLevel_Defense));
        GameObject::Destroy(&popup->gameObject());
        RunFrames(1);
    }
}

// Reaching level 5 is not enough: the first boss opens at 6, and the other seven stay locked at
// both levels. The rewards are already in thousands, so 2.5 reads as 2.5k.
TEST_F(ModePopups, ABossUnlocksEveryFiveLevelsAndShowsItsRewardInThousands) {
    dm->Rewards = {2.5f, 4, 6, 8, 10, 12, 14, 16};
    for (int level : {5, 6}) {
        save->level = level;

        auto* popup = Show<PopupBossMode>(PopupBossMode::Template());

        ASSERT_EQ(popup->buttons_lvBoss.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            Btn_LevelBoss* b = popup->buttons_lvBoss[static_cast<std::size_t>(i)].Get();
            const bool open = level == 6 && i == 0;
            EXPECT_EQ(Active(b->obj_Unlock), open) << level << " " << i;
            EXPECT_EQ(Active(b->obj_Lock), !open) << level << " " << i;
            EXPECT_EQ(b->button->interactable, open);
            if (open) {
                EXPECT_EQ(b->txt_Amount->text, "2.5k");
            }
        }
        GameObject::Destroy(&popup->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace legion::test
