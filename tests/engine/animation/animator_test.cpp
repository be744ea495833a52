// The Animator's runtime: transitions by trigger, condition and exit time, direct play, events
// exactly once per pass whatever the step, freezing, enabling, and handlers that change the
// animator while it fires. The controller is the fixture's (animation_fixture.h).
#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "tests/engine/animation/animation_fixture.h"

namespace legion::test {
namespace {

using ::testing::ElementsAre;
using Events = std::vector<std::string>;

// Drives one animator through the fixture's controller and checks its state, time, events and pose
// after each step. Most tests call Advance directly with binary fractions such as 0.0625, so sums
// land exactly on event and exit times; the game-time test goes through the world instead. The
// usual course is to enter a state, set parameters, advance, then compare. Events gather in one
// vector, which a test clears when earlier ones would blur the result. The later tests change the
// animator from inside its own event calls.
TEST_F(AnimatorFixture, TriggerTakesItsTransitionAndIsConsumed) {
    anim->SetTrigger("Go");
    EXPECT_TRUE(anim->GetTrigger("Go"));

    Advance(0.0625f);

    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_EQ(anim->currentStateHash(), AnimatorStringToHash("walk"));
    EXPECT_FALSE(anim->GetTrigger("Go"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0625f) << "the whole step goes to the new state";
}

// The two halves differ in one flag: the any-state transition to "walk" lacks canTransitionToSelf,
// while the one to "once" has it.
TEST_F(AnimatorFixture, TriggerAimedAtTheCurrentStateWaitsUnlessItMayRestartIt) {
    anim->Play("walk");
    Advance(0.25f);
    anim->SetTrigger("Go");

    Advance(0.25f);

    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
    EXPECT_TRUE(anim->GetTrigger("Go")) << "not consumed: it waits";
    // "Go" is still waiting and would pull the animator out of "once" at the next update, so it
    // has to be cleared before the second half.
    anim->ResetAllTriggers();
    EXPECT_FALSE(anim->GetTrigger("Go"));

    anim->Play("once");
    Advance(0.5f);
    anim->SetTrigger("Once");
    // Time restarts at 0 and takes this whole step, giving 0.125; without the restart it would
    // read 0.625.
    Advance(0.125f);

    EXPECT_EQ(anim->currentStateName(), "once");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.125f) << "restarted by its own trigger";
    EXPECT_FALSE(anim->GetTrigger("Once"));
}

// Each row enters a state, changes parameters and lets a single update decide. The rows sit on
// both sides of the limits: 2.5 passes "greater than 2" and 2.0 does not, and -1 passes both tests
// on "Kind" where 5 fails the second.
TEST_F(AnimatorFixture, ConditionsOnFloatsBoolsAndIntsPickTheTransition) {
    struct Case {
        const char* name;
        const char* from;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing set: stays", "idle", [](Animator&) {}, "idle"},
        {"float above its threshold", "idle", [](Animator& a) { a.SetFloat("Speed", 2.5f); },
         "walk"},
        {"float at its threshold is not greater", "idle",
         [](Animator& a) { a.SetFloat("Speed", 2.0f); }, "idle"},
        {"bool true", "idle", [](Animator& a) { a.SetBool("Fast", true); }, "lap"},
        {"int not zero and below five", "idle", [](Animator& a) { a.SetInteger("Kind", -1); },
         "once"},
        {"int five fails 'less than five'", "idle", [](Animator& a) { a.SetInteger("Kind", 5); },
         "idle"},
        {"the first transition listed wins", "idle",
         [](Animator& a) {
             // Both transitions out of "idle" hold now. The one to "walk" was added before the one
             // to "lap", so order of adding decides, not the order of these calls.
             a.SetBool("Fast", true);
             a.SetFloat("Speed", 3.0f);
         },
         "walk"},
        {"float below its threshold", "walk", [](Animator& a) { a.SetFloat("Speed", 0.25f); },
         "idle"},
        {"int equal", "walk", [](Animator& a) { a.SetInteger("Kind", 7); }, "hold"},
        {"any state comes before the state's own", "walk",
         [](Animator& a) {
             // "Kind" 7 alone would lead from "walk" to "hold", but the transitions from any state
             // are tried first, so the trigger wins.
             a.SetInteger("Kind", 7);
             a.SetTrigger("Once");
         },
         "once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts parameters back to their defaults, so that "Fast" or "Kind" from one row cannot
        // steer the next.
        anim->Restart();
        anim->Play(c.from);
        c.set(*anim);

        // Short enough that the state just entered does not reach an exit of its own within the
        // same step.
        Advance(0.0625f);

        EXPECT_EQ(anim->currentStateName(), c.expected);
    }
}

// A looping state with nothing to take stops looking until something changes; every kind of
// change must still be seen at the next update, however long the state has been quiet.
TEST_F(AnimatorFixture, ALongQuietLoopStillHearsEachChangeAtTheNextUpdate) {
    struct Case {
        const char* name;
        const char* from;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    const Case cases[] = {
        {"a float", "idle", [](Animator& a) { a.SetFloat("Speed", 2.5f); }, "walk"},
        {"a bool", "idle", [](Animator& a) { a.SetBool("Fast", true); }, "lap"},
        {"an int", "walk", [](Animator& a) { a.SetInteger("Kind", 7); }, "hold"},
        {"a trigger", "walk", [](Animator& a) { a.SetTrigger("Once"); }, "once"},
        {"a play into a state whose condition already holds", "lap",
         [](Animator& a) {
             // "Speed" changes while "lap" is current, where no transition reads it. Entering
             // "walk" must itself start a new look at the conditions, or "Speed" below 0.5 would
             // go unnoticed.
             a.SetFloat("Speed", 0.25f);
             a.Play("walk");
         },
         "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anim->Restart();
        anim->Play(c.from);
        // Half a second of updates with nothing to take lets the state go quiet. It is also short
        // of the exit at 0.75 in "lap".
        for (int i = 0; i < 30; ++i)
            Advance(1.0f / 60);
        // If the state had already moved, the change below would prove nothing, so the row ends
        // here.
        ASSERT_EQ(anim->currentStateName(), c.from);

        c.set(*anim);
        Advance(1.0f / 60);

        EXPECT_EQ(anim->currentStateName(), c.expected);
    }
}

// The rest of the step is handed on in seconds and then measured against the new clip's length.
// Dropping it would make the outcome depend on the frame rate.
TEST_F(AnimatorFixture, ExitTimeTransitionCarriesTheRestOfTheStepIntoTheNextState) {
    anim->Play("once");
    Advance(0.9375f);
    EXPECT_EQ(anim->currentStateName(), "once");

    Advance(0.25f);  // passes the exit at 1.0 by 0.1875 s

    EXPECT_EQ(anim->currentStateName(), "after");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.375f) << "0.1875 s of a 0.5 s clip";
    EXPECT_THAT(events, ElementsAre("once.a", "once.end", "after.start"))
        << "the end event fires before the exit due at the same time";
}

TEST_F(AnimatorFixture, ExitTimeWithAConditionWaitsOnTheLastFrameOfAClipThatDoesNotLoop) {
    anim->Play("hold");
    Advance(1.5f);

    EXPECT_EQ(anim->currentStateName(), "hold");
    // The state's own time runs on past the end while the pose stays at 1.0, so the two must not
    // be used for each other.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(anim->pose().current.normalizedTime, 1.0f) << "holds its last frame";

    // The exit at 1.0 was passed long ago, yet it stays open on a clip that does not loop. The
    // next update after the condition turns true takes it.
    anim->SetBool("Fast", true);
    Advance(0.0625f);

    EXPECT_EQ(anim->currentStateName(), "after");
}

// A loop treats its exit time differently from a clip that ends: a crossing missed for want of its
// condition is not kept open, and the next chance comes one pass later.
TEST_F(AnimatorFixture, ExitTimeOnALoopIsMetOncePerPassIfItsConditionHoldsThen) {
    anim->Play("lap");
    Advance(1.0f);
    EXPECT_EQ(anim->currentStateName(), "lap") << "0.75 passed while the condition was false";

    // 9 meets the exit condition of "lap" but not the "less than 5" test from "idle", so the
    // animator stays in "idle" once it gets there.
    anim->SetInteger("Kind", 9);
    Advance(0.5f);  // 1.5: the next crossing, at 1.75, is still ahead
    EXPECT_EQ(anim->currentStateName(), "lap");

    // From 1.5 to 2.0 the step crosses 1.75 with the condition true; the 0.25 s left over go to
    // "idle".
    Advance(0.5f);

    EXPECT_EQ(anim->currentStateName(), "idle");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.25f);
}

TEST_F(AnimatorFixture, PlayJumpsStraightToAStateAtTheGivenTime) {
    EXPECT_TRUE(anim->Play("once", 0.5f));
    EXPECT_EQ(anim->currentStateName(), "once");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);

    Advance(0.25f);
    EXPECT_TRUE(events.empty()) << "once.a at 0.25 was skipped by starting at 0.5";
    // Reaches 1.0 exactly with no time to spare. The end event, the exit and the entry event of
    // "after" still happen in this same step.
    Advance(0.25f);
    EXPECT_THAT(events, ElementsAre("once.end", "after.start"));

    // An unknown state name is reported by the return value and leaves the current state alone.
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_EQ(anim->currentStateName(), "after");

    anim->Play("walk", 1.25f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.25f) << "a loop starts within its pass";
    anim->Play("hold", 3.0f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f) << "a clip that does not loop is clamped";

    events.clear();
    anim->Play("walk");
    Advance(0.0625f);
    EXPECT_THAT(events, ElementsAre("walk.start")) << "an event at the entry time fires";
}

// Checks that the way time is cut into steps does not alter the events: the first three rows cover
// 2.5 passes in twenty steps, one step, and two steps at double speed, and expect the same list.
TEST_F(AnimatorFixture, EventsFireOncePerPassInOrderWhateverTheStep) {
    const Events twoAndAHalfLoops = {"walk.start", "walk.mid", "walk.end",   "walk.start",
                                     "walk.mid",   "walk.end", "walk.start", "walk.mid"};
    struct Case {
        const char* name;
        const char* state;
        float speed;
        std::vector<float> steps;  // game seconds
        Events expected;
    };
    // In the row with steps ending on pass ends, time 2.0 belongs to two passes, so it fires
    // "walk.end" and then the "walk.start" of the third. Eight steps of 0.3 s make 2.4, short of
    // the third "walk.mid" at 2.5. In the last row "once" uses 1 s of the 2, and the other second
    // is two passes of "after", whose start event fires at 0, 0.5 and 1.0 s.
    const Case cases[] = {
        {"small steps over 2.5 loops", "walk", 1, std::vector<float>(20, 0.125f), twoAndAHalfLoops},
        {"one step over 2.5 loops", "walk", 1, {2.5f}, twoAndAHalfLoops},
        {"animator speed scales the step", "walk", 2, {0.625f, 0.625f}, twoAndAHalfLoops},
        {"steps ending exactly on pass ends",
         "walk",
         1,
         {1.0f, 1.0f},
         {"walk.start", "walk.mid", "walk.end", "walk.start", "walk.mid", "walk.end",
          "walk.start"}},
        {"uneven frame times",
         "walk",
         1,
         std::vector<float>(8, 0.3f),  // 2.4 s
         {"walk.start", "walk.mid", "walk.end", "walk.start", "walk.mid", "walk.end",
          "walk.start"}},
        {"no loop: small steps fire once",
         "hold",
         1,
         std::vector<float>(32, 0.125f),
         {"hold.mid", "hold.end"}},
        {"no loop: one long step fires once", "hold", 1, {10.0f}, {"hold.mid", "hold.end"}},
        {"a long step runs on through the exit into a loop",
         "once",
         1,
         {2.0f},
         {"once.a", "once.end", "after.start", "after.start", "after.start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anim->Restart();
        // Set for each row, so the row at double speed does not affect those after it.
        anim->SetSpeed(c.speed);
        anim->Play(c.state);
        // The vector belongs to the fixture and still holds the previous row's events.
        events.clear();

        for (float step : c.steps)
            Advance(step);

        EXPECT_EQ(events, c.expected);
    }
}

// Compares the state's running time with the pose. For a loop at 2.25 the pose keeps the fraction,
// 0.25; for a clip that ends, 3.0 is held at 1.0. The loop flag tells a reader of the pose which
// rule applied.
TEST_F(AnimatorFixture, LoopWrapsWhileAClipThatDoesNotLoopHoldsItsEnd) {
    anim->Play("walk");
    Advance(2.25f);

    EXPECT_FLOAT_EQ(anim->normalizedTime(), 2.25f) << "counts the passes";
    EXPECT_FLOAT_EQ(anim->pose().current.normalizedTime, 0.25f);
    EXPECT_TRUE(anim->pose().current.loop);

    anim->Play("hold");
    Advance(3.0f);

    EXPECT_FLOAT_EQ(anim->normalizedTime(), 3.0f);
    EXPECT_FLOAT_EQ(anim->pose().current.normalizedTime, 1.0f);
    EXPECT_FALSE(anim->pose().current.loop);
}

TEST_F(AnimatorFixture, SpeedZeroFreezesTimeEventsAndTransitions) {
    anim->Play("walk");
    Advance(0.25f);
    events.clear();
    anim->SetSpeed(0.0f);
    // Set while frozen: this trigger would normally win at the next update, so it shows that
    // transitions stand still along with time.
    anim->SetTrigger("Once");

    // A second of game time times speed 0 is no movement at all, so the trigger is neither taken
    // nor used up.
    Advance(1.0f);

    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.25f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(anim->GetTrigger("Once")) << "the trigger waits for time to move";

    anim->SetSpeed(1.0f);
    Advance(0.0625f);

    EXPECT_EQ(anim->currentStateName(), "once");
}

// Here the world steps the animator through its normal update, so the time scale takes effect.
// Sixtieths of a second are not exact in binary, hence the tolerances.
TEST_F(AnimatorFixture, UpdateFollowsGameTimeAndAPausedGameFreezesIt) {
    anim->Play("walk");
    for (int i = 0; i < 30; ++i)
        world.Step(1.0f / 60.0f);
    // Kept as measured, so the check after the pause compares with the real value and not with an
    // ideal 0.5.
    const float afterHalfASecond = anim->normalizedTime();
    EXPECT_NEAR(afterHalfASecond, 0.5f, 1e-4f);

    Time::SetTimeScale(0.0f);
    anim->SetTrigger("Hold");
    events.clear();
    for (int i = 0; i < 60; ++i)
        world.Step(1.0f / 60.0f);

    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), afterHalfASecond);
    EXPECT_TRUE(events.empty());

    Time::SetTimeScale(0.5f);
    // The trigger set during the pause is taken as soon as time moves, and "hold" gets the whole
    // scaled step of 0.5/60 s.
    world.Step(1.0f / 60.0f);

    EXPECT_EQ(anim->currentStateName(), "hold");
    EXPECT_NEAR(anim->normalizedTime(), 0.5f / 60.0f, 1e-5f) << "at half the game speed";
}

TEST_F(AnimatorFixture, StateSpeedParameterScalesTheClipRate) {
    anim->Play("walk");
    anim->SetFloat("Speed", 2.0f);
    // 0.25 s at rate 2 moves the clip by 0.5.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);

    // 0.5 is not less than 0.5, so the transition to "idle" stays shut. One second at this rate
    // adds 0.5 to the 0.5 already there.
    anim->SetFloat("Speed", 0.5f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
}

TEST_F(AnimatorFixture, DisabledAnimatorStandsStillAndStartsOverWhenEnabledAgain) {
    // Between 0.5 and 2, so it moves the animator neither out of "walk" nor out of "idle". It also
    // differs from the default of 1, which makes its survival visible below. As the rate, it turns
    // 0.25 s into 0.375.
    anim->SetFloat("Speed", 1.5f);
    anim->Play("walk");
    Advance(0.25f);
    // Already in "walk", so this trigger stays pending until the animator is disabled.
    anim->SetTrigger("Go");

    anim->SetEnabled(false);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.375f) << "a disabled animator does not advance";
    anim->SetEnabled(true);

    EXPECT_EQ(anim->currentStateName(), "idle") << "back in the default state";
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
    EXPECT_FALSE(anim->GetTrigger("Go")) << "no stale trigger survives";
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1.5f) << "values stay";

