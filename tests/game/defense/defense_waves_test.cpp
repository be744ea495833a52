/*
 * Plays the course of a match on small levels: when waves start, where enemies are placed, how a
 * stage is cleared or lost, and how the saved army takes its spots. The tests change the save
 * record or the match's factors before Start when the setup has to see them, then move time on in
 * steps that end just before and just after a limit. Some rules are checked by calling the match
 * directly, with no frame run in between.
 */
#include <set>

#include "engine/ui/graphic.h"
#include "tests/game/defense/defense_fixture.h"

namespace legion::test {
namespace {

// Kills the first living enemy in lane order and does nothing if there is none. It returns right
// after the hit, because the last kill of a stage loads the next level inside that call and the
// lanes being walked may no longer be the same.
void KillOne(IngameManager_challenge& m) {
    for (auto& lane : m.matrixEnemy)
        for (const Weak<Enemy>& w : lane)
            if (Enemy* e = w.Get()) {
                e->GetHit(1e9f);
                return;
            }
}

TEST(DefenseWaves, TheNextWaveWaitsForMoreThanSeventyPercentDeadThenTwoSeconds) {
    // The default saved level 2 gives level index 1. Both entries hold the same waves, so the
    // counts below do not depend on which of them is played.
    DefenseMatch m(
        {Level({Wave({{EnemyType::enemy1, 10}}, 0.05f), Wave({{EnemyType::enemy2, 5}})}),
         Level({Wave({{EnemyType::enemy1, 10}}, 0.05f), Wave({{EnemyType::enemy2, 5}})})});
    m.Start();
    // All ten enemies have to be out before the kills, or the loop below could run out of living
    // ones.
    ASSERT_TRUE(m.RunUntil([&] { return m.match().listEnemyOfThisLevel.empty(); }, 5));
    m.RunSeconds(0.2);

    for (int i = 0; i < 7; ++i)
        KillOne(m.match());
    // Waits twice the two-second delay, so a wave wrongly released at exactly 70 % would have
    // started by now.
    m.RunSeconds(4);
    EXPECT_EQ(m.match().waveIndex, 0) << "7 of 10 dead is not more than 70 %";

    // The eighth kill makes 80 % and starts the delay, which the checks bracket at 1.9 and 2.1
    // seconds.
    KillOne(m.match());
    m.RunSeconds(1.9);
    EXPECT_EQ(m.match().waveIndex, 0);
    m.RunSeconds(0.2);
    EXPECT_EQ(m.match().waveIndex, 1);
}

TEST(DefenseWaves, TheSpawnIntervalFollowsGameSpeedAndSnow) {
    // The wave's interval is divided by the game speed and by the snow factor: 1.3 / (1.3 × 0.5) =
    // 2. One match serves all the cases, so both factors must be read at each call, not kept from
    // the setup.
    struct Case {
        float speed, snow, expected;
    } cases[] = {{1, 1, 1.3f}, {1.3f, 1, 1.0f}, {1, 0.5f, 2.6f}, {1.3f, 0.5f, 2.0f}};
    DefenseMatch m({Level({Wave({{EnemyType::enemy1, 5}}, 1.3f)})});
    m.Start();
    for (const Case& c : cases) {
        m.save().speedGame = c.speed;
        SnowBoosterManager::ins.Get()->slowDown_multi = c.snow;

        EXPECT_NEAR(m.match().SpawnInterval(), c.expected, 1e-4f)
            << "speed " << c.speed << ", snow " << c.snow;
    }
}

TEST(DefenseWaves, LanesBossesAndMinibossesFollowTheirRules) {
    // The long interval keeps the match's own spawning from mixing into the lanes that the direct
    // calls below record.
    WaveData wave = Wave({{EnemyType::enemy1, 200}}, 10000);
    wave.boss = BossId::tank;
    wave.bossHealth = wave.miniBossHealth = 100;
    wave.bossDamage = wave.miniBossDamage = 5;
    wave.bossSpeed = wave.miniBossSpeed = 0.01f;
    wave.minibosses = {BossId::banXa1};
    DefenseMatch m({Level({wave}), Level({wave})});
    m.Start();
    IngameManager_challenge& match = m.match();

    std::vector<int> lanes;
    for (int i = 0; i < 40; ++i)
        lanes.push_back(match.SpawnOneEnemy()->laneIndex);
    // Any three spawns in a row use three different lanes.
    for (std::size_t i = 2; i < lanes.size(); ++i)
        EXPECT_EQ(std::set<int>({lanes[i - 2], lanes[i - 1], lanes[i]}).size(), 3u)
            << "spawns " << i - 2 << ".." << i;

    // A boss takes lane 2, the middle one of the five, every time.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(match.SpawnOneEnemy(static_cast<int>(BossId::tank), false, true)->laneIndex, 2);

    // Minibosses keep to lanes 1 to 3 and never use the same lane twice running. The starting
    // value -1 matches no lane, so the first spawn passes that check.
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        int lane = match.SpawnOneEnemy(static_cast<int>(BossId::banXa1))->laneIndex;
        EXPECT_GE(lane, 1);
        EXPECT_LE(lane, 3);
        EXPECT_NE(lane, last);
        last = lane;
    }
}

TEST(DefenseWaves, AChestRidesOneOrdinaryEnemyAndIsSkippedWhenAllIsOwned) {
    WaveData wave = Wave({{EnemyType::enemy1, 20}}, 0.02f);
    wave.boss = BossId::tank;
    wave.bossHealth = wave.miniBossHealth = 100;
    wave.bossDamage = wave.miniBossDamage = 5;
    wave.bossSpeed = wave.miniBossSpeed = 0.01f;
    wave.minibosses = {BossId::banXa1, BossId::hoiMau};
    LevelData_challenge level = Level({wave});
    level.GiftConfig = {{1, {TypeGift::snow}}};
    for (int owned : {0, 2}) {
        DefenseMatch m({level, level});
        m.save().snowBoosterAmount = owned;
        m.Start();
        // 20 ordinary enemies, one boss and two minibosses make 23. The chests are counted only
        // once all are out, since any later enemy could be the one that carries it.
        ASSERT_TRUE(m.RunUntil([&] { return m.InLanes() == 23; }, 5));

        int chests = 0;
        for (const auto& lane : m.match().matrixEnemy)
            for (const Weak<Enemy>& w : lane)
                if (Enemy* e = w.Get(); e->hasSpecial == HasSpecial::chest) {
                    ++chests;
                    EXPECT_EQ(e->bossId, -1) << "a chest on a boss";
                }
        EXPECT_EQ(chests, owned ? 0 : 1) << owned << " snow in stock";
    }
}

TEST(DefenseWaves, ClearingAStageLoadsTheNextLevelAtOnceWithTheWallAsItWas) {
    std::vector<LevelData_challenge> levels(3, Level({Wave({{EnemyType::enemy1, 2}}, 0.05f)}));
    // The match plays index 1 first, so this is the level it moves on to; its two waves of four
    // are the 8 kills expected below.
    levels[2] = Level({Wave({{EnemyType::enemy2, 4}}), Wave({{EnemyType::enemy2, 4}})});
    DefenseMatch m(levels);
    m.Start();
    ASSERT_TRUE(m.RunUntil([&] { return m.InLanes() == 2; }, 2));
    m.wall().GetHit(100, 0);

    KillOne(m.match());
    KillOne(m.match());

    // No frame runs between the last kill and these checks, so the next level has to be loaded by
    // the kill itself.
    EXPECT_EQ(m.match().txt_waveInfo.Get()->text, "Stage 2 - Wave 1");
    EXPECT_EQ(m.mode().levelModeDailyMission, 2);
    EXPECT_EQ(m.match().allMustToKill, 8);
    EXPECT_FLOAT_EQ(m.wall().health, m.wall().maxHealth - 100);
}

TEST(DefenseWaves, LosingSlowsTimeForASecondOfRealTimeThenFreezesAndShowsTheLoss) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    m.Start();
    bool shown = false;
    m.match().shell.showLoss = [&] { shown = true; };

