/*
 * Runs DOTextInt on a Text and watches the numbers it writes on the way from one integer to
 * another. A recording convertor captures each step, so the tests can check the order, the range
 * and the exact last value as well as the text. The remaining tests cover the plain decimal
 * default, chaining on the returned tween and a null text.
 */
#include "game/core/dotween_ex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/core/util.h"
#include "tests/game/core/core_fixture.h"

namespace legion::test {
namespace {

struct CountCase {
    int from, to;
    float duration;  // seconds; not a whole number of frames, so the end falls between frames
};

class DOTextIntTest : public test::CoreFixture, public ::testing::WithParamInterface<CountCase> {
  protected:
    Text* MakeText() { return GameObject::Create("txt_Gold")->AddComponent<Text>(); }
};

TEST_P(DOTextIntTest, WritesEachConvertedStepAndEndsExactlyOnTheFinalValue) {
    const CountCase& c = GetParam();
    Text* text = MakeText();
    std::vector<int> seen;
    // The convertor holds `seen` by reference; the tween ends within the 1.5 durations run below,
    // before `seen` goes away.
    DOTweenEx::Convertor convertor = [&seen](int v) {
        seen.push_back(v);
        return Util::LargeNumberConvert(v, TextColor::yellow);
    };

    DOTweenEx::DOTextInt(text, c.from, c.to, c.duration, convertor);
    RunSeconds(c.duration / 2);
    ASSERT_FALSE(seen.empty());
    // The text must be the convertor's result for the newest value, not a number formatted some
    // other way.
    EXPECT_EQ(text->text, Util::LargeNumberConvert(seen.back(), TextColor::yellow));
    EXPECT_NE(seen.back(), c.to) << "still counting half-way";
    RunSeconds(c.duration);

    EXPECT_EQ(seen.back(), c.to);
    EXPECT_EQ(text->text, Util::LargeNumberConvert(c.to, TextColor::yellow));
    // The bounds are sorted because a count may also fall, as from 500 to 120. The loop then rules
    // out overshooting and stepping back in either direction.
    const int lo = std::min(c.from, c.to), hi = std::max(c.from, c.to);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], lo);
        EXPECT_LE(seen[i], hi);
        if (i > 0) {
            EXPECT_TRUE(c.to > c.from ? seen[i] >= seen[i - 1] : seen[i] <= seen[i - 1])
                << "step " << i << " goes back";
        }
    }
}

// The cases count up, down and across large values; 0.31 s is 18.6 frames, so that count ends
// between two frames.
INSTANTIATE_TEST_SUITE_P(Counts, DOTextIntTest,
                         ::testing::Values(CountCase{0, 250, 0.31f}, CountCase{500, 120, 0.45f},
                                           CountCase{99000, 1250000, 0.8f}));

class DOTextIntDefaultsTest : public test::CoreFixture {};

TEST_F(DOTextIntDefaultsTest, WithoutAConvertorTheTextIsThePlainDecimal) {
    Text* text = GameObject::Create("txt")->AddComponent<Text>();

    Tween t = DOTweenEx::DOTextInt(text, 7, 120000, 0.2f);
    RunSeconds(0.3);

    EXPECT_EQ(text->text, "120000");
    // The 0.2 s count is over after 0.3 s, and a finished tween no longer reports itself active.
    EXPECT_FALSE(t.IsActive());
}

TEST_F(DOTextIntDefaultsTest, TheTweenIsReturnedForChaining) {
    Text* text = GameObject::Create("txt")->AddComponent<Text>();
    bool completed = false;

    DOTweenEx::DOTextInt(text, 0, 10, 0.2f).SetDelay(0.5f).OnComplete([&] { completed = true; });
    RunSeconds(0.4);
    // At 0.4 s the 0.5 s delay still holds, and not even the starting 0 may be written. The count
    // ends at 0.7 s, before the next check at 0.8 s.
    EXPECT_EQ(text->text, "");
    RunSeconds(0.4);

    EXPECT_TRUE(completed);
    EXPECT_EQ(text->text, "10");
}

TEST_F(DOTextIntDefaultsTest, NoTextGivesAnInertTween) {
    Tween t = DOTweenEx::DOTextInt(nullptr, 0, 10, 0.2f);

    EXPECT_FALSE(t.IsActive());
    t.Kill();  // harmless
}

}  // namespace
}  // namespace legion::test