    // With this flag set, switching off and on again keeps both state and time.
    anim->keepStateOnDisable = true;
    anim->Play("walk");
    Advance(0.25f);
    // This goes through the object and not the component, so the flag is tested on the other way
    // an animator gets switched off.
    object->SetActive(false);
    object->SetActive(true);

    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.375f);
}

TEST_F(AnimatorFixture, CrossFadeFadesThePreviousStateOutOverItsDuration) {
    anim->Play("walk");
    Advance(0.25f);
    events.clear();

    // No time has passed yet, so "hold" is current at once but has weight 0, and the pose still
    // shows "walk" alone.
    anim->CrossFade("hold", 0.5f);

    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_EQ(anim->currentStateName(), "hold") << "the destination is current at once";
    AnimationPose pose = anim->pose();
    EXPECT_EQ(pose.current.state, "hold");
    EXPECT_EQ(pose.previous.state, "walk");
    EXPECT_FLOAT_EQ(pose.weight, 0.0f);

    // Half of the 0.5 s fade gives weight 0.5. "walk" moves from 0.25 to 0.5, right onto
    // "walk.mid", which would be heard if a fading state still fired events.
    Advance(0.25f);
    pose = anim->pose();
    EXPECT_FLOAT_EQ(pose.weight, 0.5f);
    EXPECT_FLOAT_EQ(pose.previous.normalizedTime, 0.5f) << "the old state keeps moving";
    EXPECT_FLOAT_EQ(pose.current.normalizedTime, 0.25f);
    EXPECT_THAT(events, ElementsAre()) << "the fading state fires nothing (walk.mid at 0.5)";

    Advance(0.25f);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_FLOAT_EQ(anim->pose().weight, 1.0f);
}

