/*
 * Injects pointer, key and text events and reads them back through the static Input calls. An
 * injected event waits for the next World::Step, which makes it one of that frame's events. Down,
 * up and typed text then last for that frame alone, while the held state and the pointer position
 * carry on. With a world, a test therefore injects, steps and only then reads, and it saves
 * whatever it needs before stepping again.
 */
#include "engine/input/input_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace legion::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What button 0 reports in one frame, kept as a value so that whole sequences can be compared at
// once.
struct PointerFrame {
    bool down, held, up;
    bool operator==(const PointerFrame&) const = default;
};

PointerFrame Sample() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

class InputModuleTest : public ::testing::Test {
  protected:
    World world;
    // Belongs to the world above and must stay declared after it.
    InputModule& input = InputModule::Get(world);
};

TEST_F(InputModuleTest, InjectedPressAndReleaseAreEachVisibleForExactlyOneFrame) {
    std::vector<PointerFrame> frames;

    Input::InjectPointer(PointerPhase::Down, {100, 200});
    world.Step(kFrame);
    frames.push_back(Sample());
    world.Step(kFrame);
    frames.push_back(Sample());
    Input::InjectPointer(PointerPhase::Up, {120, 210});
    world.Step(kFrame);
    frames.push_back(Sample());
    world.Step(kFrame);
    frames.push_back(Sample());

    // One row per frame: pressed, still held, released, idle.
    EXPECT_EQ(frames, (std::vector<PointerFrame>{{true, true, false},
                                                 {false, true, false},
                                                 {false, false, true},
                                                 {false, false, false}}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{120, 210}));
}

TEST_F(InputModuleTest, QuickTapBetweenTwoFramesShowsDownAndUpInTheSameFrame) {
    Input::InjectPointer(PointerPhase::Down, {10, 10});
    Input::InjectPointer(PointerPhase::Up, {10, 10});

    world.Step(kFrame);

    // held shows the state after both events, so it is already false, while down and up each
    // record that a change took place.
    EXPECT_EQ(Sample(), (PointerFrame{true, false, true}));
    world.Step(kFrame);
    EXPECT_EQ(Sample(), (PointerFrame{false, false, false}));
}

TEST_F(InputModuleTest, EventsInjectedDuringAFrameArriveInTheNextOne) {
    struct Injector : Component {
        int frame = 0;
        void Update() override {
            // Update runs after the frame has taken its input, so this press has to wait for the
            // next Step. The counter keeps it to a single press.
            if (++frame == 1)
                Input::InjectPointer(PointerPhase::Down, {5, 5});
        }
    };
    GameObject::Create("injector")->AddComponent<Injector>();

    world.Step(kFrame);
    // Read before the second Step, which replaces the frame's state.
    bool downInInjectingFrame = Input::GetMouseButtonDown(0);
    world.Step(kFrame);

    EXPECT_FALSE(downInInjectingFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputModuleTest, MalformedPointerSequencesAreRepairedIntoMoves) {
    Input::InjectPointer(PointerPhase::Up, {1, 1});  // released without a press
    Input::InjectPointer(PointerPhase::Down, {2, 2});
    Input::InjectPointer(PointerPhase::Down, {3, 3});  // pressed again while held

    world.Step(kFrame);

    std::vector<InputEventType> types;
    for (const InputEvent& e : input.events())
        types.push_back(e.type);
    // The stray release and the second press still carry positions, so they stay in the list as
    // moves, and the pointer ends at {3, 3}.
    EXPECT_EQ(types,
              (std::vector<InputEventType>{InputEventType::PointerMove, InputEventType::PointerDown,
                                           InputEventType::PointerMove}));
    EXPECT_EQ(Sample(), (PointerFrame{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{3, 3}));
}

TEST_F(InputModuleTest, KeysAreDownOneFrameAndRepeatsAreNotNewPresses) {
    Input::InjectKey(KeyCode::Backspace, true);
    world.Step(kFrame);
    bool firstDown = Input::GetKeyDown(KeyCode::Backspace);

    Input::InjectKey(KeyCode::Backspace, true);  // auto-repeat while held
    world.Step(kFrame);
    bool repeatDown = Input::GetKeyDown(KeyCode::Backspace);
    // Taken now because the next Step brings a new event list.
    bool repeatMarked = input.events().size() == 1 && input.events()[0].repeat;

    Input::InjectKey(KeyCode::Backspace, false);
    Input::InjectKey(KeyCode::Escape, false);  // never pressed: dropped
    world.Step(kFrame);

    EXPECT_TRUE(firstDown);
    EXPECT_FALSE(repeatDown);
    EXPECT_TRUE(repeatMarked);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // Only the release of Backspace is left; Escape would have made it two.
    EXPECT_EQ(input.events().size(), 1u);
}

TEST_F(InputModuleTest, TypedTextIsThisFramesOnly) {
    Input::InjectText("xin ");
    Input::InjectText("chào");
    world.Step(kFrame);
    // Copied into a string of its own, since the next Step empties the frame's text. The pieces
    // below are copied for the same reason.
    std::string typed(Input::inputString());
    std::vector<std::string> pieces;
    for (const InputEvent& e : input.events())
        pieces.emplace_back(input.TextOf(e));

    world.Step(kFrame);

    EXPECT_EQ(typed, "xin chào");
    EXPECT_EQ(pieces, (std::vector<std::string>{"xin ", "chào"}));
    EXPECT_TRUE(Input::inputString().empty());
}

TEST_F(InputModuleTest, SamplingTwiceInOneFrameKeepsTheFramesEvents) {
    Input::InjectPointer(PointerPhase::Down, {1, 1});
    world.Step(kFrame);

    // Passes the number of the frame just stepped, so this counts as a repeat and must not clear
    // the press or its event.
    input.Sample(world.time().frameCount);  // another module asking again

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(input.events().size(), 1u);
}

TEST(InputWithoutWorldTest, ReadsNothingAndDropsInjections) {
    // A plain TEST without the fixture, so no World exists here: injections have nowhere to go,
    // reads give false, and the screen width still has a value, 540.
    Input::InjectPointer(PointerPhase::Down, {1, 1});
    Input::InjectKey(KeyCode::A, true);

    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::screenWidth(), 540);
}

TEST(KeyCodeTest, LettersAndDigitsMapToTheirKeys) {
    // Lower and upper case both lead to the letter's key, and a character such as '#' gives None.
    EXPECT_EQ(KeyCodeForCharacter('a'), KeyCode::A);
    EXPECT_EQ(KeyCodeForCharacter('Z'), KeyCode::Z);
    EXPECT_EQ(KeyCodeForCharacter('7'), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeForCharacter('#'), KeyCode::None);
}

}  // namespace
}  // namespace legion::test
