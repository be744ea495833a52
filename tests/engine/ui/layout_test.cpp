/*
 * Checks where layout groups put their children by comparing world rectangles with values worked
 * out by hand. A test makes a group in a panel of known size, adds items, sets the group's fields,
 * forces a rebuild and reads the rectangles back in creation order. The y axis grows upwards while
 * the groups fill from the top, so a first item of height h sits at y = 800 - h when there is no
 * top padding.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

// The group's rectangle is (100, 200, 400, 600) on the screen: left 100, top 800.
struct LayoutFixture : UiFixture {
    // Null until MakeGroup runs, so that call has to come before AddItem and Rebuild, which both
    // dereference it.
    GameObject* group = nullptr;
    std::vector<RectTransform*> items;

    template <class G>
    G* MakeGroup() {
        group = MakePanel("Group", MakeCanvas("Canvas", 0), {100, 200, 400, 600});
        return group->AddComponent<G>();
    }
    RectTransform* AddItem(Vector2 size) {
        GameObject* go =
            GameObject::Create("Item" + std::to_string(items.size()), &group->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        items.push_back(rt);
        return rt;
    }
    LayoutElement* Element(RectTransform* item) {
        return item->gameObject().AddComponent<LayoutElement>();
    }
    // Lays the group out at once, so a test can change a field, rebuild and compare without
    // stepping a frame.
    void Rebuild() {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*group->GetComponent<RectTransform>());
    }
    // Has one entry per added item, inactive and ignored ones included, so indexes match the order
    // of the AddItem calls.
    std::vector<Rect> Placed() const {
        std::vector<Rect> out;
        for (RectTransform* rt : items)
            out.push_back(rt->WorldRect());
        return out;
    }
};

struct ColumnCase {
    const char* name;
    TextAnchor alignment;
    std::vector<Rect> expected;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

// Padding left 10, right 10, top 20; spacing 5; items 100 × 50, 200 × 80, 50 × 30 (135 + 10
// of spacing = 170 tall, in an inner box 380 wide and 580 tall).
const ColumnCase kColumns[] = {
    {"UpperLeft",
     TextAnchor::UpperLeft,
     {{110, 730, 100, 50}, {110, 645, 200, 80}, {110, 610, 50, 30}}},
    {"UpperCenterCentresEachItemAcross",
     TextAnchor::UpperCenter,
     {{250, 730, 100, 50}, {200, 645, 200, 80}, {275, 610, 50, 30}}},
    {"LowerRightPushesTheBlockDown",
     TextAnchor::LowerRight,
     {{390, 320, 100, 50}, {290, 235, 200, 80}, {440, 200, 50, 30}}},
};

class ColumnTest : public LayoutFixture, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnTest, VerticalGroupStacksItsChildrenFromTheTop) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The inner box therefore runs from 110 to 490 across
    // and 200 to 780 up: the first item, 50 tall, starts at 780 - 50 = 730, and the centred one,
    // 100 wide, at 110 + (380 - 100) / 2 = 250.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    v->childAlignment = GetParam().alignment;
    AddItem({100, 50});
    AddItem({200, 80});
    AddItem({50, 30});

    Rebuild();

    EXPECT_EQ(Placed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnTest, ::testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, ForcedExpansionSharesTheSpaceLeftEvenly) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->spacing = 10;
    // Lets the group set the widths; the items' own width is 0. Each gets its preferred width plus
    // 60, giving 110, 160 and 110, while the height of 60 stays as the item set it.
    h->childControlWidth = true;
    h->childForceExpandWidth = true;
    for (float w : {50.0f, 100.0f, 50.0f})
        Element(AddItem({0, 60}))->preferredWidth = w;

    Rebuild();

    // 400 - (200 + 20) = 180 shared three ways.
    EXPECT_EQ(Placed(),
              (std::vector<Rect>{{100, 740, 110, 60}, {220, 740, 160, 60}, {390, 740, 110, 60}}));
}

TEST_F(LayoutFixture, FlexibleWeightTakesTheSpaceLeft) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childControlHeight = true;
    Element(AddItem({}))->preferredWidth = 50;
    LayoutElement* middle = Element(AddItem({}));
    middle->preferredWidth = 50;
    // The two neighbours have no flexible width, so the whole remainder goes here whatever the
    // weight: 400 - 150 = 250, added to the preferred 50, makes 300.
    middle->flexibleWidth = 2;
    middle->preferredHeight = 90;
    Element(AddItem({}))->preferredWidth = 50;

    Rebuild();

    std::vector<Rect> r = Placed();
    EXPECT_EQ(r[1], (Rect{150, 710, 300, 90}));
    EXPECT_EQ(r[2].x, 450);
    EXPECT_EQ(r[0].height, 0) << "a child asking for no height gets none";
}

TEST_F(LayoutFixture, TooLittleRoomShrinksChildrenTowardsTheirMinimum) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    // The two items want 200 and need at least 40. With 120 available, (120 - 40) / (200 - 40) =
    // 0.5 of the way gives 20 + 0.5 * 80 = 60 each.
    group->GetComponent<RectTransform>()->sizeDelta = {120, 600};
    h->childControlWidth = true;
    for (int i = 0; i < 2; ++i) {
        LayoutElement* e = Element(AddItem({0, 10}));
        e->minWidth = 20;
        e->preferredWidth = 100;
    }

    Rebuild();

    EXPECT_EQ(Placed()[0].width, 60);  // halfway from 20 to 100
    EXPECT_EQ(Placed()[1].x, 160);
}

TEST_F(LayoutFixture, IgnoredAndInactiveChildrenTakeNoPlace) {
    MakeGroup<VerticalLayoutGroup>();
    AddItem({100, 100});
    AddItem({100, 100})->gameObject().SetActive(false);
    Element(AddItem({100, 100}))->ignoreLayout = true;
    // A position the group would not choose, so finding it unchanged after the rebuild shows that
    // the item was left alone.
    items[2]->anchoredPosition = {7, 7};
    AddItem({100, 100});

    Rebuild();

    EXPECT_EQ(Placed()[3].y, 600);  // right below the first
    EXPECT_EQ(items[2]->anchoredPosition, (Vector2{7, 7}));
}

TEST_F(LayoutFixture, GridFillsRowsFromTheChosenCorner) {
    auto* g = MakeGroup<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    for (int i = 0; i < 5; ++i)
        AddItem({1, 1});

    Rebuild();
    Rect fifthFromTopLeft = Placed()[4];
    // Cells are now counted from the right and from the bottom, but the block stays at the group's
    // top left. The first item moves to x = 100 + 2 * 110 = 320 in the lower row, y = 590, and the
    // fifth goes to the upper row.
    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    Rebuild();
    Rect fifthFromBottomRight = Placed()[4];

    EXPECT_EQ(fifthFromTopLeft, (Rect{210, 590, 100, 100}));      // column 1, row 1
    EXPECT_EQ(fifthFromBottomRight, (Rect{210, 700, 100, 100}));  // mirrored in a 3 × 2 block
    EXPECT_EQ(Placed()[0], (Rect{320, 590, 100, 100}));
}

TEST_F(LayoutFixture, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto* g = MakeGroup<GridLayoutGroup>();
    // Three columns need 360 of the 400 units and a fourth would need 480, so the fourth item
    // wraps.
    g->cellSize = {120, 50};
    for (int i = 0; i < 4; ++i)
        AddItem({1, 1});

    Rebuild();

    std::vector<Rect> r = Placed();
    EXPECT_EQ(r[2].y, 750);  // three across 400 units, the fourth on the next row
    EXPECT_EQ(r[3], (Rect{100, 700, 120, 50}));
}

TEST_F(LayoutFixture, ContentSizeFitterGrowsTheListWithItsItems) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->padding = {0, 0, 10, 10};
    v->spacing = 5;
    auto* fitter = group->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        AddItem({100, 100});

    Rebuild();
    float four = group->GetComponent<RectTransform>()->size().y;
    // The fifth item adds its own 100 and one more gap of 5, taking the height from 435 to 540.
    AddItem({100, 100});
    Rebuild();

    EXPECT_EQ(four, 435);  // 10 + 400 + 15 + 10
    EXPECT_EQ(group->GetComponent<RectTransform>()->size().y, 540);
}

TEST_F(LayoutFixture, NestedGroupReportsItsChildrensSizes) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childControlHeight = true;
    GameObject* row = GameObject::Create("Row", &group->transform());
    auto* rowRect = row->AddComponent<RectTransform>();
    // A height of 1 is deliberately wrong. The inner group has to report its cell's 70 as its
    // preferred height before the outer group, which controls heights, sizes the row.
    rowRect->sizeDelta = {300, 1};
    row->AddComponent<HorizontalLayoutGroup>();
    GameObject* cell = GameObject::Create("Cell", &row->transform());
    cell->AddComponent<RectTransform>()->sizeDelta = {50, 70};

    Rebuild();

    EXPECT_EQ(rowRect->size().y, 70);
}

TEST_F(LayoutFixture, GroupsLayOutBeforeTheFrameIsDrawnWithoutBeingAsked) {
    MakeGroup<VerticalLayoutGroup>();
    AddItem({100, 100});
    AddItem({100, 100});

    // Stands in for Rebuild: the frame itself has to run the pending layout.
    Step();

    EXPECT_EQ(Placed()[1], (Rect{100, 600, 100, 100}));
}

}  // namespace
}  // namespace legion::test
