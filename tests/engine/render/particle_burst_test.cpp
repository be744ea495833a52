/*
 * Checks a fixed-size particle pool through its public calls: Emit fills free slots, Update moves
 * and ages the particles and drops those whose life is over, and AppendTo writes the living ones
 * to a DrawList. Each test builds its own burst, so no state passes between tests. They all start
 * from one shared set of settings, and those that need special values change their copy before
 * emitting. Expected values come from ranges and worked formulas, not from particular random
 * numbers.
 */
#include "engine/render/particle_burst.h"

#include <gtest/gtest.h>

namespace legion::test {
namespace {

ParticleBurstSettings Sparks() {
    ParticleBurstSettings s;
    s.count = 12;
    s.lifeMin = 0.4f;
    s.lifeMax = 0.8f;
    s.speedMin = 2;
    s.speedMax = 4;
    return s;
}

TEST(ParticleBurst, PoolNeverGrowsPastItsCapacity) {
    ParticleBurst burst(10);
    ParticleBurstSettings s = Sparks();
    s.count = 25;

    burst.Emit({0, 0, 0}, s);
    burst.Emit({0, 0, 0}, s);

    EXPECT_EQ(burst.AliveCount(), 10);
    EXPECT_EQ(burst.Capacity(), 10);
}

TEST(ParticleBurst, ParticlesDieAtTheEndOfTheirLifeAndFreeTheirSlots) {
    ParticleBurst burst(16);
    burst.Emit({0, 0, 0}, Sparks());

    // 0.39 is just under lifeMin 0.4, so no particle may have died yet. The next step brings the
    // total to 0.81, past lifeMax 0.8.
    burst.Update(0.39f);
    EXPECT_EQ(burst.AliveCount(), 12);
    burst.Update(0.42f);  // past lifeMax
    EXPECT_EQ(burst.AliveCount(), 0);
    EXPECT_FALSE(burst.IsPlaying());

    burst.Emit({0, 0, 0}, Sparks());
    EXPECT_EQ(burst.AliveCount(), 12);
}

TEST(ParticleBurst, SameSeedSameEffect) {
    ParticleBurst a(32, 99), b(32, 99);
    a.Emit({1, 2, 3}, Sparks());
    b.Emit({1, 2, 3}, Sparks());
    a.Update(0.1f);
    b.Update(0.1f);

    for (int i = 0; i < a.AliveCount(); ++i)
        EXPECT_EQ(a.At(i).position, b.At(i).position);
}

TEST(ParticleBurst, StartsInsideTheConeWithinTheSpeedRange) {
    ParticleBurst burst(64, 5);
    ParticleBurstSettings s = Sparks();
    s.count = 64;
    s.direction = {1, 0, 0};
    s.spreadDegrees = 30;

    burst.Emit({0, 0, 0}, s);

    for (int i = 0; i < burst.AliveCount(); ++i) {
        Vector3 v = burst.At(i).velocity;
        float speed = v.Magnitude();
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        // The direction is the unit x axis, so v.x / speed is the cosine of the angle to it.
        // Staying within 30 degrees means a cosine of at least about 0.866.
        EXPECT_GE(v.x / speed, std::cos(30 * Mathf::Deg2Rad) - 1e-4f);
    }
}

TEST(ParticleBurst, GravityPullsAndDragSlows) {
    ParticleBurst burst(1);
    ParticleBurstSettings s = Sparks();
    s.count = 1;
    s.spreadDegrees = 0;
    s.direction = Vector3::Right();
    s.speedMin = s.speedMax = 10;
    s.gravity = {0, -10, 0};
    s.drag = 0.5f;
    burst.Emit({0, 0, 0}, s);

    burst.Update(0.1f);

    Vector3 v = burst.At(0).velocity;
    // Gravity is added before drag scales the result: y goes from 0 to -1 and then to -0.95, while
    // x goes from 10 to 9.5. With drag first, y would end at -1.
    EXPECT_NEAR(v.x, 10 * (1 - 0.05f), 1e-3f);
    EXPECT_NEAR(v.y, -1 * (1 - 0.05f), 1e-3f);
    EXPECT_GT(burst.At(0).position.x, 0);
    EXPECT_LT(burst.At(0).position.y, 0);
}

TEST(ParticleBurst, SizeAndColourBlendOverLife) {
    ParticleBurst burst(1);
    ParticleBurstSettings s = Sparks();
    s.count = 1;
    s.lifeMin = s.lifeMax = 1;
    s.sizeStart = 0.4f;
    s.sizeEnd = 0;
    s.colorStart = Color(1, 0, 0, 1);
    s.colorEnd = Color(0, 0, 1, 0);
    burst.Emit({0, 0, 0}, s);
    DrawList list;

    burst.Update(0.5f);
    burst.AppendTo(list);

    ASSERT_EQ(list.Particles().size(), 1u);
    EXPECT_NEAR(list.Particles()[0].size, 0.2f, 1e-4f);
    EXPECT_NEAR(list.Particles()[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(list.Particles()[0].color.a, 0.5f, 1e-4f);
}

TEST(ParticleBurst, NegativeTimeStepChangesNothing) {
    // The settings ask for 12 particles but the pool holds 4, hence the count expected below.
    ParticleBurst burst(4);
    burst.Emit({0, 0, 0}, Sparks());
    Vector3 before = burst.At(0).position;

    burst.Update(-1);

    EXPECT_EQ(burst.AliveCount(), 4);
    EXPECT_EQ(burst.At(0).position, before);
}

}  // namespace
}  // namespace legion::test