// Writes into the same vector as the fixture's listener, with a prefix, so one list shows both who
// heard an event and in which order. The log pointer has to be set before the first event arrives.
struct Relay : Component, AnimationEventReceiver {
    Events* log = nullptr;
    void OnAnimationEvent(const std::string& name) override { log->push_back("relay:" + name); }
};

TEST_F(AnimatorFixture, ReceiversOnTheSameObjectHearEventsBeforeListeners) {
    Relay* relay = object->AddComponent<Relay>();
    relay->log = &events;
    // The child has a receiver too, which shows that events stay on the animator's own object and
    // do not travel down the hierarchy.
    GameObject* child = GameObject::Create("child", &object->transform());
    child->AddComponent<Relay>()->log = &events;
    anim->Play("once");

    Advance(0.5f);
    EXPECT_THAT(events, ElementsAre("relay:once.a", "once.a")) << "the child's relay hears nothing";

    events.clear();
    // A disabled receiver is passed over, while the listener goes on hearing events.
    relay->SetEnabled(false);
    Advance(0.5f);
    EXPECT_THAT(events, ElementsAre("once.end", "after.start"));
}

TEST_F(AnimatorFixture, PlayFromInsideAnEventEndsTheOldStatesEventsForThatFrame) {
    anim->AddEventListener([&](const std::string& e) {
        // Changes state in the middle of a step that still has two seconds to run.
        if (e == "walk.mid")
            anim->Play("hold");
    });
    anim->Play("walk");

    Advance(2.5f);

    EXPECT_THAT(events, ElementsAre("walk.start", "walk.mid"));
    EXPECT_EQ(anim->currentStateName(), "hold");
    // Play drops the rest of the step, unlike an exit transition, which carries it over. The
    // remaining events of "walk" are dropped with it.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);

    Advance(0.75f);
    EXPECT_THAT(events, ElementsAre("walk.start", "walk.mid", "hold.mid"));
}

