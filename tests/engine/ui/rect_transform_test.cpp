/*
 * Checks how anchors, pivot, offset, size, scale and rotation combine into a rectangle on the 1080
 * by 1920 reference screen. The table test applies one set of values to a widget inside a fixed
 * panel and compares its world bounds with the expected ones. The single tests cover the root
 * canvas, the setters that work back from a wanted position or size, the screen insets, and
 * inverting a mapping of zero scale.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

// Cases are written as positional lists with the expected rectangle last, so a new field has to be
// added to every case in the same place.
struct RectCase {
    const char* name;
    // The size is the parent's size times the anchor span, plus sizeDelta. With anchors 0 to 1 and
    // sizeDelta (-20, -40), a 400 by 600 parent gives 380 by 560. With both anchors at one point
    // the span is 0 and sizeDelta is the size itself.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 scale{1, 1};
    Vector2 localOffset{0, 0};  // Transform local position
    // The expected rectangle is the upright box around the turned widget: at 90 degrees a 100 by
    // 50 widget centred on (300, 500) becomes 50 by 100 at (275, 450).
    float turn = 0;             // degrees about z
    // Moves the child as well as shrinking it. At 0.5 the child's centre, (200, 300) from the
    // panel's corner, comes to (100, 150) from it, which is (200, 350) on the screen.
    float parentScale = 1;      // the parent panel's scale about its bottom-left pivot
    Rect expected;              // on the reference screen
};

void PrintTo(const RectCase& c, std::ostream* os) {
    *os << c.name;
}

// The parent panel is (100, 200, 400, 600) on the reference screen; its centre is (300, 500)
// and its top-right corner (500, 800). Every expected rectangle is worked out by hand.
const RectCase kCases[] = {
    {"CentredOnPointAnchors",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     {1, 1},
     {0, 0},
     0,
     1,
     {250, 475, 100, 50}},
    {"StretchedWithMargins",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {-20, -40},
     {1, 1},
     {0, 0},
     0,
     1,
     {110, 220, 380, 560}},
    {"PinnedToTopRightCorner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {50, 50},
     {1, 1},
     {0, 0},
     0,
     1,
     {440, 740, 50, 50}},
    {"TopBandAcrossTheWidth",
     {0, 1},
     {1, 1},
     {.5f, 1},
     {0, 0},
     {0, 80},
     {1, 1},
     {0, 0},
     0,
     1,
     {100, 720, 400, 80}},
    {"ScaledAboutBottomLeftPivot",
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {2, 2},
     {0, 0},
     0,
     1,
     {100, 200, 200, 100}},
    {"ScaledAboutCentre",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     {.5f, .5f},
     {0, 0},
     0,
     1,
     {275, 487.5f, 50, 25}},
    {"ParentScaleShrinksTheChildTowardsTheParentsPivot",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     {1, 1},
     {0, 0},
     0,
     .5f,
     {175, 337.5f, 50, 25}},
    {"LocalPositionIsAnExtraOffset",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     {1, 1},
     {10, -20},
     0,
     1,
     {260, 455, 100, 50}},
    {"QuarterTurnSwapsTheBounds",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {100, 50},
     {1, 1},
     {0, 0},
     90,
     1,
     {275, 450, 50, 100}},
};

class RectLayoutTest : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayoutTest, PlacesTheRectangleOnTheReferenceScreen) {
    const RectCase& c = GetParam();
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    Place(panel, {100, 200, 400, 600});
    panel->transform().SetLocalScale({c.parentScale, c.parentScale, 1});
    GameObject* widget = GameObject::Create("Widget", &panel->transform());
    auto* rt = widget->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    widget->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    widget->transform().SetLocalPosition({c.localOffset.x, c.localOffset.y, 0});
    widget->transform().SetLocalEulerAngles({0, 0, c.turn});

    Rect r = rt->WorldRect();

    // Compared with a tolerance because the rotation and scaling are done in floating point.
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, RootCanvasIsTheReferenceScreenWhateverIsAboveIt) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetLocalPosition({500, 300, 0});
    holder->transform().SetLocalScale({3, 3, 3});
    GameObject* canvas = MakeCanvas("Canvas", 0, &holder->transform());
    // Together with the holder's position and scale, this would move or resize an ordinary child;
    // a root canvas has to ignore all of it.
    canvas->GetComponent<RectTransform>()->sizeDelta = {-400, 77};

    EXPECT_EQ(canvas->GetComponent<RectTransform>()->WorldRect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(RectTransformTest, SetPositionPutsThePivotOnTheScreenPointThroughScaledParents) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    Place(panel, {100, 200, 400, 600});
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* icon = GameObject::Create("Icon", &panel->transform());
    auto* rt = Place(icon, {10, 10, 40, 40});

    // The point is on the screen, not in the panel, so the panel's scale has to be undone: 800
    // units right of its corner is 800 / 0.5 = 1600 in the panel's own units.
    rt->SetPosition({900, 1700});

    Vector2 p = rt->position();
    EXPECT_NEAR(p.x, 900, 1e-3f);
    EXPECT_NEAR(p.y, 1700, 1e-3f);
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchorsAndReachesTheSize) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* band = GameObject::Create("Band", &canvas->transform());
    auto* rt = band->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0.5f};
    rt->anchorMax = {1, 0.5f};
    rt->sizeDelta = {0, 100};

    // The horizontal anchors already span the 1080-unit canvas, so sizeDelta.x has to become 1000
    // - 1080 = -80, while the height, which has no span, takes 250 directly.
    rt->SetSize({1000, 250});

    EXPECT_EQ(rt->size(), (Vector2{1000, 250}));
    EXPECT_EQ(rt->anchorMax, (Vector2{1, 0.5f}));
}

TEST_F(RectTransformTest, ASafeAreaPanelKeepsItsWidgetsOffTheNotchWhileTheDimFillsTheWindow) {
    // The order is top, bottom, left, right: the panel that fits them runs from 30 to 1060 across
    // and from 50 to 1820 up.
    input.SetSafeInsets({100, 50, 30, 20});
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* dim = MakeBox("Dim", canvas, {});
    dim->GetComponent<RectTransform>()->Stretch();
    GameObject* screen = GameObject::Create("Screen", &canvas->transform());
    auto* safe = screen->AddComponent<RectTransform>();
    safe->Stretch();
    safe->fitSafeArea = true;
    int clicks = 0;
    Button* corner = MakeButton("Corner", screen, {}, &clicks);
    auto* rt = corner->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->sizeDelta = {100, 100};
    Step();

    // This point tells the two layouts apart: with the insets the button spans 1720 to 1820 up,
    // but without them it would start at 1820 and the tap at 1780 would miss.
    Tap({1020, 1780});  // inside the button, where it is drawn: under the notch's edge

    EXPECT_EQ(dim->GetComponent<RectTransform>()->WorldRect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(safe->WorldRect(), (Rect{30, 50, 1030, 1770}));
    EXPECT_EQ(rt->WorldRect(), (Rect{960, 1720, 100, 100}));
    EXPECT_EQ(clicks, 1);
}

TEST(UiMappingTest, InverseOfAZeroScaleCoversNothing) {
    // With a scale of 0 every local point lands on the same screen point, so there is no inverse.
    // The call has to report false and leave the output untouched, even for that very point.
    UiMapping grownFromNothing{{0, 0}, {540, 960}, 0};
    Vector2 local{7, 7};

    EXPECT_FALSE(grownFromNothing.InverseApply({540, 960}, local));
    EXPECT_EQ(local, (Vector2{7, 7}));
}

}  // namespace
}  // namespace legion::test
