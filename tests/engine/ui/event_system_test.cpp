/*
 * Sends pointer input to small canvases built for each test and checks which widget ends up
 * clicked. Two tables drive most of it: a case holds a build function and an expected outcome, and
 * a shared test body builds the scene, taps and compares. The routing table looks at the recorded
 * button names and the pointer-over-UI state, the tap table at whether IsTappable, TapObject's
 * error text and the reported click agree. Single tests cover press and release order, frame
 * timing and listener changes. A test that calls Press and Release itself has to Step before it
 * reads the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

// The centre of both rectangles below, so a widget given either of them at canvas level lies under
// the tap until something moves, hides or clips it.
constexpr Vector2 kTapPoint{540, 960};
constexpr Rect kAroundTap{440, 860, 200, 200};
constexpr Rect kFullScreen{0, 0, 1080, 1920};

// Buttons that write their name into `clicked` when clicked.
struct Clicks {
    std::vector<std::string> clicked;
    Button* Add(const std::string& name, GameObject* parent, Rect r) {
        Button* b = MakeButton(name, parent, r);
        // The listener keeps this object's address but its own copy of the name, so a Clicks must
        // stay in place while its buttons can still be clicked.
        b->onClick.AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
};

struct RoutingCase {
    const char* name;
    // Called from the test body, because the table is a namespace-scope constant, initialised
    // before a fixture has made a world to create objects in.
    std::function<void(Clicks&)> build;
    std::vector<std::string> expectedClicks;
    // Kept apart from the clicks because a widget can take a tap without clicking: a covering box
    // leaves the list empty and this still true.
    bool overUi;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoutingCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) {
    *os << c.name;
}

const RoutingCase kRouting[] = {
    {"CoveringOverlaySwallowsTheTap",
     [](Clicks& c) {
         c.Add("Btn_Start", MakeCanvas("CanvasForm", 0), kAroundTap);
         MakeBox("BlockInput", MakeCanvas("CanvasBlock", 20), kFullScreen, Color::Clear());
     },
     {},
     true},
    {"HigherSortingOrderWinsWhateverTheCreationOrder",
     [](Clicks& c) {
         c.Add("High", MakeCanvas("Top", 5), kAroundTap);
         c.Add("Low", MakeCanvas("Bottom", 1), kAroundTap);
     },
     {"High"},
     true},
    {"LaterSiblingIsOnTop",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("First", canvas, kAroundTap);
         c.Add("Second", canvas, kAroundTap);
     },
     {"Second"},
     true},
    {"MovingToTheLastSiblingBringsToTheFront",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         Button* first = c.Add("First", canvas, kAroundTap);
         c.Add("Second", canvas, kAroundTap);
         first->transform().SetAsLastSibling();
     },
     {"First"},
     true},
    {"NonInteractableButtonTakesTheTapAndDoesNothing",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("Below", canvas, kAroundTap);
         c.Add("Disabled", canvas, kAroundTap)->interactable = false;
     },
     {},
     true},
    {"NonInteractableGroupBlocksItsButtons",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("Below", canvas, kAroundTap);
         GameObject* panel = GameObject::Create("Panel", &canvas->transform());
         Place(panel, kFullScreen);
         // The group's flag has to reach Inside, whose own interactable is untouched. Inside still
         // takes the tap, so Below gets nothing.
         panel->AddComponent<CanvasGroup>()->interactable = false;
         c.Add("Inside", panel, kAroundTap);
     },
     {},
     true},
    {"GroupThatDoesNotBlockRaycastsLetsTheTapThrough",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("Below", canvas, kAroundTap);
         GameObject* panel = GameObject::Create("Panel", &canvas->transform());
         Place(panel, kFullScreen);
         // Unlike interactable, this flag takes the group's widgets out of the hit test, so the
         // search passes Ghost, which is on top, and goes on to Below.
         panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         c.Add("Ghost", panel, kAroundTap);
     },
     {"Below"},
     true},
    {"TransparentGroupStillCovers",
     [](Clicks& c) {
         c.Add("Below", MakeCanvas("Canvas", 0), kAroundTap);
         Image* cover =
             MakeBox("img_Black", MakeCanvas("CanvasFade", 100), kFullScreen, Color::Black());
         // Alpha 0 hides the cover but leaves it in the hit test, so a screen faded to nothing
         // goes on blocking what is under it.
         cover->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
     },
     {},
     true},
    {"InactiveWidgetIsSkipped",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("Below", canvas, kAroundTap);
         c.Add("Hidden", canvas, kAroundTap)->gameObject().SetActive(false);
     },
     {"Below"},
     true},
    {"GraphicThatIsNotARaycastTargetIsSkipped",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("Below", canvas, kAroundTap);
         MakeBox("Decoration", canvas, kFullScreen)->raycastTarget = false;
     },
     {"Below"},
     true},
    {"ChildGraphicClicksTheButtonAboveIt",
     [](Clicks& c) {
         Button* b = c.Add("Btn_Play", MakeCanvas("Canvas", 0), kAroundTap);
         // The rectangle is relative to the button, so the icon covers 490 to 590 across and 910
         // to 1010 up, and the tap at (540, 960) hits it first. The click then has to climb to the
         // parent button.
         MakeBox("Icon", &b->gameObject(), {50, 50, 100, 100});
     },
     {"Btn_Play"},
     true},
    {"WidgetCanvasWithOverrideSortingIsAbovePopups",
     [](Clicks& c) {
         GameObject* form = MakeCanvas("CanvasForm", 0);
         GameObject* counter = GameObject::Create("GoldCounter", &form->transform());
         Place(counter, kAroundTap);
         auto* own = counter->AddComponent<Canvas>();
         own->overrideSorting = true;
         own->sortingOrder = 50;
         c.Add("Gold", counter, {0, 0, 200, 200});
         MakeBox("PopupPanel", MakeCanvas("CanvasPopup", 10), kFullScreen);
     },
     {"Gold"},
     true},
    {"NestedCanvasWithoutOverrideStaysInItsParentsLayer",
     [](Clicks& c) {
         GameObject* form = MakeCanvas("CanvasForm", 0);
         GameObject* counter = GameObject::Create("GoldCounter", &form->transform());
         Place(counter, kAroundTap);
         // With overrideSorting left off, the 50 has no effect: the counter belongs to the form at
         // order 0, so the popup at 10 takes the tap. In the case before, the same 50 wins.
         counter->AddComponent<Canvas>()->sortingOrder = 50;
         c.Add("Gold", counter, {0, 0, 200, 200});
         MakeBox("PopupPanel", MakeCanvas("CanvasPopup", 10), kFullScreen);
     },
     {},
     true},
    {"MaskClipsWhatIsScrolledOutOfView",
     [](Clicks& c) {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         c.Add("Below", canvas, kAroundTap);
         Image* viewport = MakeBox("Viewport", canvas, {0, 0, 1080, 400});
         // Limits hits on the children to the viewport, which ends at 400 up. The tap at 960 is
         // inside Item's own rectangle but outside the mask, so it falls through to Below.
         viewport->gameObject().AddComponent<RectMask>();
         c.Add("Item", &viewport->gameObject(), kAroundTap);  // pokes out above the viewport
     },
     {"Below"},
     true},
    {"PopupScaledToNothingCoversNothing",
     [](Clicks& c) {
         c.Add("Below", MakeCanvas("CanvasForm", 0), kAroundTap);
         Image* panel = MakeBox("Panel", MakeCanvas("CanvasPopup", 10), kFullScreen);
         panel->transform().SetLocalScale({0, 0, 1});
     },
     {"Below"},
     true},
    {"TapWhereThereIsNoUiIsNotOverUi",
     [](Clicks& c) {
         c.Add("Corner", MakeCanvas("Canvas", 0), {0, 0, 100, 100});
     },
     {},
     false},
};

class RoutingTest : public UiFixture, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTest, RoutesTheTapToTheTopMostWidget) {
    Clicks clicks;
    GetParam().build(clicks);

    Tap(kTapPoint);

    EXPECT_EQ(clicks.clicked, GetParam().expectedClicks);
    EXPECT_EQ(ui.IsPointerOverGameObject(), GetParam().overUi);
}

// The case name becomes part of the test name, so it must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RoutingTest, ::testing::ValuesIn(kRouting),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- click, press and drag --------------------------------------------------------------------

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameWidget) {
    Clicks clicks;
    GameObject* canvas = MakeCanvas("Canvas", 0);
    clicks.Add("A", canvas, {0, 0, 200, 200});
    clicks.Add("B", canvas, {400, 0, 200, 200});

    Press({100, 100});
    MoveTo({500, 100});
    Release({500, 100});
    Step();
    std::vector<std::string> slidOff = clicks.clicked;

    Press({100, 100});
    MoveTo({500, 100});
    // Returning to A before the release brings the click back: what counts is the widget under the
    // press and under the release, not those crossed in between.
    MoveTo({110, 90});
    Release({110, 90});
    Step();

    EXPECT_TRUE(slidOff.empty());
    EXPECT_EQ(clicks.clicked, (std::vector<std::string>{"A"}));
}

TEST_F(EventSystemTest, PressAndReleaseInSeparateFramesClickInTheReleaseFrame) {
    int count = 0;
    MakeButton("Btn", MakeCanvas("Canvas", 0), kAroundTap, &count);

    Press(kTapPoint);
    Step();
    int afterPress = count;
    Step(3);
    Release(kTapPoint);
    Step();

    EXPECT_EQ(afterPress, 0);
    EXPECT_EQ(count, 1);
}

TEST_F(EventSystemTest, PointerOverUiIsDecidedBeforeTheClickClosesThePopup) {
    GameObject* popup = MakeCanvas("CanvasPopup", 10);
    int closes = 0;
    Button* close = MakeButton("Btn_Close", popup, kAroundTap, &closes);
    close->onClick.AddListener([popup] { popup->SetActive(false); });
    // Asks during Update, in the frame of the press. The click closes the popup, so the recorded
    // answer can be true only if the pointer state was settled before the click was delivered.
    struct ArenaProbe : Component {
        std::vector<bool> overUi;
        void Update() override {
            if (Input::GetMouseButtonDown(0))
                overUi.push_back(EventSystem::Current()->IsPointerOverGameObject());
        }
    };
    auto* probe = GameObject::Create("Controller")->AddComponent<ArenaProbe>();
    Step();

    Tap(kTapPoint);
    Step();

    EXPECT_EQ(closes, 1);
    EXPECT_EQ(probe->overUi, (std::vector<bool>{true}));
    EXPECT_FALSE(ui.IsPointerOverGameObject()) << "the next frame sees the popup gone";
}

// No press or move is sent. If a missing pointer were treated as one at (0, 0), it would land on
// the full-screen box and the result would be true.
TEST_F(EventSystemTest, NoPointerMeansNothingIsUnderIt) {
    MakeBox("Background", MakeCanvas("Canvas", 0), kFullScreen);

    Step();

    EXPECT_FALSE(ui.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, OnClickReportsOnlyClicksAWidgetAccepts) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Btn_On", canvas, {0, 0, 100, 100}, nullptr);
    MakeButton("Btn_Off", canvas, {200, 0, 100, 100}, nullptr)->interactable = false;
    std::vector<std::string> reported;
    ui.onClick.AddListener([&](GameObject& o) { reported.push_back(o.name()); });

    Tap({50, 50});
    Tap({250, 50});

    EXPECT_EQ(reported, (std::vector<std::string>{"Btn_On"}));
}

TEST_F(EventSystemTest, RoutesPixelsOverTheWholeWindowThroughTheFit) {
    input.SetScreenSize(1200, 1920);  // the reference with 60-pixel bands on both sides
    int corner = 0, middle = 0;
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Corner", canvas, {0, 0, 100, 100}, &corner);  // anchored to the left edge
    Button* centred = MakeButton("Middle", canvas, {0, 0, 100, 100}, &middle);
    auto* rect = centred->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    // Puts the button's corner 50 units left of and below the centre, so its 100 by 100 area lies
    // around the centre point.
    rect->anchoredPosition = {-50, -50};

    // The canvas has to fill the window, bands included. If it began after the 60-pixel band, this
    // pixel would become 30 - 60 = -30 and miss the button.
    Press({30, 50});  // in the left band: the window's corner, where the canvas begins
    Release({30, 50});
    Step();
    Press({600, 960});  // the window's centre is the reference's centre
    Release({600, 960});
    Step();

    EXPECT_EQ(corner, 1);
    EXPECT_EQ(middle, 1);
}

TEST_F(EventSystemTest, RemovingAButtonsListenersFromItsOwnClickIsSafe) {
    int first = 0, second = 0;
    Button* b = MakeButton("Btn", MakeCanvas("Canvas", 0), kAroundTap, nullptr);
    // Clears the list it is being called from and then uses its captures again, so the event has
    // to keep the running callable alive until it returns.
    b->onClick.AddListener([&] {
        ++first;
        b->onClick.RemoveAllListeners();
        // Has to wait for the next click: if it also ran during the first tap, second would end at
        // 2.
        b->onClick.AddListener([&] { ++second; });
    });
    b->onClick.AddListener([&] { first += 100; });  // removed before it runs

    Tap(kTapPoint);
    Tap(kTapPoint);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// ---- scenario taps ---------------------------------------------------------------------------

struct TapCase {
    const char* name;
    std::function<void()> build;  // always makes or leaves out a button named "Btn_Start"
    const char* errorContains;    // nullptr: the tap goes through
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

Button* StartButton(GameObject* parent) {
    return MakeButton("Btn_Start", parent, kAroundTap);
}

const TapCase kTaps[] = {
    {"VisibleInteractableButtonIsTapped", [] { StartButton(MakeCanvas("Canvas", 0)); }, nullptr},
    {"MissingName", [] { StartButton(MakeCanvas("Canvas", 0))->gameObject().SetName("Other"); },
     "no object is named 'Btn_Start'"},
    {"InactiveButton", [] { StartButton(MakeCanvas("Canvas", 0))->gameObject().SetActive(false); },
     "is inactive"},
    {"OutsideAnyCanvas", [] { StartButton(GameObject::Create("NotUi")); },
     "is not in an active canvas"},
    {"Covered",
     [] {
         StartButton(MakeCanvas("CanvasForm", 0));
         MakeBox("BlockInput", MakeCanvas("CanvasBlock", 20), kFullScreen, Color::Clear());
     },
     "is covered by 'BlockInput'"},
    {"NotInteractable", [] { StartButton(MakeCanvas("Canvas", 0))->interactable = false; },
     "is not interactable"},
    {"Invisible",
     [] {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         // A transparent group still covers what lies below it, as the routing cases show, but a
         // button inside one must be refused as a target.
         canvas->AddComponent<CanvasGroup>()->alpha = 0;
         StartButton(canvas);
     },
     "is invisible"},
    {"ScaledToNothing",
     [] {
         StartButton(MakeCanvas("Canvas", 0))->transform().SetLocalScale({0, 0, 1});
     },
     "has no size on screen"},
    {"VisibleNamesakeWinsOverAHiddenOne",
     [] {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         // The hidden namesake comes first, so a lookup that stopped at the first match would
         // report an inactive button.
         StartButton(canvas)->gameObject().SetActive(false);
         StartButton(canvas);
     },
     nullptr},
    // The quick check keeps a walk of the canvases: what changed since must still count.
    {"AddedAfterTheCanvasesWereLookedThrough",
     [] {
         GameObject* canvas = MakeCanvas("Canvas", 0);
         // Called for its side effect, with the result dropped: the canvases are walked while the
         // button doesn't exist, so a stale walk would miss it.
         EventSystem::Current()->IsTappable("Btn_Start");
         StartButton(canvas);
     },
     nullptr},
    {"RenamedAfterTheCanvasesWereLookedThrough",
     [] {
         Button* b = StartButton(MakeCanvas("Canvas", 0));
         b->gameObject().SetName("Other");
         // The walk happens while the name is Other, so a change of name alone has to count, with
         // no object added or removed.
         EventSystem::Current()->IsTappable("Btn_Start");
         b->gameObject().SetName("Btn_Start");
     },
     nullptr},
    {"HiddenAfterTheCanvasesWereLookedThrough",
     [] {
         Button* b = StartButton(MakeCanvas("Canvas", 0));
         EventSystem::Current()->IsTappable("Btn_Start");
         b->gameObject().SetActive(false);
     },
     "is inactive"},
};

class TapObjectTest : public UiFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapObjectTest, TapsOnlyWhatAPlayerCouldTap) {
    GetParam().build();
    std::vector<std::string> clicked;
    ui.onClick.AddListener([&](GameObject& o) { clicked.push_back(o.name()); });

    const bool tappable = ui.IsTappable("Btn_Start");
    std::string error = ui.TapObject("Btn_Start");
    // Lets a frame deliver the tap that TapObject sent, before the reported clicks are compared.
    Step();

    EXPECT_EQ(tappable, error.empty()) << "the quick check and the full one must agree";
    if (GetParam().errorContains) {
        EXPECT_NE(error.find(GetParam().errorContains), std::string::npos) << error;
        EXPECT_TRUE(clicked.empty());
    } else {
        EXPECT_EQ(error, "");
        EXPECT_EQ(clicked, (std::vector<std::string>{"Btn_Start"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TapObjectTest, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, FindByNameFindsOnlyActiveUiObjects) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    // Both wrong candidates, this hidden one and the one outside the canvas, are made before the
    // right one, so taking the first match by name would fail.
    MakeBox("Panel", canvas, kAroundTap)->gameObject().SetActive(false);
    GameObject::Create("Panel");  // not UI
    Image* shown = MakeBox("Panel", canvas, kAroundTap);

    EXPECT_EQ(EventSystem::FindByName("Panel"), &shown->gameObject());
    EXPECT_EQ(EventSystem::FindByName("Nothing"), nullptr);
}

}  // namespace
}  // namespace legion::test

namespace legion::test {
namespace {

// Builds its own world so that the canvas and button exist before EventSystem::Get is called. It
// needs a separate suite name because GoogleTest doesn't allow TEST and TEST_F in the same suite.
TEST(EventSystemLateTest, AddedAfterTheCanvasesItStillRoutesToThem) {
    World world;
    int clicks = 0;
    MakeButton("Btn_Start", MakeCanvas("Canvas", 0), kAroundTap, &clicks);

    EventSystem& ui = EventSystem::Get(world);
    InputModule::Get(world).SetScreenSize(1080, 1920);
    std::string error = ui.TapObject("Btn_Start");
    world.Step(kFrame);

    EXPECT_EQ(error, "");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace legion::test