    m.wall().GetHit(1e9f, 0);
    EXPECT_TRUE(m.match().isLoseGame);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // The second ends between 58 and 61 frames. Counted in game time, at a scale of 0.3, it would
    // take more than three times as many.
    m.RunFrames(58);
    EXPECT_FALSE(shown);
    m.RunFrames(3);

    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST(DefenseArmy, AnArmyShorterThanTheSpotsLeavesTheLastOnesEmptyAndKeepsItsDamage) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    using T = SoldierType;
    m.save().soldiersSaveMatrix = {{0, 0, T::Melee, 1}, {1, 0, T::Range, 3}, {2, 0, T::Melee, 2}};
    m.match().multiAtkDamage_soldier = 2;
    m.Start();

    IngameManager_challenge& match = m.match();
    ASSERT_NE(match.DefenderAt(2), nullptr);
    EXPECT_EQ(match.DefenderAt(0)->id, 2);  // highest level first
    EXPECT_EQ(match.DefenderAt(0)->soldierType, T::Range);
    EXPECT_EQ(match.DefenderAt(2)->id, 0);
    for (int i = 3; i < static_cast<int>(match.frontline.size()); ++i)
        EXPECT_EQ(match.DefenderAt(i), nullptr) << "spot " << i;
    // The factor of 2 was set before Start, yet the level 3 soldier keeps the plain table value at
    // index 2: an army that leaves spots empty gets no factor.
    EXPECT_EQ(match.DefenderAt(0)->damage, match.data->rangeDamage[2]) << "no factor applied";
}

TEST(DefenseArmy, AFullFrontlineTakesTheDamageFactor) {
    DefenseMatch m({QuietLevel(), QuietLevel()});
    // The first two values run over 0 to 4 and 0 to 3, so no two of the 16 soldiers share a pair.
    for (int i = 0; i < 16; ++i)
        m.save().soldiersSaveMatrix.push_back({i % 5, i / 5, SoldierType::Melee, 1});
    m.match().multiAtkDamage_soldier = 1.5f;
    m.Start();

    ASSERT_NE(m.match().DefenderAt(14), nullptr);
    // The product is cut to a whole number, so the expected value is worked out the same way: a
    // base of 5 would give 7, not 7.5.
    EXPECT_EQ(m.match().DefenderAt(14)->damage,
              static_cast<int>(1.5f * static_cast<float>(m.match().data->meleeDamage[0])));
}

TEST(DefenseArmy, TheLevelIndexComesFromTheSavedLevel) {
    struct Case {
        int saved, index;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {12, 11}, {31, 30}, {40, 30}, {-5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ModeGameManager::LevelIndexFor(c.saved), c.index) << "saved level " << c.saved;
}

}  // namespace
}  // namespace legion::test
