/*
 * Exercises a scroll view by injecting pointer and wheel events or writing its normalized
 * position, then reading how far the content has moved. Build creates the masked list and must run
 * first, because scroll and content are null until then. Drag queues a whole gesture and routes it
 * in one frame. The result is read from the content's anchoredPosition.y, which is 0 at the top of
 * the list and grows as lower rows come into view.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace legion::test {
namespace {

// A list view: the viewport is (100, 400, 800, 1000) on the screen, its top edge at y 1400; the
// content hangs from that edge (pivot at its top) and is `contentHeight` tall, so it can move
// up by contentHeight - 1000 at most.
struct ScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int itemClicks = 0;

    void Build(float contentHeight) {
        GameObject* canvas = MakeCanvas("Canvas", 0);
        Image* view = MakeBox("ScrollView", canvas, {100, 400, 800, 1000});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        view->gameObject().AddComponent<RectMask>();
        GameObject* c = GameObject::Create("Content", &view->transform());
        content = c->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, contentHeight};
        scroll->content = content;
        MakeButton("Item", c, {100, contentHeight - 200, 600, 150}, &itemClicks);  // y 1250..1400
        Step();
    }

    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        MoveTo(to);
        Release(to);
        Step();
    }
};

TEST_F(ScrollFixture, DragStartedOnAButtonScrollsTheListAndCancelsTheClick) {
    Build(3000);

    Drag({500, 1300}, {500, 1600});

    EXPECT_EQ(itemClicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.85f);  // (400 + 1300) / 2000
}

TEST_F(ScrollFixture, SmallMovesBelowTheThresholdStillClick) {
    Build(3000);

    // The pointer travels (5, 6), about 7.8 units in a straight line, which must still count as a
    // tap and leave the list where it is.
    Drag({500, 1300}, {505, 1306});

    EXPECT_EQ(itemClicks, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

struct ClampCase {
    const char* name;
    float dragBy;  // pointer travel upwards, reference units
    float expectedY;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

const ClampCase kClamps[] = {
    {"PullingPastTheTopStaysAtTheTop", -500, 0},
    {"WithinTheRange", 700, 700},
    {"PushingPastTheEndStopsAtTheEnd", 5000, 2000},
};

class ScrollClampTest : public ScrollFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClampTest, ContentNeverLeavesTheViewport) {
    Build(3000);

    // The table's content is 3000 tall in a viewport of 1000, so the offset is held to 0..2000: a
    // pull of -500 stays at 0 and a push of 5000 stops at 2000.
    Drag({500, 900}, {500, 900 + GetParam().dragBy});

    EXPECT_FLOAT_EQ(content->anchoredPosition.y, GetParam().expectedY);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollClampTest, ::testing::ValuesIn(kClamps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollFixture, NormalizedPositionMovesTheContentBothWays) {
    Build(3000);
    std::vector<float> read;

    // The offset is (1 - v) * 2000, so 0 is the end of the list and 1 its top; 0.25 gives 1500.
    for (float v : {0.0f, 0.5f, 1.0f, 0.25f}) {
        scroll->SetVerticalNormalizedPosition(v);
        read.push_back(content->anchoredPosition.y);
    }

    EXPECT_EQ(read, (std::vector<float>{2000, 1000, 0, 1500}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollFixture, ContentShorterThanTheViewportDoesNotMove) {
    Build(500);

    // Content of 500 in a viewport of 1000 leaves no range, so neither the drag of 600 nor the
    // write below may move it.
    Drag({500, 900}, {500, 1500});
    scroll->SetVerticalNormalizedPosition(0);

    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(ScrollFixture, ReleasedListGlidesOnAndSlowsDownInsideItsRange) {
    Build(3000);
    Press({500, 600});
    Step();
    // One move of 40 units per frame gives the list a speed to carry on with; a gesture routed in
    // a single frame would not show movement over time.
    for (int i = 1; i <= 5; ++i) {
        MoveTo({500, 600 + 40.0f * i});
        Step();
    }
    Release({500, 800});
    Step();
    float atRelease = content->anchoredPosition.y;

    Step(10);
    float soon = content->anchoredPosition.y;
    // Ten seconds of frames, long enough that the speed must have come to rest at zero.
    Step(600);

    EXPECT_GT(soon, atRelease);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(content->anchoredPosition.y, 2000);
}

TEST_F(ScrollFixture, WheelTowardsTheUserShowsWhatIsBelow) {
    Build(3000);
    MoveTo({500, 900});
    Step();

    // Two units of wheel travel move the content by 80, so 40 reference units for each.
    Input::InjectScroll({0, -2});
    Step();

    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80);
}

TEST_F(ScrollFixture, ALockedAxisDoesNotMove) {
    Build(3000);
    scroll->vertical = false;

    Drag({500, 900}, {700, 1300});

    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

}  // namespace
}  // namespace legion::test