TEST_F(AnimatorFixture, DisablingFromInsideAnEventStopsTheAdvanceThere) {
    anim->AddEventListener([&](const std::string& e) {
        // Disabling takes effect at once, inside the running step, and does not wait for the next
        // update.
        if (e == "walk.mid")
            anim->SetEnabled(false);
    });
    anim->Play("walk");

    Advance(2.5f);

    EXPECT_THAT(events, ElementsAre("walk.start", "walk.mid"));
    // Time stops at the moment of the event and not at the 2.5 the step would have reached.
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
}

TEST_F(AnimatorFixture, ListenersMayRemoveThemselvesAndAddOthersWhileAnEventFires) {
    // Captured by reference, because the id is known only after AddEventListener returns, which is
    // later than the handler is built.
    int once = 0, selfId = 0;
    Events late;
    selfId = anim->AddEventListener([&](const std::string&) {
        ++once;
        anim->RemoveEventListener(selfId);
        // The new listener joins during "walk.start" but must not be called for that same event.
        anim->AddEventListener([&](const std::string& e) { late.push_back(e); });
    });
    anim->Play("walk");

    // One pass ending exactly at 1.0 fires four events: start, mid, end and the start of the next
    // pass. The first reaches the listener that removes itself, the other three its successor.
    Advance(1.0f);

    EXPECT_EQ(once, 1);
    EXPECT_THAT(late, ElementsAre("walk.mid", "walk.end", "walk.start")) << "from the next on";
    anim->RemoveEventListener(listener);
    Advance(0.5f);
    // The "walk.mid" at 1.5 has fired by now, yet the fixture's listener was removed before it and
    // stays at four.
    EXPECT_EQ(events.size(), 4u) << "a removed listener hears no more";
}

