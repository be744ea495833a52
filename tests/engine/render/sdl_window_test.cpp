// The event pump on SDL's offscreen driver: injected SDL events come out as the engine's
// touch-style pointer events with bottom-left pixel positions.
#include "engine/platform/sdl/sdl_window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace legion::test {
namespace {

// Gives each test a fresh offscreen window with an empty event list. A test pushes raw SDL events
// into SDL's own queue, calls PollEvents once per simulated frame, and then reads both the
// translated events and the pointer state.
class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowSettings ws;
        ws.width = 540;
        ws.height = 960;
        ws.offscreen = true;
        std::string error;
        window_ = SdlWindow::Create(ws, error);
        // Skipping in SetUp also skips the test body, so the tests can use window_ without a null
        // check on machines that have no offscreen driver.
        if (!window_)
            GTEST_SKIP() << "no offscreen window: " << error;
        SdlWindow::KeepGraphicsLibrariesLoaded();  // so leak checking sees only our code
        window_->PollEvents(events_);              // drop whatever creating the window queued
    }

    // Static because SDL's event queue belongs to the process, not to a window object.
    // SDL_PushEvent copies the event, so a local one is enough. The coordinates are SDL's, counted
    // from the top left.
    static void PushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Fills in the key code but leaves the scancode at zero, so the mapping under test has to work
    // from keysym.sym.
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void PushWindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlWindow> window_;
    std::vector<WindowEvent> events_;
};

TEST_F(SdlWindowTest, OffscreenWindowHasThePortraitDrawableAsked) {
    EXPECT_EQ(window_->VideoDriver(), "offscreen");
    EXPECT_EQ(window_->DrawableWidth(), 540);
    EXPECT_EQ(window_->DrawableHeight(), 960);
}

TEST_F(SdlWindowTest, LeftButtonBecomesATouchWithBottomLeftPixelPosition) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    window_->PollEvents(events_);

    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].type, WindowEventType::PointerDown);
    EXPECT_FLOAT_EQ(events_[0].position.x, 10.5f);
    // SDL counts y down from the top and the engine counts up from the bottom. The half pixel aims
    // at the pixel's centre: row 20 of 960 becomes 939.5, and column 10 becomes 10.5.
    EXPECT_FLOAT_EQ(events_[0].position.y, 960 - 20 - 0.5f);
    EXPECT_TRUE(window_->Pointer().down);
    EXPECT_TRUE(window_->Pointer().held);

    window_->PollEvents(events_);  // next frame: still held, no longer "down"
    EXPECT_FALSE(window_->Pointer().down);
    EXPECT_TRUE(window_->Pointer().held);

    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
    window_->PollEvents(events_);
    // The list isn't cleared between polls here, so a size of 1 also shows that PollEvents
    // replaces the previous frame's events instead of adding to them.
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].type, WindowEventType::PointerUp);
    EXPECT_TRUE(window_->Pointer().up);
    EXPECT_FALSE(window_->Pointer().held);
}

TEST_F(SdlWindowTest, QuickTapWithinOneFrameIsBothDownAndUp) {
    // Both events are queued before a single poll. The down and up flags must each survive that
    // frame, or code that looks at the pointer once per frame would miss the tap; held shows the
    // state after the last event.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
    window_->PollEvents(events_);

    EXPECT_TRUE(window_->Pointer().down);
    EXPECT_TRUE(window_->Pointer().up);
    EXPECT_FALSE(window_->Pointer().held);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(SdlWindowTest, OtherButtonsAndUnmatchedReleasesAreNotTouches) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);  // press happened before we looked
    window_->PollEvents(events_);

    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(window_->Pointer().down);
    EXPECT_FALSE(window_->Pointer().up);
}

TEST_F(SdlWindowTest, LosingFocusEndsAHeldTouch) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    window_->PollEvents(events_);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window_->PollEvents(events_);

    // One SDL event yields two engine events. The release comes first, so a listener has finished
    // the touch by the time it hears about the lost focus. No button release was pushed, so
    // without this the pointer would stay held.
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].type, WindowEventType::PointerUp);
    EXPECT_EQ(events_[1].type, WindowEventType::FocusLost);
    EXPECT_FALSE(window_->Pointer().held);
}

TEST_F(SdlWindowTest, KeysTheGameUsesAreMappedAndOthersDropped) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const Case cases[] = {
        {SDLK_LEFT, Key::Left},          {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},          {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace}};
    for (const Case& c : cases)
        PushKey(c.sdl);
    // Q has no engine key. The size check below expects exactly the seven mapped keys, which shows
    // that it was dropped and not reported as something else.
    PushKey(SDLK_q);
    window_->PollEvents(events_);

    ASSERT_EQ(events_.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(events_[i].type, WindowEventType::KeyDown);
        EXPECT_EQ(events_[i].key, cases[i].key);
    }
}

TEST_F(SdlWindowTest, CloseRequestIsReportedOnce) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    // A close request shows up in two ways, as an event in the list and as a flag on the window,
    // and both are checked.
    window_->PollEvents(events_);

    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].type, WindowEventType::Quit);
    EXPECT_TRUE(window_->QuitRequested());
}

}  // namespace
}  // namespace legion::test
