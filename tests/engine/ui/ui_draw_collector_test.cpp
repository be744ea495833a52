/*
 * Checks the draw list that UiDrawCollector fills from a world: drawing order, window pixels,
 * opacity, clips, tints, fills, rotation and text. Each test builds a small tree with the
 * fixture's builders, calls Collect, and compares the collected rectangles or texts with worked
 * numbers. The list stores entries with a sorting order and not in their final order, so the order
 * test goes through DrawnRects, while the others index the list directly in the order it was
 * collected.
 */
#include "engine/ui/ui_draw_collector.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

struct DrawFixture : UiFixture {
    UiDrawCollector collector;
    DrawList list;

    // Clears the list first, so a second call in the same test holds only the new result. It does
    // not step the world, so a test that needs input routed must call Step itself.
    void Collect() {
        list.Clear();
        collector.Collect(world, list);
    }
    // The rectangles in the order the renderer draws them (by sorting order, ties in order).
    std::vector<UiRect> DrawnRects() const {
        std::vector<DrawList::UiEntry> entries(list.UiEntries().begin(), list.UiEntries().end());
        // The sort has to be stable: A and B share sorting order 0, and only their collected order
        // says which is drawn first.
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.sortingOrder < b.sortingOrder;
        });
        std::vector<UiRect> out;
        // An entry's index points into the array for its own kind, so the kind must be checked
        // before the index is used on Rects().
        for (const auto& e : entries)
            if (e.kind == DrawList::UiKind::Rect)
                out.push_back(list.Rects()[e.index]);
        return out;
    }
};

// Puts a number in the red channel so a rectangle can be recognised after collection: Tag(3) has
// red 0.3, which the order test multiplies by 10 again.
Color Tag(int i) {
    return Color{i / 10.0f, 0, 0, 1};
}

TEST_F(DrawFixture, DrawsCanvasesBySortingOrderAndSiblingsInOrder) {
    // Popup is created first but must be drawn third, since its canvas sorts at 10 and the form at
    // 0. Gold sits inside the form, yet its own canvas lifts it to 50, above the popup. B comes
    // after that nested canvas and still belongs to the form, which gives A, B, Popup, Gold.
    MakeBox("Popup", MakeCanvas("CanvasPopup", 10), {0, 0, 100, 100}, Tag(3));
    GameObject* form = MakeCanvas("CanvasForm", 0);
    MakeBox("A", form, {0, 0, 100, 100}, Tag(1));
    GameObject* counter = MakePanel("GoldCounter", form, {0, 0, 100, 100});
    auto* own = counter->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 50;
    MakeBox("Gold", counter, {0, 0, 50, 50}, Tag(4));
    MakeBox("B", form, {0, 0, 100, 100}, Tag(2));

    Collect();

    std::vector<float> order;
    for (const UiRect& r : DrawnRects())
        order.push_back(r.color.r * 10);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_FLOAT_EQ(order[0], 1);
    EXPECT_FLOAT_EQ(order[1], 2);
    EXPECT_FLOAT_EQ(order[2], 3);
    EXPECT_FLOAT_EQ(order[3], 4);
}

// A window size with the rectangle and corner radius, in window pixels, expected for a box of
// {100, 200, 300, 100} with radius 20 in reference units.
struct PixelCase {
    const char* name;
    int width, height;
    Rect expected;
    float cornerRadius;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name and not its raw
// bytes.
void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.name;
}

// The scale is the smaller of width / 1080 and height / 1920. Landscape has 1280 / 1080 = 1.19 and
// 720 / 1920 = 0.375, so 0.375 applies and x 100 becomes 37.5; WiderWindow stays at 1 because its
// height has not grown.
const PixelCase kPixels[] = {
    {"SameSize", 1080, 1920, {100, 200, 300, 100}, 20},
    {"HalfSize", 540, 960, {50, 100, 150, 50}, 10},
    // A canvas covers the whole window: what is placed from its lower-left corner sits at the
    // window's corner, the reference's scale kept.
    {"WiderWindow", 1200, 1920, {100, 200, 300, 100}, 20},
    {"TallerWindow", 540, 1080, {50, 100, 150, 50}, 10},
    {"Landscape", 1280, 720, {37.5f, 75, 112.5f, 37.5f}, 7.5f},
};

class DrawPixelTest : public DrawFixture, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(DrawPixelTest, ConvertsReferenceUnitsToWindowPixels) {
    input.SetScreenSize(GetParam().width, GetParam().height);
    MakeBox("Panel", MakeCanvas("Canvas", 0), {100, 200, 300, 100})->cornerRadius = 20;

    Collect();

    ASSERT_EQ(list.Rects().size(), 1u);
    EXPECT_EQ(list.Rects()[0].rect, GetParam().expected);
    EXPECT_FLOAT_EQ(list.Rects()[0].cornerRadius, GetParam().cornerRadius);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawPixelTest, ::testing::ValuesIn(kPixels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawFixture, GroupOpacitiesMultiplyIntoTheColourAndZeroHidesTheSubtree) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* outer = MakePanel("Outer", canvas, {0, 0, 1080, 1920});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakePanel("Inner", outer, {0, 0, 1080, 1920});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeBox("Faded", inner, {0, 0, 10, 10}, Color{1, 1, 1, 0.8f});
    GameObject* gone = MakePanel("Gone", canvas, {0, 0, 1080, 1920});
    gone->AddComponent<CanvasGroup>()->alpha = 0;
    MakeBox("Hidden", gone, {0, 0, 10, 10});

    Collect();

