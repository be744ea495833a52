/*
 * Puts a gold or brick counter on a small canvas, gives it a shown amount and a different saved
 * balance, and checks how it travels from one to the other. Count starts the run, and Record then
 * steps frames, noting each new number and its moment until the end callback fires or time runs
 * out. The parameterized cases compare whole sequences of numbers, and the single tests check
 * pauses, the pulse and credits for kills. Gold and bricks share the fixture and differ in which
 * saved field they read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "game/core/util.h"
#include "game/ui/brick.h"
#include "game/ui/get_money_kill_enemy_challenge.h"
#include "game/ui/gold.h"
#include "game/ui/widgets.h"
#include "tests/game/ui/popups_fixture.h"
#include "tests/support/world_fixture.h"

namespace legion::test {
namespace {

struct CountCase {
    const char* name;
    int shown, saved;
    float increaseTime;
    std::vector<int> values;  // every new value shown, in order
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

// A counter on a canvas with the save record it reads.
template <class C>
class Counter : public WorldFixture {
  protected:
    Counter() {
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        save = data->gameSave.get();
        GameObject* canvas = widgets::CanvasLayer("Canvas", 0);
        GameObject* root = widgets::Panel("Counter", &canvas->transform(),
                                          widgets::Place::At({0.5f, 1}, {0, -90}, {380, 100}));
        text = widgets::Label("Amount", &root->transform(), widgets::Place::Fill(), "", 58);
        counter = root->AddComponent<C>();
        counter->goldAmountTMP = text;
        counter->myTransform = root;
        // The frame must pass before a test sets its own amounts, or Start would overwrite them
        // with the saved balance.
        RunFrames(1);  // Start shows the saved balance
    }

    // Runs until the action ran (at most `seconds`), noting every new value the counter shows
    // and when it showed it.
    void Record(double seconds) {
        const double start = now();
        // The amount already shown is the baseline, so it is not recorded as a new value.
        int last = counter->goldAmount;
        // The limit is on now(), which has to advance even at time scale 0: the paused brick test
        // ends its first Record this way, with done still false.
        while (!done && now() - start < seconds) {
            RunFrames(1);
            // The amount is sampled once per frame, so two changes within one frame would be noted
            // as one.
            if (counter->goldAmount != last) {
                last = counter->goldAmount;
                values.push_back(last);
                times.push_back(now());
            }
        }
    }
    void Count(int shown, int saved, float waitTime, float increaseTime) {
        counter->SetGoldAmount(shown);
        Saved() = saved;
        counter->StartIncreaseGold(waitTime, increaseTime, [this] { done = true; });
    }
    // Has no general body: a counter of another type needs its own specialization before it links.
    int& Saved();

    // Counts from c.shown up to c.saved at once and checks every value it showed on the way.
    void ExpectCountUp(const CountCase& c) {
        Count(c.shown, c.saved, 0, c.increaseTime);
        Record(5);

        EXPECT_TRUE(done);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(counter->goldAmount, c.saved);
        EXPECT_EQ(text->text, Util::LargeNumberConvert(c.saved));
    }

    DataManager* data = nullptr;
    GameSave* save = nullptr;
    Text* text = nullptr;
    C* counter = nullptr;
    bool done = false;
    // Grows in step with times: times[i] is when values[i] was first seen.
    std::vector<int> values;
    std::vector<double> times;
};

template <>
int& Counter<Gold>::Saved() {
    return save->gold;
}
template <>
int& Counter<Brick>::Saved() {
    return save->bricks;
}

using GoldCounter = Counter<Gold>;
using BrickCounter = Counter<Brick>;

// Leaves out the starting number: Steps(200, 40, 25) is 240, 280 and so on up to 1200.
std::vector<int> Steps(int from, int step, int count) {
    std::vector<int> v;
    for (int i = 1; i <= count; ++i)
        v.push_back(from + step * i);
    return v;
}

// ---- gold -------------------------------------------------------------------------------------

class GoldCountUp : public GoldCounter, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GoldCountUp, StepsTowardsTheSavedGold) {
    ExpectCountUp(GetParam());
}

std::vector<int> Then(std::vector<int> v, int last) {
    v.push_back(last);
    return v;
}

// The expected numbers fit one step per 0.02 s, with the step size a whole-number division. 0.5 s
// gives 25 steps, so 1010 moves by 40: 24 steps reach 960 and the last lands on 1010. For 7 the
// step is 0, so only the end shows a change. From 100 down to 0 in 0.1 s there are 5 steps of -20,
// and 0.01 s is too short for one step.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldCountUp,
    ::testing::Values(
        CountCase{"ThousandInTwentyFiveStepsOfForty", 200, 1200, 0.5f, Steps(200, 40, 25)},
        CountCase{"RemainderLandsOnTheLastStep", 0, 1010, 0.5f, Then(Steps(0, 40, 24), 1010)},
        CountCase{"LessThanAStepJumpsAtTheEnd", 0, 7, 0.5f, {7}},
        CountCase{"SpendingCountsDown", 100, 0, 0.1f, {80, 60, 40, 20, 0}},
        CountCase{"SpanOfTwentyFourSteps", 0, 480, 0.48f, Steps(0, 20, 24)},
        CountCase{"TooShortForOneStepShowsTheBalance", 0, 50, 0.01f, {50}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both the 0.3 s wait and the count must ignore the time scale; bricks do the opposite.
TEST_F(GoldCounter, GoldCountsOnRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);

    Count(0, 1000, 0.3f, 0.5f);
    Record(2);

    EXPECT_TRUE(done);
    ASSERT_FALSE(times.empty());
    EXPECT_GE(times.front(), 0.3);
    EXPECT_EQ(counter->goldAmount, 1000);
    Time::SetTimeScale(1);
}

TEST_F(GoldCounter, PulseAndFlashEndWhereTheyStarted) {
    Count(0, 1000, 0, 0.5f);
    // Halfway through the 0.5 s count, where the counter is enlarged and its text has lost most of
    // its red.
    RunSeconds(0.25);
    EXPECT_GT(counter->transform().localScale().x, 1.1f);
    EXPECT_LT(text->color.r, 0.5f);

    RunSeconds(1);

    EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1);
    EXPECT_EQ(text->color, Color::White());
}

TEST_F(GoldCounter, DecreaseShowsTheSavedGoldAtOnce) {
    save->gold = 12345;

    counter->StartDecreaseGold();

    EXPECT_EQ(text->text, "12345");
}

TEST_F(GoldCounter, KillCreditAddsTheGoldTwoSecondsLaterAndBlinksOnce) {
    const int before = save->gold;

    counter->GetMoneyKillEnemy_Challenge(0);
    counter->GetMoneyKillEnemy_Challenge(30);
    RunSeconds(0.5);
    counter->GetMoneyKillEnemy_Challenge(5);
    RunSeconds(1.4);
    EXPECT_EQ(save->gold, before);
    RunSeconds(0.2);

    EXPECT_EQ(save->gold, before + 30);
    EXPECT_EQ(counter->goldAmount, before + 30);
    EXPECT_EQ(text->color, Color::Green());
    ASSERT_TRUE(counter->increaseGold);
    // A copy of the handle, so its id can be compared once the second credit has arrived.
    const Coroutine blink = counter->increaseGold;
    RunSeconds(0.5);
    EXPECT_EQ(save->gold, before + 35);
    EXPECT_EQ(counter->increaseGold.id, blink.id);  // the second credit joined the running blink
    RunSeconds(1.0);
    EXPECT_FALSE(counter->increaseGold);
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 1);
    EXPECT_EQ(text->color, Color::White());
}

// ---- bricks -----------------------------------------------------------------------------------

class BrickCountUp : public BrickCounter, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BrickCountUp, StepsOrCountsOneByOne) {
    ExpectCountUp(GetParam());
}

// Seven bricks are fewer than the 25 steps of 0.5 s, so they go one at a time; 100 bricks go in
// steps of 4. With nothing to count the callback must still fire, though no new value appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrickCountUp,
    ::testing::Values(CountCase{"SevenBricksOneByOne", 0, 7, 0.5f, Steps(0, 1, 7)},
                      CountCase{"HundredBricksInSteps", 0, 100, 0.5f, Steps(0, 4, 25)},
                      CountCase{"NothingToCount", 5, 5, 0.5f, {}},
                      CountCase{"FewerBricksShowAtOnce", 10, 5, 0.5f, {5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrickCounter, OneByOnePausesAreTheSpanSharedOut) {
    Count(0, 7, 0, 0.5f);
    Record(2);

    ASSERT_EQ(times.size(), 7u);
    // Each pause is 0.5 / 7, about 0.071 s. A change is only seen at a frame's end, so a gap may
    // be up to one frame longer but not shorter.
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.5 / 7 - 1e-6);
        EXPECT_LE(times[i] - times[i - 1], 0.5 / 7 + kStep + 1e-6);
    }
}

TEST_F(BrickCounter, BricksWaitWhileTheGameIsPaused) {
    Time::SetTimeScale(0);

    Count(0, 7, 0.3f, 0.5f);
    Record(1);

    EXPECT_FALSE(done);
    EXPECT_TRUE(values.empty());
    Time::SetTimeScale(1);
    // The same count goes on from where it was held: nothing is started again, and done is still
    // false from the first Record.
    Record(2);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace legion::test
