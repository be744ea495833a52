/*
 * Drives the two flying-icon effects, the reward spawner and the gem burst, by advancing a test
 * world's clock. Each fixture builds a canvas and hands its effect an icon prefab; a test then
 * starts the effect with an action that bumps a counter and runs time to just before or just after
 * an expected moment. Those moments are sums of spawn, launch and flight times, so changing a
 * duration means recalculating the waits. The gem count and the curve are pure functions and are
 * tested without a world.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/ui/effect_gem.h"
#include "game/ui/fly_reward_spawner.h"
#include "game/ui/widgets.h"
#include "tests/game/ui/popups_fixture.h"
#include "tests/support/world_fixture.h"

namespace legion::test {
namespace {

// The lambda captures the pointer and not the text, so the name must outlive the prefab; the
// string literals passed here do.
Prefab Icon(const char* name) {
    return Prefab{name, [name](Transform* parent) {
                      GameObject* go = widgets::Panel(
                          name, parent, widgets::Place::At({0.5f, 0.5f}, {0, 0}, {60, 60}));
                      go->AddComponent<FlyReward>();
                      return go;
                  }};
}

class FlyIn : public WorldFixture {
  protected:
    FlyIn() {
        GameObject* canvas = widgets::CanvasLayer("Canvas", 16);
        spawner = widgets::Panel("Spawner", &canvas->transform(),
                                 widgets::Place::At({0.5f, 0.5f}, {0, 0}, {0, 0}))
                      ->AddComponent<FlyRewardSpawner>();
        spawner->flyRewardPrefab = Icon("Coin");
        // Fixed here so that the waits in the tests can be worked out by hand.
        spawner->spawnTime = 0.05f;
        spawner->flyTime = 0.5f;
    }
    // anchoredPosition is measured from the icon's anchor, which Icon puts at its parent's centre,
    // so the signs of x and y tell the quadrant.
    Vector2 Placed(int i) const {
        return spawner->listFRSpawned[static_cast<std::size_t>(i)]
            ->gameObject()
            .GetComponent<RectTransform>()
            ->anchoredPosition;
    }

    FlyRewardSpawner* spawner = nullptr;
    // A world position: the landing test compares it with position(), not with anchoredPosition.
    const Vector2 counter{300, 1800};
    int landed = 0;
};

TEST_F(FlyIn, IconsFillTheFourQuadrantsInTurn) {
    spawner->StartFlyReward(8, counter, [this] { ++landed; });
    // All eight are placed after seven spawn intervals; the flight starts one interval later.
    RunSeconds(8 * 0.05 - 0.02);

    ASSERT_EQ(spawner->listFRSpawned.size(), 8u);
    // Multiplying a coordinate by its quadrant's sign gives a positive number only on the right
    // side. Icons 0 and 4 share the upper right, 1 and 5 the upper left.
    const Vector2 quadrant[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};  // upper right first
    for (int i = 0; i < 8; ++i) {
        Vector2 p = Placed(i);
        EXPECT_GT(p.x * quadrant[i % 4].x, 0) << "icon " << i;
        EXPECT_GT(p.y * quadrant[i % 4].y, 0) << "icon " << i;
        EXPECT_GE(p.x * p.x + p.y * p.y, FlyRewardSpawner::kMinSqrDistance);
        EXPECT_LE(p.x * p.x + p.y * p.y,
                  FlyRewardSpawner::kBurstRadius * FlyRewardSpawner::kBurstRadius);
        EXPECT_TRUE(spawner->listFRSpawned[static_cast<std::size_t>(i)]->gameObject().activeSelf());
    }
}

TEST_F(FlyIn, EveryIconLandsOnTheCounterAndTheLastOneRunsTheActionEvenWhilePaused) {
    // With the scale at zero, scaled time stands still, so the icons can only move if the spawner
    // runs on unscaled time.
    Time::SetTimeScale(0);
    spawner->StartFlyReward(8, counter, [this] { ++landed; });

    // Bursting takes 8 spawn times, launching 7 more, then the last flight.
    RunSeconds(8 * 0.05 + 7 * 0.05 + 0.5 - 0.1);
    // The whole run takes 0.4 + 0.35 + 0.5 = 1.25 seconds. This looks at 1.15, the next check at
    // 1.35.
    EXPECT_EQ(landed, 0);
    RunSeconds(0.2);

    EXPECT_EQ(landed, 1);
    for (const auto& icon : spawner->listFRSpawned) {
        EXPECT_FALSE(icon->gameObject().activeSelf());
        Vector2 at = icon->gameObject().GetComponent<RectTransform>()->position();
        EXPECT_NEAR(at.x, counter.x, 1e-3);
        EXPECT_NEAR(at.y, counter.y, 1e-3);
    }
    // A further second shows that the action is not run again.
    RunSeconds(1);
    EXPECT_EQ(landed, 1);
    // The scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

// The list only grows: eight icons are made, a run of five uses some of them, and a run of ten
// adds two. Only the last run passes an action, hence one landing.
TEST_F(FlyIn, IconsAreMadeOnceAndReused) {
    spawner->StartFlyReward(8, counter);
    RunSeconds(2);
    GameObject* first = &spawner->listFRSpawned[0]->gameObject();

    spawner->StartFlyReward(5, counter);
    RunSeconds(2);
    EXPECT_EQ(spawner->listFRSpawned.size(), 8u);
    spawner->StartFlyReward(10, counter, [this] { ++landed; });
    RunSeconds(2);

    EXPECT_EQ(spawner->listFRSpawned.size(), 10u);
    EXPECT_EQ(&spawner->listFRSpawned[0]->gameObject(), first);
    EXPECT_EQ(landed, 1);
}

TEST_F(FlyIn, NothingToFlyStillReportsTheLanding) {
    // No time is run afterwards, so the action has to be called inside StartFlyReward itself.
    spawner->StartFlyReward(0, counter, [this] { ++landed; });

    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(spawner->listFRSpawned.empty());
}

// ---- gem burst --------------------------------------------------------------------------------

struct GemCase {
    int amount, gems;
};

class GemCount : public ::testing::TestWithParam<GemCase> {};

TEST_P(GemCount, BiggerAmountsShowMoreGems) {
    EXPECT_EQ(EffectGem::GemCount(GetParam().amount), GetParam().gems) << GetParam().amount;
}

// The upper bound of a step is inclusive: 50 still gives 2 gems and 51 gives 3. Above 1000 the
// count stays at 9.
INSTANTIATE_TEST_SUITE_P(Cases, GemCount,
                         ::testing::Values(GemCase{1, 2}, GemCase{50, 2}, GemCase{51, 3},
                                           GemCase{100, 3}, GemCase{150, 4}, GemCase{200, 4},
                                           GemCase{201, 5}, GemCase{300, 5}, GemCase{301, 6},
                                           GemCase{400, 6}, GemCase{500, 7}, GemCase{501, 8},
                                           GemCase{1000, 8}, GemCase{1001, 9}, GemCase{250000, 9}));

class Gems : public WorldFixture {
  protected:
    Gems() {
        GameObject* canvas = widgets::CanvasLayer("Canvas", 16);
        effect = canvas->AddComponent<EffectGem>();
        effect->gemBase = Icon("Gem");
    }
    int Active() const {
        int n = 0;
        // Skips empty pool entries before asking whether the gem is active.
        for (const auto& gem : effect->poolArrayGem)
            n += gem && gem->activeSelf();
        return n;
    }

    EffectGem* effect = nullptr;
    int closed = 0;
};

TEST_F(Gems, BurstOfOneHundredFiftyShowsFourGemsAndClosesWithTheFirstArrival) {
    effect->ShowEffect(150, {540, 960}, {100, 1800}, [this] { ++closed; });
    // Four gems have three gaps of 0.08 between their launches, which puts this check at 0.66
    // seconds.
    RunSeconds(0.2 + 0.1 + 3 * 0.08 + 0.12);  // all launched, none landed yet

    EXPECT_EQ(effect->amountObj, 4);
    EXPECT_EQ(effect->poolArrayGem.size(), 4u);
    EXPECT_EQ(Active(), 4);
    RunSeconds(2);
    EXPECT_EQ(Active(), 0);
    // Four gems arrive but the action runs once.
    EXPECT_EQ(closed, 1);
    for (const auto& gem : effect->poolArrayGem) {
        Vector2 at = gem->GetComponent<RectTransform>()->position();
        EXPECT_NEAR(at.x, 100, 1e-3);
        EXPECT_NEAR(at.y, 1800, 1e-3);
    }

    // An amount of 40 needs two gems, fewer than the pool already holds.
    effect->ShowEffect(40, {540, 960}, {100, 1800});
    RunSeconds(2);
    EXPECT_EQ(effect->poolArrayGem.size(), 4u);  // reused
}

TEST_F(Gems, NoAmountClosesAtOnce) {
    effect->ShowEffect(0, {0, 0}, {1, 1}, [this] { ++closed; });

    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(effect->poolArrayGem.empty());
}

// 41 points make 40 steps, so index 20 is exactly halfway, where a quadratic Bezier curve weighs
// its points 1/4, 1/2 and 1/4: x = 2.5 + 78 + 75 = 155.5.
TEST(GemCurve, RunsFromTheOriginToExactlyTheTargetInFortyOnePoints) {
    auto points = EffectGem::CurvePoints({10, 20}, {300, 900}, 2, 3, 1, -1);

    ASSERT_EQ(points.size(), 41u);
    EXPECT_EQ(points.front(), (Vector2{10, 20}));
    EXPECT_EQ(points.back(), (Vector2{300, 900}));
    // Halfway: a quarter of each end and half the control point ((310 / 2 + 1, 310 / 3 - 1)).
    Vector2 mid = points[20];
    EXPECT_NEAR(mid.x, 0.25f * 10 + 0.5f * 156 + 0.25f * 300, 1e-3);
    EXPECT_NEAR(mid.y, 0.25f * 20 + 0.5f * (310.0f / 3 - 1) + 0.25f * 900, 1e-3);
}

}  // namespace
}  // namespace legion::test