// The first call names nothing that exists; the other three name a parameter of another type.
// Setters and getters go by type as well as name, so a mismatch writes nothing and reads as zero.
TEST_F(AnimatorFixture, UnknownOrMistypedParametersChangeNothing) {
    anim->SetTrigger("Nope");
    anim->SetFloat("Go", 3.0f);
    anim->SetBool("Speed", true);
    anim->SetInteger("Fast", 1);

    // Had the float call set "Go", this update would leave "idle", so the state is a second check.
    Advance(0.0625f);

    EXPECT_EQ(anim->currentStateName(), "idle");
    EXPECT_FALSE(anim->GetTrigger("Go"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1.0f);
    EXPECT_FALSE(anim->GetBool("Fast"));
    EXPECT_EQ(anim->GetInteger("Fast"), 0);
    EXPECT_FLOAT_EQ(anim->GetFloat("Nope"), 0.0f);
}

TEST_F(AnimatorFixture, WithoutAUsableControllerEveryCallIsHarmless) {
    auto draft = std::make_shared<AnimatorController>("draft");
    draft->AddClip(AnimationClip("idle", 1.0f, true));
    draft->AddState({.name = "idle", .clip = "idle"});  // never finalized

    // The controller from the set-up was in use until now. Refusing the draft does not bring it
    // back: the animator ends up with none.
    anim->SetController(draft);
    EXPECT_EQ(anim->controller(), nullptr) << "an unfinalized controller is refused";

    anim->SetTrigger("Go");
    EXPECT_FALSE(anim->Play("walk"));
    Advance(1.0f);
    EXPECT_EQ(anim->currentStateName(), "");
    EXPECT_EQ(anim->pose().current.state, "");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
}

TEST_F(AnimatorFixture, RestartReturnsParametersToTheirDefaults) {
    anim->SetFloat("Speed", 4.0f);
    anim->SetBool("Fast", true);
    anim->SetTrigger("Go");
    // Lets "Go" take the animator to "walk", so that Restart has a state to undo as well as
    // parameters.
    Advance(0.0625f);

    anim->Restart();

    EXPECT_EQ(anim->currentStateName(), "idle");
    // Had "Speed" stayed at 4, "idle" would leave for "walk" at the next update.
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1.0f);
    EXPECT_FALSE(anim->GetBool("Fast"));
    EXPECT_FALSE(anim->IsInTransition());
}

}  // namespace
}  // namespace legion::test