    // Hidden must add no entry at all, not one with zero alpha. Faded keeps 0.5 * 0.5 * 0.8 = 0.2.
    ASSERT_EQ(list.Rects().size(), 1u);
    EXPECT_FLOAT_EQ(list.Rects()[0].color.a, 0.2f);
}

TEST_F(DrawFixture, GroupAboveTheRootCanvasHidesItToo) {
    GameObject* root = GameObject::Create("SceneController");
    auto* allCanvas = root->AddComponent<CanvasGroup>();
    MakeBox("Panel", MakeCanvas("CanvasForm", 0, &root->transform()), {0, 0, 10, 10});

    allCanvas->SetAlpha(0.5f);
    Collect();
    // Read before the next Collect clears the list. The -1 makes an empty list fail the check
    // below instead of indexing past its end.
    float half = list.Rects().empty() ? -1 : list.Rects()[0].color.a;
    allCanvas->SetAlpha(0);
    Collect();

    EXPECT_FLOAT_EQ(half, 0.5f);
    EXPECT_TRUE(list.Rects().empty());
}

TEST_F(DrawFixture, MaskClipsItsChildrenButNotItself) {
    input.SetScreenSize(540, 960);
    Image* viewport = MakeBox("Viewport", MakeCanvas("Canvas", 0), {100, 400, 800, 1000});
    viewport->gameObject().AddComponent<RectMask>();
    // Reaches y 1200 in a viewport 1000 tall, so it crosses the mask's top edge. The clip expected
    // below is the viewport in pixels, each number halved for the 540-wide window.
    MakeBox("Item", &viewport->gameObject(), {0, 900, 800, 300});

    Collect();

    ASSERT_EQ(list.Rects().size(), 2u);
    EXPECT_FALSE(list.Rects()[0].clip.has_value());
    ASSERT_TRUE(list.Rects()[1].clip.has_value());
    EXPECT_EQ(*list.Rects()[1].clip, (Rect{50, 200, 400, 500}));
}

TEST_F(DrawFixture, ButtonFaceIsTintedByItsState) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton("Off", canvas, {0, 0, 100, 100})->interactable = false;
    MakeButton("Held", canvas, {200, 0, 100, 100});
    Press({250, 50});
    // Routes the press so that Held is in its pressed state when the list is collected; no release
    // follows.
    Step();

    Collect();

    ASSERT_EQ(list.Rects().size(), 2u);
    // MakeButton leaves faces white, so the collected colour is the tint itself.
    EXPECT_EQ(list.Rects()[0].color, (Color{0.78f, 0.78f, 0.78f, 0.5f}));
    EXPECT_EQ(list.Rects()[1].color, (Color{0.78f, 0.78f, 0.78f, 1}));
}

TEST_F(DrawFixture, ImageFillAndTurnReachTheRenderer) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* cooldown = MakeBox("Cooldown", canvas, {0, 0, 100, 100});
    cooldown->filled = true;
    cooldown->fillMethod = FillMethod::Radial360;
    // Above the full amount on purpose: the list must carry 1.
    cooldown->SetFillAmount(1.7f);
    Image* wheel = MakeBox("Wheel", canvas, {500, 500, 200, 200});
    // The anchored position now places the centre at (500, 500), so the left edge is 500 - 200 / 2
    // = 400. The turn is passed separately in rotation, and the rectangle keeps its unturned
    // width.
    wheel->gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    wheel->transform().SetLocalEulerAngles({0, 0, 30});

    Collect();

    ASSERT_EQ(list.Rects().size(), 2u);
    EXPECT_EQ(list.Rects()[0].fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(list.Rects()[0].fillAmount, 1.0f);
    const UiRect& turned = list.Rects()[1];
    EXPECT_NEAR(turned.rotation, 30, 1e-3f);
    EXPECT_NEAR(turned.rect.x, 400, 1e-3f);  // pivot moved to the centre: same place, turned
    EXPECT_NEAR(turned.rect.width, 200, 1e-3f);
}

TEST_F(DrawFixture, TextKeepsItsWordsSizeAndAlignment) {
    input.SetScreenSize(540, 960);
    Text* t = MakePanel("Title", MakeCanvas("Canvas", 0), {0, 0, 400, 100})->AddComponent<Text>();
    t->text = "Cấp <color=yellow>12</color>";
    t->fontSize = 60;
    t->bold = true;
    t->alignment = TextAnchor::UpperRight;
    // An empty text must add no entry, which is why one text is expected from two components.
    Text* empty = MakePanel("Empty", &t->gameObject(), {0, 0, 10, 10})->AddComponent<Text>();
    empty->text = "";

    Collect();

    ASSERT_EQ(list.Texts().size(), 1u);
    const UiText& drawn = list.Texts()[0];
    EXPECT_EQ(list.TextOf(drawn), "Cấp <color=yellow>12</color>");
    // The window is half the reference size, so font size 60 becomes 30 and the 400 by 100 box 200
    // by 50. The markup in the string is passed on unchanged.
    EXPECT_FLOAT_EQ(drawn.params.fontSize, 30);
    EXPECT_EQ(drawn.params.style, FontStyle::Bold);
    EXPECT_EQ(drawn.params.alignH, TextAlignH::Right);
    EXPECT_EQ(drawn.params.alignV, TextAlignV::Top);
    EXPECT_EQ(drawn.rect, (Rect{0, 0, 200, 50}));
}

TEST_F(DrawFixture, InactiveCanvasDrawsNothing) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeBox("Box", canvas, {0, 0, 10, 10});
    canvas->SetActive(false);

    Collect();

    // Looks at the entries of every kind, so a leftover text would fail here as well as a
    // rectangle.
    EXPECT_TRUE(list.UiEntries().empty());
}

}  // namespace
}  // namespace legion::test
